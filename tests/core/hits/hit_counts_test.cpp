// SPDX-License-Identifier: GPL-3.0-or-later
// The hit counters against full beam runs: every count they give must be
// RunBeams(...).OnTarget() for its setting, with either kernel.
#include "core/hits/hit_counts.h"

#include "core/physics/beam_tracer.h"
#include "core/hits/parallel_chunks.h"
#include "core/window/window_layout.h"
#include "tests/support/discard.h"
#include "tests/support/field_map_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bahnwender {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Reduces the number and size of the samples, and skips one map test for the scalar kernel. The
// expected counts do not depend on it.
constexpr bool sanitized = true; // everything runs many times slower: fewer full runs to compare with
#else
constexpr bool sanitized = false;
#endif


// Of the target only the top is named, the one part of it that RandomSettings varies. Cases with
// other rectangles need the case list to tell them apart.
std::string Describe(const RunSettings& s)
{
    return "B1 " + std::to_string(s.fieldB1Position) + ", B3 " + std::to_string(s.fieldB3Position) + ", dispersion "
        + std::to_string(s.dispersionPosition) + ", target top " + std::to_string(s.target.top);
}

// Each test's random settings come from this seed; a failure names it, and
// BAHNWENDER_TEST_SEED=<seed> repeats the run.
std::uint32_t Seed()
{
    // Each test calls this anew, so with the variable set they all start from the same seed. Text
    // that is not a number gives seed 0, as strtoul returns 0 for it.
    if (const char* fixed = std::getenv("BAHNWENDER_TEST_SEED"))
        return std::uint32_t(std::strtoul(fixed, nullptr, 10));
    return std::random_device{}();
}

// Goes into SCOPED_TRACE, which adds it to every failure reported in that scope.
std::string SeedTrace(std::uint32_t seed)
{
    return "seed " + std::to_string(seed) + " (repeat with BAHNWENDER_TEST_SEED=" + std::to_string(seed) + ")";
}

// Half of them near the example, where the counts change most, half anywhere.
RunSettings RandomSettings(std::mt19937& rng)
{
    // Both bounds are inclusive. The order of the draws below is part of what a seed means: adding
    // or moving one changes the settings that a noted seed brings back.
    const auto uniform = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    RunSettings s;
    // The near half surrounds the example's B1 1363 and B3 5355; the other half spans both sliders
    // from end to end.
    if (uniform(0, 1) == 0) {
        s.fieldB1Position = uniform(1250, 1480);
        s.fieldB3Position = uniform(4000, 7000);
    } else {
        s.fieldB1Position = uniform(0, 3600);
        s.fieldB3Position = uniform(0, 8000);
    }
    s.dispersionPosition = uniform(0, 180);
    // Only the top varies; the target's left edge, width and height keep their defaults.
    s.target.top = uniform(200, 400);
    return s;
}

// Compares the counters, which read the bitmap, with full runs, which read the field map it was
// made from. The random settings, the full run and the choice of positions worth comparing are
// shared by the tests below.
class HitCounts : public ::testing::Test {
protected:
    int Reference(const RunSettings& settings) const
    {
        // RunBeams wants a surface to draw on; this one stands in for the window's. The run reads
        // fieldMap and not the bitmap, so a wrong code in the bitmap shows up as a different
        // count.
        Discard surface;
        return RunBeams(settings, fieldMap, surface).OnTarget();
    }

    // Compares a band with full runs at `positions`.
    void ExpectBandIsExact(const std::vector<std::uint8_t>& band, Slider slider, const RunSettings& settings,
                           const std::set<int>& positions) const
    {
        for (int p : positions) {
            // The conditional below yields a reference to one of the two fields, so the assignment
            // moves the chosen slider and leaves the other as it was.
            RunSettings at = settings;
            (slider == Slider::B1 ? at.fieldB1Position : at.fieldB3Position) = p;
            // Each position costs a full run, which is why callers choose them with care. A failed
            // ASSERT leaves only this helper, not the test that called it.
            ASSERT_EQ(band[std::size_t(p)], Reference(at)) << Describe(at);
        }
    }

    // The positions where the band changes (both sides of each change; under
    // the sanitizers 150 of them at most), both ends, and `extra` at random.
    static std::set<int> Telling(const std::vector<std::uint8_t>& band, int extra, std::mt19937& rng)
    {
        // The band must not be empty: last would be -1, and no position could be drawn.
        const int last = int(band.size()) - 1;
        std::vector<int> changes;
        // A change between p - 1 and p adds both. For the band 0, 0, 5, 5 that is 1 and 2;
        // positions added twice merge in the set below.
        for (int p = 1; p <= last; ++p)
            if (band[std::size_t(p)] != band[std::size_t(p) - 1])
                changes.insert(changes.end(), {p - 1, p});
        // Shuffled before the cut, so the 150 that remain come from the whole band and not just
        // from its low end. The cut may keep one side of a change without the other.
        if (sanitized && changes.size() > 150) {
            std::shuffle(changes.begin(), changes.end(), rng);
            changes.resize(150);
        }
        std::set<int> positions(changes.begin(), changes.end());
        // The ends are where a band that is shifted or cut short by one position would show.
        positions.insert({0, last});
        for (int k = 0; k < extra; ++k)
            positions.insert(std::uniform_int_distribution<int>(0, last)(rng));
        return positions;
    }

