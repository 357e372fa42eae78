// SPDX-License-Identifier: GPL-3.0-or-later
// What leaves the window for a lesson: the window opened at a teacher's
// setting, the picture of the paint area with its caption, the readings page
// and its table, the setting to share, and the menu that offers them.
#include "desktop/ExtrasMenu.h"
#include "desktop/QtTranslator.h"
#include "desktop/ReadingsGrid.h"
#include "desktop/Unit1.h"
#include "core/window/actions.h"
#include "core/window/handout.h"
#include "core/lessons/readings.h"
#include "tests/desktop/window_pixels.h"
#include "tests/support/setting_at.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QStandardPaths>
#include <QTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

using window_pixels::PaintArea;

// A data table's columns are typed through Qt's meta-type system, so addColumn and QFETCH need
// this declaration to carry a whole setting as one value. The macro specialises a Qt template, so
// it has to stand outside any namespace and give the type its full name.
Q_DECLARE_METATYPE(bahnwender::SharedSetting)

namespace {

using bahnwender::testing::SettingAt;

// The caller owns the window, and two calls give two independent windows, which is how the tests
// compare one way of reaching a state with another. It does not wait for the window to become
// active: a test that sends keys must activate it and wait itself.
std::unique_ptr<TForm1> ShownForm(double zoom = 1.0)
{
    auto form = std::make_unique<TForm1>();
    form->SetZoom(zoom);
    form->resize(1100, 760);
    form->show();
    return form;
}

// The readings as the page shows them: the header, then one row an electron.
QList<QStringList> GridCells(const QTableWidget& grid)
{
    // The header goes in first, so electron n stands at index n of the result, although its row in
    // the grid is n - 1.
    QList<QStringList> rows;
    QStringList header;
    for (int column = 0; column < grid.columnCount(); ++column)
        header << grid.horizontalHeaderItem(column)->text();
    rows << header;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        // A QTableWidget returns null for a cell that was never given an item, so this relies on
        // the page having filled each cell of the grid.
        for (int column = 0; column < grid.columnCount(); ++column)
            cells << grid.item(row, column)->text();
        rows << cells;
    }
    return rows;
}

// Turns a table's text back into cells, in the same shape as GridCells. Empty lines are dropped,
// so a final line break adds no row, but an empty cell between two tabs is kept. "a\tb\r\n" gives
// one row with the cells "a" and "b".
QList<QStringList> TabSeparated(const QString& text)
{
    QList<QStringList> rows;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows << QString(line).remove(QLatin1Char('\r')).split(QLatin1Char('\t'));
    return rows;
}

} // namespace

