// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/field_map_runs.h"

#include <algorithm>
#include <cstring>

namespace bahnwender::web {

namespace {

// Calls take(colour, first pixel, pixels) for each run, in order.
template <typename Take>
void ForEachRun(Take take)
{
    std::size_t pixel = 0;
    for (std::size_t at = 0; at < fieldMapRunsSize;) {
        const std::uint8_t* colour = fieldMapPalette + 3 * fieldMapRuns[at++];
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t group = fieldMapRuns[at++];
            length |= std::size_t(group & 0x7F) << shift;
            if (!(group & 0x80))
                break;
        }
        take(colour, pixel, length);
        pixel += length;
    }
}

} // namespace

void ExpandFieldMapRunsRgba(std::uint8_t* rgba)
{
    ForEachRun([rgba](const std::uint8_t* colour, std::size_t first, std::size_t length) {
        const std::uint8_t pixel[4] = {colour[0], colour[1], colour[2], 0xFF};
        std::uint32_t word;
        std::memcpy(&word, pixel, sizeof word); // the bytes in this order, whatever the machine's endianness
        std::uint32_t* out = reinterpret_cast<std::uint32_t*>(rgba) + first;
        std::fill(out, out + length, word);
    });
}

} // namespace bahnwender::web
