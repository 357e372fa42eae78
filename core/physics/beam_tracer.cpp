// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/beam_tracer.h"

#include "core/physics/beam_step.h"

namespace bahnwender {

namespace {

using beam_step::Motion;

TraceEnd TraceParticle(int i, const RunSettings& settings, const FieldMap& fieldMap, DrawingSurface& surface)
{
    const double B1 = settings.B1();
    const double B3 = settings.B3();
    surface.MoveTo(launchPixel);
    Motion p = beam_step::Launch(i, settings.DispersionStep());
    int px = launchPixel.px, py = launchPixel.py;
    for (int step = 0; step < maxStepsPerTrace; ++step) {
        beam_step::Step(p, fieldMap.FieldAt(px, py, B1, B3));
        // The column and row stay in registers and the pixel is made from
        // them for the call. Kept in a struct in memory instead, GCC -O3
        // stored them as two ints and reloaded them as one 64-bit argument
        // for LineTo: a failed store-to-load forwarding at every step, which
        // made the whole run twice as slow as at -O2.
        px = beam_step::ColumnOf(p.x);
        py = beam_step::RowOf(p.y);
        const Pixel pixel{px, py};
        surface.LineTo(pixel); // also when the pixel did not change
        if (TargetHit(pixel, settings.target))
            return TraceEnd::Target;
        if (beam_step::OutsidePaintArea(px, py))
            return TraceEnd::Edge;
    }
    return TraceEnd::StepLimit;
}

} // namespace

Pixel ToPixel(double x, double y)
{
    return {beam_step::ColumnOf(x), beam_step::RowOf(y)};
}

bool TargetHit(Pixel pixel, const Rect& target)
{
    return beam_step::InTargetBand(pixel.px, pixel.py, target);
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