    // Inserting at the end with a hint keeps each insertion cheap, as the positions come in
    // ascending order.
    static std::set<int> All(int count)
    {
        std::set<int> positions;
        for (int p = 0; p < count; ++p)
            positions.insert(positions.end(), p);
        return positions;
    }

    // The declaration order matters here: each of the next two members is built from the one
    // before it.
    testing::FieldMapPicture picture;
    FieldMap fieldMap{picture.view()};
    FieldBitmap bitmap{fieldMap};
    // Stays false; for computations that are meant to run to their end.
    std::atomic<bool> notCancelled{false};
};

TEST_F(HitCounts, SliderRangesAreTheWindowsSliders)
{
    // A band is indexed by slider position, so its size must be the slider's maximum plus one. A
    // slider that went further would index past the band's end.
    EXPECT_EQ(layout::Named("ScrollBar1").slider->minimum, 0);
    EXPECT_EQ(layout::Named("ScrollBar1").slider->maximum, b1Positions - 1);
    EXPECT_EQ(layout::Named("ScrollBar5").slider->minimum, 0);
    EXPECT_EQ(layout::Named("ScrollBar5").slider->maximum, b3Positions - 1);
}

TEST_F(HitCounts, CountOnTargetEqualsFullRuns)
{
    // These two counts are written out as numbers, so they also hold the full runs to a known
    // result: the loop below would not notice if both sides changed alike.
    EXPECT_EQ(CountOnTarget(exampleSettings, bitmap), 5);
    EXPECT_EQ(CountOnTarget(RunSettings{}, bitmap), 0);
    const std::uint32_t seed = Seed();
    SCOPED_TRACE(SeedTrace(seed));
    std::mt19937 rng(seed);
    for (int k = 0; k < (sanitized ? 60 : 400); ++k) {
        const RunSettings settings = RandomSettings(rng);
        ASSERT_EQ(CountOnTarget(settings, bitmap), Reference(settings)) << Describe(settings);
    }
}

// ---------------------------------------------------------------------------
// Both kernels

class EachKernel : public HitCounts, public ::testing::WithParamInterface<Kernel> {
protected:
    // A skip in SetUp keeps the test body from running, so AVX2 instructions are not reached on a
    // processor without them.
    void SetUp() override
    {
        if (GetParam() == Kernel::Avx2 && !Avx2Supported())
            GTEST_SKIP() << "this processor has no AVX2";
    }

    // Hands on the kernel under test; tests that vary the number of threads pass their own.
    HitOptions Options(int threads = 2) const { return {threads, GetParam()}; }

    // One setting through the kernel alone: five jobs from the launch.
    int KernelCount(const RunSettings& settings, const FieldBitmap& codes) const
    {
        const TraceTable table(codes, settings.target);
        // Sized before the first job is made, because the jobs keep pointers into it; growing it
        // later could move the elements and leave those pointers dangling.
        std::vector<TraceStart> starts(particlesPerRun);
        std::vector<TraceJob> jobs;
        for (int i = 1; i <= particlesPerRun; ++i) {
            // Particles are numbered from 1, the vector from 0.
            starts[std::size_t(i) - 1].motion = beam_step::Launch(i, settings.DispersionStep());
            // All five jobs name counter 0, the only one in the span passed below, so their hits
            // add up to one count for the setting.
            jobs.push_back({&starts[std::size_t(i) - 1], settings.B1(), settings.B3(), 0});
        }
        std::uint8_t count = 0;
        // EXPECT and not ASSERT, since ASSERT returns without a value and so cannot be used in a
        // function that returns int.
        EXPECT_TRUE(RunJobs(GetParam(), table, jobs, {&count, 1}, notCancelled));
        return count;
    }
};

// GoogleTest accepts only letters, digits and underscores here, and the names must differ within
// the suite.
std::string KernelName(const ::testing::TestParamInfo<Kernel>& info)
{
    return info.param == Kernel::Avx2 ? "Avx2" : "Scalar";
}

// Every TEST_P of EachKernel runs once for each of the two kernels.
INSTANTIATE_TEST_SUITE_P(Kernels, EachKernel, ::testing::Values(Kernel::Scalar, Kernel::Avx2), KernelName);

