// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box shows exactly the pixels of the layer it is given, and keeps
// showing them through repaints of its own until the layer changes.
#include "desktop/TracePaintBox.h"
#include "tests/support/blue_pixels.h"

#include <QTest>

namespace {

using blue_pixels::CountBlue;
using blue_pixels::traceBlue;

// What the box shows once told what changed in its layer.
QImage Shown(TracePaintBox& box, bahnwender::PixelLayer& layer)
{
    box.ShowChanged(layer.TakeChangedArea());
    return box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TracePaintBoxTest : public QObject {
    Q_OBJECT

private slots:
    void showsExactlyTheLayersPixels()
    {
        bahnwender::PixelLayer layer;
        TracePaintBox box(layer, nullptr);
        box.resize(990, 420);
        layer.SetPen({0, 0, 255}, 1);
        layer.MoveTo({10, 10});
        layer.LineTo({900, 400});
        layer.MoveTo({989, 0});
        const QImage shown = Shown(box, layer);
        int mismatched = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                mismatched += (shown.pixel(x, y) == traceBlue) != layer.IsSet(x, y);
        QCOMPARE(mismatched, 0);
        QCOMPARE(CountBlue(shown), int(layer.SetCount()));
    }

    void keepsTheTracesThroughRepaintsUntilTheNextRun()
    {
        bahnwender::PixelLayer layer;
        TracePaintBox box(layer, nullptr);
        box.resize(990, 420);
        layer.SetPen({0, 0, 255}, 1);
        layer.MoveTo({500, 200});
        layer.LineTo({501, 200});
        QCOMPARE(CountBlue(Shown(box, layer)), 2);
        box.repaint();
        QCOMPARE(CountBlue(box.grab().toImage()), 2);
        layer.Repaint();
        QCOMPARE(CountBlue(Shown(box, layer)), 0);
    }
};

QTEST_MAIN(TracePaintBoxTest)
#include "trace_paint_box_test.moc"
