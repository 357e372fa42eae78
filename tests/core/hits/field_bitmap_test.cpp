// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hits/field_bitmap.h"
#include "core/physics/beam_tracer.h"
#include "core/hits/trace_table.h"
#include "tests/support/field_map_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace bahnwender {
namespace {

// Members are built in the order they are declared: the field map takes a view of the picture, and
// the bitmap is made from the field map. Keep this order, or a member would be constructed from
// one that does not exist yet. Each test gets its own fresh set.
class RealFieldBitmap : public ::testing::Test {
protected:
    testing::FieldMapPicture picture;
    FieldMap fieldMap{picture.view()};
    FieldBitmap bitmap{fieldMap};
};

// Every pixel a trace can read, and the ring beyond: the same field as the
// picture gives, bit for bit, for B1 and B3 of either sign and zero.
TEST_F(RealFieldBitmap, GivesThePicturesFieldEverywhere)
{
    const RunSettings settings[] = {{1363, 5355, 0, {}}, {0, 0, 0, {}}, {-2000, -7000, 0, {}}};
    for (int py = 0; py < FieldBitmap::rows; ++py)
        for (int px = 0; px < FieldBitmap::columns; ++px) {
            ASSERT_EQ(bitmap.IsFieldPixel(px, py), fieldMap.IsFieldPixel(px, py)) << "(" << px << ", " << py << ")";
            for (const RunSettings& s : settings) {
                const double expected = fieldMap.FieldAt(px, py, s);
                const double field = pixel_code::FieldOf(bitmap.Code(px, py), s.B1(), s.B3());
                // The sign is compared separately because -0.0 == 0.0, so the equality check below
                // would let a zero of the wrong sign pass.
                ASSERT_EQ(std::signbit(field), std::signbit(expected)) << "(" << px << ", " << py << ")";
                ASSERT_EQ(field, expected) << "(" << px << ", " << py << ")";
            }
        }
}

TEST_F(RealFieldBitmap, ColumnAndRowBeyondThePictureAreField)
{
    for (int py = 0; py < FieldBitmap::rows; ++py)
        EXPECT_TRUE(bitmap.IsFieldPixel(990, py) && bitmap.IsFieldPixel(991, py)) << "row " << py;
    for (int px = 0; px < FieldBitmap::columns; ++px)
        EXPECT_TRUE(bitmap.IsFieldPixel(px, 420) && bitmap.IsFieldPixel(px, 421)) << "column " << px;
    // The mask drops the distance and stop bits, so only the zone is compared.
    EXPECT_EQ(bitmap.Code(990, 100) & pixel_code::zoneMask, pixel_code::thirdMagnet);
    EXPECT_EQ(bitmap.Code(600, 420) & pixel_code::zoneMask, pixel_code::secondMagnet);
    EXPECT_EQ(bitmap.Code(8, 160) & pixel_code::zoneMask, pixel_code::firstMagnet) << "the red launch pixel";
}

TEST(FieldBitmap, TakesItsFieldFromAnyPicture)
{
    // 2 x 1: white, black. Everything beyond is field.
    const std::uint8_t rgb[] = {255, 255, 255, 0, 0, 0};
    // The FieldMap is a temporary that is gone after this statement, so the look-ups below need
    // the bitmap to hold its own codes. The 6 is the bytes per row: two pixels of three bytes.
    const FieldBitmap bitmap{FieldMap{PictureView{2, 1, 6, rgb}}};
    EXPECT_FALSE(bitmap.IsFieldPixel(0, 0));
    EXPECT_TRUE(bitmap.IsFieldPixel(1, 0));
    EXPECT_TRUE(bitmap.IsFieldPixel(2, 0));
    EXPECT_TRUE(bitmap.IsFieldPixel(0, 1));
}

// The distance bits, counted out: the Chebyshev distance to the nearest
// pixel whose zone or stop bit differs (beyond the bitmap: all differ),
// capped at 31; 0 on stop pixels.
template <typename Codes>
int CountedDistance(const Codes& codes, int px, int py)
{
    // Outside the bitmap the kind is -1, which no masked code can equal, so the edge counts as a
    // change. Stop pixels form one kind, whatever their zone.
    const auto kind = [&codes](int x, int y) {
        if (x < 0 || y < 0 || x >= FieldBitmap::columns || y >= FieldBitmap::rows)
            return -1;
        const std::uint8_t code = codes.Code(x, y);
        return (code & pixel_code::stop) ? int(pixel_code::stop) : code & pixel_code::zoneMask;
    };
    if (kind(px, py) == pixel_code::stop)
        return 0;
    // Square rings of growing radius: top and bottom rows are walked in full, the rows between
    // only at their two ends. For r = 2, dy = -2 visits five pixels and dy = 0 only dx = -2 and 2.
    // The first ring with a different kind gives the distance; if none has one, the cap is
    // returned.
    for (int r = 1; r < pixel_code::farthest; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; dx += (dy == -r || dy == r) ? 1 : 2 * r)
                if (kind(px + dx, py + dy) != kind(px, py))
                    return r;
    return pixel_code::farthest;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int sparse = 3; // counting takes long under the sanitizers
#else
constexpr int sparse = 1;
#endif

// Pixels all over, near the ring, and near the target.
std::vector<std::pair<int, int>> SomePixels(const Rect& target)
{
    std::vector<std::pair<int, int>> pixels;
    // The start column shifts with the row (0, 2, 4, 1, 3 for rows 0, 7, 14, 21, 28), so the
    // samples do not all fall into the same columns.
    for (int py = 0; py < FieldBitmap::rows; py += 7 * sparse)
        for (int px = py % 5; px < FieldBitmap::columns; px += 13)
            pixels.push_back({px, py});
    // The margin of 40 exceeds the distance cap of 31, so the samples run from capped distances
    // down to the stop pixels. A target with top 300 and height 12 gives rows 252 to 343. Targets
    // near an edge would give pixels outside the bitmap, hence the bounds check.
    for (int py = target.top - 8 - 40; py < target.top - 8 + target.height + 40; py += sparse)
        for (int px = target.left - 8 - 40; px < target.left - 8 + target.width + 40; px += 3 * sparse)
            if (px >= 0 && py >= 0 && px < FieldBitmap::columns && py < FieldBitmap::rows)
                pixels.push_back({px, py});
    // Forty pixels inwards from each of the four edges.
    for (int k = 0; k < 40; ++k)
        pixels.push_back({k, 200}), pixels.push_back({991 - k, 100}), pixels.push_back({500, k}), pixels.push_back({300, 421 - k});
    return pixels;
}

TEST_F(RealFieldBitmap, DistancesAreCountedOut)
{
    for (auto [px, py] : SomePixels(targetAtStart))
        ASSERT_EQ(pixel_code::DistanceOf(bitmap.Code(px, py)), CountedDistance(bitmap, px, py)) << "(" << px << ", " << py << ")";
    // The table's stop pixels change the distances around them, so they are counted again for each
    // target. The last target reaches past the right and bottom edges.
    for (const Rect& target : {targetAtStart, TargetAt(200), Rect{.left = 960, .top = 420, .width = 60, .height = 20}}) {
        const TraceTable table(bitmap, target);
        for (auto [px, py] : SomePixels(target))
            ASSERT_EQ(pixel_code::DistanceOf(table.Code(px, py)), CountedDistance(table, px, py))
                << "(" << px << ", " << py << "), target top " << target.top;
    }
}

// The stop bit: on the ring around the paint area and in the hit band inside
// it, nowhere else; the zone bits stay as they were.
TEST_F(RealFieldBitmap, TraceTableStopsOnTheRingAndInTheHitBand)
{
    for (const Rect& target : {targetAtStart, TargetAt(200), TargetAt(400),
                                       Rect{.left = 960, .top = 420, .width = 60, .height = 20},
                                       Rect{.left = -10, .top = -5, .width = 30, .height = 30}}) {
        const TraceTable table(bitmap, target);
        int stops = 0;
        for (int py = 0; py < FieldBitmap::rows; ++py)
            for (int px = 0; px < FieldBitmap::columns; ++px) {
                const bool ring = px == 0 || px == 991 || py == 0 || py == 421;
                const bool stop = (table.Code(px, py) & pixel_code::stop) != 0;
                ASSERT_EQ(stop, ring || TargetHit({px, py}, target)) << "(" << px << ", " << py << "), target top " << target.top;
                ASSERT_EQ(table.Code(px, py) & pixel_code::zoneMask, bitmap.Code(px, py) & pixel_code::zoneMask)
                    << "(" << px << ", " << py << ")";
                // Ring pixels are left out, so this counts the hit band inside the paint area
                // alone.
                stops += stop && !ring;
            }
        // The number holds for this one rectangle. The band excludes both its bounds: columns
        // strictly between 875 - 8 = 867 and 867 + 97 = 964 make 96, and rows strictly between 292
        // and 304 make 11.
        if (target.left == 875 && target.top == 300 && target.width == 97 && target.height == 12) {
            EXPECT_EQ(stops, 96 * 11) << "columns 868 to 963, rows 293 to 303";
        }
    }
}

} // namespace
} // namespace bahnwender
