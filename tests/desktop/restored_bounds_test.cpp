// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window goes when it is un-maximised: its designed bounds, cut to
// the screen and moved onto it, so that the frame and every control stay on
// the screen whatever its size and wherever it lies.
#include "desktop/RestoredBounds.h"

#include <QTest>

namespace {

const QRect designed(45, 228, 1097, 1191); // the layout table's restored bounds
const QMargins usualFrame(8, 48, 8, 16);

} // namespace

class RestoredBoundsTest : public QObject {
    Q_OBJECT

private slots:
    void onTheScreenWithItsFrame_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("4K: as designed") << QRect(0, 0, 3840, 2100) << usualFrame << designed;
        QTest::newRow("full HD: as tall as the screen allows") << QRect(0, 0, 1920, 1050) << usualFrame
                                                               << QRect(45, 48, 1097, 1050 - 48 - 16);
        QTest::newRow("netbook: narrower and lower, at the top left") << QRect(0, 0, 1024, 576) << usualFrame
                                                                       << QRect(8, 48, 1024 - 16, 576 - 64);
        QTest::newRow("offscreen platform, 800 x 800") << QRect(0, 0, 800, 800) << usualFrame << QRect(8, 48, 784, 736);
        QTest::newRow("a panel at the top, a second screen right of the first")
            << QRect(1920, 30, 1366, 738) << usualFrame << QRect(1920 + 8, 30 + 48, 1097, 738 - 64);
        QTest::newRow("a screen left of the primary one") << QRect(-1280, 0, 1280, 1024) << usualFrame
                                                          << QRect(-8 - 1097, 48, 1097, 1024 - 64);
        QTest::newRow("no frame") << QRect(0, 0, 1280, 1024) << QMargins() << QRect(45, 0, 1097, 1024);
    }
    void onTheScreenWithItsFrame()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, bounds);
        const QRect restored = RestoredBoundsOnScreen(designed, available, frame);
        QCOMPARE(restored, bounds);
        QVERIFY2(available.contains(restored.marginsAdded(frame)), "the frame lies on the screen");
    }
};

QTEST_APPLESS_MAIN(RestoredBoundsTest)
#include "restored_bounds_test.moc"