TEST_P(EachKernel, ExampleBandsEqualFullRunsEverywhere)
{
    const RunSettings settings = exampleSettings;
    const std::optional<HitBands> bands = ComputeBands(settings, bitmap, notCancelled, Options());
    ASSERT_TRUE(bands);
    ASSERT_EQ(bands->b1.size(), 3601u);
    ASSERT_EQ(bands->b3.size(), 8001u);
    // The index is the slider position itself. Both bands pass through the example's own setting,
    // where all five particles hit.
    EXPECT_EQ(bands->b1[1363], 5);
    EXPECT_EQ(bands->b3[5355], 5);
    // Used only under the sanitizers, where Telling draws extra positions; the fixed seed makes
    // that choice the same in every run.
    std::mt19937 rng(1);
    // Every position unless sanitized; there, where the counts change.
    ExpectBandIsExact(bands->b1, Slider::B1, settings, sanitized ? Telling(bands->b1, 100, rng) : All(b1Positions));
    ExpectBandIsExact(bands->b3, Slider::B3, settings, sanitized ? Telling(bands->b3, 100, rng) : All(b3Positions));
}

TEST_P(EachKernel, RandomBandsEqualFullRunsWhereTheyChange)
{
    const std::uint32_t seed = Seed();
    SCOPED_TRACE(SeedTrace(seed));
    std::mt19937 rng(seed);
    for (int k = 0; k < (sanitized ? 1 : 6); ++k) {
        const RunSettings settings = RandomSettings(rng);
        SCOPED_TRACE(Describe(settings));
        // Alternates between one thread and two: k = 0 runs on one, k = 1 on two. Under the
        // sanitizers only k = 0 runs.
        const std::optional<HitBands> bands = ComputeBands(settings, bitmap, notCancelled, Options(1 + k % 2));
        ASSERT_TRUE(bands);
        // The two bands cross at the settings themselves, so both must hold the plain count there.
        // This position is checked apart because Telling need not pick it.
        EXPECT_EQ(bands->b1[std::size_t(settings.fieldB1Position)], Reference(settings));
        EXPECT_EQ(bands->b3[std::size_t(settings.fieldB3Position)], Reference(settings));
        ExpectBandIsExact(bands->b1, Slider::B1, settings, Telling(bands->b1, sanitized ? 30 : 200, rng));
        ExpectBandIsExact(bands->b3, Slider::B3, settings, Telling(bands->b3, sanitized ? 30 : 200, rng));
    }
}

// Some positions, in any order and with repeats, count as the whole band
// does there; none, nothing.
TEST_P(EachKernel, CountsAtSomePositionsEqualTheBand)
{
    const RunSettings settings = exampleSettings;
    const std::optional<HitBands> bands = ComputeBands(settings, bitmap, notCancelled, Options());
    ASSERT_TRUE(bands);
    for (const Slider slider : {Slider::B1, Slider::B3}) {
        const std::vector<std::uint8_t>& band = slider == Slider::B1 ? bands->b1 : bands->b3;
        std::vector<int> positions;
        // Runs downwards in steps of 7, from 3600 to 2 for B1 and from 8000 to 6 for B3, so code
        // that expects ascending positions would fail.
        for (int position = int(band.size()) - 1; position >= 0; position -= 7)
            positions.push_back(position);
        // The example's own position is not among the steps of 7, and here it comes out of order.
        positions.push_back(slider == Slider::B1 ? 1363 : 5355);
        // Repeats the highest position at the very end, far from its first occurrence.
        positions.push_back(positions.front());
        for (const int threads : {1, 2}) {
            const std::optional<std::vector<std::uint8_t>> counts =
                ComputeCountsAt(settings, bitmap, slider, positions, notCancelled, Options(threads));
            ASSERT_TRUE(counts);
            // The sizes must agree before the loop indexes both; a repeated position has an entry
            // of its own in the result.
            ASSERT_EQ(counts->size(), positions.size());
            for (std::size_t i = 0; i < positions.size(); ++i)
                ASSERT_EQ((*counts)[i], band[std::size_t(positions[i])])
                    << (slider == Slider::B1 ? "B1 " : "B3 ") << positions[i] << ", " << threads << " threads";
        }
    }
    // An empty list gives an empty vector, which is not the same as the empty optional of a
    // cancelled computation.
    EXPECT_TRUE(ComputeCountsAt(settings, bitmap, Slider::B3, {}, notCancelled, Options())->empty());
}

// The kernels against each other over whole bands, where full runs would take too long.
TEST_F(HitCounts, Avx2BandsEqualScalarBandsEverywhere)
{
    // This test needs both kernels at once, so it is not one of the EachKernel tests and checks
    // for AVX2 itself.
    if (!Avx2Supported())
        GTEST_SKIP() << "this processor has no AVX2";
    const std::uint32_t seed = Seed();
    SCOPED_TRACE(SeedTrace(seed));
    std::mt19937 rng(seed);
    for (int k = 0; k < (sanitized ? 1 : 4); ++k) {
        const RunSettings settings = RandomSettings(rng);
        SCOPED_TRACE(Describe(settings));
        const auto avx2 = ComputeBands(settings, bitmap, notCancelled, {2, Kernel::Avx2});
        const auto scalar = ComputeBands(settings, bitmap, notCancelled, {2, Kernel::Scalar});
        // Both must hold a value before the bands are read through them below.
        ASSERT_TRUE(avx2 && scalar);
        EXPECT_EQ(avx2->b1, scalar->b1);
        EXPECT_EQ(avx2->b3, scalar->b3);
    }
}

