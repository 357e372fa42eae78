// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/beam_tracer.h"
#include "tests/support/field_map_picture.h"
#include "core/physics/trace_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <cstdint>
#include <numbers>
#include <vector>

namespace bahnwender {

// Lets gtest print pixels in failure messages.
inline void PrintTo(Pixel p, std::ostream* os) { *os << "(" << p.px << ", " << p.py << ")"; }

namespace {


// ---------------------------------------------------------------------------
// ToPixel and TargetHit

struct ToPixelCase {
    double x, y;
    Pixel expected;
};

void PrintTo(const ToPixelCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class ToPixelTest : public ::testing::TestWithParam<ToPixelCase> {};

TEST_P(ToPixelTest, RoundsHalfwayToEven)
{
    const auto [x, y, expected] = GetParam();
    EXPECT_EQ(ToPixel(x, y), expected) << "x " << x << ", y " << y;
}

// 100 x = 12.5 -> 12, 37.5 -> 38, -12.5 -> -12; 12.51 -> 13. y counts upwards.
INSTANTIATE_TEST_SUITE_P(Values, ToPixelTest,
                         ::testing::Values(ToPixelCase{0, 0, {8, 160}}, ToPixelCase{0.125, 0, {20, 160}},
                                           ToPixelCase{0.375, 0, {46, 160}}, ToPixelCase{-0.125, 0, {-4, 160}},
                                           ToPixelCase{0.1251, 0, {21, 160}}, ToPixelCase{0, 0.125, {8, 148}},
                                           ToPixelCase{0, 0.375, {8, 122}}, ToPixelCase{0, -0.125, {8, 172}},
                                           ToPixelCase{9.82, -2.6, {990, 420}}));

TEST(ToPixel, FarOutsideStaysFarOutside)
{
    const Pixel far = ToPixel(1e300, -1e300);
    EXPECT_GT(far.px, 990);
    EXPECT_GT(far.py, 420);
    const Pixel nan = ToPixel(std::nan(""), 0.0);
    EXPECT_TRUE(nan.px < 1 || nan.px > 990) << nan.px;
}

struct TargetCase {
    int top;
    Pixel pixel;
    bool hit;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << "top " << c.top << " pixel (" << c.pixel.px << ", " << c.pixel.py << ")"; }

class TargetHitTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetHitTest, BandHasStrictEdges)
{
    const auto [top, pixel, hit] = GetParam();
    EXPECT_EQ(TargetHit(pixel, TargetAt(top)), hit) << "target top " << top << ", pixel (" << pixel.px << ", " << pixel.py << ")";
}

// With top 300 the band is columns 868 to 963 and rows 293 to 303.
INSTANTIATE_TEST_SUITE_P(Band, TargetHitTest,
                         ::testing::Values(TargetCase{300, {910, 292}, false}, TargetCase{300, {910, 293}, true},
                                           TargetCase{300, {910, 303}, true}, TargetCase{300, {910, 304}, false},
                                           TargetCase{300, {867, 298}, false}, TargetCase{300, {868, 298}, true},
                                           TargetCase{300, {963, 298}, true}, TargetCase{300, {964, 298}, false},
                                           TargetCase{200, {910, 192}, false}, TargetCase{200, {910, 193}, true},
                                           TargetCase{200, {910, 203}, true}, TargetCase{400, {910, 393}, true},
                                           TargetCase{400, {910, 404}, false}));

// ---------------------------------------------------------------------------
// Beam runs on the program's field map

class BeamRun : public ::testing::Test {
protected:
    TraceRecorder Run(const RunSettings& settings)
    {
        TraceRecorder surface;
        RunBeams(settings, fieldMap, surface);
        return surface;
    }

    static int Steps(const std::vector<Pixel>& trace) { return TraceRecorder::Steps(trace); }

    // Direction of travel over the last `span` steps, in degrees below the
    // horizontal as seen on the screen (90 = straight down).
    static double FinalHeading(const std::vector<Pixel>& trace, int span)
    {
        const Pixel end = trace.back();
        const Pixel before = trace[trace.size() - 1 - span];
        return std::atan2(end.py - before.py, end.px - before.px) * 180 / std::numbers::pi;
    }

    // How many columns a trace drifts sideways over its last `rows` rows.
    static int ColumnDrift(const std::vector<Pixel>& trace, int rows)
    {
        const Pixel end = trace.back();
        for (auto p = trace.rbegin(); p != trace.rend(); ++p)
            if (p->py <= end.py - rows)
                return std::abs(end.px - p->px);
        return 9999;
    }

