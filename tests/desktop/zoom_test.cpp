// SPDX-License-Identifier: GPL-3.0-or-later
// The window at other zooms: every control, font, picture and trace scaled
// together, crisp pixels in register, the zoom keys and the wheel, fitting
// the window, scrolling where even zoom 1 does not fit; and the zoom steps.
#include "desktop/PixelPicture.h"
#include "desktop/TargetShape.h"
#include "desktop/TracePaintBox.h"
#include "desktop/Unit1.h"
#include "desktop/Zoom.h"
#include "desktop/ZoomedPainting.h"
#include "core/window/window_layout.h"
#include "tests/desktop/window_pixels.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

using namespace window_pixels;
namespace layout = bahnwender::layout;

namespace {

void Wheel(QWidget* widget, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// The screen rectangle a design box of the client area covers at a zoom.
QRect Zoomed(bahnwender::Rect box, double z)
{
    const int left = zoom::Scaled(box.left, z), top = zoom::Scaled(box.top, z);
    return QRect(left, top, zoom::Scaled(box.left + box.width, z) - left, zoom::Scaled(box.top + box.height, z) - top);
}

// Where the status label lies in a picture of the paint area. Its text is
// set anew at each zoom, not scaled, so its pixels are not compared.
QRect StatusLabel(const TForm1& form)
{
    const int offset = zoom::Scaled(8, form.Zoom());
    return form.Control<QLabel>("Label5")->geometry().translated(-offset, -offset);
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    QScrollArea* ScrollArea() const { return form->findChild<QScrollArea*>(QStringLiteral("ScrollArea")); }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void stepsAndFit_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("fit");
        QTest::newRow("exactly the design") << QSize(1009, 681) << 1.0;
        QTest::newRow("a netbook: too small, still 1") << QSize(1024, 560) << 1.0;
        QTest::newRow("just under 1.25") << QSize(1260, 900) << 1.0;
        QTest::newRow("1.25") << QSize(1262, 852) << 1.25;
        QTest::newRow("full HD, maximised") << QSize(1920, 1050) << 1.5;
        QTest::newRow("full HD, full screen") << QSize(1920, 1080) << 1.5;
        QTest::newRow("2560 x 1440") << QSize(2560, 1400) << 2.0;
        QTest::newRow("4K") << QSize(3840, 2100) << 3.0;
        QTest::newRow("far larger") << QSize(9000, 9000) << 4.0;
    }
    void stepsAndFit()
    {
        QFETCH(QSize, available);
        QFETCH(double, fit);
        QCOMPARE(zoom::Fit({1009, 681}, available), fit);
    }

    void stepsGoUpAndDownAndStopAtTheEnds()
    {
        QCOMPARE(zoom::Step(1.0, +1), 1.25);
        QCOMPARE(zoom::Step(1.25, +1), 1.5);
        QCOMPARE(zoom::Step(2.0, -1), 1.5);
        QCOMPARE(zoom::Step(1.1, +1), 1.25); // from between two steps to the next
        QCOMPARE(zoom::Step(1.1, -1), 1.0);
        QCOMPARE(zoom::Step(4.0, +1), 4.0);
        QCOMPARE(zoom::Step(0.5, -1), 0.5);
    }

    void atZoomTwoEveryControlIsTwiceItsDesign()
    {
        form->SetZoom(2.0);
        for (const layout::Control& design : layout::controls) {
            auto* control = form->findChild<QWidget*>(QLatin1String(design.name));
            QVERIFY2(control, design.name);
            const QRect expected(2 * design.box.left, 2 * design.box.top, 2 * design.box.width, 2 * design.box.height);
            QVERIFY2(control->geometry() == expected, design.name);
        }
        QCOMPARE(form->Control("ClientArea")->size(), QSize(2 * layout::clientWidth, 2 * layout::clientHeight));
        QCOMPARE(form->Control<QLabel>("Label1")->font().pixelSize(), 26);
        QCOMPARE(form->Control<QPushButton>("Button1")->font().pixelSize(), 26);
        QCOMPARE(form->Control<QLabel>("Label6")->font().pixelSize(), 22);
        QCOMPARE(form->font().pixelSize(), 22);
        // The status label sizes itself to its zoomed text.
        form->Control<QScrollBar>("ScrollBar2")->setValue(120);
        QCOMPARE(form->Control<QLabel>("Label5")->pos(), QPoint(32, 352));
        QVERIFY(form->Control<QLabel>("Label5")->height() >= 26);
    }

    // The traces are computed in design pixels and each shows as a 2 x 2
    // block, over the picture's 2 x 2 blocks.
    void atZoomTwoTheTracesAreTheZoomOnePixelsScaled()
    {
        form->SetZoom(1.0);
        form->Control<QPushButton>("Button4")->click();
        const QImage small = PaintArea(*form);
        const QRect smallLabel = StatusLabel(*form);
        const bahnwender::RunSettings designed = form->Model().ReadRunSettings();

        form->SetZoom(2.0);
        QCOMPARE(form->Model().ReadRunSettings().target.top, designed.target.top);
        form->Control<QPushButton>("Button1")->click();
        const QImage large = PaintArea(*form);
        const QRect largeLabel = StatusLabel(*form);
        QCOMPARE(large.size(), small.size() * 2);
        int blue = 0, mismatched = 0;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x) {
                if (smallLabel.contains(x, y) || largeLabel.intersects(QRect(2 * x, 2 * y, 2, 2)))
                    continue;
                blue += small.pixel(x, y) == traceBlue;
                for (int k = 0; k < 4; ++k)
                    mismatched += large.pixel(2 * x + k % 2, 2 * y + k / 2) != small.pixel(x, y);
            }
        QVERIFY(blue > 1000);
        QCOMPARE(mismatched, 0);
    }

