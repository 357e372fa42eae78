// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/map_plot.h"

#include "core/base/sliders.h"
#include "core/hits/hit_counts.h"
#include "core/hits/hit_pictures.h"
#include "core/physics/beam_tracer.h"
#include "core/texts/translatable.h"
#include "core/texts/ui_texts.h"

#include <cstdlib>

namespace bahnwender::mapPlot {

namespace {

constexpr const char* legendTitle = QT_TRANSLATE_NOOP("Window", "Elektronen im Target");

// The plot is the map page's picture (layout::mapPlot); the cells lie in it
// where the map's own picture lies on the page.
constexpr Rect plotBox = layout::Named(layout::mapPlot).box;
constexpr Rect cellsBox = layout::Named(layout::mapPicture).box;
constexpr Rect cells{cellsBox.left - plotBox.left, cellsBox.top - plotBox.top, cellsBox.width, cellsBox.height};
static_assert(cells.left >= 0 && cells.top >= 0 && cells.left + cells.width <= plotBox.width
              && cells.top + cells.height <= plotBox.height, "the map's cells lie inside its plot");

constexpr Rgb axisGrey{200, 200, 200};
constexpr int tickLength = 5;
constexpr int labelGap = 3;       // between a tick's end and its value
constexpr int b1Step = 400;       // positions between the B1 axis's ticks: 0.4
constexpr int b3Step = 1000;      // and the B3 axis's: 1
constexpr int swatchWidth = 40, swatchHeight = 14, swatchGap = 4;
constexpr int clearAcross = 30; // pixels between a B1 tick's value and the setting's
constexpr int clearUp = 14;     // and between a B3 tick's value and the setting's: a line

// The cell of `cells` over `positions` positions that holds the position,
// as the map counts them.
int CellOf(int position, int cellCount, int positions)
{
    return int((std::int64_t(position + 1) * cellCount - 1) / positions);
}

} // namespace

int ColumnOf(int b1Position)
{
    return cells.left + CellOf(b1Position, cells.width, b1Positions);
}

int RowOf(int b3Position)
{
    return cells.top + cells.height - 1 - CellOf(b3Position, cells.height, b3Positions);
}

Plot Describe(const ValueTexts& texts, int b1Position, int b3Position)
{
    Plot plot;
    plot.width = plotBox.width;
    plot.height = plotBox.height;
    plot.background = layout::panelColour;
    plot.cells = cells;
    const std::string& separator = texts.DecimalSeparator();
    const layout::Font tickFont = layout::windowFont;
    const layout::Font titleFont = layout::readoutFont;
    const layout::Font markFont{layout::windowFont.pixelHeight, true};
    const int bottom = cells.top + cells.height; // the B1 axis, just below the cells
    const int left = cells.left - 1;             // the B3 axis, just left of them

    plot.lines.push_back({{left, cells.top}, {left, bottom}, axisGrey});
    plot.lines.push_back({{left, bottom}, {cells.left + cells.width - 1, bottom}, axisGrey});
    // A tick's value gives way to the setting's own where the two would
    // overlap: pixels of the plot, as wide as a tick's and the setting's
    // values are half and a gap.
    const int markX = ColumnOf(b1Position), markY = RowOf(b3Position);
    for (int position = 0; position < b1Positions; position += b1Step) {
        const int x = ColumnOf(position);
        plot.lines.push_back({{x, bottom}, {x, bottom + tickLength}, axisGrey});
        if (std::abs(x - markX) >= clearAcross)
            plot.texts.push_back({FixedNumber(position / 1000.0, 1, separator), {x, bottom + tickLength + labelGap},
                                  Across::Centre, Up::Top, tickFont, layout::white});
    }
    for (int position = 0; position < b3Positions; position += b3Step) {
        const int y = RowOf(position);
        plot.lines.push_back({{left - tickLength, y}, {left, y}, axisGrey});
        if (std::abs(y - markY) >= clearUp)
            plot.texts.push_back({FixedNumber(position / 1000.0, 0, separator), {left - tickLength - labelGap, y},
                                  Across::Right, Up::Middle, tickFont, layout::white});
    }
    // The axes' names: B1 along its axis, B3 beside its own, each with the
    // way its field grows.
    const int tickLabelsEnd = bottom + tickLength + labelGap + tickFont.pixelHeight + 4;
    plot.texts.push_back({texts.Tr("Window", texts::mapAcross), {cells.left + cells.width / 2, tickLabelsEnd},
                          Across::Centre, Up::Top, titleFont, layout::white});
    plot.texts.push_back({texts.Tr("Window", texts::mapUp), {4, cells.top - 6}, Across::Left, Up::Bottom, titleFont,
                          layout::white});

    // The legend below: its title, a swatch for each count 0 to 5 and the
    // count under it.
    const int legendTop = tickLabelsEnd + titleFont.pixelHeight + 10;
    plot.texts.push_back({texts.Tr("Window", legendTitle), {cells.left, legendTop}, Across::Left, Up::Top, titleFont,
                          layout::white});
    const int swatchTop = legendTop + titleFont.pixelHeight + 5;
    for (int count = 0; count <= particlesPerRun; ++count) {
        const int x = cells.left + count * (swatchWidth + swatchGap);
        plot.boxes.push_back({{x, swatchTop, swatchWidth, swatchHeight}, hits::CountColour(count)});
        plot.texts.push_back({std::to_string(count), {x + swatchWidth / 2, swatchTop + swatchHeight + 2}, Across::Centre,
                              Up::Top, tickFont, layout::white});
    }

    // The setting's own values where its mark lies on each axis, over the
    // ticks' values.
    plot.lines.push_back({{markX, bottom}, {markX, bottom + tickLength}, layout::white});
    plot.lines.push_back({{left - tickLength, markY}, {left, markY}, layout::white});
    plot.texts.push_back({FixedNumber(b1Position / 1000.0, 3, separator), {markX, bottom + tickLength + labelGap},
                          Across::Centre, Up::Top, markFont, layout::white, true});
    plot.texts.push_back({FixedNumber(b3Position / 1000.0, 3, separator), {left - tickLength - labelGap, markY},
                          Across::Right, Up::Middle, markFont, layout::white, true});
    return plot;
}

} // namespace bahnwender::mapPlot
