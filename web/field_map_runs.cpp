// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/field_map_runs.h"

#include <algorithm>

namespace bahnwender::web {

// Each run is a palette index followed by its length in pixels, and rgb must have room for three
// bytes for each pixel of all runs together.
void ExpandFieldMapRuns(std::uint8_t* rgb)
{
    std::uint8_t* out = rgb;
    for (std::size_t at = 0; at < fieldMapRunsSize;) {
        const std::uint8_t* colour = fieldMapPalette + 3 * fieldMapRuns[at++];
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t group = fieldMapRuns[at++];
            // The lowest seven bits come first: 0xAC, 0x02 gives 44 + 256 = 300.
            length |= std::size_t(group & 0x7F) << shift;
            if (!(group & 0x80))
                break;
        }
        for (std::size_t i = 0; i < length; ++i, out += 3)
            std::copy(colour, colour + 3, out);
    }
}

} // namespace bahnwender::web