// Qt Test runs the private slots in turn, and a slot ending in _data fills the table for the test
// of the same name. The tests build their own windows, but the default locale, the clipboard and
// the application's attributes belong to the process and carry over from one test to the next.
// That is why tests that read the clipboard clear it first.
class HandoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the locale is in place before a window is
    // built. The readings test relies on it when it expects commas in the grid.
    void initTestCase()
    {
        // The user's decimal separator is a comma, as in German.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void openingAtASettingShowsWhatMovingThereShows_data()
    {
        // SettingAt takes the slider positions in the order B1, B3, spread, target. The rows go to
        // both ends of these positions and cross a strong field with a missing one.
        QTest::addColumn<bahnwender::SharedSetting>("setting");
        QTest::newRow("start") << bahnwender::SharedSetting{};
        QTest::newRow("example") << SettingAt(1363, 5355, 120, 300);
        QTest::newRow("all lowest") << SettingAt(0, 0, 0, 200);
        QTest::newRow("all highest") << SettingAt(3600, 8000, 180, 400);
        QTest::newRow("strong B1, no B3") << SettingAt(3600, 0, 180, 200);
        QTest::newRow("no B1, strong B3") << SettingAt(0, 8000, 0, 400);
    }

    // Brings two windows to the same setting, one by OpenSetting and one through its controls, and
    // requires the same sliders, labels and pixels of both.
    void openingAtASettingShowsWhatMovingThereShows()
    {
        QFETCH(bahnwender::SharedSetting, setting);
        auto opened = ShownForm();
        opened->OpenSetting(setting);
        auto moved = ShownForm();
        // By hand: each slider in turn, then "Start", which also runs the
        // beam when no slider had to move.
        const std::pair<const char*, int> moves[] = {{"ScrollBar1", setting.fieldB1Position},
                                                     {"ScrollBar5", setting.fieldB3Position},
                                                     {"ScrollBar2", setting.dispersionPosition},
                                                     {"ScrollBar3", setting.targetTop}};
        for (const auto& [slider, position] : moves)
            moved->Control<QScrollBar>(slider)->setValue(position);
        // Clicked after the last slider has moved, so the beam runs with all four positions in
        // place and not with a mixture of old and new ones.
        moved->Control<QPushButton>("Button1")->click();
        for (const auto& [slider, position] : moves) {
            // The slider and the model each hold the position, so both are checked: a slider that
            // moved without the model, or the reverse, fails here. As a scroll bar limits its
            // value to its range, this also shows that the row's positions are within reach.
            QCOMPARE(opened->Control<QScrollBar>(slider)->value(), position);
            QCOMPARE(opened->Model().Position(slider), position);
        }
        for (const char* label : {"Label5", "Label7", "Label8", "Label9", "Label10", "Label11"})
            QCOMPARE(opened->Control<QLabel>(label)->text(), moved->Control<QLabel>(label)->text());
        const QImage shown = PaintArea(*opened);
        // Two empty paint areas would also be equal, so the beam must be seen before the
        // comparison below means anything.
        QVERIFY(window_pixels::CountBlue(shown) > 0);
        QCOMPARE(shown, PaintArea(*moved));
    }

    // At any zoom: the paint area as zoom 1 shows it, and below it a white
    // strip with the setting in words.
    void thePictureIsThePaintAreaWithACaption_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("zoom 1") << 1.0;
        QTest::newRow("zoom 1.5") << 1.5;
        QTest::newRow("zoom 2") << 2.0;
    }

    void thePictureIsThePaintAreaWithACaption()
    {
        QFETCH(double, zoom);
        auto form = ShownForm(zoom);
        form->OpenSetting(SettingAt(1200, 4400, 60, 320));
        // The reference comes from a second window at zoom 1, because the first one's own paint
        // area has the size of its zoom.
        auto atOne = ShownForm();
        atOne->OpenSetting(SettingAt(1200, 4400, 60, 320));
        const QImage paintArea = PaintArea(*atOne);
        QCOMPARE(paintArea.size(), QSize(990, 420));

        // QImage compares images of different formats as unequal, even with the same colours, so
        // the picture is brought to one fixed format first.
        const QImage picture = form->Picture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.width(), 990);
        QVERIFY(picture.height() > 420 + 10);
        QCOMPARE(picture.copy(0, 0, 990, 420), paintArea);
        QCOMPARE(form->Zoom(), zoom); // the window is as it was
        // Checked after Picture() has run, so drawing at zoom 1 must leave the widgets at their
        // own size too: at zoom 1.5 the image stays 1485 pixels wide.
        QCOMPARE(form->Control("Image1")->width(), qRound(990 * zoom));

        // The strip: white around dark text.
        const QImage strip = picture.copy(0, 420, 990, picture.height() - 420);
        // Dark counts greys below 100 of 255, and white counts pure white alone. The smoothed
        // edges of letters fall between the two and count as neither.
        int dark = 0, white = 0;
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x) {
                const QRgb pixel = strip.pixel(x, y);
                dark += qGray(pixel) < 100;
                white += pixel == qRgb(255, 255, 255);
            }
        QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
        // Three quarters of the strip must be pure white. For a strip 40 rows high that is more
        // than 29700 of its 39600 pixels.
        QVERIFY(white > strip.width() * strip.height() * 3 / 4);
        QCOMPARE(strip.pixel(0, 0), qRgb(255, 255, 255));
    }

    // A saved picture decodes with ImageMagick, a PNG reader other than
    // Qt's, to the pixels the window drew.
    void theSavedPictureDecodesElsewhereToTheSamePixels()
    {
        auto form = ShownForm(1.25);
        form->OpenSetting(SettingAt(1363, 5355, 120, 300));
        QTemporaryDir folder;
        const QString file = folder.filePath(QString::fromStdString(bahnwender::PictureFileName(form->Model().CurrentSetting())));
        // Position 1363 is written as 1.363, and so is 5355 as 5.355. The spread has 30 steps to a
        // unit, so 120 becomes 4.0, and the target is written as it is.
        QVERIFY(file.endsWith(QLatin1String("bahnwender_b1-1.363_b3-5.355_spread-4.0_target-300.png")));
        // The result converts to false when the picture was saved, hence the negation.
        QVERIFY(!form->SavePictureTo(file));
        // This format holds red, green and blue as three bytes a pixel in that order, the same
        // layout that the decoder is asked for below.
        const QImage picture = form->Picture().convertToFormat(QImage::Format_RGB888);

        QProcess convert;
        // "rgb:-" writes the bare pixels to standard output without a header, and the depth fixes
        // one byte a channel, so the output can be compared byte for byte.
        convert.start(QStringLiteral("convert"), {file, QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("rgb:-")});
        // This is also false when the program could not be started, so a machine without it fails
        // here with the message and not later with an empty output.
        QVERIFY2(convert.waitForFinished(30000), "ImageMagick's convert, installed with the test tools");
        QCOMPARE(convert.exitCode(), 0);
        const QByteArray decoded = convert.readAllStandardOutput();
        // Checked before the rows are compared, as memcmp would otherwise read past the end of an
        // output that is too short.
        QCOMPARE(decoded.size(), qsizetype(picture.width()) * picture.height() * 3);
        // Compared row by row because QImage fills each row up to a multiple of four bytes, while
        // the decoded rows follow one another directly. A row of 990 pixels has 2970 bytes, but
        // takes 2972 in the QImage.
        for (int y = 0; y < picture.height(); ++y)
            QVERIFY2(std::memcmp(decoded.constData() + qsizetype(y) * picture.width() * 3, picture.constScanLine(y), picture.width() * 3) == 0,
                     qPrintable(QStringLiteral("row %1").arg(y)));
    }

    // "Bild speichern" asks where, proposing the setting's file name in the
    // user's pictures (or home) folder, and writes the picture there.
    void savingAsksWhereWithTheSettingsFileName()
    {
        auto form = ShownForm(2.0);
        form->OpenSetting(SettingAt(1200, 4400, 60, 320));
        QTemporaryDir folder;
        const QString name = QStringLiteral("bahnwender_b1-1.200_b3-4.400_spread-2.0_target-320.png");
        const QString chosen = folder.filePath(name);
        QString proposed;
        bool answered = false;
        // SavePicture does not return while its dialog is open, so the answer is arranged
        // beforehand: the timer fires inside the dialog's own event loop. If no file dialog is
        // found then, answered stays false and the test fails.
        QTimer::singleShot(200, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Read before the folder is changed below, which would change the path of the selected
            // file too.
            proposed = dialog->selectedFiles().value(0);
            // The name as proposed, in a folder of the test's own.
            dialog->setDirectory(folder.path());
            // QFileDialog makes accept() protected, while QDialog has it public. As it is virtual,
            // the call through the base class still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
            answered = true;
        });
        // With a system dialog the timer could not press its button through the Qt widget. Setting
        // this after starting the timer is early enough, since the timer waits for an event loop.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        form->SavePicture();
        QVERIFY(answered);
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        // The pictures folder may be unnamed or may not exist, as on a bare test machine. The home
        // folder is then the one expected.
        const QString expectedFolder = !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
        QCOMPARE(QFileInfo(proposed).fileName(), name);
        QCOMPARE(QFileInfo(proposed).absolutePath(), QFileInfo(expectedFolder).absoluteFilePath());
        const QImage saved(chosen, "PNG");
        // The window is at zoom 2, so this also shows that the file holds what Picture() gives and
        // not the enlarged paint area.
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), form->Picture().convertToFormat(QImage::Format_RGB32));
    }

    void theMenuOffersItsItemsWithShortcuts()
    {
        auto form = ShownForm();
        auto* button = form->Control<QPushButton>("Button6");
        QVERIFY(button->isVisible());
        QMenu* menu = button->menu();
        QVERIFY(menu);
        // Below a separator, the task levels and the task by its number:
        // they pose a task rather than look at the setting, and have no keys
        // to be pressed by mistake; then the teacher's items, without keys
        // too.
        const QList<QAction*> all = menu->actions();
        // Ends as the index of the first separator, which is also the number of items above it.
        // Without a separator it would be the size of the list, leaving tasks empty and failing
        // the comparison below.
        qsizetype separator = 0;
        while (separator < all.size() && !all[separator]->isSeparator())
            ++separator;
        // Last, apart again, the list of languages.
        QStringList tasks;
        for (QAction* action : all.mid(separator + 1)) {
            if (action->isSeparator())
                continue;
            tasks << action->text();
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
        }
        QCOMPARE(tasks, (QStringList{"Aufgabe: B3 finden", "Aufgabe: B1 und B3 finden", "Aufgabe: schmales Fenster",
                                     "Aufgabe Nummer …", "Lektion zusammenstellen …", "An die Klasse geben",
                                     "Arbeitsblatt speichern …", "Sprache"}));
        // Read after the comparison above has shown that "Sprache" is the last named entry, as its
        // submenu is used without a check for null.
        QStringList languages;
        for (QAction* action : all.last()->menu()->actions())
            languages << action->text();
        QCOMPARE(languages, (QStringList{"Deutsch", "English", "Español", "Français", "Italiano", "Polski", "Türkçe", "Українська"}));
        QStringList items, shortcuts;
        for (QAction* action : all.first(separator)) {
            items << action->text();
            QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->text()));
            // toString() gives the portable form by default, so the names stay "Ctrl" and "Shift"
            // whatever language the keys are shown in.
            shortcuts << action->shortcut().toString();
            QVERIFY(form->actions().contains(action)); // works with the menu closed
        }
        QCOMPARE(items, (QStringList{"Messwerte", "Trefferbänder", "Karte der Feldeinstellungen", "Bild kopieren", "Bild speichern",
                                     "Einstellung teilen"}));
        QCOMPARE(shortcuts, (QStringList{"Ctrl+M", "Ctrl+B", "Ctrl+K", "Ctrl+C", "Ctrl+S", "Ctrl+Shift+C"}));
        // Built from the core's table, as the web page's menu is, but for
        // what only the web edition can do.
        QStringList fromTable;
        // The table's order counts as well: the items above the separator followed by those below
        // it must give its entries in sequence, without the separators.
        for (const bahnwender::MenuItem& item : bahnwender::extrasMenu)
            if (!item.webOnly)
                fromTable << Translated("Menu", item.text);
        QCOMPARE(items + tasks, fromTable);
    }

    // A shortcut does what choosing its item does: the same pages shown,
    // the same on the clipboard, the same file asked for.
    void eachShortcutDoesWhatItsItemDoes_data()
    {
        QTest::addColumn<int>("row");
        // Entries without keys are left out, since there is no shortcut to compare with the item.
        // The row's index is kept because the menu's Item() is asked for by the same index.
        for (std::size_t row = 0; row < std::size(bahnwender::extrasMenu); ++row)
            if (!bahnwender::extrasMenu[row].keys.IsNone())
                QTest::newRow(bahnwender::extrasMenu[row].action) << int(row);
    }

    void eachShortcutDoesWhatItsItemDoes()
    {
        QFETCH(int, row);
        const bahnwender::MenuItem& item = bahnwender::extrasMenu[row];
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        enum class By { Nothing, Keys, Item };
        // Does one thing in a fresh window and writes down what can be seen of it: the controls
        // shown, the text and picture on the clipboard, and the file name asked for. Two ways of
        // acting are then compared as plain lists of strings.
        const auto outcome = [&](By by) {
            auto form = ShownForm();
            form->activateWindow();
            // QVERIFY cannot be used here, as it returns without a value. If the window never
            // becomes active in any run, the three lists are equal and the last check of the test
            // fails.
            if (!QTest::qWaitForWindowActive(form.get()))
                return QStringList{"the window never became active"};
            form->OpenSetting(SettingAt(1363, 5355, 120, 250));
            // The clipboard outlives the window, so what the previous run copied would otherwise
            // be taken for this run's result.
            QGuiApplication::clipboard()->clear();
            QString asked; // the file a save dialog proposes; it is cancelled
            // An entry that opens a save dialog holds up the key press or trigger below until this
            // cancels it. For the other entries it finds no file dialog and does nothing.
            QTimer::singleShot(200, this, [&] {
                if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    asked = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                    dialog->reject();
                }
            });
            // Qt's letter keys follow one another as the letters do, so 'M', 12 after 'A', gives
            // Key_A + 12, which is Key_M.
            if (by == By::Keys)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_A + (item.keys.letter - 'A')),
                                item.keys.shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            else if (by == By::Item)
                form->findChild<ExtrasMenu*>()->Item(std::size_t(row))->trigger();
            // Longer than the 200 ms of the timer, which must have fired before this function
            // returns: it writes to asked, a local variable that would be gone by then.
            QTest::qWait(300);
            QStringList seen;
            for (const char* control : bahnwender::layout::comingAndGoing)
                if (form->Model().IsShown(control))
                    seen << QString::fromLatin1(control);
            seen << QGuiApplication::clipboard()->text();
            const QImage copied = QGuiApplication::clipboard()->image();
            const QImage picture = form->Picture();
            // The copied picture is compared with this window's own and reduced to words, so a
            // failure can be read in the list.
            seen << (copied.isNull() ? QStringLiteral("no picture copied")
                     : copied.convertToFormat(QImage::Format_RGB32) == picture.convertToFormat(QImage::Format_RGB32)
                         ? QStringLiteral("the picture copied") : QStringLiteral("another picture copied"));
            seen << asked;
            return seen;
        };
        const QStringList byKeys = outcome(By::Keys);
        QCOMPARE(byKeys, outcome(By::Item));
        // The run that does nothing is the control: without it, a shortcut and an item that both
        // had no effect would agree and pass.
        QVERIFY2(byKeys != outcome(By::Nothing), "the shortcut did something");
    }

    void theShortcutsCopyThePictureAndTheSetting()
    {
        auto form = ShownForm();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->OpenSetting(SettingAt(1363, 5355, 120, 250));
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        // The two shortcuts differ by Shift alone. This one is tried first and must put text on
        // the clipboard, not the picture.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString line = clipboard->text();
        QCOMPARE(line, QString::fromStdString(bahnwender::ShareLine(form->Model())));
        QVERIFY(line.endsWith(QLatin1String("b1=1.363&b3=5.355&spread=4.0&target=250")));

        // The clipboard still holds the line of text, so this also shows that the picture takes
        // its place.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32), form->Picture().convertToFormat(QImage::Format_RGB32));
    }

    // The page's table: one row an electron, the numbers with the user's
    // decimal separator; the copy is the same table, tab-separated.
    void theReadingsPageShowsAndCopiesTheTable_data()
    {
        QTest::addColumn<bahnwender::SharedSetting>("setting");
        QTest::newRow("start") << bahnwender::SharedSetting{};
        QTest::newRow("example") << SettingAt(1363, 5355, 120, 300);
        QTest::newRow("spread, no fields") << SettingAt(0, 0, 90, 380);
    }

    // Follows one set of readings through four outlets: the model's table, the grid on the page,
    // the clipboard, and the command line of the program.
    void theReadingsPageShowsAndCopiesTheTable()
    {
        QFETCH(bahnwender::SharedSetting, setting);
        auto form = ShownForm();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->OpenSetting(setting);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(form->Model().IsShown("Panel4"));
        QVERIFY(form->Control("Panel4")->isVisible());
        auto* grid = form->Control<QTableWidget>("Grid1");
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(grid->columnCount(), 6);
        QVERIFY(grid->horizontalHeader()->isVisible());
        const QtTranslator translator;
        // The comma is passed here outright, while the page has to find it from the user's locale,
        // so the comparison below checks that it does.
        const QString expected = QString::fromStdString(bahnwender::ReadingsTable(form->Model().Readings(), translator, ","));
        const QList<QStringList> cells = GridCells(*grid);
        QCOMPARE(cells, TabSeparated(expected));
        for (int row = 1; row <= 5; ++row)
            QCOMPARE(cells[row][0], QString::number(row));
        // With a spread, the first electron's first reading is below zero. The minus sign must be
        // a plain hyphen and the decimal separator a comma.
        if (setting.dispersionPosition > 0)
            QVERIFY(cells[1][1].startsWith(QLatin1Char('-')) && cells[1][1].contains(QLatin1Char(',')));

        QGuiApplication::clipboard()->clear();
        form->Control<QPushButton>("Button7")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);

        // The same numbers as the command line prints, with its decimal point.
        const QString program = qEnvironmentVariable("BAHNWENDER_PROGRAM");
        QVERIFY2(!program.isEmpty(), "BAHNWENDER_PROGRAM names the program");
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The rest of the environment is passed on unchanged. The language alone is set, so the
        // run does not depend on that of the machine.
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        run.setProcessEnvironment(environment);
        run.start(program, {QStringLiteral("--setting"), QString::fromStdString(bahnwender::WriteSetting(setting)), QStringLiteral("--readings")});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 0);
        const QList<QStringList> printed = TabSeparated(QString::fromUtf8(run.readAllStandardOutput()));
        // One header line and five electrons.
        QCOMPARE(printed.size(), 6);
        QList<QStringList> printedRows = printed.mid(1);
        // The header was dropped above, so these cells are numbers, and exchanging the point for a
        // comma is the one change needed to match the grid.
        for (QStringList& row : printedRows)
            for (QString& cell : row)
                cell.replace(QLatin1Char('.'), QLatin1Char(','));
        QCOMPARE(printedRows, cells.mid(1));
    }

    // The page keeps Tab to itself, and Escape closes it as "Zurück" does.
    void theReadingsPageKeepsTabAndClosesWithEscape()
    {
        auto form = ShownForm();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->ShowReadings();
        QWidget* page = form->Control("Panel4");
        QVERIFY(page->isVisible());
        // Opening the page must bring the focus into it, or the keys sent below would start
        // somewhere else in the window.
        QVERIFY(page->isAncestorOf(QApplication::focusWidget()));
        QSet<QString> reached;
        // Even rounds press Tab twice, and odd rounds step back and forward again. With three
        // controls in a ring, the rounds end 2, 2, 4, 4, 6, 6 and 8 steps from the start, which is
        // places 2, 2, 1, 1, 0, 0 and 2, so each control is reached and both directions are used.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Backtab : Qt::Key_Tab, i % 2 ? Qt::ShiftModifier : Qt::NoModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(page->isAncestorOf(QApplication::focusWidget()), qPrintable(QApplication::focusWidget()->objectName()));
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached, (QSet<QString>{"Grid1", "Button7", "Button8"}));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!page->isVisible());
        QVERIFY(!form->Model().IsShown("Panel4"));
        // The focus must leave the page with it, or the next key would go to a control that can no
        // longer be seen.
        QVERIFY(!page->isAncestorOf(QApplication::focusWidget()));
    }

    // The controls the model keeps hidden at start are built, and hidden.
    void theNewControlsExistHidden()
    {
        auto form = ShownForm();
        // The window itself is shown, so a control that is not visible here is hidden by itself or
        // by what it lies in, and not by a closed window.
        for (const char* name : {"Image3", "Image4", "Label12", "Image6", "Label13", "Panel4", "Panel5"}) {
            QWidget* control = form->Control(name);
            QVERIFY2(control, name);
            QVERIFY2(!control->isVisible(), name);
        }
        for (const char* name : {"Label14", "Grid1", "Button7", "Button8", "Label15", "Image7", "Image5", "Label18", "Button9"})
            QVERIFY2(form->Control(name), name);
        // isHidden() asks about the header's own state. isVisible() would be false here in any
        // case, because the page around the grid is closed.
        QVERIFY(!form->Control<QTableWidget>("Grid1")->horizontalHeader()->isHidden());
    }
};

// Supplies main() with an application object, which must exist before the first widget is built.
// The include after it brings in the code moc generates for a Q_OBJECT class defined in a source
// file, and without it the slots could not be found or run.
QTEST_MAIN(HandoutTest)
#include "handout_test.moc"
