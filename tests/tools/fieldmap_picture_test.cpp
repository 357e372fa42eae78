// SPDX-License-Identifier: GPL-3.0-or-later
// The committed field map picture: its format, the magnets' geometry, and
// that the generator in tools/ still makes exactly this picture.
#include "desktop/Pictures.h"
#include "core/physics/field_map.h"
#include "tools/fieldmap_drawing.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace bahnwender {
namespace {

// The picture as the program loads it from its resources.
class CommittedFieldMap : public ::testing::Test {
protected:
    // Forwards to IsFieldPixel, so the geometry tests below check the pixels the field map counts
    // as field, not the colours of the image directly.
    bool NonWhite(int px, int py) const { return fieldMap.IsFieldPixel(px, py); }

    // Must stay declared before fieldMap: members are initialised in this order, and the view
    // below takes its size, row stride and pixel pointer from this image.
    QImage picture = pictures::FieldMap();
    FieldMap fieldMap{PictureView{picture.width(), picture.height(), picture.bytesPerLine(), picture.constBits()}};
};

TEST_F(CommittedFieldMap, Is990By420TwentyFourBitRgb)
{
    // Loads the resource directly instead of through pictures::FieldMap(), so the checks see the
    // format as Qt decodes it from the file.
    const QImage raw(QStringLiteral(":/fieldmap.png"));
    EXPECT_EQ(raw.size(), QSize(990, 420));
    EXPECT_FALSE(raw.hasAlphaChannel());
    EXPECT_FALSE(raw.allGray()) << "the launch marker is red";
}

TEST_F(CommittedFieldMap, LaunchPixelIsTheOnlyRedOne)
{
    EXPECT_EQ(picture.pixel(8, 160), qRgb(255, 0, 0));
    int red = 0;
    for (int py = 0; py < 420; ++py)
        for (int px = 0; px < 990; ++px) {
            const QRgb c = picture.pixel(px, py);
            // Adds one for a pixel whose channels are not all equal: the marker (255, 0, 0)
            // counts, a grey such as (223, 223, 223) does not. With the marker's own pixel checked
            // above, a total of 1 leaves no room for a second coloured pixel.
            red += qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
        }
    EXPECT_EQ(red, 1) << "every other pixel is a grey";
}

struct Magnet {
    const char* name;
    // The outermost non-white columns and rows, all inclusive.
    int left, top, right, bottom;
    int nonWhitePixels;
};

constexpr Magnet magnets[] = {
    {"first", 136, 27, 351, 151, 20112},
    {"second", 516, 134, 730, 259, 20090},
    {"third", 809, 71, 972, 189, 14032},
};

TEST_F(CommittedFieldMap, EachMagnetHasItsExtentAndSize)
{
    for (const Magnet& m : magnets) {
        // The extremes start outside the picture, so the first non-white pixel replaces all four.
        // If none is found they keep these values and the comparisons fail.
        int left = 9999, top = 9999, right = -1, bottom = -1, count = 0;
        // Each magnet's own columns, with a margin of white on either side.
        for (int py = 0; py < 420; ++py)
            for (int px = m.left - 20; px <= std::min(989, m.right + 20); ++px) {
                if (!NonWhite(px, py) || (px == 8 && py == 160))
                    continue;
                ++count;
                left = std::min(left, px), right = std::max(right, px);
                top = std::min(top, py), bottom = std::max(bottom, py);
            }
        EXPECT_EQ(left, m.left) << m.name;
        EXPECT_EQ(right, m.right) << m.name;
        EXPECT_EQ(top, m.top) << m.name;
        EXPECT_EQ(bottom, m.bottom) << m.name;
        // The count may be off by 2 percent, unlike the extent: for 20112 pixels that is about
        // 402, so 19710 to 20514 pass.
        EXPECT_NEAR(count, m.nonWhitePixels, m.nonWhitePixels * 0.02) << m.name << " magnet's non-white pixels";
    }
}

// The ends of the slanted edges are inside only because the generator pushes those edges out by
// edgeSlack, one pixel. On the bare line the distance would be 0, which DrawFieldMap leaves white.
TEST_F(CommittedFieldMap, CornersAndArcsAreWhereTheGeometrySaysThem)
{
    // Corners of the straight edges.
    for (auto [px, py] : {std::pair{136, 48}, {180, 151}, {351, 48}, {307, 151}, {558, 134}, {516, 237}, {687, 134}, {730, 237},
                          {854, 189}, {972, 189}, {809, 80}})
        EXPECT_TRUE(NonWhite(px, py)) << "corner (" << px << ", " << py << ")";
    // The arcs' extreme rows, over the columns where they reach them.
    struct ArcRow {
        int row, firstColumn, lastColumn;
    };
    for (auto [row, first, last] : {ArcRow{27, 220, 267}, ArcRow{139, 232, 256}, ArcRow{147, 620, 628}, ArcRow{259, 612, 633},
                                    ArcRow{71, 841, 869}})
        for (int px = first; px <= last; ++px)
            EXPECT_TRUE(NonWhite(px, row)) << "arc at (" << px << ", " << row << ")";
    // The inner arcs' extremes are the last non-white rows there.
    for (int px = 232; px <= 256; ++px)
        EXPECT_FALSE(NonWhite(px, 140)) << "below the first magnet's inner arc, column " << px;
    // The inner circle is centred on row -20 with radius 166.5, so at column 623 its edge falls at
    // 146.5: row 147 is in the magnet, row 146 is not.
    for (int px = 620; px <= 628; ++px)
        EXPECT_FALSE(NonWhite(px, 146)) << "above the second magnet's inner arc, column " << px;
    // The third magnet's arc rises steeply at its right end.
    for (int py = 0; py < 420; ++py)
        EXPECT_EQ(NonWhite(972, py), py >= 174 && py <= 189) << "column 972, row " << py;
}

TEST_F(CommittedFieldMap, EverythingOutsideTheMagnetsIsWhite)
{
    struct Band {
        int firstColumn, lastColumn, firstRow, lastRow;
    };
    // The bounds are inclusive and follow from the magnets' extents: the first ends at column 351
    // and the second begins at 516, which gives 352 to 515. A magnet that moves needs new bounds
    // here too.
    const Band whiteBands[] = {
        {0, 135, 0, 419},   {352, 515, 0, 419}, {731, 808, 0, 419}, {973, 989, 0, 419},
        {0, 989, 0, 26},    {0, 989, 260, 419}, {460, 460, 0, 419}, {760, 760, 0, 419},
    };
    for (const Band& band : whiteBands)
        for (int py = band.firstRow; py <= band.lastRow; ++py)
            for (int px = band.firstColumn; px <= band.lastColumn; ++px) {
                if (px == 8 && py == 160)
                    continue; // the launch marker
                // ASSERT ends the test at the first wrong pixel, so a shifted magnet does not
                // flood the log with thousands of failures.
                ASSERT_FALSE(NonWhite(px, py)) << "(" << px << ", " << py << ")";
            }
}

TEST(FieldMapGenerator, ReproducesTheCommittedPicture)
{
    const std::vector<std::uint8_t> generated = tools::DrawFieldMap();
    // QImage uses the buffer without copying it, so generated must outlive drawn. The stride is
    // passed because rows are tightly packed at 2970 bytes, not a multiple of four, and Qt would
    // otherwise assume rows aligned to 32 bits.
    const QImage drawn(generated.data(), tools::fieldMapWidth, tools::fieldMapHeight, tools::fieldMapWidth * 3, QImage::Format_RGB888);
    const QImage committed = pictures::FieldMap();
    // The loops read both images at drawn's coordinates, so a different size has to stop the test
    // here.
    ASSERT_EQ(drawn.size(), committed.size());
    int differing = 0;
    for (int py = 0; py < drawn.height(); ++py)
        for (int px = 0; px < drawn.width(); ++px)
            differing += drawn.pixel(px, py) != committed.pixel(px, py);
    EXPECT_EQ(differing, 0) << "pixels differ: regenerate assets/fieldmap.png with the fieldmap_png target";
}

} // namespace
} // namespace bahnwender
