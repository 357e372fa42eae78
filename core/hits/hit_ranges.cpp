// SPDX-License-Identifier: GPL-3.0-or-later
// Where counts lie among the positions: the centre of a map's cell, and the
// ranges of positions where all five electrons reach the target.
#include "core/hits/hit_counts.h"

#include "core/physics/beam_tracer.h"

namespace bahnwender {

int CellCentre(int cell, int cells, int positions)
{
    const long first = long(cell) * positions / cells;
    const long end = long(cell + 1) * positions / cells;
    return int(first + (end - 1 - first) / 2);
}

std::vector<PositionRange> FullHitRanges(const std::vector<std::uint8_t>& band, int firstPosition)
{
    std::vector<PositionRange> ranges;
    for (std::size_t i = 0; i < band.size(); ++i) {
        if (band[i] != particlesPerRun)
            continue;
        const int position = firstPosition + int(i);
        if (!ranges.empty() && ranges.back().last == position - 1)
            ranges.back().last = position;
        else
            ranges.push_back({position, position});
    }
    return ranges;
}

} // namespace bahnwender
