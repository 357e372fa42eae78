// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/hits/field_bitmap.h"
#include "core/base/run_settings.h"

#include <cstdint>
#include <vector>

namespace bahnwender {

// A field bitmap with the stop bit set where a trace ends for a given
// target: on every pixel of the ring around the paint area (columns 0 and
// 991, rows 0 and 421, as in the bitmap) and on every pixel of the target's
// hit band inside the paint area, and the distances to match. A kernel that clamps a trace's pixel into columns 0 to 991
// and rows 0 to 421 and finds no stop bit there knows that the trace goes on;
// where it finds one the trace has ended, on the target or over an edge,
// which TargetHit on the unclamped pixel tells apart.
class TraceTable {
public:
    TraceTable(const FieldBitmap& bitmap, const Rect& target);

    const Rect& Target() const { return target_; }
    std::uint8_t Code(int px, int py) const { return bytes_[FieldBitmap::Index(px, py)]; }
    // The byte of pixel (0, 0); row py starts py * FieldBitmap::stride bytes
    // further, and FieldBitmap::padding bytes before it are readable.
    const std::uint8_t* Origin() const { return bytes_.data() + FieldBitmap::padding; }

private:
    Rect target_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace bahnwender
