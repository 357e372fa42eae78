// SPDX-License-Identifier: GPL-3.0-or-later
// The scalar kernel, the shared parts of traces, and the choice of kernel.
#include "core/hits/hit_kernel.h"

#include "core/physics/beam_tracer.h"

namespace bahnwender {

namespace {

enum class End { None, Target, Edge };

// A trace on its way: the tracer's loop, one step at a time.
struct Going {
    beam_step::Motion motion;
    int px = launchPixel.px;
    int py = launchPixel.py;
    int steps = 0;

    explicit Going(const TraceStart& start) : motion(start.motion), px(start.px), py(start.py), steps(start.steps) {}

    // The field from the pixel before the step, the step, the new pixel,
    // then the tracer's tests in the tracer's order.
    End Step(double field, const Rect& target)
    {
        beam_step::Step(motion, field);
        px = beam_step::ColumnOf(motion.x);
        py = beam_step::RowOf(motion.y);
        ++steps;
        if (beam_step::InTargetBand(px, py, target))
            return End::Target;
        if (beam_step::OutsidePaintArea(px, py))
            return End::Edge;
        return End::None;
    }

    TraceStart Here() const { return {motion, px, py, steps}; }
};

// The zones whose field a slider sets, as a set of zone codes: bit k stands
// for the zone code k << 6.
unsigned ZonesSetBy(Slider slider)
{
    const auto bit = [](std::uint8_t zone) { return 1u << (zone >> 6); };
    return slider == Slider::B1 ? bit(pixel_code::firstMagnet) | bit(pixel_code::secondMagnet) : bit(pixel_code::thirdMagnet);
}

// Traces until the next step would read a field of `zones` (none: to the end).
SharedPart TraceUntil(int i, const RunSettings& settings, const FieldBitmap& bitmap, unsigned zones)
{
    const double B1 = settings.B1(), B3 = settings.B3();
    TraceStart launch;
    launch.motion = beam_step::Launch(i, settings.DispersionStep());
    Going trace(launch);
    while (trace.steps < maxStepsPerTrace) {
        const std::uint8_t zone = bitmap.Code(trace.px, trace.py) & pixel_code::zoneMask;
        if ((zones >> (zone >> 6)) & 1)
            return {false, false, trace.Here()};
        const End end = trace.Step(pixel_code::FieldOf(zone, B1, B3), settings.target);
        if (end != End::None)
            return {true, end == End::Target, trace.Here()};
    }
    return {true, false, trace.Here()}; // the step limit
}

} // namespace

SharedPart TraceUntilSliderMatters(int i, const RunSettings& settings, const FieldBitmap& bitmap, Slider slider)
{
    return TraceUntil(i, settings, bitmap, ZonesSetBy(slider));
}

bool TraceHits(int i, const RunSettings& settings, const FieldBitmap& bitmap)
{
    return TraceUntil(i, settings, bitmap, 0).hit;
}

namespace detail {

namespace {

// Eight traces side by side, each stepped in turn, so that the processor
// overlaps their steps; a trace that ends makes room for the next job. The
// lanes' bookkeeping, which both scalar kernels share: start(lane, job)
// sets a lane going on a job that has steps left; advance(lane) takes one
// step and says whether the trace ended: -1 not yet, 0 off the target, 1 on
// it.
template <typename Lane, typename Start, typename Advance>
bool RunLanes(std::span<const TraceJob> jobs, std::span<std::uint8_t> hits, const std::atomic<bool>& cancel, Start start,
              Advance advance)
{
    constexpr int lanes = 8;
    Lane lane[lanes];
    const TraceJob* job[lanes] = {};
    std::size_t next = 0;
    int busy = 0;
    const auto fill = [&](int l) {
        job[l] = nullptr;
        while (next < jobs.size()) {
            const TraceJob& candidate = jobs[next++];
            if (candidate.start->steps < maxStepsPerTrace) {
                job[l] = &candidate;
                start(lane[l], candidate);
                ++busy;
                return;
            }
        }
    };
    for (int l = 0; l < lanes; ++l)
        fill(l);
    for (unsigned round = 0; busy > 0; ++round) {
        if (round % 1024 == 0 && cancel.load(std::memory_order_relaxed))
            return false;
        for (int l = 0; l < lanes; ++l) {
            if (!job[l])
                continue;
            const int ended = advance(lane[l], *job[l]);
            if (ended >= 0) {
                hits[job[l]->slot] += std::uint8_t(ended);
                --busy;
                fill(l);
            }
        }
    }
    return true;
}

} // namespace

// Between look-ups (SafeSteps) a trace's field stays the same, and its steps
// do not wait for the table.
bool RunJobsScalar(const std::uint8_t* codes, const Rect& target, std::span<const TraceJob> jobs,
                   std::span<std::uint8_t> hits, const std::atomic<bool>& cancel)
{
    struct Lane {
        Going trace{TraceStart{}};
        double field = 0.0;
        double reach = 0.0;
        int skip = 0; // steps before the next look-up
    };
    const auto start = [](Lane& l, const TraceJob& job) {
        l.trace = Going(*job.start);
        l.reach = ReachOf(job.B1, job.B3);
        l.skip = 0;
    };
    const auto advance = [codes, &target](Lane& l, const TraceJob& job) {
        Going& trace = l.trace;
        if (l.skip > 0) {
            --l.skip;
        } else {
            const std::uint8_t code = codes[std::ptrdiff_t(trace.py) * FieldBitmap::stride + trace.px];
            l.field = pixel_code::FieldOf(code, job.B1, job.B3);
            l.skip = SafeSteps(pixel_code::DistanceOf(code), trace.motion.vx, trace.motion.vy, l.reach);
        }
        const End end = trace.Step(l.field, target);
        if (end != End::None || trace.steps == maxStepsPerTrace)
            return end == End::Target ? 1 : 0;
        return -1;
    };
    return RunLanes<Lane>(jobs, hits, cancel, start, advance);
}

// As RunJobsScalar, but with a table whose stop bits mark the target's hit
// band and the ring around the paint area, as the AVX2 kernel reads it: the
// safe steps between look-ups then need neither the pixel nor a test, only
// the motion, which is most of the work saved where rounding to pixels is
// dear (WebAssembly rounds through a library call). A look-up after a step
// finds the new pixel's code: a stop bit ends the trace, on the target when
// the true pixel lies in the hit band.
bool RunJobsScalarWithStops(const TraceTable& table, std::span<const TraceJob> jobs, std::span<std::uint8_t> hits,
                            const std::atomic<bool>& cancel)
{
    struct Lane {
        beam_step::Motion motion;
        int steps = 0;
        double field = 0.0;
        double reach = 0.0;
        int skip = 0; // steps before the next look-up
    };
    const std::uint8_t* const codes = table.Origin();
    const Rect target = table.Target();
    const auto codeAt = [codes](int px, int py) {
        // Outside the table: on the ring of stop pixels around the paint area.
        px = px < 0 ? 0 : px > FieldBitmap::columns - 1 ? FieldBitmap::columns - 1 : px;
        py = py < 0 ? 0 : py > FieldBitmap::rows - 1 ? FieldBitmap::rows - 1 : py;
        return codes[std::ptrdiff_t(py) * FieldBitmap::stride + px];
    };
    const auto start = [&codeAt](Lane& l, const TraceJob& job) {
        const TraceStart& from = *job.start;
        l.motion = from.motion;
        l.steps = from.steps;
        l.field = pixel_code::FieldOf(codeAt(from.px, from.py), job.B1, job.B3);
        l.reach = ReachOf(job.B1, job.B3);
        l.skip = 0;
    };
    const auto advance = [&codeAt, &target](Lane& l, const TraceJob& job) {
        beam_step::Step(l.motion, l.field);
        ++l.steps;
        if (l.skip > 0) {
            --l.skip; // the same code as at the last look-up: no stop, the same field
        } else {
            const int px = beam_step::ColumnOf(l.motion.x), py = beam_step::RowOf(l.motion.y);
            const std::uint8_t code = codeAt(px, py);
            if (code & pixel_code::stop)
                return beam_step::InTargetBand(px, py, target) ? 1 : 0;
            l.field = pixel_code::FieldOf(code, job.B1, job.B3);
            l.skip = SafeSteps(pixel_code::DistanceOf(code), l.motion.vx, l.motion.vy, l.reach);
        }
        return l.steps == maxStepsPerTrace ? 0 : -1;
    };
    return RunLanes<Lane>(jobs, hits, cancel, start, advance);
}

} // namespace detail

bool Avx2Supported()
{
#if defined(__x86_64__) && defined(__GNUC__)
    // Also asks whether the operating system saves the AVX registers.
    static const bool supported = [] {
        __builtin_cpu_init(); // in case this runs before the library's own initialisation
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return supported;
#else
    return false;
#endif
}

Kernel FastestKernel()
{
    return Avx2Supported() ? Kernel::Avx2 : Kernel::Scalar;
}

bool RunJobs(Kernel kernel, const TraceTable& table, std::span<const TraceJob> jobs, std::span<std::uint8_t> hits,
             const std::atomic<bool>& cancel)
{
    if (kernel == Kernel::Avx2 && Avx2Supported())
        return detail::RunJobsAvx2(table, jobs, hits, cancel);
    return detail::RunJobsScalarWithStops(table, jobs, hits, cancel);
}

} // namespace bahnwender
