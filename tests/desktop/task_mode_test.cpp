// SPDX-License-Identifier: GPL-3.0-or-later
// The window's task mode from the keyboard: a task posed by the menu or by a
// setting's number greys out its givens, the free sliders are set by keys
// to the task's solution and "Prüfen" is pressed with Tab and the space
// bar; a wrong setting's check names the electrons that missed; the
// solution shown, the task ended with every slider back where it was; and a
// task open across the info page, a zoom and a resize.
#include "desktop/Accessibility.h"
#include "desktop/ExtrasMenu.h"
#include "desktop/Unit1.h"
#include "desktop/Zoom.h"
#include "core/window/window_layout.h"
#include "tests/desktop/shown_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

namespace layout = bahnwender::layout;

const QStringList sliders{"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar5"};

QAccessibleInterface* Accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

int PositionIn(const bahnwender::SharedSetting& setting, const QString& slider)
{
    if (slider == QLatin1String("ScrollBar1"))
        return setting.fieldB1Position;
    if (slider == QLatin1String("ScrollBar2"))
        return setting.dispersionPosition;
    if (slider == QLatin1String("ScrollBar3"))
        return setting.targetTop;
    return setting.fieldB3Position;
}

// Pixels near white: an enabled slider's track is light, a greyed one has none.
int LightPixels(QWidget* slider)
{
    const QImage shown = slider->grab().toImage();
    int light = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            light += qGray(shown.pixel(x, y)) > 200;
    return light;
}

// Whether a label's text fits its box, wrapped at its width.
bool FitsItsBox(const QLabel* label)
{
    return label->heightForWidth(label->width()) <= label->height();
}

} // namespace

class TaskModeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    QScrollBar* Slider(const QString& name) const { return form->Control<QScrollBar>(name.toStdString()); }
    QLabel* Label(const char* name) const { return form->Control<QLabel>(name); }
    ExtrasMenu* Menu() const { return form->findChild<ExtrasMenu*>(); }
    QWidget* Focused() const { return QApplication::focusWidget(); }

    void OpenTask(int number)
    {
        bahnwender::SharedSetting setting;
        setting.task = number;
        form->OpenSetting(setting);
    }

    QStringList Positions() const
    {
        QStringList positions;
        for (const QString& name : sliders)
            positions << QString::number(Slider(name)->value());
        return positions;
    }

    // Moves the focused slider to a position as a student would with the
    // keyboard: to the nearer end, by large steps, then by small ones.
    void SetByKeys(int position)
    {
        auto* slider = qobject_cast<QScrollBar*>(Focused());
        QVERIFY2(slider, "a slider has the focus");
        const bool fromTop = slider->maximum() - position < position - slider->minimum();
        QTest::keyClick(slider, fromTop ? Qt::Key_End : Qt::Key_Home);
        const int sign = fromTop ? -1 : 1;
        while (sign * (position - slider->value()) >= slider->pageStep())
            QTest::keyClick(slider, fromTop ? Qt::Key_PageUp : Qt::Key_PageDown);
        while (slider->value() != position && sign * (position - slider->value()) > 0)
            QTest::keyClick(slider, fromTop ? Qt::Key_Left : Qt::Key_Right);
        QCOMPARE(slider->value(), position);
    }

    // The free sliders set to the task's solution, one after the other
    // in the tab order, from the one the task gave the focus; the focus
    // stays on the last.
    void SetSolutionByKeys()
    {
        const bahnwender::tasks::Task* task = form->Model().CurrentTask();
        QVERIFY(task);
        QStringList free;
        for (const char* name : layout::tabOrder)
            if (layout::RoleOf(name) && !form->Model().IsLocked(name))
                free << QLatin1String(name);
        for (qsizetype i = 0; i < free.size(); ++i) {
            if (i > 0)
                QTest::keyClick(Focused(), Qt::Key_Tab); // past the given ones, which take no focus
            QCOMPARE(Focused(), Slider(free[i]));
            SetByKeys(PositionIn(task->solution, free[i]));
        }
    }

    // "Prüfen", one Tab from the last slider, pressed with the space bar.
    void CheckByKeys()
    {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), form->Control<QPushButton>("Button10"));
        QTest::keyClick(Focused(), Qt::Key_Space);
    }

    // The given sliders greyed out, refusing keys, and said to be given;
    // the free ones taking input; Beispiel, the bands and the map out of
    // reach; the task on its strip.
    void VerifyTaskShown(int number)
    {
        QVERIFY(form->Model().TaskOpen());
        QCOMPARE(form->Model().CurrentTask()->number, number);
        QVERIFY(form->Control<QFrame>("Panel6")->isVisible());
        QVERIFY(Label("Label19")->text().startsWith(QStringLiteral("Aufgabe %1.").arg(number)));
        for (const QString& name : sliders) {
            const bool given = form->Model().IsLocked(name.toStdString());
            QCOMPARE(Slider(name)->isEnabled(), !given);
            QCOMPARE(Accessible(Slider(name))->state().disabled, given);
            QCOMPARE(Accessible(Slider(name))->text(QAccessible::Description).contains(QLatin1String("vorgegeben")), given);
            if (given) {
                const int before = Slider(name)->value();
                for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Right})
                    QTest::keyClick(Slider(name), key);
                QCOMPARE(Slider(name)->value(), before);
            }
        }
        QVERIFY(!form->Control<QPushButton>("Button4")->isEnabled());
        QVERIFY(!Menu()->Bands()->isEnabled());
        QVERIFY(!Menu()->Map()->isEnabled());
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        form = ShownWindow(WaitUntil::Active, QSize(1100, 760));
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    void theMenuPosesATaskOfEachLevel_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("firstToSet");
        QTest::newRow("B3 finden") << 0 << QStringList{"ScrollBar1", "ScrollBar2", "ScrollBar3"} << "ScrollBar5";
        QTest::newRow("B1 und B3 finden") << 1 << QStringList{"ScrollBar2", "ScrollBar3"} << "ScrollBar1";
        QTest::newRow("schmales Fenster") << 2 << QStringList{"ScrollBar2", "ScrollBar3"} << "ScrollBar1";
    }
    void theMenuPosesATaskOfEachLevel()
    {
        QFETCH(int, item);
        QFETCH(QStringList, given);
        QFETCH(QString, firstToSet);
        QVERIFY(!form->Control<QFrame>("Panel6")->isVisible());
        QAction* action = Menu()->Tasks()[std::size_t(item)];
        QVERIFY(action->isEnabled());
        action->trigger();
        const int number = form->Model().CurrentTask()->number;
        QCOMPARE(number / 1000, item + 1);
        VerifyTaskShown(number);
        for (const QString& name : sliders) {
            QCOMPARE(!Slider(name)->isEnabled(), given.contains(name));
            // Seen to be locked, not only refusing keys.
            QVERIFY2((LightPixels(Slider(name)) == 0) == given.contains(name), qPrintable(name));
        }
        QCOMPARE(Focused(), Slider(firstToSet));
        // The screen reader is told the task.
        QVERIFY(Accessible(Label("Label7"))->text(QAccessible::Name).startsWith(QStringLiteral("Aufgabe %1. Gegeben sind ").arg(number)));
        // The bands' key is refused with its item.
        QTest::keyClick(Focused(), Qt::Key_B, Qt::ControlModifier);
        QVERIFY(!form->Model().BandsShown());
    }

    void aSolutionSetByKeysIsSolved_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("B3 to find") << 1142;
        QTest::newRow("B1 and B3 to find") << 2388;
        QTest::newRow("a narrow window") << 3640;
    }
    void aSolutionSetByKeysIsSolved()
    {
        QFETCH(int, number);
        OpenTask(number);
        VerifyTaskShown(number);
        SetSolutionByKeys();
        CheckByKeys();
        QVERIFY2(Label("Label20")->text().startsWith(QStringLiteral("Gelöst")), qPrintable(Label("Label20")->text()));
        QVERIFY(Label("Label20")->text().contains(QStringLiteral("mit der ersten Prüfung")));
        QVERIFY(form->Model().TaskSolved());
        QCOMPARE(Label("Label7")->text(), QStringLiteral("Im Target: 5 von 5 Elektronen"));
        QCOMPARE(Accessible(Label("Label7"))->text(QAccessible::Name), Label("Label20")->text());
        QCOMPARE(Label("Label20")->accessibleDescription(), Label("Label20")->text());
    }

    // B3 left at its start: the electrons that miss are named, each by its
    // number, and those on the target are not, as the run's readings say.
    void aWrongSettingsCheckNamesTheMissingElectrons()
    {
        OpenTask(1142);
        QTest::keyClick(Focused(), Qt::Key_PageDown);
        CheckByKeys();
        const QString feedback = Label("Label20")->text();
        QVERIFY2(feedback.startsWith(QStringLiteral("Prüfung 1: ")), qPrintable(feedback));
        int missing = 0;
        for (const bahnwender::ElectronReading& reading : form->Model().Readings()) {
            const bool missed = reading.end != bahnwender::TraceEnd::Target;
            missing += missed;
            QCOMPARE(feedback.contains(QStringLiteral("Elektron %1 ").arg(reading.number)), missed);
        }
        QVERIFY2(missing > 0, "the start's B3 misses");
        QVERIFY(feedback.contains(QStringLiteral("%1 von 5 Elektronen im Target").arg(5 - missing)));
        QVERIFY(!form->Model().TaskSolved());
        QVERIFY2(FitsItsBox(Label("Label20")), qPrintable(feedback));
        // Heard without the colon, the check's number apart from the count.
        QVERIFY(Accessible(Label("Label7"))->text(QAccessible::Name).startsWith(QStringLiteral("Prüfung 1. %1 von 5").arg(5 - missing)));
        // The third check brings a hint, which still fits.
        QTest::keyClick(Focused(), Qt::Key_Space);
        QTest::keyClick(Focused(), Qt::Key_Space);
        QVERIFY(Label("Label20")->text().startsWith(QStringLiteral("Prüfung 3: ")));
        QVERIFY2(Label("Label20")->text().contains(QLatin1String("Tipp")), qPrintable(Label("Label20")->text()));
        QVERIFY2(FitsItsBox(Label("Label20")), qPrintable(Label("Label20")->text()));
    }

    // Before the task the bands show and every slider is somewhere else than
    // at its start; after it, the sliders are exactly there again.
    void theSolutionShownAndTheTaskEndedWithEverythingBack()
    {
        Menu()->Bands()->trigger();
        QVERIFY(form->Model().BandsShown());
        for (const QString& name : sliders) {
            Slider(name)->setFocus();
            QTest::keyClick(Slider(name), Qt::Key_End);
            QTest::keyClick(Slider(name), Qt::Key_PageUp);
        }
        const QStringList before = Positions();
        Menu()->Tasks()[1]->trigger();
        QVERIFY(!form->Control("Image3")->isVisible());

        form->Control<QPushButton>("Button11")->setFocus();
        QTest::keyClick(Focused(), Qt::Key_Space);
        const bahnwender::tasks::Task task = *form->Model().CurrentTask();
        for (const QString& name : sliders)
            QCOMPARE(Slider(name)->value(), PositionIn(task.solution, name));
        QVERIFY2(Label("Label20")->text().startsWith(QStringLiteral("Die Lösung ist eingestellt: B1 = ")), qPrintable(Label("Label20")->text()));
        QVERIFY(Label("Label20")->text().contains(Label("Label10")->text())); // B3's readout
        QVERIFY(Accessible(Label("Label7"))->text(QAccessible::Name).startsWith(QStringLiteral("Die Lösung ist eingestellt B1 = ")));
        QCOMPARE(Label("Label7")->text(), QStringLiteral("Im Target: 5 von 5 Elektronen"));

        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), form->Control<QPushButton>("Button12"));
        QTest::keyClick(Focused(), Qt::Key_Return);
        QVERIFY(!form->Model().TaskOpen());
        QCOMPARE(Positions(), before);
        for (const QString& name : sliders)
            QVERIFY(Slider(name)->isEnabled());
        QVERIFY(form->Control<QPushButton>("Button4")->isEnabled());
        QVERIFY(!form->Control<QFrame>("Panel6")->isVisible());
        QVERIFY(form->Control("Image3")->isVisible());
        QVERIFY(Menu()->Bands()->isEnabled() && Menu()->Bands()->isChecked());
        QVERIFY(Menu()->Map()->isEnabled());
        QCOMPARE(Focused(), form->Control<QPushButton>("Button6"));
    }

    // A check made, then the info page opened and closed, the zoom doubled
    // and back, the window resized: the task stands as it was, its texts
    // wrapped in their boxes at every zoom. Escape then ends it.
    void theTaskSurvivesTheInfoPageAZoomAndAResize()
    {
        form->Control<QPushButton>("Button4")->click(); // the example, restored at the end
        const QStringList before = Positions();
        OpenTask(2388);
        QTest::keyClick(Focused(), Qt::Key_PageDown); // B1
        QTest::keyClick(Focused(), Qt::Key_Tab);      // to B3, then "Prüfen"
        CheckByKeys();
        const QString task = Label("Label19")->text(), feedback = Label("Label20")->text();
        const QStringList attempt = Positions();

        form->Control<QPushButton>("Button2")->click();
        QVERIFY(form->Control<QFrame>("Panel3")->isVisible());
        QVERIFY(form->Model().TaskOpen());
        form->Control<QPushButton>("Button5")->click();
        VerifyTaskShown(2388);
        QCOMPARE(Positions(), attempt);
        QCOMPARE(Label("Label20")->text(), feedback);

        for (double zoom : {2.0, 1.0}) {
            form->SetZoom(zoom);
            VerifyTaskShown(2388);
            QCOMPARE(Positions(), attempt);
            QCOMPARE(Label("Label19")->text(), task);
            QCOMPARE(Label("Label20")->text(), feedback);
            QCOMPARE(form->Control("Panel6")->width(), zoom::Scaled(layout::Named("Panel6").box.width, zoom));
            QVERIFY2(FitsItsBox(Label("Label19")) && FitsItsBox(Label("Label20")), qPrintable(QString::number(zoom)));
        }
        form->SetZoom(std::nullopt);
        form->resize(700, 500);
        QApplication::processEvents();
        VerifyTaskShown(2388);
        QCOMPARE(Positions(), attempt);
        QVERIFY(FitsItsBox(Label("Label19")) && FitsItsBox(Label("Label20")));

        QTest::keyClick(Focused(), Qt::Key_Escape);
        QVERIFY(!form->Model().TaskOpen());
        QCOMPARE(Positions(), before);
        QVERIFY(!form->Control<QFrame>("Panel6")->isVisible());
    }
};

QTEST_MAIN(TaskModeTest)
#include "task_mode_test.moc"
