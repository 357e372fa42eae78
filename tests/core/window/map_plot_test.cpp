// SPDX-License-Identifier: GPL-3.0-or-later
// The map's plot as the core describes it for both editions: a tick at the
// cell of each value, the values in the language's numbers, the setting's
// own values at its mark, the legend's colours, and everything inside the
// plot.
#include "core/window/map_plot.h"

#include "core/hits/hit_pictures.h"
#include "core/texts/translator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace bahnwender::mapPlot {
namespace {

// Asks Describe for the plot of a setting and inspects the result as plain data, with nothing
// drawn. B1 runs across and B3 upwards, both given in thousandths, and ColumnOf and RowOf turn
// them into pixels. The helper here tells the groups of text apart by how they are anchored: ticks
// across hang centred from their top, ticks up are right-aligned at their middle. Boxed texts, the
// setting's own values, are left out, and the plot's order is kept.
std::vector<std::string> TextsAt(const Plot& plot, Up up, Across across)
{
    std::vector<std::string> found;
    for (const Text& text : plot.texts)
        if (text.up == up && text.across == across && !text.boxed)
            found.push_back(text.text);
    return found;
}

TEST(MapPlot, TicksAtTheCellOfTheirValueInTheLanguagesNumbers)
{
    const SourceTexts german;
    const Plot plot = Describe(ValueTexts(german, ","), 3600, 0);
    // Every 0.4 across, every 1 up; the ones under the setting's own values give way.
    const std::vector<std::string> across = TextsAt(plot, Up::Top, Across::Centre);
    // The first four are enough for the step of 0.4; the ticks near the right end depend on the
    // setting at 3600.
    EXPECT_EQ(std::vector<std::string>(across.begin(), across.begin() + 4), (std::vector<std::string>{"0,0", "0,4", "0,8", "1,2"}));
    EXPECT_EQ(std::count(across.begin(), across.end(), "3,6"), 0) << "under the setting's own 3,600";
    const std::vector<std::string> up = TextsAt(plot, Up::Middle, Across::Right);
    EXPECT_EQ(up, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"})) << "0 gives way to the setting's 0,000";
    for (const Text& text : plot.texts) {
        // The check above already needs a tick 0,4, so the loop cannot pass quietly for want of
        // one.
        if (text.text == "0,4") {
            EXPECT_EQ(text.anchor.px, ColumnOf(400));
        }
    }

    // The separator comes from ValueTexts and not from the texts, so German texts with a point are
    // enough here. The boxed values come B1 first, then B3.
    const Plot inEnglish = Describe(ValueTexts(german, "."), 1363, 5355);
    std::vector<std::string> marks;
    for (const Text& text : inEnglish.texts)
        if (text.boxed)
            marks.push_back(text.text);
    EXPECT_EQ(marks, (std::vector<std::string>{"1.363", "5.355"}));
}

TEST(MapPlot, ColumnsAndRowsAreTheCellsThatHoldTheValues)
{
    const Plot plot = Describe(ValueTexts(SourceTexts(), ","), 0, 0);
    EXPECT_EQ(ColumnOf(0), plot.cells.left);
    EXPECT_EQ(ColumnOf(3600), plot.cells.left + plot.cells.width - 1);
    EXPECT_EQ(RowOf(0), plot.cells.top + plot.cells.height - 1) << "B3 grows upwards";
    EXPECT_EQ(RowOf(8000), plot.cells.top);
    // The 3601 positions from 0 to 3600 are shared out among the columns. With 360 columns, say,
    // column 0 would hold 0 to 9, as 1 * 3601 / 360 is 10 in whole numbers. Steps of 7 sample the
    // range; its ends are checked above.
    for (int b1 = 0; b1 < 3601; b1 += 7) {
        const int column = ColumnOf(b1) - plot.cells.left;
        EXPECT_LE(column * 3601 / plot.cells.width, b1);
        EXPECT_LT(b1, (column + 1) * 3601 / plot.cells.width);
    }
}

TEST(MapPlot, EverythingLiesInsideThePlotAndTheLegendHasEachCountsColour)
{
    const Plot plot = Describe(ValueTexts(SourceTexts(), ","), 1363, 5355);
    // Width and height are themselves outside. For a text this tests its anchor, not how far its
    // letters reach.
    const auto inside = [&](Pixel p) { return p.px >= 0 && p.py >= 0 && p.px < plot.width && p.py < plot.height; };
    for (const Line& line : plot.lines)
        EXPECT_TRUE(inside(line.from) && inside(line.to));
    for (const Text& text : plot.texts)
        EXPECT_TRUE(inside(text.anchor)) << text.text;
    // One box for each count from 0 to 5 electrons. The index in the loop is the count, so a wrong
    // number of boxes ends the test here.
    ASSERT_EQ(plot.boxes.size(), 6u);
    for (std::size_t count = 0; count < plot.boxes.size(); ++count) {
        EXPECT_EQ(plot.boxes[count].fill, hits::CountColour(int(count)));
        // The last pixel within the box, hence the - 1: a box may end flush with the plot's edge.
        EXPECT_TRUE(inside({plot.boxes[count].box.left + plot.boxes[count].box.width - 1,
                            plot.boxes[count].box.top + plot.boxes[count].box.height - 1}));
        EXPECT_GE(plot.boxes[count].box.top, plot.cells.top + plot.cells.height) << "the legend below the cells";
    }
}

} // namespace
} // namespace bahnwender::mapPlot
