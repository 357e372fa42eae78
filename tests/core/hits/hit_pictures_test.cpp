// SPDX-License-Identifier: GPL-3.0-or-later
// The bands, the map and the bands in words: a narrow window of fives is
// never hidden, the scale reads without colour, B3 grows upwards, and a
// screen reader hears the windows as values.
#include "core/hits/hit_pictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace bahnwender::hits {
namespace {

Rgb At(const std::vector<std::uint8_t>& rgba, int width, int px, int py)
{
    const std::size_t i = 4 * (std::size_t(py) * width + px);
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

double Lightness(Rgb c)
{
    return 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue;
}

// Each count is clearly lighter than the one below it: the scale reads in
// greyscale, and so for every kind of colour blindness, which leaves
// lightness alone.
TEST(CountColour, GetsClearlyLighterWithEveryElectron)
{
    for (int count = 1; count <= 5; ++count)
        EXPECT_GT(Lightness(CountColour(count)), Lightness(CountColour(count - 1)) + 15) << count;
    EXPECT_EQ(CountColour(-1), CountColour(0));
    EXPECT_EQ(CountColour(9), CountColour(5));
}

TEST(BandPixels, SplitsAColumnWhoseCountsDiffer)
{
    // 10 positions onto 5 columns: two positions each.
    const std::vector<std::uint8_t> counts{0, 0, 5, 5, 2, 5, 3, 3, 0, 1};
    const auto rgba = BandPixels(counts, 5, 4);
    ASSERT_EQ(rgba.size(), 4u * 5 * 4);
    const struct {
        int column, top, bottom;
    } expected[] = {{0, 0, 0}, {1, 5, 5}, {2, 2, 5}, {3, 3, 3}, {4, 0, 1}};
    for (const auto& e : expected) {
        EXPECT_EQ(At(rgba, 5, e.column, 0), CountColour(e.top)) << "column " << e.column;
        EXPECT_EQ(At(rgba, 5, e.column, 1), CountColour(e.top)) << "column " << e.column;
        EXPECT_EQ(At(rgba, 5, e.column, 2), CountColour(e.bottom)) << "column " << e.column;
        EXPECT_EQ(At(rgba, 5, e.column, 3), CountColour(e.bottom)) << "column " << e.column;
    }
}

TEST(BandPixels, ASingleFiveAmongThousandsStillShows)
{
    std::vector<std::uint8_t> counts(8001, 3);
    counts[4567] = 5;
    const auto rgba = BandPixels(counts, 183, 6);
    int fives = 0;
    for (int column = 0; column < 183; ++column)
        fives += At(rgba, 183, column, 5) == CountColour(5);
    EXPECT_EQ(fives, 1);
}

TEST(MapPixels, GrowsUpwardsAndMarksTheCurrentCell)
{
    // 20 x 20 cells, count = column / 4 (0 to 4) except the top row (5).
    std::vector<std::uint8_t> counts(400);
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 20; ++column)
            counts[row * 20 + column] = row == 19 ? 5 : column / 4;
    const auto rgba = MapPixels(counts, 20, 20, {10, 3});
    EXPECT_EQ(At(rgba, 20, 0, 0), CountColour(5)) << "the largest B3 at the top";
    EXPECT_EQ(At(rgba, 20, 19, 19), CountColour(4)) << "the smallest B3 at the bottom";
    EXPECT_EQ(At(rgba, 20, 10, 16), (Rgb{255, 255, 255})) << "the cross's centre, cell (10, 3) from the bottom";
    EXPECT_EQ(At(rgba, 20, 15, 16), (Rgb{255, 255, 255})) << "its arm";
    EXPECT_EQ(At(rgba, 20, 11, 17), (Rgb{0, 0, 0})) << "its rim";
    EXPECT_EQ(At(rgba, 20, 10, 10), (Rgb{0, 0, 0})) << "the rim beyond the upper arm's end";
    EXPECT_EQ(At(rgba, 20, 2, 2), CountColour(0)) << "away from the cross";
}

TEST(FullHitsInWords, SaysEveryWindowOfFivesAsValues)
{
    SourceTexts german;
    const auto words = [&](std::vector<std::uint8_t> counts) { return FullHitsInWords(counts, "B3", german, ","); };
    EXPECT_EQ(words({0, 5, 5, 5, 4}), "alle 5 im Target für B3 von 0,001 bis 0,003");
    EXPECT_EQ(words({5, 4, 5}), "alle 5 im Target für B3 bei 0,000 und bei 0,002") << "both ends";
    EXPECT_EQ(words({0, 1, 4}), "für B3 nirgends alle 5 im Target");
    EXPECT_EQ(words({}), "für B3 nirgends alle 5 im Target");
    EXPECT_EQ(words({5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 5}),
              "alle 5 im Target für B3 bei 0,000 und bei 0,002 und bei 0,004 und bei 0,006 und in 2 weiteren Bereichen");
}

} // namespace
} // namespace bahnwender::hits
