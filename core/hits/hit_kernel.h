// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stepping kernels of the hit counters: they finish many traces at once
// and only count which end on the target. Each step is the tracer's
// (beam_step.h), rounded the same way and stopped by the same tests, so a
// count equals RunBeams(...).OnTarget() exactly; they only draw nothing.

#include "core/physics/beam_step.h"
#include "core/hits/field_bitmap.h"
#include "core/base/run_settings.h"
#include "core/hits/trace_table.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <span>

namespace bahnwender {

// Where a trace stands after `steps` steps (0 at the launch pixel).
struct TraceStart {
    beam_step::Motion motion;
    int px = launchPixel.px;
    int py = launchPixel.py;
    int steps = 0;
};

// A trace to finish from `start` with the fields B1 and B3 (the slider
// positions divided by 1000, as RunSettings::B1 and B3 give them). When it
// ends on the target, hits[slot] grows by one.
struct TraceJob {
    const TraceStart* start = nullptr;
    double B1 = 0.0;
    double B3 = 0.0;
    int slot = 0;
};

enum class Kernel {
    Scalar, // one trace after the other's step, plain C++: every machine
    Avx2,   // four traces to a vector register: x86-64 with AVX2 only
};

// Whether this machine (processor and operating system) runs Kernel::Avx2.
bool Avx2Supported();
// Avx2 where supported, else Scalar.
Kernel FastestKernel();

// Finishes every job. Returns false as soon as it sees `cancel` set (it looks
// every few thousand steps), leaving `hits` incomplete. Kernel::Avx2 where
// it is not supported runs Kernel::Scalar.
bool RunJobs(Kernel kernel, const TraceTable& table, std::span<const TraceJob> jobs, std::span<std::uint8_t> hits,
             const std::atomic<bool>& cancel);

// The part of a trace that does not depend on one slider: particle i (1 to
// 5) of `settings` is traced until its next step would take the field of a
// magnet that slider sets (the first two for B1, the third for B3), or until
// it ends. `ended` then tells whether it ended, and `hit` whether on the
// target; otherwise `at` is where it stands.
enum class Slider { B1, B3 };
struct SharedPart {
    bool ended = false;
    bool hit = false;
    TraceStart at;
};
SharedPart TraceUntilSliderMatters(int i, const RunSettings& settings, const FieldBitmap& bitmap, Slider slider);

// The whole trace of particle i, as TraceUntilSliderMatters with no slider
// to stop for: whether it ends on the target.
bool TraceHits(int i, const RunSettings& settings, const FieldBitmap& bitmap);

namespace detail {
// How many steps after a look-up need none, by the code's distance d (see
// pixel_code): each step moves u = 100 x (and likewise y) by at most
// 100 dt |v| (1 + 2^-51) plus far less than 1e-6 of rounding (|x| < 10
// inside the area), and |round(u') - round(u)| <= |u' - u| + 1. A step in a
// field B scales |v| by sqrt(1 + (B dt)^2) <= 1 + 5.2e-4 for |B| <= 16: at
// most 1.034 over 64 steps. So k steps keep the pixel within d - 1 of the
// looked-up one, and with it the field and the stop bit, when
// k (reach |v| + 1e-6) <= d - 1.001 with reach = 100 dt 1.05, for k <= 64.
// Lanes with stronger fields have an infinite reach: no step is safe.
inline constexpr double reachPerSpeed = 100.0 * beam_step::dt * 1.05;
inline constexpr double reachSlack = 1e-6;
inline constexpr double distanceSlack = 1.001;
inline constexpr int mostSafeSteps = 64;
inline constexpr double strongestField = 16.0;

inline double ReachOf(double B1, double B3)
{
    return std::fabs(B1) <= strongestField && std::fabs(B3) <= strongestField ? reachPerSpeed : INFINITY;
}

inline int SafeSteps(int distance, double vx, double vy, double reach)
{
    const double steps = (distance - distanceSlack) / (reach * std::sqrt(vx * vx + vy * vy) + reachSlack);
    if (!(steps >= 1.0)) // also NaN
        return 0;
    return steps >= mostSafeSteps ? mostSafeSteps : static_cast<int>(steps);
}

// The kernels themselves. The scalar one reads the zone and distance bits of
// `codes` (the byte of pixel (0, 0) of a FieldBitmap or TraceTable) and
// tests for the target and the edges after every step as the tracer does.
bool RunJobsScalar(const std::uint8_t* codes, const Rect& target, std::span<const TraceJob> jobs,
                   std::span<std::uint8_t> hits, const std::atomic<bool>& cancel);
bool RunJobsScalarWithStops(const TraceTable& table, std::span<const TraceJob> jobs, std::span<std::uint8_t> hits,
                            const std::atomic<bool>& cancel);
bool RunJobsAvx2(const TraceTable& table, std::span<const TraceJob> jobs, std::span<std::uint8_t> hits,
                 const std::atomic<bool>& cancel);
} // namespace detail

} // namespace bahnwender
