// SPDX-License-Identifier: GPL-3.0-or-later
// The hit bands and the map of the field settings in the window: computed
// off the window's thread, shown only for the settings that stand, and the
// map chosen from by pointer and by keyboard.
#include "desktop/ExtrasMenu.h"
#include "desktop/MapPicture.h"
#include "desktop/Pictures.h"
#include "desktop/PixelPicture.h"
#include "desktop/Unit1.h"
#include "core/physics/beam_tracer.h"
#include "core/hits/hit_counts.h"
#include "core/hits/hit_pictures.h"
#include "core/lessons/setting_text.h"
#include "core/window/map_plot.h"
#include "core/window/window_layout.h"
#include "tests/desktop/shown_window.h"
#include "tests/support/discard.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <random>

namespace {

namespace layout = bahnwender::layout;


// Active: the menu's shortcuts work in the active window.
std::unique_ptr<TForm1> ShownForm()
{
    return ShownWindow(WaitUntil::Active, QSize(1100, 760));
}

bahnwender::Rect BoxOf(const char* name)
{
    for (const layout::Control& control : layout::controls)
        if (std::string_view(control.name) == name)
            return control.box;
    return {};
}

// What the control shows on the screen, one screen pixel a picture pixel at
// zoom 1.
QImage Shown(QWidget* control)
{
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage PictureOf(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    return QImage(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888).convertToFormat(QImage::Format_RGB32);
}

bahnwender::PictureView ViewOf(const QImage& picture)
{
    return {picture.width(), picture.height(), picture.bytesPerLine(), picture.constBits()};
}

} // namespace

class HitBandsTest : public QObject {
    Q_OBJECT

private slots:
    void bandsFollowOnlyTheLastOfQuickMoves();
    void mapChosenByClickAndByKeyboard_data();
    void mapChosenByClickAndByKeyboard();
    void windowClosedMidComputation();
    void commandLineHitsAndMap();
};

void HitBandsTest::bandsFollowOnlyTheLastOfQuickMoves()
{
    auto form = ShownForm();
    QVERIFY(form);
    QWidget* band3 = form->Control("Image4");
    QVERIFY(band3->isHidden());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    QVERIFY(form->Model().BandsShown());
    QVERIFY(band3->isVisible());
    QVERIFY(form->findChild<ExtrasMenu*>(QStringLiteral("ExtrasMenu"))->Bands()->isChecked());
    const QImage before = Shown(band3);

    auto* b1 = form->Control<QScrollBar>("ScrollBar1");
    const int moves[] = {300, 2950, 1200, 2480, 2011};
    for (int position : moves)
        b1->setValue(position); // each one before any result can be back

    const bahnwender::RunSettings last = form->Model().ReadRunSettings();
    QCOMPARE(last.fieldB1Position, moves[std::size(moves) - 1]);
    // Counted here as the window counts, but by the plain kernel, and those
    // counts checked against full runs.
    const QImage fieldPicture = pictures::FieldMap();
    const bahnwender::FieldMap fieldMap(ViewOf(fieldPicture));
    const bahnwender::FieldBitmap bitmap(fieldMap);
    const std::atomic<bool> never{false};
    const auto counts = bahnwender::ComputeBand(last, bitmap, bahnwender::Slider::B3, never, {.threads = 2, .kernel = bahnwender::Kernel::Scalar});
    QVERIFY(counts.has_value());
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> anyB3(0, bahnwender::b3Positions - 1);
    for (int i = 0; i < 50; ++i) {
        bahnwender::RunSettings settings = last;
        settings.fieldB3Position = anyB3(random);
        Discard surface;
        QVERIFY2(int((*counts)[settings.fieldB3Position]) == bahnwender::RunBeams(settings, fieldMap, surface).OnTarget(),
                 qPrintable(QStringLiteral("seed %1, B3 position %2").arg(seed).arg(settings.fieldB3Position)));
    }
    const bahnwender::Rect box = BoxOf("Image4");
    const QImage expected = PictureOf(bahnwender::hits::BandPixels(*counts, box.width, box.height), box.width, box.height);
    QVERIFY(expected != before);

    // Watched as it comes: whatever shows between the start and the last
    // position's band is an older position's band, never to be seen.
    QElapsedTimer waited;
    waited.start();
    QImage now = Shown(band3);
    while (now != expected && waited.elapsed() < 60000) {
        QVERIFY2(now == before, "a band of an earlier B1 position was shown");
        QTest::qWait(2);
        now = Shown(band3);
    }
    QCOMPARE(now, expected);
    QVERIFY(!form->Control("Image4")->accessibleDescription().isEmpty());
    QCOMPARE(form->Control("Image4")->accessibleDescription().toStdString(), form->Model().AccessibleDescription("Image4"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    QVERIFY(band3->isHidden());
    QVERIFY(!form->findChild<ExtrasMenu*>(QStringLiteral("ExtrasMenu"))->Bands()->isChecked());
}

void HitBandsTest::mapChosenByClickAndByKeyboard_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row"); // from the bottom
    QTest::newRow("click low left") << false << 7 << 12;
    QTest::newRow("click high right") << false << 351 << 390;
    QTest::newRow("keys") << true << 0 << 0;
}

void HitBandsTest::mapChosenByClickAndByKeyboard()
{
    QFETCH(bool, byKeyboard);
    QFETCH(int, column);
    QFETCH(int, row);
    auto form = ShownForm();
    QVERIFY(form);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    auto* map = form->Control<MapPicture>("Image5");
    QVERIFY(map);
    QVERIFY(form->Model().IsShown("Panel5"));
    QTRY_VERIFY(map->hasFocus());
    const bahnwender::Rect box = BoxOf("Image5");
    if (byKeyboard) {
        const QPoint start = map->Cursor();
        const bahnwender::Pixel cell = form->Model().MapCell();
        QCOMPARE(start, QPoint(cell.px, cell.py));
        for (auto [key, times] : {std::pair{Qt::Key_Right, 3}, std::pair{Qt::Key_Up, 5}, std::pair{Qt::Key_Left, 1}})
            for (int i = 0; i < times; ++i)
                QTest::keyClick(map, key);
        column = start.x() + 2;
        row = start.y() + 5;
        QCOMPARE(map->Cursor(), QPoint(column, row));
        QVERIFY(map->accessibleDescription().contains(QString::fromStdString(
            form->Model().Texts().FieldB1Readout(bahnwender::CellCentre(column, box.width, bahnwender::b1Positions)))));
        QVERIFY(map->accessibleDescription().contains(QString::fromStdString(
            form->Model().Texts().FieldB3Readout(bahnwender::CellCentre(row, box.height, bahnwender::b3Positions)))));
        QTest::keyClick(map, Qt::Key_Return);
    } else {
        QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(column, box.height - 1 - row));
    }
    QVERIFY(!form->Model().IsShown("Panel5"));
    QVERIFY(form->Control("Panel5")->isHidden());
    QCOMPARE(form->Control<QScrollBar>("ScrollBar1")->value(), bahnwender::CellCentre(column, box.width, bahnwender::b1Positions));
    QCOMPARE(form->Control<QScrollBar>("ScrollBar5")->value(), bahnwender::CellCentre(row, box.height, bahnwender::b3Positions));
}

// The map and the bands both being counted as the window goes: the
// destructor stops and joins them (a thread left running, or a result
// handed to a window that is gone, would show here and under the sanitizers).
void HitBandsTest::windowClosedMidComputation()
{
    for (int i = 0; i < 3; ++i) {
        auto form = ShownForm();
        QVERIFY(form);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
        QTest::qWait(i * 5);
        form.reset();
        QTest::qWait(20); // anything still posted would arrive now
    }
}

// The real program at the example setting, without a display: its B3 band
// line by line against full runs, and the map as a picture of one pixel a
// cell.
void HitBandsTest::commandLineHitsAndMap()
{
    const QString program = qEnvironmentVariable("BAHNWENDER_PROGRAM");
    QVERIFY2(!program.isEmpty(), "BAHNWENDER_PROGRAM names the program");
    auto form = ShownForm();
    QVERIFY(form);
    form->Control<QPushButton>("Button4")->click();
    const bahnwender::RunSettings example = form->Model().ReadRunSettings();
    const QString setting = QString::fromStdString(bahnwender::WriteSetting(form->Model().CurrentSetting()));
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(QLatin1String(name));

    QProcess hits;
    hits.setProcessEnvironment(noDisplay);
    hits.start(program, {QStringLiteral("--setting"), setting, QStringLiteral("--hits"), QStringLiteral("b3")});
    QVERIFY(hits.waitForFinished(60000));
    QCOMPARE(hits.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(hits.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), bahnwender::b3Positions);
    const QImage fieldPicture = pictures::FieldMap();
    const bahnwender::FieldMap fieldMap(ViewOf(fieldPicture));
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> anyB3(0, bahnwender::b3Positions - 1);
    std::vector<int> sampled{0, example.fieldB3Position, bahnwender::b3Positions - 1};
    for (int i = 0; i < 50; ++i)
        sampled.push_back(anyB3(random));
    for (int position : sampled) {
        bahnwender::RunSettings settings = example;
        settings.fieldB3Position = position;
        Discard surface;
        const QString expected = QStringLiteral("%1\t%2").arg(position).arg(bahnwender::RunBeams(settings, fieldMap, surface).OnTarget());
        QVERIFY2(lines[position] == expected, qPrintable(QStringLiteral("seed %1: %2 instead of %3").arg(seed).arg(lines[position], expected)));
    }
    QVERIFY(lines[example.fieldB3Position].endsWith(QLatin1String("\t5"))); // the example puts all five on the target

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("karte.png"));
    QProcess map;
    map.setProcessEnvironment(noDisplay);
    map.start(program, {QStringLiteral("--setting"), setting, QStringLiteral("--map"), file});
    QVERIFY(map.waitForFinished(60000));
    QCOMPARE(map.exitCode(), 0);
    const QImage written = QImage(file).convertToFormat(QImage::Format_RGB32);
    const bahnwender::mapPlot::Plot plot = form->Model().MapPlot();
    QCOMPARE(written.width(), plot.width);
    QVERIFY2(written.height() > plot.height, "a caption below the plot");
    const QImage shownPlot = written.copy(0, 0, plot.width, plot.height);

