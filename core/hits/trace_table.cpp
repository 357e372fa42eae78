// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hits/trace_table.h"

#include "core/physics/beam_tracer.h"

#include <algorithm>

namespace bahnwender {

TraceTable::TraceTable(const FieldBitmap& bitmap, const Rect& target) : target_(target), bytes_(bitmap.Bytes())
{
    // The hit band lies within the target's rectangle in paint-area pixels;
    // TargetHit decides each pixel of it inside the ring.
    constexpr long lastColumn = FieldBitmap::columns - 1, lastRow = FieldBitmap::rows - 1;
    const long left = std::max(1L, long(target.left) - paintArea::left);
    const long right = std::min(lastColumn - 1, long(target.left) - paintArea::left + target.width);
    const long top = std::max(1L, long(target.top) - paintArea::top);
    const long bottom = std::min(lastRow - 1, long(target.top) - paintArea::top + target.height);
    long bandLeft = right + 1, bandRight = left - 1, bandTop = bottom + 1, bandBottom = top - 1;
    for (long py = top; py <= bottom; ++py)
        for (long px = left; px <= right; ++px)
            if (TargetHit({int(px), int(py)}, target)) {
                std::uint8_t& code = bytes_[FieldBitmap::Index(int(px), int(py))];
                code = std::uint8_t((code | pixel_code::stop) & ~pixel_code::distanceMask);
                bandLeft = std::min(bandLeft, px), bandRight = std::max(bandRight, px);
                bandTop = std::min(bandTop, py), bandBottom = std::max(bandBottom, py);
            }
    if (bandLeft > bandRight)
        return; // no hit band inside the paint area
    // The band is a rectangle of stop pixels: near it, the nearest differing
    // pixel may now be one of the band's.
    constexpr long reach = pixel_code::farthest;
    for (long py = std::max(0L, bandTop - reach); py <= std::min(lastRow, bandBottom + reach); ++py)
        for (long px = std::max(0L, bandLeft - reach); px <= std::min(lastColumn, bandRight + reach); ++px) {
            std::uint8_t& code = bytes_[FieldBitmap::Index(int(px), int(py))];
            if (code & pixel_code::stop)
                continue;
            const long toBand = std::max({bandLeft - px, px - bandRight, bandTop - py, py - bandBottom});
            if (toBand < pixel_code::DistanceOf(code))
                code = std::uint8_t((code & ~pixel_code::distanceMask) | toBand);
        }
}

} // namespace bahnwender