TEST_P(EachKernel, MapCellsEqualFullRunsAtTheirCentres)
{
    const std::uint32_t seed = Seed();
    SCOPED_TRACE(SeedTrace(seed));
    std::mt19937 rng(seed);
    const RunSettings settings = RandomSettings(rng);
    SCOPED_TRACE(Describe(settings));
    // Every cell costs a full run: 2250 of them, or 180 under the sanitizers.
    const MapSize size{sanitized ? 12 : 45, sanitized ? 15 : 50};
    const std::optional<HitMap> map = ComputeMap(settings, bitmap, size, notCancelled, Options());
    ASSERT_TRUE(map);
    ASSERT_EQ(map->columns, size.columns);
    ASSERT_EQ(map->rows, size.rows);
    // The cast on the first factor makes the whole product a size_t.
    ASSERT_EQ(map->counts.size(), std::size_t(size.columns) * size.rows);
    for (int column = 0; column < size.columns; ++column)
        for (int row = 0; row < size.rows; ++row) {
            RunSettings at = settings;
            // Columns stand for B1 and rows for B3. A cell's count is the one at its centre
            // position, not a mean over the positions it covers.
            at.fieldB1Position = CellCentre(column, size.columns, b1Positions);
            at.fieldB3Position = CellCentre(row, size.rows, b3Positions);
            ASSERT_EQ(map->At(column, row), Reference(at)) << "column " << column << ", row " << row << ": " << Describe(at);
        }
}

// At the design size, around the example: the cells where the count differs
// from a neighbour's, and some more.
TEST_P(EachKernel, DesignSizeMapEqualsFullRunsWhereItChanges)
{
    if (sanitized && GetParam() == Kernel::Scalar)
        GTEST_SKIP() << "the scalar kernel's full map takes too long under the sanitizers";
    const MapSize size{360, 400};
    const std::optional<HitMap> map = ComputeMap(exampleSettings, bitmap, size, notCancelled, Options());
    ASSERT_TRUE(map);
    std::mt19937 rng(2);
    std::set<std::pair<int, int>> cells;
    // Compares each cell with the next column and the next row, and records the cell with the
    // lower indices. The loops stop one short so that the neighbour exists; the last column and
    // row can come in only through the random cells below.
    for (int column = 0; column + 1 < size.columns; ++column)
        for (int row = 0; row + 1 < size.rows; ++row)
            if (map->At(column, row) != map->At(column + 1, row) || map->At(column, row) != map->At(column, row + 1))
                cells.insert({column, row});
    std::vector<std::pair<int, int>> sample(cells.begin(), cells.end());
    // The set is sorted by column, so without the shuffle the cut below would keep only the
    // leftmost changes.
    std::shuffle(sample.begin(), sample.end(), rng);
    // The minimum keeps resize from growing a shorter list, which would fill it up with copies of
    // cell (0, 0).
    sample.resize(std::min<std::size_t>(sample.size(), sanitized ? 100 : 1500));
    // Cells from anywhere on the map, so that areas where the count stays the same are checked
    // too.
    for (int k = 0; k < (sanitized ? 50 : 500); ++k)
        sample.push_back({std::uniform_int_distribution<int>(0, size.columns - 1)(rng),
                          std::uniform_int_distribution<int>(0, size.rows - 1)(rng)});
    int fullHits = 0;
    for (auto [column, row] : sample) {
        RunSettings at = exampleSettings;
        at.fieldB1Position = CellCentre(column, size.columns, b1Positions);
        at.fieldB3Position = CellCentre(row, size.rows, b3Positions);
        ASSERT_EQ(map->At(column, row), Reference(at)) << "column " << column << ", row " << row << ": " << Describe(at);
    }
    // Goes over the whole map and not just the sample. A map without a single full hit would say
    // little about the region the example lies in.
    for (std::uint8_t count : map->counts)
        fullHits += count == 5;
    EXPECT_GT(fullHits, 0) << "the example's neighbourhood brings all five onto the target";
}

