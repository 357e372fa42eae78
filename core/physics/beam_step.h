// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The step rule of a trace, in one place: the beam tracer draws with it and
// the hit counters (hit_kernel.h) count with it, so both take exactly the
// same steps. Every operation here is a single IEEE rounding; the library is
// built with -ffp-contract=off so that no multiply and add are fused.

#include "core/base/paint_area.h"
#include "core/base/run_settings.h"

#include <cmath>
#include <numbers>

namespace bahnwender::beam_step {

inline constexpr double dt = 0.002;       // time step
inline constexpr double baseSpeed = 3.0;  // units per time unit; 0.6 pixel per step
inline constexpr double launchAngle = std::numbers::pi / 8; // 22.5 degrees above the x axis
inline constexpr double pixelsPerUnit = 100.0;

// Far outside every edge, yet small enough to stay an int after rounding.
inline constexpr double farAway = 1e9;

// Where a particle is and how fast it goes, in simulation units, y upwards.
struct Motion {
    double x = 0.0, y = 0.0;
    double vx = 0.0, vy = 0.0;
};

// Particle i (1 to 5) has the speed (3 - 3c) + i c: the middle one the base
// speed, the others one or two dispersion steps slower or faster.
inline Motion Launch(int i, double dispersionStep)
{
    const double speed = (baseSpeed - 3.0 * dispersionStep) + i * dispersionStep;
    Motion motion;
    motion.vx = std::cos(launchAngle) * speed;
    motion.vy = std::sin(launchAngle) * speed;
    return motion;
}

// Equation of motion of a charge in a field B perpendicular to the screen:
// dv/dt = B (-vy, vx). The field is the one at the pixel where the particle
// was before the step; the position moves with the velocity just updated.
inline void Step(Motion& m, double field)
{
    const double ax = -m.vy * field;
    const double ay = m.vx * field;
    m.vx = ax * dt + m.vx;
    m.vy = ay * dt + m.vy;
    m.x = m.vx * dt + m.x;
    m.y = m.vy * dt + m.y;
}

// Halfway values round to the even neighbour; huge values and NaN land far
// outside the paint area.
inline int RoundHalfEven(double value)
{
    if (!(std::fabs(value) < farAway)) // also catches NaN
        return value < 0 ? -static_cast<int>(farAway) : static_cast<int>(farAway);
#if defined(__wasm__)
    // WebAssembly has no lrint instruction but rounds halfway to even by one
    // of its own (f64.nearest), which nearbyint becomes; the value is in
    // range, so the conversion is exact.
    return static_cast<int>(std::nearbyint(value));
#else
    // In the default rounding mode lrint rounds halfway values to even; built
    // without errno handling it is a single instruction.
    return static_cast<int>(std::lrint(value));
#endif
}

// The paint-area column and row of a position: 100 pixels to one unit,
// origin at the launch pixel, rows counting downwards.
inline int ColumnOf(double x)
{
    return RoundHalfEven(pixelsPerUnit * x) + launchPixel.px;
}

inline int RowOf(double y)
{
    return launchPixel.py - RoundHalfEven(pixelsPerUnit * y);
}

// Column 990 and row 420 still pass: the next step reads the pixel just
// outside the picture, which counts as a field pixel.
inline bool OutsidePaintArea(int px, int py)
{
    return px < 1 || px > paintArea::width || py < 1 || py > paintArea::height;
}

// True when the pixel lies strictly inside the target's hit band (TargetHit
// in beam_tracer.h).
inline bool InTargetBand(int px, int py, const Rect& target)
{
    const int bandTop = target.top - paintArea::top;
    const int bandLeft = target.left - paintArea::left;
    return bandTop < py && py < bandTop + target.height && bandLeft < px && px < bandLeft + target.width;
}

} // namespace bahnwender::beam_step
