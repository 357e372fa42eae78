// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/paint_area.h"
#include "core/base/rect.h"
#include "core/texts/value_texts.h"
#include "core/window/window_layout.h"

#include <string>
#include <vector>

// The map of field settings as a plot: around its cells (one pixel a cell,
// B1 across, B3 up), axes with ticks and values, the axes' names, the
// colour legend 0 to 5, and the current setting's values where its mark
// lies on each axis. Described here once, in the plot's own pixels, and
// drawn as described by both editions' map pages and by --map.
namespace bahnwender::mapPlot {

struct Line {
    Pixel from;
    Pixel to; // both ends drawn, one pixel wide
    Rgb colour;
};

struct Box {
    Rect box;
    Rgb fill;
};

// Where a text's anchor is on the text: its left, centre or right end, and
// its top, middle (of the line) or bottom.
enum class Across { Left, Centre, Right };
enum class Up { Top, Middle, Bottom };

struct Text {
    std::string text;
    Pixel anchor;
    Across across = Across::Left;
    Up up = Up::Middle;
    layout::Font font;
    Rgb colour;
    bool boxed = false; // on a box of the background's colour with a frame of the text's: the setting's values
};

struct Plot {
    int width = 0;
    int height = 0;
    Rgb background;
    Rect cells; // where the map's cells lie in the plot, one pixel a cell
    std::vector<Box> boxes;
    std::vector<Line> lines;
    std::vector<Text> texts; // drawn after the boxes and lines, in this order
};

// The plot for the map with the setting's fields at these positions, its
// words and numbers in the texts' language and with their decimal separator.
Plot Describe(const ValueTexts& texts, int b1Position, int b3Position);

// The pixel column of a B1 position and the pixel row of a B3 position in
// the plot: the cell that holds it, as the cells are counted.
int ColumnOf(int b1Position);
int RowOf(int b3Position);

} // namespace bahnwender::mapPlot