// Settings far beyond the sliders: fields so strong that speeds overflow to
// infinity and NaN within a few steps, particles at rest, targets partly
// outside the paint area. The kernels end every trace as the tracer does.
TEST_P(EachKernel, SettingsBeyondTheSlidersEqualFullRuns)
{
    // Close to the largest int, 2147483647, and still small enough that -big fits as well.
    const int big = 2'000'000'000;
    const RunSettings cases[] = {
        {big, big, 0, {}},
        {-big, 0, 180, {}},
        {1363, -big, 120, {}},
        {1363, 5355, 1000, {}},          // the slowest particle at rest
        {1363, 5355, 3000, {}},          // negative speeds: launched backwards
        {1363, 5355, -big, {}},          // absurd speeds
        {2000, 3000, 60, {.left = 0, .top = 0, .width = 1000, .height = 440}},   // target over the whole area
        {2000, 3000, 60, {.left = 960, .top = 100, .width = 100, .height = 400}}, // beyond the right edge
        {0, 0, 0, {.left = 200, .top = -100, .width = 400, .height = 112}},      // beyond the top edge
        {1363, 5355, 120, {.left = 875, .top = 300, .width = 0, .height = 0}},   // no hit band
    };
    // Goes through KernelCount because these fields lie outside any band or map. EXPECT lets the
    // remaining cases run after a failure.
    for (const RunSettings& settings : cases)
        EXPECT_EQ(KernelCount(settings, bitmap), Reference(settings)) << Describe(settings);
    const std::uint32_t seed = Seed();
    SCOPED_TRACE(SeedTrace(seed));
    std::mt19937 rng(seed);
    for (int k = 0; k < (sanitized ? 30 : 300); ++k) {
        const RunSettings settings = RandomSettings(rng);
        ASSERT_EQ(KernelCount(settings, bitmap), Reference(settings)) << Describe(settings);
    }
}

// Fields up to twice the sliders' and beyond, where the AVX2 kernel's bound
// on how far a particle gets between two look-ups is tight or off, and
// speeds from none to twice the largest; traces that circle in a magnet until
// the step limit among them.
TEST_P(EachKernel, StrongFieldsAndOddSpeedsEqualFullRuns)
{
    const std::uint32_t seed = Seed();
    SCOPED_TRACE(SeedTrace(seed));
    std::mt19937 rng(seed);
    const auto uniform = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    for (int k = 0; k < (sanitized ? 30 : 300); ++k) {
        // The draws stand in a braced list, which C++ evaluates from left to right, so a seed
        // always gives the same setting. As function arguments in parentheses their order would be
        // open. 17000 is a little over twice the B3 slider's 8000.
        const RunSettings settings{uniform(-17000, 17000), uniform(-17000, 17000), uniform(-200, 1100), {.top = uniform(200, 400)}};
        ASSERT_EQ(KernelCount(settings, bitmap), Reference(settings)) << Describe(settings);
    }
}

// A grey picture is field everywhere: slow particles circle on the spot and
// only the step limit ends them.
TEST_P(EachKernel, StepLimitEndsTracesAsInTheTracer)
{
    // The map is given a pointer to these bytes, so the vector is a named variable that lives to
    // the end of the test.
    const std::vector<std::uint8_t> grey(16 * 16 * 3, 200);
    const FieldMap greyMap(PictureView{16, 16, 16 * 3, grey.data()});
    const FieldBitmap greyBitmap(greyMap);
    for (const RunSettings& settings : {RunSettings{2000, 0, 1499, {}}, RunSettings{2000, 0, 1500, {}}, RunSettings{2000, 0, 0, {}}}) {
        Discard surface;
        // Both sides work on the grey field: the kernel through greyBitmap, the full run through
        // greyMap. This is why KernelCount takes the bitmap as a parameter.
        EXPECT_EQ(KernelCount(settings, greyBitmap), RunBeams(settings, greyMap, surface).OnTarget()) << Describe(settings);
    }
}

// A trace continued from its middle with just enough steps left to reach the
// target hits it; with one step fewer it does not.
TEST_P(EachKernel, StepLimitCountsTheStepsBeforeAJob)
{
    // Follows particle 1 up to where B3 begins to matter. The trace must not have ended by then,
    // or there would be nothing to continue.
    const SharedPart part = TraceUntilSliderMatters(1, exampleSettings, bitmap, Slider::B3);
    ASSERT_FALSE(part.ended);
    const int stepsToTarget = 2001; // particle 1 of the example (beam_tracer_test.cpp)
    const TraceTable table(bitmap, exampleSettings.target);
    for (int shortBy : {0, 1}) {
        TraceStart start = part.at;
        // Puts the step count forward so that exactly the steps still needed remain. Had the
        // shared part taken 500 steps, 1501 would be left to the target and the job would start at
        // the maximum less 1501. With shortBy 1 it starts one later and has only 1500.
        start.steps = maxStepsPerTrace - (stepsToTarget - part.at.steps) + shortBy;
        // The job points to start, which therefore has to outlive the RunJobs call.
        const TraceJob job{&start, exampleSettings.B1(), exampleSettings.B3(), 0};
        std::uint8_t hits = 0;
        ASSERT_TRUE(RunJobs(GetParam(), table, {&job, 1}, {&hits, 1}, notCancelled));
        EXPECT_EQ(hits, shortBy == 0 ? 1 : 0) << (shortBy == 0 ? "the last allowed step reaches the target" : "one step short");
    }
}

