// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/paint_area.h"

#include <span>

namespace bahnwender {

// Where a beam run draws: the caller's canvas over the paint area. All
// coordinates are paint-area pixels; lines that leave the area are clipped
// by the surface.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Shows the bare picture again at once: every earlier trace is gone.
    virtual void Repaint() = 0;
    virtual void SetPen(Rgb colour, int width) = 0;
    virtual void MoveTo(Pixel to) = 0;
    // Draws from the pen's position to `to` and leaves the pen there.
    virtual void LineTo(Pixel to) = 0;
    // Draws lines through the pixels in turn, as LineTo one after the other.
    // A run hands over a trace this way, a stretch of steps at a time, so
    // that a surface can draw it in one pass with no call per step.
    virtual void LinesThrough(std::span<const Pixel> path)
    {
        for (const Pixel to : path)
            LineTo(to);
    }
};

} // namespace bahnwender
