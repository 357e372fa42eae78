// The window's drawing surface: lines join their end pixels, are clipped to
// the paint area, and a repaint wipes every earlier trace.
#include "TracePaintBox.h"
#include "blue_pixels.h"

#include <QTest>

namespace {

using blue_pixels::CountBlue;
using blue_pixels::traceBlue;

// Calls ShowRun before grabbing, so that the grabbed picture includes what was just drawn. The
// conversion gives the pixels a fixed format whatever the platform's pixmaps use.
QImage Shown(TracePaintBox& box)
{
    box.ShowRun();
    return box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after.
class TracePaintBoxTest : public QObject {
    Q_OBJECT

private slots:
    // The expected count is the larger of the two coordinate distances plus one, as both ends are
    // drawn: 20 across and 5 down give 21, 5 across and 30 up give 31.
    void linesJoinTheirEndPixels_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("pixels");
        QTest::newRow("same pixel") << QPoint(50, 50) << QPoint(50, 50) << 1;
        QTest::newRow("neighbour") << QPoint(50, 50) << QPoint(51, 49) << 2;
        QTest::newRow("long, shallow") << QPoint(10, 10) << QPoint(30, 15) << 21;
        QTest::newRow("long, steep, backwards") << QPoint(30, 40) << QPoint(25, 10) << 31;
    }
    void linesJoinTheirEndPixels()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, pixels);
        TracePaintBox box(nullptr);
        box.resize(990, 420);
        box.SetPen({0, 0, 255}, 1);
        box.MoveTo({from.x(), from.y()});
        box.LineTo({to.x(), to.y()});
        const QImage shown = Shown(box);
        QCOMPARE(CountBlue(shown), pixels);
        QCOMPARE(shown.pixel(from), traceBlue);
        QCOMPARE(shown.pixel(to), traceBlue);
    }

    void linesAreClippedToThePaintArea()
    {
        TracePaintBox box(nullptr);
        box.resize(990, 420);
        box.SetPen({0, 0, 255}, 1);
        box.MoveTo({985, 415});
        box.LineTo({995, 425}); // leaves over the bottom right corner
        box.MoveTo({3, 3});
        box.LineTo({-3, -3});
        // The first line keeps (985, 415) to (989, 419), five pixels; the second keeps (3, 3) to
        // (0, 0), four.
        QCOMPARE(CountBlue(Shown(box)), 5 + 4);
    }

    void widerPenCoversASquare()
    {
        TracePaintBox box(nullptr);
        box.resize(990, 420);
        box.SetPen({0, 0, 255}, 3);
        // MoveTo alone already marks its position, here with 3 by 3 pixels.
        box.MoveTo({100, 100});
        QCOMPARE(CountBlue(Shown(box)), 9);
    }

    void repaintWipesEveryEarlierTrace()
    {
        TracePaintBox box(nullptr);
        box.resize(990, 420);
        box.SetPen({0, 0, 255}, 1);
        box.MoveTo({10, 10});
        box.LineTo({900, 400});
        // The line spans columns 10 to 900, so about 891 pixels are expected.
        QVERIFY(CountBlue(Shown(box)) > 800);
        // Repaint with a capital is the box's own and wipes the traces; QWidget's repaint()
        // further down must not.
        box.Repaint();
        QCOMPARE(CountBlue(Shown(box)), 0);
        box.SetPen({0, 0, 255}, 1);
        box.MoveTo({500, 200});
        box.LineTo({501, 200});
        // Exactly the two new pixels: the long line must not come back once drawing resumes.
        QCOMPARE(CountBlue(Shown(box)), 2);
        // Repaints of the widget itself keep the traces.
        box.repaint();
        QCOMPARE(CountBlue(Shown(box)), 2);
    }
};

QTEST_MAIN(TracePaintBoxTest)
#include "trace_paint_box_test.moc"