    // At a zoom between whole numbers every screen pixel still shows exactly
    // one design pixel, the same one of the picture and of the traces: the
    // window at 1.5 is its own picture at 1 magnified by one and the same
    // nearest-neighbour sampling.
    void atZoomOneAndAHalfPictureAndTracesStayInRegister()
    {
        form->SetZoom(1.0);
        form->Control<QPushButton>("Button4")->click();
        const QImage small = PaintArea(*form);
        const QRect smallLabel = StatusLabel(*form);
        form->SetZoom(1.5);
        form->Control<QPushButton>("Button1")->click();
        const QImage large = PaintArea(*form);
        const QRect largeLabel = StatusLabel(*form);
        QCOMPARE(large.size(), QSize(1485, 630));

        QImage expected(large.size(), QImage::Format_RGB32);
        QPainter painter(&expected);
        DrawZoomed(painter, small, expected.rect(), 1.5);
        painter.end();
        // The target is drawn as a shape, not as pixels.
        const QRect target = Zoomed({875, 300, 97, 12}, 1.5).translated(-zoom::Scaled(8, 1.5), -zoom::Scaled(8, 1.5));
        int blue = 0, mismatched = 0;
        for (int y = 0; y < large.height(); ++y)
            for (int x = 0; x < large.width(); ++x) {
                if (target.contains(x, y) || largeLabel.contains(x, y) || smallLabel.intersects(QRect(int(x / 1.5) - 1, int(y / 1.5) - 1, 3, 3)))
                    continue;
                blue += large.pixel(x, y) == traceBlue;
                mismatched += large.pixel(x, y) != expected.pixel(x, y);
            }
        QVERIFY(blue > 1500);
        QCOMPARE(mismatched, 0);
    }

    void targetFollowsItsSliderAtAnyZoom()
    {
        form->SetZoom(2.5);
        form->Control<QScrollBar>("ScrollBar3")->setValue(200);
        QCOMPARE(form->Model().ReadRunSettings().target.top, 200);
        QCOMPARE(form->Control("Shape1")->geometry(), Zoomed({875, 200, 97, 12}, 2.5));
        form->SetZoom(1.0);
        QCOMPARE(form->Control("Shape1")->geometry(), QRect(875, 200, 97, 12));
    }

    void zoomKeysStepTheZoomAndCtrlZeroFitsAgain()
    {
        form->resize(1300, 900); // fits 1.25
        QApplication::processEvents();
        QCOMPARE(form->Zoom(), 1.25);
        QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 1.5);
        QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 2.0);
        QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 1.5);
        form->resize(1400, 950); // a chosen zoom stays when the window changes
        QApplication::processEvents();
        QCOMPARE(form->Zoom(), 1.5);
        QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 1.25);
    }

    void ctrlWithTheWheelZooms()
    {
        form->SetZoom(1.0);
        Wheel(form->Control<QScrollBar>("ScrollBar1"), 120, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 1.25);
        QCOMPARE(form->Control<QScrollBar>("ScrollBar1")->value(), 2011); // the slider under the wheel stays
        Wheel(form->Control("Image1"), -120, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 1.0);
    }

    void oneWheelNotchMovesASliderByItsLargeChange_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("B1 down") << "ScrollBar1" << -120 << 2011 + 10;
        QTest::newRow("B1 up") << "ScrollBar1" << 120 << 2011 - 10;
        QTest::newRow("dispersion") << "ScrollBar2" << -120 << 3;
        QTest::newRow("target") << "ScrollBar3" << -120 << 301;
        QTest::newRow("half notches add up") << "ScrollBar1" << -60 << 2011;
    }
    void oneWheelNotchMovesASliderByItsLargeChange()
    {
        QFETCH(QString, slider);
        QFETCH(int, delta);
        QFETCH(int, expected);
        auto* bar = form->findChild<QScrollBar*>(slider);
        Wheel(bar, delta);
        QCOMPARE(bar->value(), expected);
        if (delta == -60) {
            Wheel(bar, -60);
            QCOMPARE(bar->value(), 2021);
        }
    }

    // Where even zoom 1 does not fit, the content scrolls, and a control
    // reached with the keyboard is scrolled into view.
    void aSmallWindowScrollsToEveryControl()
    {
        form->SetZoom(std::nullopt);
        form->resize(600, 400);
        QApplication::processEvents();
        QCOMPARE(form->Zoom(), 1.0);
        QScrollArea* area = ScrollArea();
        QVERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        for (QWidget* control : {static_cast<QWidget*>(form->Control<QPushButton>("Button3")), static_cast<QWidget*>(form->Control<QScrollBar>("ScrollBar3")), static_cast<QWidget*>(form->Control<QScrollBar>("ScrollBar1"))}) {
            control->setFocus();
            QApplication::processEvents();
            const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(control->objectName()));
        }
    }

    // Un-maximising gives the designed bounds, 1097 x 1191, cut to the screen
    // (here the offscreen platform's 800 x 800) with the frame inside it.
    void restoredBoundsFitTheScreen()
    {
        const QRect available = form->screen()->availableGeometry();
        form->showMaximized();
        QApplication::processEvents();
        form->showNormal();
        QApplication::processEvents();
        const QRect frame = form->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("the restored window %1,%2 %3x%4 lies on the screen %5x%6")
                                                           .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                                           .arg(available.width()).arg(available.height())));
        QVERIFY(form->height() >= available.height() - 100); // as tall as the screen allows
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