TEST_P(EachKernel, ACancelledComputationSaysSo)
{
    // Set before any call, so this covers the check made at the outset; the tests further down
    // cancel work that is already running.
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(ComputeBands(exampleSettings, bitmap, cancelled, Options()));
    EXPECT_FALSE(ComputeMap(exampleSettings, bitmap, {}, cancelled, Options()));
    EXPECT_FALSE(ComputeBands(exampleSettings, bitmap, cancelled, Options(1)));
    const TraceTable table(bitmap, exampleSettings.target);
    const TraceStart launch;
    const TraceJob job{&launch, 1.363, 5.355, 0};
    std::uint8_t hits = 0;
    // The kernel reports cancellation by returning false, where the computations above return an
    // empty optional.
    EXPECT_FALSE(RunJobs(GetParam(), table, {&job, 1}, {&hits, 1}, cancelled));
}

// Sets the flag after 3 ms; tells how long after that `work` returned.
template <typename Work>
std::chrono::steady_clock::duration CancelDelay(Work work)
{
    std::atomic<bool> cancel{false};
    std::chrono::steady_clock::time_point cancelledAt;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        // Written before the flag is set and read only after the join, which orders the two
        // threads, so it need not be atomic.
        cancelledAt = std::chrono::steady_clock::now();
        cancel = true;
    });
    work(cancel);
    // Taken before the join, so that waiting for the other thread does not count. Work that ends
    // before the cancellation gives a negative delay, which passes a comparison with a limit;
    // callers must also check that the work was cut short.
    const auto returnedAt = std::chrono::steady_clock::now();
    canceller.join();
    return returnedAt - cancelledAt;
}

// A millisecond or so (bench/hit_counts_bench.cpp measures it); here with
// room for a busy machine and the sanitizers. Uncancelled, each of these
// computations takes a second or more.
constexpr auto soon = std::chrono::milliseconds(250);

// Cancelled while it runs, a computation stops soon and says so.
TEST_P(EachKernel, CancellingStopsARunningComputationSoon)
{
    for (int threads : {1, 2}) {
        std::optional<HitMap> map;
        // One column for every B1 position, the most a map may have, so that the work is still
        // under way when the flag is set.
        const auto delay = CancelDelay([&](const std::atomic<bool>& cancel) {
            map = ComputeMap(exampleSettings, bitmap, {3601, 1000}, cancel, Options(threads));
        });
        // Shows that the computation was really cut short, without which the delay below would
        // mean nothing.
        EXPECT_FALSE(map) << threads << " threads";
        EXPECT_LT(delay, soon) << threads << " threads";
    }
}

