// SPDX-License-Identifier: GPL-3.0-or-later
// The window in every language it speaks: every text fits its control at
// the design size (a label's text measured with its font against its box,
// wrapped where the label wraps; a button's against the button), whatever
// the sliders, the task strip and the pages show; and a switch through the
// menu keeps the setting, the task with its checks, and the page open.
#include "desktop/ExtrasMenu.h"
#include "desktop/Language.h"
#include "desktop/Unit1.h"
#include "core/texts/language.h"
#include "core/window/window_layout.h"
#include "core/window/desk_layout.h"
#include "tests/desktop/shown_window.h"

#include <QAction>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

namespace layout = bahnwender::layout;
using bahnwender::Language;

// What does not fit: a label's text, wrapped as the label wraps, taller or
// wider than its box; a button's text wider than the button less its frame.
QStringList Clipped(const TForm1& form)
{
    QStringList clipped;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&form) || label->text().isEmpty())
            continue;
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width()
                                                  && label->fontMetrics().height() <= label->height();
        if (!fits)
            clipped << label->objectName() + QLatin1String(": ") + label->text();
    }
    for (const QPushButton* button : form.findChildren<QPushButton*>())
        if (button->isVisibleTo(&form) && button->fontMetrics().horizontalAdvance(button->text()) + 8 > button->width())
            clipped << button->objectName() + QLatin1String(": ") + button->text();
    return clipped;
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { InstallTranslations(*qApp, Language::German); }

    void everyTextFitsItsControl_data()
    {
        QTest::addColumn<int>("language");
        for (const bahnwender::LanguageInfo& info : bahnwender::languages)
            QTest::newRow(info.code) << int(info.language);
    }

    // At the longest readouts; with a task's strip, a check's feedback and
    // the bands; a lesson of ten at its last task and its summary; the entry
    // of a task's number with its lines; the line after sharing; then on
    // each page.
    void everyTextFitsItsControl()
    {
        QFETCH(int, language);
        InstallTranslations(*qApp, Language(language));
        auto form = ShownWindow();
        QVERIFY(form);
        QStringList clipped;
        const auto look = [&](const char* where) {
            for (const QString& text : Clipped(*form))
                clipped << QLatin1String(where) + QLatin1String(" – ") + text;
        };
        form->Control<QScrollBar>("ScrollBar1")->setValue(3600);
        form->Control<QScrollBar>("ScrollBar2")->setValue(179);
        form->Control<QScrollBar>("ScrollBar5")->setValue(8000);
        form->Control<QScrollBar>("ScrollBar3")->setValue(400);
        form->ToggleBands();
        look("sliders");
        bahnwender::SharedSetting task;
        task.task = 3640;
        form->OpenSetting(task);
        form->Button10Click();
        look("task checked");
        form->Button10Click();
        form->Button10Click();
        look("task hinted");
        form->Button11Click();
        look("solution");
        form->Button12Click();
        // A lesson of ten at its last task, then its summary of ten rows.
        bahnwender::SharedSetting lesson;
        lesson.lesson = {3999, 3998, 3997, 3996, 3995, 3994, 3993, 3992, 3991, 3990};
        form->OpenSetting(lesson);
        for (int task = 1; task < 10; ++task) {
            form->Button11Click();
            form->Button13Click();
        }
        form->Button10Click();
        look("lesson's last task");
        form->Button12Click();
        look("lesson's summary");
        QVERIFY(!form->Control<QAbstractScrollArea>("Grid2")->verticalScrollBar()->isVisible());
        form->Button15Click();
        // The entry of a task's number, with each line it can have under it.
        auto* menu = form->findChild<ExtrasMenu*>();
        for (const char* typed : {"", "999999"}) {
            menu->ItemFor("ShowTaskEntry")->trigger();
            form->Control<QLineEdit>("Edit1")->setText(QLatin1String(typed));
            form->Button16Click();
            look("task's number");
            form->Button17Click();
        }
        menu->Share()->trigger();
        look("shared");
        for (const layout::Page& page : layout::pages) {
            if (page.panel == layout::lessonPage.panel || page.panel == layout::taskEntryPage.panel)
                continue; // above
            if (page.panel == layout::infoPage.panel)
                form->Button2Click();
            else if (page.panel == layout::readingsPage.panel)
                form->ShowReadings();
            else if (page.panel == layout::composerPage.panel) {
                // A lesson of ten, its longest link and command line.
                menu->ItemFor("ShowComposer")->trigger();
                for (const layout::ComposerLevel& level : layout::composerLevels)
                    for (int row = 0; row < 4; ++row) {
                        form->Control<QListWidget>(level.list)->setCurrentRow(row);
                        form->Control<QPushButton>(level.add)->click();
                    }
            } else if (page.panel == layout::handoutPage.panel) {
                form->SetWebAddress(QStringLiteral("https://schule.example/bahnwender/"));
                menu->ItemFor("ShowHandout")->trigger();
            } else
                form->ShowMap();
            look(page.panel);
            form->Control<QPushButton>(page.back)->click();
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    void aSwitchThroughTheMenuKeepsTheTaskAndThePage()
    {
        auto form = ShownWindow(WaitUntil::Active);
        QVERIFY(form);
        bahnwender::SharedSetting task;
        task.task = 2388;
        task.fieldB1Position = 1100;
        form->OpenSetting(task);
        form->Button10Click();
        form->Button2Click(); // the info page over the task
        const bahnwender::SharedSetting before = form->Model().CurrentSetting();
        QVERIFY(form->Control<QLabel>("Label20")->text().startsWith(QStringLiteral("Prüfung 1:")));

        auto* menu = form->findChild<ExtrasMenu*>();
        QAction* french = menu->LanguageItem(Language::French);
        QVERIFY(french);
        french->trigger();

        QCOMPARE(CurrentLanguage(), Language::French);
        QVERIFY(form->Model().TaskOpen());
        QCOMPARE(form->Model().CurrentTask()->number, 2388);
        QCOMPARE(form->Model().TaskChecks(), 1);
        QVERIFY(form->Model().IsShown("Panel3"));
        QVERIFY(form->Control("Panel3")->isVisible());
        bahnwender::SharedSetting expected = before;
        expected.language = Language::French;
        QCOMPARE(form->Model().CurrentSetting(), expected);
        QCOMPARE(form->Control<QPushButton>("Button4")->text(), QStringLiteral("Exemple"));
        QCOMPARE(form->Control<QPushButton>("Button5")->text(), QStringLiteral("Retour"));
        QVERIFY(form->Control<QLabel>("Label19")->text().contains(QStringLiteral("2388")));
        QVERIFY2(form->Control<QLabel>("Label20")->text().startsWith(QStringLiteral("Vérification 1")),
                 qPrintable(form->Control<QLabel>("Label20")->text()));
        QCOMPARE(menu->Readings()->text(), QStringLiteral("Mesures"));
        QVERIFY(french->isChecked());
        QCOMPARE(form->windowTitle(), QStringLiteral("Bahnwender"));
        // Qt's own texts too.
        QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"), QStringLiteral("Défiler jusqu'ici"));

        form->Control<QPushButton>("Button5")->click();
        QVERIFY(form->Control<QLabel>("Label7")->text().startsWith(QStringLiteral("Dans la cible")));
    }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
