// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hits/hit_pictures.h"

#include "core/physics/beam_tracer.h"
#include "core/texts/translatable.h"
#include "core/texts/value_texts.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace bahnwender::hits {

namespace {

// Turns hit counts into RGBA pictures and into a spoken sentence, without keeping state between
// calls. The band, map and failure pictures start as zeroed, fully transparent buffers, and Put
// writes opaque pixels into them by pixel index. Greyed takes such a finished picture and uses its
// alpha bytes to tell drawn pixels from blank ones. FullHitsInWords works on the counts directly
// and collects runs of full hits before joining them into one sentence.
constexpr std::array<Rgb, particlesPerRun + 1> scale{{
    {68, 1, 84}, {65, 68, 135}, {42, 120, 142}, {34, 168, 132}, {122, 209, 81}, {253, 231, 37},
}};

constexpr const char* fullHitRanges = QT_TRANSLATE_NOOP("Hits", "alle 5 im Target für %1 %2");
constexpr const char* fromTo = QT_TRANSLATE_NOOP("Hits", "von %1 bis %2");
constexpr const char* exactlyAt = QT_TRANSLATE_NOOP("Hits", "bei %1");
constexpr const char* rangesJoined = QT_TRANSLATE_NOOP("Hits", "%1 und %2");
constexpr const char* moreRanges = QT_TRANSLATE_N_NOOP("Hits", "%1 und in %n weiteren Bereichen");
constexpr const char* noFullHits = QT_TRANSLATE_NOOP("Hits", "für %1 nirgends alle 5 im Target");

// A sentence with more ranges than this is no help when heard.
constexpr std::size_t rangesSaid = 4;

// The index counts pixels, not bytes, and is not checked: callers keep it inside the buffer.
void Put(std::vector<std::uint8_t>& rgba, std::size_t pixel, Rgb colour)
{
    const std::uint8_t bytes[4] = {colour.red, colour.green, colour.blue, 0xFF};
    std::memcpy(&rgba[4 * pixel], bytes, 4);
}

} // namespace

Rgb CountColour(int count)
{
    // The clamp keeps the index inside the table, so a count of 7 gets the colour of 5.
    return scale[std::clamp(count, 0, particlesPerRun)];
}

std::vector<std::uint8_t> BandPixels(const std::vector<std::uint8_t>& counts, int width, int height)
{
    // Negative sizes become 0 before the product turns unsigned, where they would wrap to a huge
    // length. Empty counts still give a full-size, transparent picture.
    std::vector<std::uint8_t> rgba(std::size_t(4) * std::max(width, 0) * std::max(height, 0), 0);
    const std::size_t n = counts.size();
    if (n == 0 || width <= 0 || height <= 0)
        return rgba;
    for (int column = 0; column < width; ++column) {
        // Neighbouring columns share their bounds, so no position is skipped: 10 counts on 4
        // columns give [0, 2), [2, 5), [5, 7) and [7, 10).
        std::size_t first = column * n / width, end = (column + 1) * n / width;
        if (end <= first) // more columns than positions: the position under the column
            end = first + 1;
        // The range must not be empty, as both iterators are dereferenced below; first stays under
        // n because column is under width.
        const auto [low, high] = std::minmax_element(counts.begin() + first, counts.begin() + std::min(end, n));
        // With an odd height the larger half is the lower one; a single row shows only the largest
        // count.
        for (int row = 0; row < height; ++row)
            Put(rgba, std::size_t(row) * width + column, CountColour(row < height / 2 ? *low : *high));
    }
    return rgba;
}

