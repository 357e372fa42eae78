// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/field_map.h"
#include "tests/support/field_map_picture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>

namespace bahnwender {
namespace {

// Checks how the field at a pixel is found, from the column rule up to the whole lookup. ZoneField
// turns a column into a signed field, IsFieldPixel tells from the picture whether there is field
// at all, and FieldAt joins the two with the run's settings. Tiny pictures written out as bytes
// pin down the reading of colours and rows; the larger picture from the test support then shows
// that the magnets lie where the columns expect them.
struct ZoneCase {
    int column;
    double expected; // with B1 = 1.5, B3 = 4
};

// gtest finds this by argument type and names the column when a case fails.
void PrintTo(const ZoneCase& c, std::ostream* os) { *os << "column " << c.column; }

class ZoneFieldTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneFieldTest, ColumnPicksTheMagnet)
{
    const auto [column, expected] = GetParam();
    // Exact comparison is fine here: 1.5 and 4 have exact binary values and only the sign changes.
    EXPECT_EQ(ZoneField(column, 1.5, 4.0), expected) << "column " << column;
}

// The cases sit on both sides of each change: -B1 up to column 460, +B1 from 461 to 759, -B1 again
// at 760, and -B3 from 761 on.
INSTANTIATE_TEST_SUITE_P(Columns, ZoneFieldTest,
                         ::testing::Values(ZoneCase{0, -1.5}, ZoneCase{8, -1.5}, ZoneCase{460, -1.5}, ZoneCase{461, 1.5},
                                           ZoneCase{623, 1.5}, ZoneCase{759, 1.5}, ZoneCase{760, -1.5}, ZoneCase{761, -4.0},
                                           ZoneCase{989, -4.0}, ZoneCase{990, -4.0}));

// A 3 x 2 picture with a row padding, to catch a wrong stride:
//   white          (254,254,254)   (255,255,254)
//   (255,0,0)      white           (0,0,0)
class TinyPicture : public ::testing::Test {
protected:
    // Three pixels take 9 bytes and 3 bytes pad the row. With a stride of 9, pixel (1, 1) would be
    // read from byte 12, which is red, instead of byte 15, which is white.
    static constexpr int bytesPerLine = 12;
    std::array<std::uint8_t, 2 * bytesPerLine> rgb{
        255, 255, 255, 254, 254, 254, 255, 255, 254, 0xAA, 0xAA, 0xAA,
        255, 0,   0,   255, 255, 255, 0,   0,   0,   0xAA, 0xAA, 0xAA,
    };
    // Must stay below rgb: members are initialised in the order of their declaration, and the view
    // points into that array.
    FieldMap fieldMap{PictureView{3, 2, bytesPerLine, rgb.data()}};
};

TEST_F(TinyPicture, OnlyExactWhiteIsFreeOfField)
{
    EXPECT_FALSE(fieldMap.IsFieldPixel(0, 0)) << "white";
    EXPECT_TRUE(fieldMap.IsFieldPixel(1, 0)) << "RGB(254,254,254)";
    EXPECT_TRUE(fieldMap.IsFieldPixel(2, 0)) << "RGB(255,255,254)";
    EXPECT_TRUE(fieldMap.IsFieldPixel(0, 1)) << "red";
    EXPECT_FALSE(fieldMap.IsFieldPixel(1, 1)) << "white in the second row";
    EXPECT_TRUE(fieldMap.IsFieldPixel(2, 1)) << "black";
}

// The same picture as a canvas's RGBA, the alpha bytes anything: the web
// edition's field map is the picture it shows.
TEST(RgbaPicture, ReadsEachPixelsColourNotItsAlpha)
{
    constexpr int bytesPerLine = 16;
    const std::array<std::uint8_t, 2 * bytesPerLine> rgba{
        255, 255, 255, 0,   255, 255, 255, 255, 255, 255, 254, 255, 0xAA, 0xAA, 0xAA, 0xAA,
        254, 254, 254, 255, 255, 255, 255, 7,   0,   0,   0,   255, 0xAA, 0xAA, 0xAA, 0xAA,
    };
    // The last argument is the distance between pixels in bytes; the RGB pictures leave it at its
    // default.
    const FieldMap fieldMap{PictureView{3, 2, bytesPerLine, rgba.data(), 4}};
    // Read three bytes apart, the second white pixel would be (0, 255, 255).
    const bool expected[2][3] = {{false, false, true}, {true, false, true}};
    for (int py = 0; py < 2; ++py)
        for (int px = 0; px < 3; ++px)
            EXPECT_EQ(fieldMap.IsFieldPixel(px, py), expected[py][px]) << "(" << px << ", " << py << ")";
}

TEST_F(TinyPicture, OutsideThePictureIsField)
{
    // Columns 3 and rows 2 are the first beyond the 3 x 2 picture, so an edge test off by one
    // fails here.
    for (auto [px, py] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {3, 2}, {990, 100}, {100, 420}})
        EXPECT_TRUE(fieldMap.IsFieldPixel(px, py)) << "(" << px << ", " << py << ")";
}