// Within a kernel's own work, too.
TEST_P(EachKernel, CancellingStopsAKernelSoon)
{
    const TraceTable table(bitmap, exampleSettings.target);
    const TraceStart launch;
    // All jobs share one start and one counter. Only the return value and the time matter here;
    // the count is not looked at.
    const std::vector<TraceJob> jobs(200'000, TraceJob{&launch, 1.363, 5.355, 0});
    std::uint8_t hits[1] = {};
    // Starts as true, so the check below passes only if RunJobs itself returned false.
    bool finished = true;
    const auto delay = CancelDelay([&](const std::atomic<bool>& cancel) { finished = RunJobs(GetParam(), table, jobs, hits, cancel); });
    EXPECT_FALSE(finished);
    EXPECT_LT(delay, soon);
}

// ---------------------------------------------------------------------------
// The helpers

TEST(CellCentre, CellsCoverEveryPositionOnceAndCentresLieInTheirCells)
{
    // Pairs of cells and positions: the design size, a single cell, one cell per position, and an
    // uneven split. 10 positions in 7 cells give cells of 1, 1, 2, 1, 2, 1 and 2 positions.
    for (auto [cells, positions] : {std::pair{360, 3601}, {400, 8001}, {1, 3601}, {3601, 3601}, {7, 10}}) {
        int expectedFirst = 0;
        for (int k = 0; k < cells; ++k) {
            // Integer division rounds down, and the end of one cell is the same expression as the
            // start of the next, so no gap or overlap can arise.
            const int first = k * positions / cells, end = (k + 1) * positions / cells;
            ASSERT_EQ(first, expectedFirst);
            ASSERT_LT(first, end) << "no cell is empty";
            const int centre = CellCentre(k, cells, positions);
            ASSERT_GE(centre, first);
            ASSERT_LT(centre, end);
            // With an even number of positions there is no exact middle: in a cell of 0 to 9 the
            // centre 4 has four positions before it and five after.
            ASSERT_LE(std::abs((centre - first) - (end - 1 - centre)), 1) << "in the middle";
            expectedFirst = end;
        }
        EXPECT_EQ(expectedFirst, positions);
    }
    EXPECT_EQ(CellCentre(0, 360, 3601), 4) << "positions 0 to 9";
    EXPECT_EQ(CellCentre(359, 360, 3601), 3595) << "positions 3590 to 3600";
    EXPECT_EQ(CellCentre(0, 1, 8001), 4000);
}

// A worker counts a band piece by piece: the pieces, cut anywhere, join
// into the band counted at once.
TEST_P(EachKernel, BandPiecesJoinIntoTheWholeBand)
{
    const std::uint32_t seed = Seed();
    SCOPED_TRACE(SeedTrace(seed));
    std::mt19937 rng(seed);
    const RunSettings settings = RandomSettings(rng);
    SCOPED_TRACE(Describe(settings));
    // One table serves all pieces of both bands, as it is made from the bitmap and the target and
    // not from B1 or B3.
    const TraceTable table(bitmap, settings.target);
    for (const Slider slider : {Slider::B1, Slider::B3}) {
        const std::optional<std::vector<std::uint8_t>> whole = ComputeBand(settings, bitmap, slider, notCancelled, Options());
        ASSERT_TRUE(whole);
        std::vector<std::uint8_t> joined;
        for (int first = 0; first < int(whole->size());) {
            // Pieces of 1 to 1500 positions, the last one cut off at the band's end. The lower
            // bound of 1 makes sure the loop moves on.
            const int end = std::min(int(whole->size()), first + std::uniform_int_distribution<int>(1, 1500)(rng));
            const std::vector<std::uint8_t> piece = ComputeBandPart(settings, bitmap, table, slider, first, end, GetParam());
            joined.insert(joined.end(), piece.begin(), piece.end());
            first = end;
        }
        EXPECT_EQ(joined, *whole) << (slider == Slider::B1 ? "B1" : "B3");
    }
}

TEST(HitBandPart, RejectsPositionsOutsideTheSliderAndAnotherTargetsTable)
{
    const testing::FieldMapPicture picture;
    const FieldBitmap bitmap{FieldMap{picture.view()}};
    const TraceTable table(bitmap, exampleSettings.target);
    // The range includes its first position and excludes its end. The three rejected ones start
    // below 0, end past 3601, and run backwards.
    EXPECT_THROW(ComputeBandPart(exampleSettings, bitmap, table, Slider::B1, -1, 10), std::invalid_argument);
    EXPECT_THROW(ComputeBandPart(exampleSettings, bitmap, table, Slider::B1, 3000, 3602), std::invalid_argument);
    EXPECT_THROW(ComputeBandPart(exampleSettings, bitmap, table, Slider::B3, 20, 10), std::invalid_argument);
    // Starting and ending at 8001 is allowed, though no position has that number: the range is
    // empty and lies within the band.
    EXPECT_TRUE(ComputeBandPart(exampleSettings, bitmap, table, Slider::B3, 8001, 8001).empty());
    RunSettings lower = exampleSettings;
    // One pixel lower is enough: the table has its stop pixels where the old target's hit band
    // lies, so it would give counts for the wrong target.
    lower.target = TargetAt(exampleSettings.target.top + 1);
    EXPECT_THROW(ComputeBandPart(lower, bitmap, table, Slider::B3, 0, 10), std::invalid_argument);
}

TEST(HitMap, RejectsSizesWithEmptyCells)
{
    const testing::FieldMapPicture picture;
    const FieldBitmap bitmap{FieldMap{picture.view()}};
    const std::atomic<bool> no{false};
    EXPECT_THROW(ComputeMap(exampleSettings, bitmap, {0, 400}, no), std::invalid_argument);
    // One more column than there are positions leaves a cell empty: the first would run from 0 to
    // 3601 / 3602 = 0 and have no centre.
    EXPECT_THROW(ComputeMap(exampleSettings, bitmap, {3602, 400}, no), std::invalid_argument);
    EXPECT_THROW(ComputeMap(exampleSettings, bitmap, {360, 8002}, no), std::invalid_argument);
}

// firstPosition is the slider position of the band's first entry. The expected ranges are slider
// positions too, with both ends included.
struct RangesCase {
    const char* name;
    std::vector<std::uint8_t> band;
    int firstPosition;
    std::vector<PositionRange> expected;
};

// GoogleTest finds this by its argument type and uses it in its messages; otherwise it would print
// the struct as raw bytes.
void PrintTo(const RangesCase& c, std::ostream* os) { *os << c.name; }

class FullHitRangesTest : public ::testing::TestWithParam<RangesCase> {};

TEST_P(FullHitRangesTest, MergesPositionsWithAllFive)
{
    const RangesCase& c = GetParam();
    const std::vector<PositionRange> ranges = FullHitRanges(c.band, c.firstPosition);
    // Stops here if the numbers differ, as the loop would otherwise read past the end of the
    // shorter list.
    ASSERT_EQ(ranges.size(), c.expected.size()) << c.name;
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        EXPECT_EQ(ranges[k].first, c.expected[k].first) << c.name << ", range " << k;
        EXPECT_EQ(ranges[k].last, c.expected[k].last) << c.name << ", range " << k;
    }
}

