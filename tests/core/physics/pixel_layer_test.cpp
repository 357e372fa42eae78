// SPDX-License-Identifier: GPL-3.0-or-later
// The layer a run draws into: lines join their end pixels, are clipped to
// the paint area, a repaint wipes every earlier trace, and the changed area
// tells a front end what to put on the screen.
#include "core/physics/pixel_layer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace bahnwender {
namespace {

int CountSet(const PixelLayer& layer)
{
    int count = 0;
    for (int py = 0; py < PixelLayer::height; ++py)
        for (int px = 0; px < PixelLayer::width; ++px)
            count += layer.IsSet(px, py);
    return count;
}

struct LineCase {
    const char* name;
    Pixel from, to;
    int pixels;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class PixelLayerLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PixelLayerLine, JoinsItsEndPixels)
{
    const LineCase& c = GetParam();
    PixelLayer layer;
    layer.SetPen(traceBlue, 1);
    layer.MoveTo(c.from);
    layer.LineTo(c.to);
    EXPECT_EQ(CountSet(layer), c.pixels) << c.name;
    EXPECT_EQ(layer.SetCount(), std::size_t(c.pixels)) << c.name;
    EXPECT_TRUE(layer.IsSet(c.from.px, c.from.py)) << c.name;
    EXPECT_TRUE(layer.IsSet(c.to.px, c.to.py)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Lines, PixelLayerLine,
                         ::testing::Values(LineCase{"same pixel", {50, 50}, {50, 50}, 1},
                                           LineCase{"neighbour", {50, 50}, {51, 49}, 2},
                                           LineCase{"long, shallow", {10, 10}, {30, 15}, 21},
                                           LineCase{"long, steep, backwards", {30, 40}, {25, 10}, 31},
                                           // Leaves over the bottom right corner: 5 pixels inside.
                                           LineCase{"clipped", {985, 415}, {989, 419}, 5}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(PixelLayer, ClipsLinesThatLeaveThePaintArea)
{
    PixelLayer layer;
    layer.SetPen(traceBlue, 1);
    layer.MoveTo({985, 415});
    layer.LineTo({995, 425});
    layer.MoveTo({3, 3});
    layer.LineTo({-3, -3});
    layer.MoveTo({-50, 200});
    layer.LineTo({-40, 210}); // wholly outside
    EXPECT_EQ(CountSet(layer), 5 + 4);
}

TEST(PixelLayer, WiderPenCoversASquare)
{
    PixelLayer layer;
    layer.SetPen(traceBlue, 3);
    layer.MoveTo({100, 100});
    EXPECT_EQ(CountSet(layer), 9);
    EXPECT_TRUE(layer.IsSet(99, 99));
    EXPECT_TRUE(layer.IsSet(101, 101));
}

// Canvas image data and Qt's RGBA8888 take the bytes in this order.
TEST(PixelLayer, PixelsAreRedGreenBlueAlphaBytes)
{
    PixelLayer layer;
    layer.SetPen({10, 20, 30}, 1);
    layer.MoveTo({7, 3});
    const std::uint8_t* pixel = layer.Rgba() + 3 * PixelLayer::bytesPerLine + 4 * 7;
    EXPECT_EQ(pixel[0], 10);
    EXPECT_EQ(pixel[1], 20);
    EXPECT_EQ(pixel[2], 30);
    EXPECT_EQ(pixel[3], 255);
    const std::uint8_t* neighbour = pixel + 4;
    EXPECT_EQ(neighbour[0] | neighbour[1] | neighbour[2] | neighbour[3], 0) << "transparent where no trace is";
}

TEST(PixelLayer, RepaintWipesEveryEarlierTrace)
{
    PixelLayer layer;
    layer.SetPen(traceBlue, 1);
    layer.MoveTo({10, 10});
    layer.LineTo({900, 400});
    EXPECT_GT(CountSet(layer), 800);
    layer.Repaint();
    EXPECT_EQ(CountSet(layer), 0);
    EXPECT_EQ(layer.SetCount(), 0u);
    layer.SetPen(traceBlue, 1);
    layer.MoveTo({500, 200});
    layer.LineTo({501, 200});
    EXPECT_EQ(CountSet(layer), 2);
}

// A front end repaints what the last run changed: the wiped traces' area and
// the new traces' area, and after that nothing until the next run.
TEST(PixelLayer, ChangedAreaCoversWipedAndNewTraces)
{
    PixelLayer layer;
    EXPECT_TRUE(layer.TakeChangedArea().IsEmpty()) << "nothing drawn yet";
    layer.SetPen(traceBlue, 1);
    layer.MoveTo({10, 20});
    layer.LineTo({30, 25});
    EXPECT_EQ(layer.TakeChangedArea(), (Rect{10, 20, 21, 6}));

    layer.Repaint();
    layer.MoveTo({100, 5});
    layer.LineTo({101, 6});
    EXPECT_EQ(layer.TakeChangedArea(), (Rect{10, 5, 92, 21})) << "from the old traces' corner to the new ones'";
    EXPECT_EQ(layer.TakeChangedArea(), (Rect{100, 5, 2, 2})) << "the old traces' area is taken once";
}

// A pen as wide as the layer sets every pixel, over and over: the record of
// set pixels must hold them all and nothing beyond (the sanitizers watch).
TEST(PixelLayer, FullLayerStaysInsideItsRecord)
{
    PixelLayer layer;
    layer.SetPen(traceBlue, 2 * PixelLayer::width);
    layer.MoveTo({PixelLayer::width / 2, PixelLayer::height / 2});
    layer.LineTo({PixelLayer::width / 2 + 1, PixelLayer::height / 2});
    EXPECT_EQ(layer.SetCount(), std::size_t(PixelLayer::width) * PixelLayer::height);
    EXPECT_EQ(CountSet(layer), PixelLayer::width * PixelLayer::height);
    layer.Repaint();
    EXPECT_EQ(CountSet(layer), 0) << "the full record wipes the whole layer";
}

TEST(Rect, UnitedHoldsBoth)
{
    EXPECT_EQ(United({}, {1, 2, 3, 4}), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(United({1, 2, 3, 4}, {}), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(United({0, 0, 2, 2}, {5, 6, 1, 1}), (Rect{0, 0, 6, 7}));
}

} // namespace
} // namespace bahnwender
