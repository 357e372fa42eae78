// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/physics/drawing_surface.h"
#include "core/physics/field_map.h"
#include "core/base/paint_area.h"
#include "core/base/run_settings.h"

#include <array>

namespace bahnwender {

// A trace also ends after this many steps. With the real field map and any
// slider setting a trace ends by itself within a few thousand steps; the limit
// only guarantees that no setting, and no other picture, can hang a run.
inline constexpr int maxStepsPerTrace = 100'000;

// Simulation units -> paint-area pixel: 100 pixels to one unit, origin at the
// launch pixel, y upwards. Halfway values round to the even neighbour.
Pixel ToPixel(double x, double y);

// True when the pixel lies strictly inside the target's hit band.
bool TargetHit(Pixel pixel, const Rect& target);

inline constexpr int particlesPerRun = 5;

// How a trace ended.
enum class TraceEnd {
    Target,    // in the target's hit band
    Edge,      // over an edge of the paint area
    StepLimit, // still inside after maxStepsPerTrace steps
};

// How each of a run's traces ended, from the slowest particle to the fastest.
struct RunOutcome {
    std::array<TraceEnd, particlesPerRun> ends{};

    int OnTarget() const
    {
        int count = 0;
        for (TraceEnd end : ends)
            count += end == TraceEnd::Target;
        return count;
    }
};

// One beam run: shows the bare picture, then draws the five traces one after
// the other, from the slowest particle to the fastest, and tells how each
// of them ended.
RunOutcome RunBeams(const RunSettings& settings, const FieldMap& fieldMap, DrawingSurface& surface);

} // namespace bahnwender