std::vector<std::uint8_t> MapPixels(const std::vector<std::uint8_t>& counts, int columns, int rows, Pixel current)
{
    std::vector<std::uint8_t> rgba(std::size_t(4) * columns * rows, 0);
    // Counts must hold columns x rows entries.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            Put(rgba, std::size_t(rows - 1 - row) * columns + column, CountColour(counts[std::size_t(row) * columns + column]));
    // The cross: arms of 5 cells, white, with a black rim so it shows on
    // yellow as on violet.
    const int x = current.px, y = rows - 1 - current.py;
    const auto mark = [&](int px, int py, Rgb colour) {
        // Clipping by column as well as row keeps an arm near the side from wrapping into the next
        // row.
        if (px >= 0 && py >= 0 && px < columns && py < rows)
            Put(rgba, std::size_t(py) * columns + px, colour);
    };
    constexpr int arm = 5;
    // The rim reaches one cell past the arms and is drawn first, since the white arms then
    // overwrite its middle.
    for (int d = -arm - 1; d <= arm + 1; ++d)
        for (int side = -1; side <= 1; ++side) {
            mark(x + d, y + side, {0, 0, 0});
            mark(x + side, y + d, {0, 0, 0});
        }
    for (int d = -arm; d <= arm; ++d) {
        mark(x + d, y, {255, 255, 255});
        mark(x, y + d, {255, 255, 255});
    }
    return rgba;
}

std::vector<std::uint8_t> Greyed(std::vector<std::uint8_t> rgba)
{
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if (rgba[i + 3] == 0)
            continue;
        // Rec. 601 lightness, 0 to 255, squeezed into 80 to 165: dull
        // against the scale's dark violet and bright yellow alike.
        const unsigned lightness = (299u * rgba[i] + 587u * rgba[i + 1] + 114u * rgba[i + 2]) / 1000u;
        // The violet of count 0 has lightness 30 and becomes 90, the yellow of count 5 has 215 and
        // becomes 151.
        const auto grey = std::uint8_t(80 + lightness / 3);
        rgba[i] = rgba[i + 1] = rgba[i + 2] = grey;
    }
    return rgba;
}

std::vector<std::uint8_t> FailedBandPixels(int width, int height)
{
    std::vector<std::uint8_t> rgba(std::size_t(4) * std::max(width, 0) * std::max(height, 0), 0);
    constexpr Rgb stripe{200, 30, 30}, gap{60, 60, 60};
    constexpr int period = 6; // pixels, along a row: three of stripe, three of gap
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            Put(rgba, std::size_t(row) * width + column, (column + row) % period < period / 2 ? stripe : gap);
    return rgba;
}

std::string FullHitsInWords(const std::vector<std::uint8_t>& counts, std::string_view quantity,
                            const Translator& translator, std::string_view decimalSeparator)
{
    const auto tr = [&translator](const char* text) { return translator.Translate("Hits", text); };
    const auto value = [&](std::size_t position) { return FixedNumber(position / 1000.0, 3, decimalSeparator); };
    std::vector<std::string> ranges;
    std::size_t rangeCount = 0;
    // The body advances p itself, by one past a miss or past a whole run.
    for (std::size_t p = 0; p < counts.size();) {
        if (counts[p] != particlesPerRun) {
            ++p;
            continue;
        }
        std::size_t last = p;
        while (last + 1 < counts.size() && counts[last + 1] == particlesPerRun)
            ++last;
        // Every run is counted but only the first few are worded; the difference is the number of
        // further ranges named at the end.
        if (++rangeCount <= rangesSaid)
            ranges.push_back(last == p ? Arg(tr(exactlyAt), {value(p)}) : Arg(tr(fromTo), {value(p), value(last)}));
        p = last + 1;
    }
    if (ranges.empty())
        return Arg(tr(noFullHits), {quantity});
    std::string said = ranges.front();
    for (std::size_t i = 1; i < ranges.size(); ++i)
        said = Arg(tr(rangesJoined), {said, ranges[i]});
    if (rangeCount > rangesSaid)
        said = Arg(translator.TranslateCount("Hits", moreRanges, long(rangeCount - rangesSaid)), {said});
    return Arg(tr(fullHitRanges), {quantity, said});
}

} // namespace bahnwender::hits