    // Its axes: a tick at the very column of each B1 value and the row of
    // each B3 value, and the value's digits just past it.
    const QColor tickGrey(200, 200, 200);
    const int axisRow = plot.cells.top + plot.cells.height, axisColumn = plot.cells.left - 1;
    const auto hasInk = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(shownPlot.pixel(x, y)) > 150)
                    return true;
        return false;
    };
    for (const int b1 : {0, 400, 2400, 3600}) {
        const int x = bahnwender::mapPlot::ColumnOf(b1);
        const int column = x - plot.cells.left; // covers B1 positions [column * 3601 / 360, (column + 1) * 3601 / 360)
        QVERIFY2(column * 3601 / 360 <= b1 && b1 < (column + 1) * 3601 / 360, qPrintable(QString::number(b1)));
        QCOMPARE(QColor(shownPlot.pixel(x, axisRow + 3)), tickGrey);
        QCOMPARE(QColor(shownPlot.pixel(x + 2, axisRow + 3)), QColor(60, 60, 60));
        QVERIFY2(hasInk(QRect(x - 6, axisRow + 8, 13, 11)), qPrintable(QStringLiteral("B1 %1's value").arg(b1)));
    }
    for (const int b3 : {0, 2000, 8000}) {
        const int y = bahnwender::mapPlot::RowOf(b3);
        const int row = plot.cells.top + plot.cells.height - 1 - y; // from the bottom: B3 positions [row * 8001 / 400, ...)
        QVERIFY2(row * 8001 / 400 <= b3 && b3 < (row + 1) * 8001 / 400, qPrintable(QString::number(b3)));
        QCOMPARE(QColor(shownPlot.pixel(axisColumn - 3, y)), tickGrey);
        QVERIFY2(hasInk(QRect(axisColumn - 16, y - 4, 8, 9)), qPrintable(QStringLiteral("B3 %1's value").arg(b3)));
    }
    // The mark where the setting is: the cells' cross at its cell, and its
    // ticks in white on both axes.
    const bahnwender::Pixel cell = form->Model().MapCell();
    const QPoint cross(plot.cells.left + cell.px, plot.cells.top + plot.cells.height - 1 - cell.py);
    QCOMPARE(QColor(shownPlot.pixel(cross)), QColor(Qt::white));
    QCOMPARE(bahnwender::mapPlot::ColumnOf(example.fieldB1Position), cross.x());
    QCOMPARE(bahnwender::mapPlot::RowOf(example.fieldB3Position), cross.y());
    QCOMPARE(QColor(shownPlot.pixel(cross.x(), axisRow + 2)), QColor(Qt::white));
    QCOMPARE(QColor(shownPlot.pixel(axisColumn - 2, cross.y())), QColor(Qt::white));
    // The legend: a swatch of each count's colour.
    int swatches = 0;
    for (const bahnwender::mapPlot::Box& box : plot.boxes) {
        const bahnwender::Rgb colour = bahnwender::hits::CountColour(swatches++);
        QCOMPARE(QColor(shownPlot.pixel(box.box.left + 2, box.box.top + 2)), QColor(colour.red, colour.green, colour.blue));
    }
    QCOMPARE(swatches, 6);

    // The same plot as the window's map page shows for the setting.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    form->Control("Button9")->setFocus(); // the cursor's frame shows only on the focused map
    const QRect plotBox(BoxOf("Image7").left, BoxOf("Image7").top, plot.width, plot.height);
    QTRY_COMPARE_WITH_TIMEOUT(form->Control("Panel5")->grab(plotBox).toImage().convertToFormat(QImage::Format_RGB32),
                              shownPlot, 30000);
}

QTEST_MAIN(HitBandsTest)
#include "hit_bands_test.moc"