TEST_F(TinyPicture, FieldAtCombinesPictureAndColumn)
{
    // Settings are in thousandths, so these are B1 = 1.5 and B3 = 4. Column 0 alone would give
    // -1.5; the white pixel makes it 0.
    const RunSettings settings{1500, 4000, 0, {}};
    EXPECT_EQ(fieldMap.FieldAt(0, 0, settings), 0.0) << "white pixel";
    EXPECT_EQ(fieldMap.FieldAt(1, 0, settings), -1.5);
    EXPECT_EQ(fieldMap.FieldAt(600, 50, settings), 1.5) << "outside the picture, second magnet's columns";
    EXPECT_EQ(fieldMap.FieldAt(990, 50, settings), -4.0) << "outside the picture, third magnet's columns";
}

class RealFieldMap : public ::testing::Test {
protected:
    testing::FieldMapPicture picture;
    FieldMap fieldMap{picture.view()};
};

TEST_F(RealFieldMap, LaunchPixelAndTheBorderBeyondThePictureAreField)
{
    EXPECT_TRUE(fieldMap.IsFieldPixel(8, 160)) << "the red launch pixel";
    for (int py = 0; py <= 420; ++py)
        ASSERT_TRUE(fieldMap.IsFieldPixel(990, py)) << "(990, " << py << ")";
    for (int px = 0; px <= 990; ++px)
        ASSERT_TRUE(fieldMap.IsFieldPixel(px, 420)) << "(" << px << ", 420)";
}

TEST_F(RealFieldMap, ZeroFieldsGiveZeroEverywhere)
{
    // Negating a zero field gives -0.0, which still compares equal to 0.0.
    const RunSettings noFields{0, 0, 120, {}};
    for (int py = -1; py <= 420; py += 7)
        for (int px = -1; px <= 990; px += 3)
            ASSERT_EQ(fieldMap.FieldAt(px, py, noFields), 0.0) << "(" << px << ", " << py << ")";
}

TEST_F(RealFieldMap, EachMagnetFeelsItsOwnField)
{
    // The exact comparisons below need 1363 / 1000 to round to the same double as the literal
    // 1.363, which a single division does.
    const RunSettings settings{1363, 5355, 0, {}};
    EXPECT_EQ(fieldMap.FieldAt(243, 90, settings), -1.363) << "inside the first magnet";
    EXPECT_EQ(fieldMap.FieldAt(623, 200, settings), 1.363) << "inside the second magnet";
    EXPECT_EQ(fieldMap.FieldAt(900, 150, settings), -5.355) << "inside the third magnet";
    // By its column this pixel belongs to the first magnet and would get -1.363; the picture's
    // white overrules that.
    EXPECT_EQ(fieldMap.FieldAt(460, 200, settings), 0.0) << "white gap between the magnets";
}

} // namespace
} // namespace bahnwender
