// SPDX-License-Identifier: GPL-3.0-or-later
// Time of one beam run, and a sweep over the sliders that shows how long
// traces get and whether any of them needs the step limit.
#include "core/physics/beam_tracer.h"
#include "core/window/window_layout.h"
#include "core/physics/pixel_layer.h"
#include "core/physics/trace_recorder.h"
#include "tests/support/field_map_picture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace bahnwender;

const FieldMap& RealFieldMap()
{
    static const testing::FieldMapPicture picture;
    static const FieldMap fieldMap(picture.view());
    return fieldMap;
}

int StepsPerRun(const RunSettings& settings)
{
    TraceRecorder recorder;
    RunBeams(settings, RealFieldMap(), recorder);
    int steps = 0;
    for (const auto& trace : recorder.traces)
        steps += TraceRecorder::Steps(trace);
    return steps;
}

// Onto the layer both front ends show: the run as the user gets it, but for
// putting the layer on the screen.
void RunOnce(benchmark::State& state, const RunSettings& settings)
{
    PixelLayer layer;
    for (auto _ : state) {
        RunBeams(settings, RealFieldMap(), layer);
        benchmark::DoNotOptimize(layer.Rgba());
    }
    const double steps = StepsPerRun(settings);
    state.counters["steps_per_run"] = steps;
    state.counters["time_per_step"] = benchmark::Counter(steps * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RunBeams_Example(benchmark::State& state)
{
    RunOnce(state, exampleSettings);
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
    TraceRecorder recorder;
    for (auto _ : state) {
        long runs = 0, steps = 0;
        int longestTrace = 0, tracesAtLimit = 0;
        for (int b1 = 0; b1 <= 3600; b1 += 25)
            for (int b3 = 0; b3 <= 8000; b3 += 100)
                for (int dispersion = 0; dispersion <= 180; dispersion += 30)
                    for (int top : {200, 300, 400}) {
                        RunBeams(RunSettings{b1, b3, dispersion, TargetAt(top)}, RealFieldMap(), recorder);
                        ++runs;
                        for (const auto& trace : recorder.traces) {
                            const int n = TraceRecorder::Steps(trace);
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
