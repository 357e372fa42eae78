// Time of one beam run, and a sweep over the sliders that shows how long
// traces get and whether any of them needs the step limit.
#include "beam_tracer.h"
#include "field_map_picture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace bahnwender;

// Draws nothing; counts the steps of each trace (one line per step).
class CountingSurface final : public DrawingSurface {
public:
    void Repaint() override { stepsPerTrace.clear(); }
    void SetPen(Rgb, int) override {}
    void MoveTo(Pixel) override { stepsPerTrace.push_back(0); }
    void LineTo(Pixel) override { ++stepsPerTrace.back(); }

    std::vector<int> stepsPerTrace;
};

const FieldMap& RealFieldMap()
{
    static const testing::FieldMapPicture picture;
    static const FieldMap fieldMap(picture.view());
    return fieldMap;
}

void RunOnce(benchmark::State& state, const RunSettings& settings)
{
    CountingSurface surface;
    surface.stepsPerTrace.reserve(5);
    long steps = 0;
    for (auto _ : state) {
        RunBeams(settings, RealFieldMap(), surface);
        for (int n : surface.stepsPerTrace)
            steps += n;
    }
    state.counters["steps_per_run"] = benchmark::Counter(static_cast<double>(steps) / state.iterations());
    state.counters["time_per_step"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RunBeams_Example(benchmark::State& state)
{
    RunOnce(state, RunSettings{1363, 5355, 120, {}});
}
BENCHMARK(BM_RunBeams_Example)->Unit(benchmark::kMicrosecond);

void BM_RunBeams_Start(benchmark::State& state)
{
    RunOnce(state, RunSettings{});
}
BENCHMARK(BM_RunBeams_Start)->Unit(benchmark::kMicrosecond);

// Every B1 position in steps of 25, B3 in steps of 100, dispersion in steps
// of 30, target tops 200, 300 and 400.
void BM_SettingsSweep(benchmark::State& state)
{
    CountingSurface surface;
    for (auto _ : state) {
        long runs = 0, steps = 0;
        int longestTrace = 0, tracesAtLimit = 0;
        for (int b1 = 0; b1 <= 3600; b1 += 25)
            for (int b3 = 0; b3 <= 8000; b3 += 100)
                for (int dispersion = 0; dispersion <= 180; dispersion += 30)
                    for (int top : {200, 300, 400}) {
                        RunBeams(RunSettings{b1, b3, dispersion, {.top = top}}, RealFieldMap(), surface);
                        ++runs;
                        for (int n : surface.stepsPerTrace) {
                            steps += n;
                            longestTrace = std::max(longestTrace, n);
                            tracesAtLimit += n >= maxStepsPerTrace;
                        }
                    }
        state.counters["runs"] = static_cast<double>(runs);
        state.counters["longest_trace_steps"] = longestTrace;
        state.counters["traces_at_step_limit"] = tracesAtLimit;
        state.counters["time_per_step"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}
BENCHMARK(BM_SettingsSweep)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
