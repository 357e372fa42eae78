// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/paint_area.h"
#include "core/texts/translator.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How the hit counts look and read: the bands along the B1 and B3 sliders,
// the map of all field settings, and the bands in words for screen readers.
// Pixels are RGBA, four bytes each, row 0 at the top, as the traces' layer;
// both editions show exactly these pixels.
namespace bahnwender::hits {

// The colour of a count of electrons on the target, 0 to 5: from dark violet
// through blue and green to yellow, each step lighter than the one before,
// so that the scale reads in greyscale and with red-green colour blindness
// alike (the viridis scale at six points).
Rgb CountColour(int count);

// A band of `width` x `height` pixels over all positions of a slider:
// column c covers the positions [c * n / width, (c + 1) * n / width) of the
// n counts. Where a column covers positions with different counts, its top
// half shows the smallest and its bottom half the largest, so that no
// position's count is hidden, however narrow its window.
std::vector<std::uint8_t> BandPixels(const std::vector<std::uint8_t>& counts, int width, int height);

// The map: one pixel per cell, `columns` x `rows` cells in `counts`, row 0
// the smallest B3 (shown at the bottom, B3 grows upwards), with the cell of
// the current setting marked by a white cross with a black rim over the
// cells around it.
std::vector<std::uint8_t> MapPixels(const std::vector<std::uint8_t>& counts, int columns, int rows, Pixel current);

// A picture out of date: computed for settings that no longer stand, and
// shown while the counts for the settings that do are on their way. Every
// pixel becomes a washed-out grey of its lightness (a picture's colours
// keep their order, none of them stays a colour of the scale), the
// transparent ones stay transparent.
std::vector<std::uint8_t> Greyed(std::vector<std::uint8_t> rgba);
// A band whose count failed: diagonal stripes of red and the panel's grey,
// which no band of counts ever shows, in colour or in greyscale.
std::vector<std::uint8_t> FailedBandPixels(int width, int height);

// The positions of a band where all five electrons reach the target, as
// values in words: "alle 5 im Target für B3 von 5,120 bis 5,480", or that
// there is none. counts[p] is the count at slider position p; `quantity`
// is what the slider sets ("B1", "B3"); a value is p / 1000, written with
// the decimal separator given.
std::string FullHitsInWords(const std::vector<std::uint8_t>& counts, std::string_view quantity,
                            const Translator& translator, std::string_view decimalSeparator);

} // namespace bahnwender::hits
