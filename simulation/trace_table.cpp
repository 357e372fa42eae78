// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/trace_table.h"

#include "simulation/beam_tracer.h"

#include <algorithm>

namespace bahnwender {

// Copies the bitmap's bytes and ORs the stop code into the outermost pixels and into each inner
// pixel that TargetHit accepts, so one lookup gives both the bitmap's own bits and the stop mark.
TraceTable::TraceTable(const FieldBitmap& bitmap, const TargetBounds& target) : target_(target), bytes_(bitmap.Bytes())
{
    constexpr int lastColumn = FieldBitmap::columns - 1, lastRow = FieldBitmap::rows - 1;
    for (int px = 0; px <= lastColumn; ++px) {
        bytes_[FieldBitmap::Index(px, 0)] |= pixel_code::stop;
        bytes_[FieldBitmap::Index(px, lastRow)] |= pixel_code::stop;
    }
    // Both loops visit the corners; OR makes the second visit change nothing.
    for (int py = 0; py <= lastRow; ++py) {
        bytes_[FieldBitmap::Index(0, py)] |= pixel_code::stop;
        bytes_[FieldBitmap::Index(lastColumn, py)] |= pixel_code::stop;
    }
    // The hit band lies within the target's rectangle in paint-area pixels;
    // TargetHit decides each pixel of it inside the ring.
    const long left = std::max(1L, long(target.left) - paintArea::left);
    const long right = std::min(long(lastColumn) - 1, long(target.left) - paintArea::left + target.width);
    const long top = std::max(1L, long(target.top) - paintArea::top);
    // Inclusive: top 300 and height 12 give rows 292 to 304 before clamping. A target wholly
    // outside the ring leaves an empty range, so nothing is marked.
    const long bottom = std::min(long(lastRow) - 1, long(target.top) - paintArea::top + target.height);
    for (long py = top; py <= bottom; ++py)
        for (long px = left; px <= right; ++px)
            if (TargetHit({int(px), int(py)}, target))
                bytes_[FieldBitmap::Index(int(px), int(py))] |= pixel_code::stop;
}

} // namespace bahnwender
