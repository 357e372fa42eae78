// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/beam_tracer.h"

#include <cmath>
#include <numbers>

namespace bahnwender {

namespace {

constexpr double dt = 0.002;       // time step
constexpr double baseSpeed = 3.0;  // units per time unit; 0.6 pixel per step
constexpr double launchAngle = std::numbers::pi / 8; // 22.5 degrees above the x axis
constexpr double pixelsPerUnit = 100.0;

// Far outside every edge, yet small enough to stay an int after rounding.
constexpr double farAway = 1e9;

struct Particle {
    double x = 0.0, y = 0.0;   // simulation units, y upwards
    double vx = 0.0, vy = 0.0; // units per time unit
    Pixel pixel = launchPixel;
};

// Particle i (1 to 5) has the speed (3 - 3c) + i c: the middle one the base
// speed, the others one or two dispersion steps slower or faster.
Particle Launch(int i, double dispersionStep)
{
    const double speed = (baseSpeed - 3.0 * dispersionStep) + i * dispersionStep;
    Particle particle;
    particle.vx = std::cos(launchAngle) * speed;
    particle.vy = std::sin(launchAngle) * speed;
    return particle;
}

// Equation of motion of a charge in a field B perpendicular to the screen:
// dv/dt = B (-vy, vx). The field is the one at the pixel where the particle
// was before the step; the position moves with the velocity just updated.
void Step(Particle& p, double field)
{
    const double ax = -p.vy * field;
    const double ay = p.vx * field;
    p.vx = ax * dt + p.vx;
    p.vy = ay * dt + p.vy;
    p.x = p.vx * dt + p.x;
    p.y = p.vy * dt + p.y;
    p.pixel = ToPixel(p.x, p.y);
}

bool OutsidePaintArea(Pixel pixel)
{
    // Column 990 and row 420 still pass: the next step reads the pixel just
    // outside the picture, which counts as a field pixel.
    return pixel.px < 1 || pixel.px > paintArea::width || pixel.py < 1 || pixel.py > paintArea::height;
}

int RoundHalfEven(double value)
{
    if (!(std::fabs(value) < farAway)) // also catches NaN
        return value < 0 ? -static_cast<int>(farAway) : static_cast<int>(farAway);
    // In the default rounding mode lrint rounds halfway values to even; built
    // without errno handling it is a single instruction.
    return static_cast<int>(std::lrint(value));
}

TraceEnd TraceParticle(int i, const RunSettings& settings, const FieldMap& fieldMap, DrawingSurface& surface)
{
    const double B1 = settings.B1();
    const double B3 = settings.B3();
    surface.MoveTo(launchPixel);
    Particle p = Launch(i, settings.DispersionStep());
    for (int step = 0; step < maxStepsPerTrace; ++step) {
        Step(p, fieldMap.FieldAt(p.pixel.px, p.pixel.py, B1, B3));
        surface.LineTo(p.pixel); // also when the pixel did not change
        if (TargetHit(p.pixel, settings.target))
            return TraceEnd::Target;
        if (OutsidePaintArea(p.pixel))
            return TraceEnd::Edge;
    }
    return TraceEnd::StepLimit;
}

} // namespace

Pixel ToPixel(double x, double y)
{
    return {RoundHalfEven(pixelsPerUnit * x) + launchPixel.px, launchPixel.py - RoundHalfEven(pixelsPerUnit * y)};
}

bool TargetHit(Pixel pixel, const Rect& target)
{
    const int bandTop = target.top - paintArea::top;
    const int bandLeft = target.left - paintArea::left;
    return bandTop < pixel.py && pixel.py < bandTop + target.height
        && bandLeft < pixel.px && pixel.px < bandLeft + target.width;
}

RunOutcome RunBeams(const RunSettings& settings, const FieldMap& fieldMap, DrawingSurface& surface)
{
    surface.Repaint();
    surface.SetPen(traceBlue, 1);
    RunOutcome outcome;
    for (int i = 1; i <= particlesPerRun; ++i)
        outcome.ends[i - 1] = TraceParticle(i, settings, fieldMap, surface);
    return outcome;
}

} // namespace bahnwender
