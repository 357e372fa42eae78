// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's lesson and a task by its number in the window, from the
// keyboard: the entry of a number from the menu, its line for a number that
// is no task's; a lesson of three tasks through "Weiter" to its summary,
// copied and read as columns, left with the sliders back; a lesson across
// pages, a zoom, a resize and another language; Shift with Page Up and Page
// Down on every slider; and the line that says the setting was copied.
#include "desktop/ExtrasMenu.h"
#include "desktop/Language.h"
#include "desktop/QtTranslator.h"
#include "desktop/Unit1.h"
#include "desktop/Zoom.h"
#include "core/window/window_layout.h"
#include "tests/desktop/shown_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <ranges>
#include <variant>

namespace {

namespace layout = bahnwender::layout;

const QStringList sliders{"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar5"};

bahnwender::SharedSetting Setting(const char* text)
{
    return std::get<bahnwender::SharedSetting>(bahnwender::ParseSetting(text));
}

QString Heard(QWidget* widget, QAccessible::Text text = QAccessible::Name)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

} // namespace

class LessonTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    QScrollBar* Slider(const QString& name) const { return form->Control<QScrollBar>(name.toStdString()); }
    QLabel* Label(const char* name) const { return form->Control<QLabel>(name); }
    QPushButton* Button(const char* name) const { return form->Control<QPushButton>(name); }
    ExtrasMenu* Menu() const { return form->findChild<ExtrasMenu*>(); }
    QWidget* Focused() const { return QApplication::focusWidget(); }

    QStringList Positions() const
    {
        QStringList positions;
        for (const QString& name : sliders)
            positions << QString::number(Slider(name)->value());
        return positions;
    }

    // The focused slider brought to a position by keys, the jumps first:
    // Home, Shift+Page Down, Page Down, then the arrow. Returns the presses.
    int SetByKeys(int position)
    {
        auto* slider = qobject_cast<QScrollBar*>(Focused());
        if (!slider)
            return -1;
        int presses = 1;
        QTest::keyClick(slider, Qt::Key_Home);
        const int jump = (slider->maximum() - slider->minimum()) / 10;
        for (; position - slider->value() >= jump; ++presses)
            QTest::keyClick(slider, Qt::Key_PageDown, Qt::ShiftModifier);
        for (; position - slider->value() >= slider->pageStep(); ++presses)
            QTest::keyClick(slider, Qt::Key_PageDown);
        for (; position > slider->value(); ++presses)
            QTest::keyClick(slider, Qt::Key_Right);
        return slider->value() == position ? presses : -1;
    }

    // The free sliders at the task's solution, from the one the task gave
    // the focus, then "Prüfen" one Tab away.
    void SolveByKeys()
    {
        const bahnwender::tasks::Task* task = form->Model().CurrentTask();
        QVERIFY(task);
        bool first = true;
        for (const char* name : layout::tabOrder) {
            if (!layout::RoleOf(name) || form->Model().IsLocked(name))
                continue;
            if (!first)
                QTest::keyClick(Focused(), Qt::Key_Tab);
            first = false;
            QCOMPARE(Focused(), Slider(QLatin1String(name)));
            const int position = task->solution.PositionOf(bahnwender::SliderNamed(name)->quantity);
            QVERIFY(SetByKeys(position) > 0);
        }
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), Button("Button10"));
        QTest::keyClick(Focused(), Qt::Key_Space);
        QVERIFY2(Label("Label20")->text().startsWith(QStringLiteral("Gelöst")), qPrintable(Label("Label20")->text()));
    }

    // "Weiter", one Shift+Tab from "Prüfen", which it comes before.
    void NextByKeys()
    {
        Button("Button10")->setFocus();
        QTest::keyClick(Focused(), Qt::Key_Backtab);
        QCOMPARE(Focused(), Button("Button13"));
        QTest::keyClick(Focused(), Qt::Key_Space);
    }

    // An item of the Extras menu chosen as a keyboard does it: the button
    // opens the menu with the space bar, Up from the end to the item,
    // Return. The menu runs its own loop, so the keys come from a timer.
    void ChooseByKeys(const QString& itemText)
    {
        Button("Button6")->setFocus();
        int ups = 0;
        for (QAction* action : Menu()->actions() | std::views::reverse) {
            if (action->isSeparator())
                continue;
            ++ups;
            if (action->text() == itemText)
                break;
        }
        QTimer::singleShot(100, this, [ups] {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            for (int i = 0; i < ups; ++i)
                QTest::keyClick(popup, Qt::Key_Up);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        QTest::keyClick(Focused(), Qt::Key_Space);
        QApplication::processEvents();
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        form = ShownWindow(WaitUntil::Active, QSize(1100, 760));
        QVERIFY(form);
    }
    void cleanup()
    {
        form.reset();
        InstallTranslations(*qApp, bahnwender::Language::German);
    }

    // "Aufgabe Nummer …" by keys: the entry takes the focus, is named with
    // the numbers there are, takes digits only; a number that is no task's
    // gets its line, said to a screen reader, and changes nothing; a task's
    // number poses it.
    void aTaskByItsNumberFromTheMenuWithKeysOnly()
    {
        const QStringList before = Positions();
        ChooseByKeys(QStringLiteral("Aufgabe Nummer …"));
        auto* entry = form->Control<QLineEdit>("Edit1");
        QTRY_COMPARE(Focused(), entry);
        QVERIFY(form->Control("Panel9")->isVisible());
        QCOMPARE(Heard(entry), QStringLiteral("Nummer der Aufgabe (1000 bis 3999)"));
        QCOMPARE(entry->inputMethodHints() & Qt::ImhDigitsOnly, Qt::ImhDigitsOnly);

        QTest::keyClicks(entry, QStringLiteral("9x9-9"));
        QCOMPARE(entry->text(), QStringLiteral("999")); // digits only
        QTest::keyClick(entry, Qt::Key_Return);
        const QString line = QStringLiteral("Aufgabe 999 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999.");
        QCOMPARE(Label("Label24")->text(), line);
        QVERIFY(Label("Label24")->isVisible());
        QCOMPARE(Heard(Label("Label7")), line); // told to a screen reader
        QCOMPARE(Heard(Label("Label24"), QAccessible::Description), line);
        QCOMPARE(Heard(entry, QAccessible::Description), line);
        QCOMPARE(Focused(), entry);
        QVERIFY(!form->Model().TaskOpen());
        QCOMPARE(Positions(), before);

        // Tab stays on the entry while it is open.
        QStringList visited;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            visited << Focused()->objectName();
        }
        QCOMPARE(visited, (QStringList{"Button16", "Button17", "Edit1"}));

        entry->selectAll();
        QTest::keyClicks(entry, QStringLiteral("2388"));
        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(form->Model().TaskOpen());
        QCOMPARE(form->Model().CurrentTask()->number, 2388);
        QVERIFY(!form->Control("Panel9")->isVisible());
        QCOMPARE(Focused(), Slider("ScrollBar1"));
        QVERIFY(Label("Label19")->text().startsWith(QStringLiteral("Aufgabe 2388.")));

        // Escape closes the entry, the next one opens empty.
        ChooseByKeys(QStringLiteral("Aufgabe Nummer …"));
        QTRY_COMPARE(Focused(), entry);
        QCOMPARE(entry->text(), QString());
        QTest::keyClick(entry, Qt::Key_Escape);
        QVERIFY(!form->Control("Panel9")->isVisible());
        QCOMPARE(form->Model().CurrentTask()->number, 2388);
    }

    // A teacher's lesson of three, by keys: the first solved, the second's
    // solution shown, the third ended early; the summary then lists all
    // three, copies as columns, and "Zurück" puts every slider back.
    void aLessonOfThreeByKeysToItsSummary()
    {
        Slider("ScrollBar3")->setValue(250);
        const QStringList before = Positions();
        form->OpenSetting(Setting("lesson=1142,2388,3640"));
        QVERIFY(form->Control("Panel7")->isVisible());
        QCOMPARE(Label("Label21")->text(), QStringLiteral("Aufgabe 1 von 3"));
        QVERIFY(!Button("Button13")->isEnabled());
        for (std::size_t level = 0; level < ExtrasMenu::taskLevels; ++level)
            QVERIFY(!Menu()->Tasks()[level]->isEnabled());
        QVERIFY(!Menu()->ItemFor("ShowTaskEntry")->isEnabled());

        SolveByKeys();
        QVERIFY(Button("Button13")->isEnabled());
        NextByKeys();
        QCOMPARE(Label("Label21")->text(), QStringLiteral("Aufgabe 2 von 3"));
        QVERIFY(Heard(Label("Label7")).startsWith(QStringLiteral("Aufgabe 2 von 3. Aufgabe 2388.")));
        QVERIFY(!Button("Button13")->isEnabled());

        Button("Button11")->setFocus();
        QTest::keyClick(Focused(), Qt::Key_Space);
        NextByKeys();
        QCOMPARE(form->Model().CurrentTask()->number, 3640);
        Button("Button12")->setFocus();
        QTest::keyClick(Focused(), Qt::Key_Return);

        QVERIFY(form->Control("Panel8")->isVisible());
        QCOMPARE(Focused(), Button("Button15"));
        auto* table = form->Control<QTableWidget>("Grid2");
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1142"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("ja"));
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("ja"));
        // At a glance: the total over the table, every row in view, the
        // page as tall as its table and its buttons.
        QCOMPARE(Label("Label27")->text(), QStringLiteral("1 von 3 Aufgaben gelöst"));
        QVERIFY(Label("Label27")->isVisible());
        QVERIFY(Label("Label27")->geometry().bottom() < table->geometry().top());
        QVERIFY(!table->verticalScrollBar()->isVisible());
        QVERIFY2(table->viewport()->width() - table->horizontalHeader()->length() <= 2, "columns as wide as their contents, the table no wider");
        const QWidget* page = form->Control("Panel8");
        QVERIFY2(Button("Button15")->geometry().bottom() - Label("Label22")->geometry().top() >= 0.8 * page->height(),
                 "the page not mostly empty");
        QVERIFY(table->geometry().bottom() < Button("Button15")->geometry().top());
        QVERIFY2(Heard(Label("Label7")).startsWith(QStringLiteral("1 von 3 Aufgaben gelöst. Aufgabe 1142. gelöst, 1 Prüfung,")),
                 qPrintable(Heard(Label("Label7"))));
        QCOMPARE(Heard(table, QAccessible::Description), QString::fromStdString(
            bahnwender::LessonInWords(*form->Model().CurrentLesson(), QtTranslator())));

        QGuiApplication::clipboard()->clear();
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), Button("Button14"));
        QTest::keyClick(Focused(), Qt::Key_Space);
        QStringList rows = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0].split(QLatin1Char('\t')),
                 (QStringList{"Aufgabe", "Gelöst", "Prüfungen", "Tipp", "Lösung gezeigt"}));
        QCOMPARE(rows[1].split(QLatin1Char('\t')), (QStringList{"1142", "ja", "1", "nein", "nein"}));
        QCOMPARE(rows[2].split(QLatin1Char('\t')), (QStringList{"2388", "nein", "0", "nein", "ja"}));
        QCOMPARE(rows[3].split(QLatin1Char('\t')), (QStringList{"3640", "nein", "0", "nein", "nein"}));

        QTest::keyClick(Focused(), Qt::Key_Escape);
        QVERIFY(!form->Model().LessonOpen());
        QCOMPARE(Positions(), before);
        for (const char* gone : {"Panel6", "Panel7", "Panel8"})
            QVERIFY2(!form->Control(gone)->isVisible(), gone);
        QCOMPARE(Focused(), Button("Button6"));
        QVERIFY(Menu()->ItemFor("ShowTaskEntry")->isEnabled());
    }

    // A check made, then the info page, the readings, a zoom, a resize and
    // another language: the lesson stands where it was.
    void aLessonSurvivesPagesAZoomAResizeAndALanguage()
    {
        form->OpenSetting(Setting("lesson=1142,2388"));
        SolveByKeys();
        NextByKeys();
        Slider("ScrollBar5")->setValue(3000);
        Button("Button10")->click();
        const QStringList attempt = Positions();
        const auto standsAsItWas = [&](const char* after) {
            QVERIFY2(form->Model().LessonOpen(), after);
            QCOMPARE(form->Model().CurrentTask()->number, 2388);
            QCOMPARE(form->Model().TaskChecks(), 1);
            QCOMPARE(Positions(), attempt);
            QVERIFY2(form->Control("Panel7")->isVisible(), after);
            QVERIFY2(!Button("Button13")->isEnabled(), after);
        };
        Button("Button2")->click();
        Button("Button5")->click();
        standsAsItWas("info");
        Menu()->Readings()->trigger();
        QTest::keyClick(Focused(), Qt::Key_Escape);
        standsAsItWas("readings");
        for (double zoom : {2.0, 1.0}) {
            form->SetZoom(zoom);
            standsAsItWas("zoom");
            QCOMPARE(Label("Label21")->text(), QStringLiteral("Aufgabe 2 von 2"));
            QCOMPARE(form->Control("Panel7")->width(), zoom::Scaled(layout::Named("Panel7").box.width, zoom));
        }
        form->SetZoom(std::nullopt);
        form->resize(700, 500);
        QApplication::processEvents();
        standsAsItWas("resize");
        Menu()->LanguageItem(bahnwender::Language::English)->trigger();
        standsAsItWas("English");
        QCOMPARE(Label("Label21")->text(), QStringLiteral("Task 2 of 2"));
        QCOMPARE(Button("Button13")->text(), QStringLiteral("Next"));
    }

    // Shift with Page Up or Page Down moves every slider by a tenth of its
    // range, clamped at its ends; Page Up and Page Down keep their step.
    // A solution of B3 is a few presses away, not hundreds.
    void shiftWithPageKeysJumpsATenth()
    {
        for (const QString& name : sliders) {
            QScrollBar* slider = Slider(name);
            const int tenth = (slider->maximum() - slider->minimum()) / 10;
            slider->setFocus();
            QTest::keyClick(slider, Qt::Key_Home);
            QTest::keyClick(slider, Qt::Key_PageDown, Qt::ShiftModifier);
            QCOMPARE(slider->value(), slider->minimum() + tenth);
            QCOMPARE(form->Model().Position(name.toStdString()), slider->value());
            QTest::keyClick(slider, Qt::Key_PageDown);
            QCOMPARE(slider->value(), slider->minimum() + tenth + slider->pageStep());
            QTest::keyClick(slider, Qt::Key_PageUp, Qt::ShiftModifier);
            QCOMPARE(slider->value(), slider->minimum() + slider->pageStep());
            QTest::keyClick(slider, Qt::Key_PageUp, Qt::ShiftModifier);
            QCOMPARE(slider->value(), slider->minimum());
            QTest::keyClick(slider, Qt::Key_End);
            QTest::keyClick(slider, Qt::Key_PageDown, Qt::ShiftModifier);
            QCOMPARE(slider->value(), slider->maximum());
            QVERIFY(Heard(slider, QAccessible::Description).contains(QStringLiteral("mit Umschalt um ein Zehntel des Bereichs")));
        }
        form->OpenSetting(Setting("task=1142"));
        const int b3 = form->Model().CurrentTask()->solution.fieldB3Position;
        const int presses = SetByKeys(b3);
        QVERIFY2(presses > 0 && presses <= 10 / 2 + 80 + 10, qPrintable(QString::number(presses)));
    }

    // "Einstellung teilen" copies and says so under the result, and to a
    // screen reader; the line goes by itself.
    void sharingSaysItCopied()
    {
        QGuiApplication::clipboard()->clear();
        Menu()->Share()->trigger();
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Einstellung: b1=")));
        const QString said = QStringLiteral("Die Einstellung ist in der Zwischenablage.");
        QCOMPARE(Label("Label25")->text(), said);
        QVERIFY(Label("Label25")->isVisible());
        QCOMPARE(Heard(Label("Label7")), said);
        QTRY_VERIFY_WITH_TIMEOUT(!Label("Label25")->isVisible(), (layout::noticeSeconds + 2) * 1000);
    }
};

QTEST_MAIN(LessonTest)
#include "lesson_test.moc"
