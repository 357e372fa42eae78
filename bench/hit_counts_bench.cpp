// SPDX-License-Identifier: GPL-3.0-or-later
// The hit counters: one setting without pixels, the bands of the B1 and B3
// sliders, the map of both. Run in the same program as the single beam run
// (beam_tracer_bench.cpp), so both appear side by side:
//   build/bench/bahnwender_bench --benchmark_filter='Example|Hit'
// "of_goal" is the mean time as a share of the time the front ends allow:
// 33 ms for both bands, half a second for the map. Arguments: threads, and
// the AVX2 kernel (1) or the scalar one (0).
#include "core/hits/hit_counts.h"
#include "core/window/window_layout.h"
#include "tests/support/field_map_picture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using namespace bahnwender;
using Clock = std::chrono::steady_clock;

const FieldBitmap& RealFieldBitmap()
{
    static const testing::FieldMapPicture picture;
    static const FieldBitmap bitmap{FieldMap{picture.view()}};
    return bitmap;
}

const std::atomic<bool> notCancelled{false};

// The example's settings; each band moves one slider from there.
constexpr RunSettings example = exampleSettings;

HitOptions Options(const benchmark::State& state)
{
    return {int(state.range(0)), state.range(1) ? Kernel::Avx2 : Kernel::Scalar};
}

void SkipWithoutAvx2(benchmark::State& state)
{
    if (state.range(1) && !Avx2Supported())
        state.SkipWithError("no AVX2 on this processor");
}

// Reports the mean time on the wall's clock (the work runs on several
// threads) as a share of the goal.
template <typename Work>
void Timed(benchmark::State& state, double goalMilliseconds, Work work)
{
    Clock::duration total{};
    for (auto _ : state) {
        const auto start = Clock::now();
        work();
        total += Clock::now() - start;
    }
    const double mean = std::chrono::duration<double, std::milli>(total).count() / double(state.iterations());
    state.counters["of_goal"] = mean / goalMilliseconds;
}

void BM_CountOnTarget_Example(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CountOnTarget(example, RealFieldBitmap()));
}
BENCHMARK(BM_CountOnTarget_Example)->Unit(benchmark::kMicrosecond);

// B3 from 0 to 8000 with B1 at 1363, dispersion 120, target 300.
void BM_HitBand_B3(benchmark::State& state)
{
    SkipWithoutAvx2(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeBand(example, RealFieldBitmap(), Slider::B3, notCancelled, Options(state)));
    state.counters["settings"] = 8001;
}
BENCHMARK(BM_HitBand_B3)->Args({2, 1})->Args({1, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

// B1 from 0 to 3600 with B3 at 5355.
void BM_HitBand_B1(benchmark::State& state)
{
    SkipWithoutAvx2(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeBand(example, RealFieldBitmap(), Slider::B1, notCancelled, Options(state)));
    state.counters["settings"] = 3601;
}
BENCHMARK(BM_HitBand_B1)->Args({2, 1})->Args({1, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

// Both bands, as the front ends ask for them after every slider change: 33 ms.
void BM_HitBands(benchmark::State& state)
{
    SkipWithoutAvx2(state);
    Timed(state, 33.0, [&] { benchmark::DoNotOptimize(ComputeBands(example, RealFieldBitmap(), notCancelled, Options(state))); });
    state.counters["settings"] = 11602;
}
BENCHMARK(BM_HitBands)->Args({2, 1})->Args({1, 1})->Args({2, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

// The map at its design size, 360 x 400 cells: half a second.
void BM_HitMap(benchmark::State& state)
{
    SkipWithoutAvx2(state);
    Timed(state, 500.0, [&] {
        benchmark::DoNotOptimize(ComputeMap(example, RealFieldBitmap(), {360, 400}, notCancelled, Options(state)));
    });
    state.counters["settings"] = 360 * 400;
}
BENCHMARK(BM_HitMap)->Args({2, 1})->Args({1, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

// From setting the cancel flag to the computation's return, with the map
// 2 ms under way: what a newer slider change waits for the older one.
void BM_HitMap_CancelDelay(benchmark::State& state)
{
    SkipWithoutAvx2(state);
    Clock::duration worst{}, total{};
    for (auto _ : state) {
        std::atomic<bool> cancel{false};
        Clock::time_point cancelledAt;
        std::thread canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            cancelledAt = Clock::now();
            cancel = true;
        });
        benchmark::DoNotOptimize(ComputeMap(example, RealFieldBitmap(), {360, 400}, cancel, Options(state)));
        const auto delay = Clock::now() - cancelledAt;
        canceller.join();
        total += delay;
        worst = std::max(worst, delay);
    }
    state.counters["mean_delay_us"] = std::chrono::duration<double, std::micro>(total).count() / double(state.iterations());
    state.counters["worst_delay_us"] = std::chrono::duration<double, std::micro>(worst).count();
}
BENCHMARK(BM_HitMap_CancelDelay)->Args({2, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

} // namespace
