// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's desk in the window, by keys only: a lesson of one task of
// each level put together on the composer and started, "Aufgabe 1 von 3"
// with the first task chosen; and the QR page, whose code as drawn on the
// screen an independent decoder (zbarimg) reads back as the lesson's link.
#include "desktop/ExtrasMenu.h"
#include "desktop/Language.h"
#include "desktop/Unit1.h"
#include "core/window/desk_layout.h"
#include "tests/desktop/shown_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <ranges>

namespace {

namespace layout = bahnwender::layout;

// Ends in a slash because the tests append the fragment, "#" and the setting, straight to it.
const QString school = QStringLiteral("https://schule.example/bahnwender/");

} // namespace

// Drives the composer and the QR page through key events sent to whichever widget has the focus,
// then compares the labels, the model and the clipboard. The two helpers, ChooseByKeys() and
// TabTo(), depend on the real focus, which is why init() waits for an active window and not just a
// visible one. Each test gets its own window, with the web address set before any link is made.
class TeachersDeskTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    QWidget* Focused() const { return QApplication::focusWidget(); }
    ExtrasMenu* Menu() const { return form->findChild<ExtrasMenu*>(); }

    // An item of "Extras" by keys: the menu opened with Space on its
    // button, Up from the bottom to the item, Return.
    void ChooseByKeys(const QString& itemText)
    {
        form->Control<QPushButton>("Button6")->setFocus();
        // Up in a freshly opened menu lands on the last item, so the last one needs one press and
        // the third from the bottom three. Separators and hidden actions take no press and are not
        // counted.
        int ups = 0;
        for (QAction* action : Menu()->actions() | std::views::reverse) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            ++ups;
            if (action->text() == itemText)
                break;
        }
        // Armed before the Space press, because the keys must arrive while the menu is open and
        // nothing after that press waits 100 ms. The count is captured by value, as the lambda
        // runs later. With no popup open it sends nothing, and the caller's own checks then fail.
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

    void TabTo(std::string_view name)
    {
        // Sends no key when the widget already has the focus. The limit of 40 keeps a name outside
        // the tab order from looping forever; the comparison below then fails. That failure
        // returns only from this helper, so the calling test still runs on.
        for (int presses = 0; presses < 40 && Focused() && Focused()->objectName() != QLatin1String(name); ++presses)
            QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused()->objectName(), QLatin1String(name));
    }

private slots:
    void init()
    {
        form = ShownWindow(WaitUntil::Active, QSize(1100, 760));
        QVERIFY(form);
        form->SetWebAddress(school);
    }
    void cleanup() { form.reset(); }

    void aLessonOfThreeComposedAndStartedByKeysOnly()
    {
        ChooseByKeys(QStringLiteral("Lektion zusammenstellen …"));
        QVERIFY(form->Control(layout::composerPage.panel)->isVisible());
        QCOMPARE(Focused()->objectName(), QLatin1String(layout::composerLevels[0].list));
        std::vector<int> chosen;
        for (std::size_t level = 0; level < 3; ++level) {
            TabTo(layout::composerLevels[level].list);
            auto* list = form->Control<QListWidget>(layout::composerLevels[level].list);
            QTest::keyClick(list, Qt::Key_Down); // the second task offered
            const int row = list->currentRow();
            // Levels count from 1 and the lists from 0, so list 0 holds level 1. The number is
            // taken from the row really selected, not from an assumed one.
            chosen.push_back(form->Model().Composer().Offered(bahnwender::tasks::Level(level + 1))[std::size_t(row)].number);
            QTest::keyClick(list, Qt::Key_Return);
        }
        QCOMPARE(form->Model().Composer().Numbers(), chosen);
        QCOMPARE(form->Control<QListWidget>(layout::composer.lessonList)->count(), 3);
        QVERIFY(form->Control<QLabel>(layout::composer.notice)->text().contains(QStringLiteral("Platz 3 von 3")));
        // For picks of 1142, 2388 and 3640 the command would end in "--lesson 1142,2388,3640", in
        // the order picked.
        QCOMPARE(form->Control<QLabel>(layout::composer.command)->text(),
                 QStringLiteral("bahnwender --lesson %1,%2,%3").arg(chosen[0]).arg(chosen[1]).arg(chosen[2]));
        TabTo(layout::composer.start);
        QTest::keyClick(Focused(), Qt::Key_Space);
        QVERIFY(!form->Control(layout::composerPage.panel)->isVisible());
        QCOMPARE(form->Control<QLabel>(layout::lessonBar.progress)->text(), QStringLiteral("Aufgabe 1 von 3"));
        QCOMPARE(form->Model().CurrentTask()->number, chosen[0]);
    }

    void escapeLeavesTheComposerWithNothingChanged()
    {
        const bahnwender::SharedSetting before = form->Model().CurrentSetting();
        ChooseByKeys(QStringLiteral("Lektion zusammenstellen …"));
        // Return picks a task in the focused list, as in the test above, so Escape has a started
        // lesson to drop.
        QTest::keyClick(Focused(), Qt::Key_Return);
        QTest::keyClick(Focused(), Qt::Key_Escape);
        QVERIFY(!form->Control(layout::composerPage.panel)->isVisible());
        QVERIFY(form->Model().CurrentSetting() == before);
        QVERIFY(!form->Model().LessonOpen());
    }

    void theQrCodeOnTheScreenHoldsTheLink()
    {
        // std::get throws if the text parses to anything but a setting, so a parse failure cannot
        // pass unnoticed.
        form->OpenSetting(std::get<bahnwender::SharedSetting>(bahnwender::ParseSetting("lesson=1142,2388")));
        ChooseByKeys(QStringLiteral("An die Klasse geben"));
        QWidget* code = form->Control(layout::handout.code);
        QVERIFY(code->isVisible());
        QVERIFY(code->width() >= layout::minimumQrSize);
        const QString link = school + QStringLiteral("#lesson=1142,2388");
        QCOMPARE(form->Control<QLabel>(layout::handout.link)->text(), link);
        // Removed with its contents when the test returns, also after a failed check.
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("code.png"));
        QVERIFY(code->grab().save(picture));
        QProcess zbarimg;
        zbarimg.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), picture});
        // Also false when zbarimg cannot be started, so the test needs that program installed.
        QVERIFY(zbarimg.waitForFinished(60000));
        // With --raw the output is the bare content without the code type in front; trimmed()
        // drops the line end after it.
        QCOMPARE(QString::fromUtf8(zbarimg.readAllStandardOutput()).trimmed(), link);
        QTest::keyClick(Focused(), Qt::Key_Escape);
        QVERIFY(!form->Control(layout::handoutPage.panel)->isVisible());
    }

    void sharingUsesTheWebAddress()
    {
        form->OpenSetting(std::get<bahnwender::SharedSetting>(bahnwender::ParseSetting("task=2388")));
        form->ShareSetting();
        const QString shared = QApplication::clipboard()->text();
        // The line break before the address proves that the link starts a line of its own. The
        // task is looked for separately, so other parts of the fragment may come before it.
        QVERIFY2(shared.contains(QLatin1Char('\n') + school + QStringLiteral("#")), qPrintable(shared));
        QVERIFY2(shared.contains(QStringLiteral("task=2388")), qPrintable(shared));
    }
};

QTEST_MAIN(TeachersDeskTest)
#include "teachers_desk_test.moc"
