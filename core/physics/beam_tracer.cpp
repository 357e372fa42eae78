// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/beam_tracer.h"

#include "core/physics/beam_step.h"

#include <array>
#include <span>
#include <vector>

namespace bahnwender {

namespace {

using beam_step::Motion;

// The five particles stepped side by side, one step of each in turn: each
// step waits for the field at the pixel the step before reached, and with
// five independent traces the processor works on the others meanwhile.
// Every trace keeps the pixels of its steps, which the surface then draws
// one trace after the other in one pass each, as the traces are defined.
struct Particles {
    std::array<Motion, particlesPerRun> motion{};
    std::array<int, particlesPerRun> px{}, py{};
    std::array<bool, particlesPerRun> going{};
    std::array<std::vector<Pixel>, particlesPerRun>& paths = Paths();
    RunOutcome outcome;

    // Kept from run to run, one set for each thread that runs beams: a run
    // allocates only when a trace is longer than any before it. (Memory
    // freed at every run went back to the system, and every run faulted
    // fresh pages in.) WebAssembly without threads has one thread, and no
    // thread-local storage.
    static std::array<std::vector<Pixel>, particlesPerRun>& Paths()
    {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        static std::array<std::vector<Pixel>, particlesPerRun> paths;
#else
        static thread_local std::array<std::vector<Pixel>, particlesPerRun> paths;
#endif
        return paths;
    }

    void Run(const RunSettings& settings, const FieldMap& fieldMap)
    {
        const double B1 = settings.B1();
        const double B3 = settings.B3();
        int left = particlesPerRun;
        for (int k = 0; k < particlesPerRun; ++k) {
            motion[k] = beam_step::Launch(k + 1, settings.DispersionStep());
            px[k] = launchPixel.px, py[k] = launchPixel.py;
            going[k] = true;
            outcome.ends[k] = TraceEnd::StepLimit; // unless it ends sooner
            paths[k].clear();
        }
        for (int step = 0; step < maxStepsPerTrace && left > 0; ++step)
            for (int k = 0; k < particlesPerRun; ++k) {
                if (!going[k])
                    continue;
                beam_step::Step(motion[k], fieldMap.FieldAt(px[k], py[k], B1, B3));
                const int column = beam_step::ColumnOf(motion[k].x);
                const int row = beam_step::RowOf(motion[k].y);
                px[k] = column, py[k] = row;
                paths[k].push_back({column, row}); // also when the pixel did not change
                const bool hit = beam_step::InTargetBand(column, row, settings.target);
                if (hit || beam_step::OutsidePaintArea(column, row)) {
                    outcome.ends[k] = hit ? TraceEnd::Target : TraceEnd::Edge;
                    going[k] = false;
                    --left;
                }
            }
    }
};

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
    Particles particles;
    particles.Run(settings, fieldMap);
    surface.Repaint();
    surface.SetPen(traceBlue, 1);
    for (const std::vector<Pixel>& path : particles.paths) {
        surface.MoveTo(launchPixel);
        surface.LinesThrough(path);
    }
    return particles.outcome;
}

} // namespace bahnwender