// In "one range" the entries 1 to 3 are full and the band starts at 100, which gives 101 to 103.
// "several" has ranges that touch either end, and a gap of a single position that must not be
// bridged.
INSTANTIATE_TEST_SUITE_P(Cases, FullHitRangesTest,
                         ::testing::Values(RangesCase{"empty band", {}, 0, {}},
                                           RangesCase{"none", {0, 4, 3, 4, 0}, 0, {}},
                                           RangesCase{"one position", {0, 5, 4}, 0, {{1, 1}}},
                                           RangesCase{"one range", {4, 5, 5, 5, 3}, 100, {{101, 103}}},
                                           RangesCase{"several", {5, 4, 5, 5, 0, 5}, 0, {{0, 0}, {2, 3}, {5, 5}}},
                                           RangesCase{"at both ends", {5, 5, 1, 2, 5, 5}, 0, {{0, 1}, {4, 5}}},
                                           RangesCase{"all", {5, 5, 5, 5}, 5120, {{5120, 5123}}},
                                           RangesCase{"one long, one short", {5, 5, 5, 0, 5}, 7, {{7, 9}, {11, 11}}}),
                         [](const ::testing::TestParamInfo<RangesCase>& info) {
                             std::string name = info.param.name;
                             // Test names may not contain spaces or commas, so both become
                             // underscores: "one long, one short" turns into one_long__one_short.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             std::replace(name.begin(), name.end(), ',', '_');
                             return name;
                         });

TEST(RunChunks, RunsEveryChunkOnceOnAnyNumberOfThreads)
{
    for (int threads : {1, 2, 5}) {
        // Atomic because chunks run on several threads. The vector gets its full size at once,
        // since atomics can be neither copied nor moved.
        std::vector<std::atomic<int>> runs(100);
        const std::atomic<bool> no{false};
        EXPECT_TRUE(RunChunks(100, threads, no, [&](int chunk) {
            ++runs[std::size_t(chunk)];
            return true;
        }));
        for (const auto& r : runs)
            EXPECT_EQ(r.load(), 1) << threads << " threads";
    }
}

TEST(RunChunks, ACancelledChunkFailsTheWhole)
{
    const std::atomic<bool> no{false};
    std::atomic<int> started{0};
    // Chunk 3 returns false, which is how a chunk reports that it was cancelled, though the shared
    // flag itself stays false.
    EXPECT_FALSE(RunChunks(1000, 2, no, [&](int chunk) {
        ++started;
        return chunk != 3;
    }));
    // The other thread may still take some chunks before it notices, so only an upper limit can be
    // checked, not an exact number.
    EXPECT_LT(started.load(), 1000) << "stops taking chunks";
    const std::atomic<bool> yes{true};
    EXPECT_FALSE(RunChunks(10, 2, yes, [](int) { return true; })) << "cancelled before it began";
}

TEST(RunChunks, PassesOnAnException)
{
    const std::atomic<bool> no{false};
    // An exception that left a std::thread's function would end the program, so it has to be
    // caught there and thrown again in the caller, with its type kept.
    EXPECT_THROW(RunChunks(50, 2, no,
                           [](int chunk) {
                               if (chunk == 7)
                                   throw std::runtime_error("chunk 7");
                               return true;
                           }),
                 std::runtime_error);
}

// The seam the window's tests fail a count through: each count asked to
// fail throws as one out of memory does, on one thread or two, and the
// count after them is whole again.
TEST_F(HitCounts, CountsAskedToFailThrowAndTheNextIsWhole)
{
    const RunSettings settings = exampleSettings;
    // The three failures are used up by the two bands in the loop and the one map after it. One
    // left over would hit the band that should be whole, or a later test.
    FailNextChunkRuns(3);
    for (int threads : {1, 2})
        EXPECT_THROW(ComputeBand(settings, bitmap, Slider::B3, notCancelled, {.threads = threads}), std::bad_alloc) << threads;
    EXPECT_THROW(ComputeMap(settings, bitmap, {12, 10}, notCancelled), std::bad_alloc);
    const auto band = ComputeBand(settings, bitmap, Slider::B3, notCancelled);
    ASSERT_TRUE(band);
    // Both ends of the slider and the example's own position are enough to tell a whole band from
    // one left half filled.
    ExpectBandIsExact(*band, Slider::B3, settings, {0, settings.fieldB3Position, b3Positions - 1});
}

} // namespace
} // namespace bahnwender