    testing::FieldMapPicture picture;
    FieldMap fieldMap{picture.view()};
};

// The recorder forgets its traces when it is repainted: five traces after
// the run mean that the repaint came first.
TEST_F(BeamRun, ClearsSetsTheBluePenThenDrawsFiveTracesFromTheLaunchPixel)
{
    const TraceRecorder surface = Run(RunSettings{1363, 5355, 120, {}});
    EXPECT_EQ(surface.repaints, 1);
    ASSERT_EQ(surface.traces.size(), 5u);
    EXPECT_EQ(surface.penColour, (Rgb{0, 0, 255}));
    EXPECT_EQ(surface.penWidth, 1);
    for (const auto& trace : surface.traces)
        EXPECT_EQ(trace.front(), launchPixel);
}

TEST_F(BeamRun, WithoutFieldsEveryTraceIsOneStraightLineToTheTopEdge)
{
    for (int dispersion : {0, 3, 120, 180}) {
        const TraceRecorder surface = Run(RunSettings{0, 0, dispersion, {}});
        ASSERT_EQ(surface.traces.size(), 5u);
        for (const auto& trace : surface.traces) {
            const Pixel end = trace.back();
            EXPECT_EQ(end.py, 0) << "dispersion " << dispersion << ": leaves through the top edge";
            EXPECT_NEAR(end.px, 393, 2) << "dispersion " << dispersion;
            // Every pixel lies on the line at 22.5 degrees through the launch pixel.
            for (Pixel p : trace) {
                const double lineRow = 160 - (p.px - 8) * std::tan(std::numbers::pi / 8);
                ASSERT_NEAR(p.py, lineRow, 1.0) << "dispersion " << dispersion << ", pixel column " << p.px;
            }
        }
    }
}

TEST_F(BeamRun, WithoutDispersionTheFiveTracesCoincide)
{
    for (const RunSettings& settings : {RunSettings{2011, 0, 0, {}}, RunSettings{1363, 5355, 0, {}}, RunSettings{3600, 8000, 0, {}}}) {
        const TraceRecorder surface = Run(settings);
        ASSERT_EQ(surface.traces.size(), 5u);
        for (std::size_t i = 1; i < 5; ++i)
            EXPECT_EQ(surface.traces[i], surface.traces[0]) << "trace " << i + 1 << ", B1 position " << settings.fieldB1Position;
    }
}

TEST_F(BeamRun, StartSettingsTurnTheBeamBelowTheSecondMagnetAndOutAtTheBottom)
{
    const TraceRecorder surface = Run(RunSettings{});
    const auto& trace = surface.traces.front();
    EXPECT_EQ(trace.back().py, 421) << "leaves through the bottom edge";
    EXPECT_NEAR(trace.back().px, 615, 10);
    EXPECT_NEAR(FinalHeading(trace, 300), 44, 3);
    EXPECT_NEAR(Steps(trace), 1250, 100);
}

TEST_F(BeamRun, ExampleSettingsFocusAllFiveTracesOnTheTarget)
{
    for (int top : {200, 300, 400}) {
        const RunSettings settings{1363, 5355, 120, TargetAt(top)};
        const TraceRecorder surface = Run(settings);
        ASSERT_EQ(surface.traces.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            const auto& trace = surface.traces[i];
            const Pixel end = trace.back();
            EXPECT_TRUE(TargetHit(end, settings.target)) << "target top " << top << ", trace " << i + 1;
            EXPECT_EQ(end.py, top - 7) << "arrives from above, in the band's first row";
            EXPECT_GE(end.px, 880) << "target top " << top << ", trace " << i + 1;
            EXPECT_LE(end.px, 940) << "target top " << top << ", trace " << i + 1;
            EXPECT_LE(ColumnDrift(trace, 4), 1) << "arrives almost vertically; target top " << top << ", trace " << i + 1;
            if (top == 300) {
                EXPECT_GE(Steps(trace), 1500) << "trace " << i + 1;
                EXPECT_LE(Steps(trace), 2200) << "trace " << i + 1;
            }
        }
    }
}

// The run is exact arithmetic, not an approximation: the order of the updates
// within a step (field from the old pixel, velocity first, position with the
// new velocity) decides single pixels. These are the example's exact results.
TEST_F(BeamRun, ExampleRunIsReproducedToThePixel)
{
    struct Expected {
        int steps;
        Pixel end;
    };
    const Expected expected[] = {{2001, {905, 293}}, {1901, {914, 293}}, {1815, {913, 293}}, {1737, {912, 293}}, {1669, {912, 293}}};
    const TraceRecorder surface = Run(RunSettings{1363, 5355, 120, TargetAt(300)});
    ASSERT_EQ(surface.traces.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Steps(surface.traces[i]), expected[i].steps) << "trace " << i + 1;
        EXPECT_EQ(surface.traces[i].back(), expected[i].end) << "trace " << i + 1;
    }
}

TEST_F(BeamRun, SlowerParticlesTakeLongerPathsThroughTheMagnets)
{
    const TraceRecorder surface = Run(RunSettings{1363, 5355, 120, {}});
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_LT(Steps(surface.traces[i]), Steps(surface.traces[i - 1])) << "trace " << i + 1 << " is faster than trace " << i;
}

TEST_F(BeamRun, EdgeColumn990AndRow420AreStillInside)
{
    struct Case {
        RunSettings settings;
        bool (*atEdge)(Pixel);
        bool (*beyond)(Pixel);
        const char* name;
    };
    const Case cases[] = {
        {RunSettings{500, 8000, 0, {}}, [](Pixel p) { return p.px == 990; }, [](Pixel p) { return p.px == 991; }, "right edge"},
        {RunSettings{2011, 0, 0, {}}, [](Pixel p) { return p.py == 420; }, [](Pixel p) { return p.py == 421; }, "bottom edge"},
    };
    for (const Case& c : cases) {
        const TraceRecorder surface = Run(c.settings);
        const auto& trace = surface.traces.front();
        EXPECT_TRUE(c.beyond(trace.back())) << c.name << ": the trace ends just beyond the edge";
        int stepsAtEdge = 0;
        for (std::size_t k = 0; k + 1 < trace.size(); ++k)
            stepsAtEdge += c.atEdge(trace[k]);
        EXPECT_GE(stepsAtEdge, 1) << c.name << ": a step at the edge does not end the trace";
    }
}

TEST_F(BeamRun, ReachingTheTopRowZeroEndsTheTrace)
{
    const TraceRecorder surface = Run(RunSettings{0, 0, 0, {}});
    const auto& trace = surface.traces.front();
    EXPECT_EQ(trace.back().py, 0);
    EXPECT_EQ(trace[trace.size() - 2].py, 1) << "row 1 is still inside";
}

// No setting of the sliders needs the step limit; a coarse grid of them ends
// well within it (the benchmark sweeps a finer grid).
TEST_F(BeamRun, EverySliderSettingEndsByItself)
{
    for (int b1 = 0; b1 <= 3600; b1 += 150)
        for (int b3 = 0; b3 <= 8000; b3 += 500)
            for (int dispersion : {0, 90, 180}) {
                const TraceRecorder surface = Run(RunSettings{b1, b3, dispersion, {}});
                for (const auto& trace : surface.traces) {
                    ASSERT_LT(Steps(trace), 3500) << "B1 " << b1 << ", B3 " << b3 << ", dispersion " << dispersion;
                    const Pixel end = trace.back();
                    const bool outside = end.px < 1 || end.px > 990 || end.py < 1 || end.py > 420;
                    ASSERT_TRUE(outside || TargetHit(end, targetAtStart)) << "B1 " << b1 << ", B3 " << b3;
                }
            }
}

// ---------------------------------------------------------------------------
// The step limit

// A small grey picture: the whole paint area is field (inside the picture
// because it is grey, outside because everything outside counts as field).
// A particle that barely moves circles on the spot for ever; one with no speed
// at all stands still. Both traces must still end.
TEST(StepLimit, EndsATraceThatWouldNeverLeave)
{
    const std::vector<std::uint8_t> grey(16 * 16 * 3, 200);
    const FieldMap fieldMap(PictureView{16, 16, 16 * 3, grey.data()});
    struct Case {
        RunSettings settings;
        const char* what;
    };
    // Dispersion step 1.499: the slowest particle has speed 0.002, a circle of
    // 0.1 pixel in the field 2. Dispersion step 1.5: speed exactly 0.
    const Case cases[] = {{RunSettings{2000, 0, 1499, {}}, "circles on the spot"}, {RunSettings{2000, 0, 1500, {}}, "stands still"}};
    for (const Case& c : cases) {
        TraceRecorder surface;
        RunBeams(c.settings, fieldMap, surface);
        ASSERT_EQ(surface.traces.size(), 5u) << c.what;
        const auto& slowest = surface.traces.front();
        EXPECT_EQ(static_cast<int>(slowest.size()) - 1, maxStepsPerTrace) << c.what;
        EXPECT_EQ(slowest.back(), launchPixel) << c.what;
    }
}

} // namespace
} // namespace bahnwender
