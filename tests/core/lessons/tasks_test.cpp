// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks: every number poses a task that has a solution, its givens open as
// a setting text, and a check's advice points the way full runs confirm.
#include "core/lessons/tasks.h"

#include "core/physics/beam_tracer.h"
#include "core/hits/field_bitmap.h"
#include "core/hits/hit_counts.h"
#include "core/texts/value_texts.h"
#include "core/window/window_layout.h"
#include "tests/support/field_map_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

namespace bahnwender::tasks {
namespace {

// A surface that draws nothing: a full run, without the cost of pixels.
class Discard final : public DrawingSurface {
public:
    void Repaint() override {}
    void SetPen(Rgb, int) override {}
    void MoveTo(Pixel) override {}
    void LineTo(Pixel) override {}
};

// Under the sanitizers every seventh number: each task is a few sweeps.
#if defined(__SANITIZE_ADDRESS__)
constexpr int stride = 7;
#else
constexpr int stride = 1;
#endif

class Tasks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        picture = new testing::FieldMapPicture;
        fieldMap = new FieldMap(picture->view());
        bitmap = new FieldBitmap(*fieldMap);
    }
    static void TearDownTestSuite()
    {
        delete bitmap;
        delete fieldMap;
        delete picture;
    }

    static RunOutcome FullRun(const SharedSetting& setting)
    {
        Discard surface;
        RunSettings settings{setting.fieldB1Position, setting.fieldB3Position, setting.dispersionPosition,
                             TargetAt(setting.targetTop)};
        return RunBeams(settings, *fieldMap, surface);
    }
    static int OnTarget(const SharedSetting& setting) { return FullRun(setting).OnTarget(); }

    // How many positions the field must move from the setting, one at a
    // time in that way (+1 or -1), until a full run has all five on the
    // target; none within `most` positions or before the slider's end.
    static std::optional<int> StepsToAllFive(SharedSetting setting, Slider field, int way, int most)
    {
        int& position = field == Slider::B1 ? setting.fieldB1Position : setting.fieldB3Position;
        const int last = (field == Slider::B1 ? b1Positions : b3Positions) - 1;
        for (int steps = 1; steps <= most; ++steps) {
            position += way;
            if (position < 0 || position > last)
                return std::nullopt;
            if (OnTarget(setting) == 5)
                return steps;
        }
        return std::nullopt;
    }

    static inline testing::FieldMapPicture* picture = nullptr;
    static inline FieldMap* fieldMap = nullptr;
    static inline FieldBitmap* bitmap = nullptr;
    SourceTexts german;
};

TEST_F(Tasks, EveryNumberPosesASolvableTaskInsideTheSliders)
{
    const auto inRange = [](const SliderSpec* range, int position) {
        return range->minimum <= position && position <= range->maximum;
    };
    for (int number = firstTask; number <= lastTask; number += stride) {
        const std::optional<Task> task = PoseTask(number, *bitmap);
        ASSERT_TRUE(task) << "task " << number;
        EXPECT_EQ(int(task->level), number / 1000) << number << ": the first digit is the level";
        const SharedSetting& s = task->solution;
        EXPECT_EQ(OnTarget(s), 5) << "task " << number << ": its solution, by a full run";
        for (const SharedSetting& setting : {task->solution, task->givens}) {
            EXPECT_TRUE(inRange(layout::Named("ScrollBar1").slider, setting.fieldB1Position)) << number;
            EXPECT_TRUE(inRange(layout::Named("ScrollBar5").slider, setting.fieldB3Position)) << number;
            EXPECT_TRUE(inRange(layout::Named("ScrollBar2").slider, setting.dispersionPosition)) << number;
            EXPECT_TRUE(inRange(layout::Named("ScrollBar3").slider, setting.targetTop)) << number;
        }
        EXPECT_GE(s.dispersionPosition, task->level == Level::NarrowWindow ? 150 : 30) << number;
        EXPECT_LE(s.dispersionPosition, 180) << number;
        EXPECT_EQ(task->givens.dispersionPosition, s.dispersionPosition) << number;
        EXPECT_EQ(task->givens.targetTop, s.targetTop) << number;
        EXPECT_EQ(task->givens.task, number);
        EXPECT_EQ(task->locked[0], task->level == Level::FindB3) << number << ": B1 is given only at level 1";
        if (task->level == Level::FindB3) {
            EXPECT_EQ(task->givens.fieldB1Position, s.fieldB1Position) << number;
        }
        // The givens as text open at the givens, task number included.
        const SettingReading read = ParseSetting(GivensText(*task));
        ASSERT_TRUE(std::holds_alternative<SharedSetting>(read)) << GivensText(*task);
        EXPECT_EQ(std::get<SharedSetting>(read), task->givens) << GivensText(*task);
    }
    for (const int number : {firstTask - 1, lastTask + 1, 0, 142, 399, 4000, -1})
        EXPECT_FALSE(PoseTask(number, *bitmap)) << number;
}

// The number alone decides the task, the same in both editions and on
// every machine: these stay as they are, or every worksheet changes.
TEST_F(Tasks, ANumberPosesTheSameTaskEverywhere)
{
    const struct {
        int number;
        const char* givens;
        SharedSetting solution;
    } cases[] = {
        {1142, "task=1142&b1=1.068&spread=2.8&target=333", SharedSetting{1068, 4370, 84, 333, std::nullopt, {}, {}}},
        {2388, "task=2388&spread=4.0&target=223", SharedSetting{1154, 4540, 120, 223, std::nullopt, {}, {}}},
        {3640, "task=3640&spread=5.1&target=280", SharedSetting{967, 4220, 153, 280, std::nullopt, {}, {}}},
    };
    for (const auto& c : cases) {
        const Task task = *PoseTask(c.number, *bitmap);
        EXPECT_EQ(GivensText(task), c.givens) << c.number;
        EXPECT_EQ(task.solution, c.solution) << c.number << ": B3 " << task.solution.fieldB3Position;
    }
}

// The window the search found, against the whole band: at least wider
// than the B3 slider's page step of ten, and at level 3 narrow.
TEST_F(Tasks, WindowsAreWideEnoughAndAtLevelThreeNarrow)
{
    const std::atomic<bool> never{false};
    for (const int number : {1000, 1517, 1999, 2000, 2388, 2999, 3000, 3042, 3640, 3999}) {
        const Task task = *PoseTask(number, *bitmap);
        const RunSettings settings{task.solution.fieldB1Position, 0, task.solution.dispersionPosition,
                                   TargetAt(task.solution.targetTop)};
        const std::vector<PositionRange> windows = FullHitRanges(*ComputeBand(settings, *bitmap, Slider::B3, never), 0);
        int width = 0, holding = 0;
        for (const PositionRange& window : windows) {
            width += window.last - window.first + 1;
            if (window.first <= task.solution.fieldB3Position && task.solution.fieldB3Position <= window.last)
                holding = window.last - window.first + 1;
        }
        EXPECT_GT(holding, 20) << "task " << number << ": the window around the solution";
        if (task.level == Level::NarrowWindow) {
            EXPECT_LE(width, 1000 + 9 * int(windows.size())) << "task " << number << ": all windows together";
        }
    }
}

TEST_F(Tasks, DescribedInWordsWithItsGivens)
{
    const Task first = *PoseTask(1142, *bitmap);
    const std::string words = Describe(first, german, ",");
    EXPECT_EQ(words.rfind("Aufgabe 1142. Gegeben sind B1 = ", 0), 0u) << words;
    EXPECT_NE(words.find("Stelle B3 so ein"), std::string::npos) << words;
    EXPECT_EQ(GivensText(first).rfind("task=1142&b1=", 0), 0u) << GivensText(first);

    const Task third = *PoseTask(3317, *bitmap);
    EXPECT_NE(Describe(third, german, ",").find("schmal"), std::string::npos);
    EXPECT_EQ(GivensText(third).find("b1="), std::string::npos) << "B1 is to be found";
}

// A setting just below and just above the window of solutions: the advice
// turns B3 towards the nearer setting with all five on the target, and full
// runs confirm both that the setting misses and that the one advised hits.
TEST_F(Tasks, AdviceOnNearMissesPointsTowardsTheNearestSolution)
{
    const std::atomic<bool> never{false};
    for (int number : {1003, 1142, 1888, 2007, 2251, 2999, 3005, 3333, 3871}) {
        const Task task = *PoseTask(number, *bitmap);
        RunSettings settings{task.solution.fieldB1Position, 0, task.solution.dispersionPosition, TargetAt(task.solution.targetTop)};
        const std::vector<std::uint8_t> band = *ComputeBand(settings, *bitmap, Slider::B3, never);
        int below = task.solution.fieldB3Position, above = below;
        while (below > 0 && band[below] == 5)
            --below;
        while (above < 8000 && band[above] == 5)
            ++above;
        for (const int position : {below, above}) {
            if (band[position] == 5)
                continue; // the window reaches the slider's end
            int up = position, down = position;
            while (up < 8000 && band[up] != 5)
                ++up;
            while (down > 0 && band[down] != 5)
                --down;
            const bool upHits = band[up] == 5, downHits = band[down] == 5;
            SharedSetting miss = task.solution;
            miss.fieldB3Position = position;
            ASSERT_LT(OnTarget(miss), 5) << "task " << number << ", B3 " << position;
            const Feedback feedback = Check(task, miss, 1, *fieldMap, *bitmap, german, ",");
            EXPECT_FALSE(feedback.solved);
            EXPECT_NE(feedback.words.find("Elektron "), std::string::npos) << "names the electrons that missed";
            const bool saysLarger = feedback.words.find("Mach B3 größer.") != std::string::npos;
            const bool saysSmaller = feedback.words.find("Mach B3 kleiner.") != std::string::npos;
            ASSERT_NE(saysLarger, saysSmaller) << feedback.words;
            const int advised = saysLarger ? up : down;
            ASSERT_TRUE(saysLarger ? upHits : downHits) << "task " << number << ": " << feedback.words;
            SharedSetting hit = miss;
            hit.fieldB3Position = advised;
            EXPECT_EQ(OnTarget(hit), 5) << "task " << number << ", the advised B3 " << advised << " by a full run";
            const int other = saysLarger ? (downHits ? position - down : 1 << 30) : (upHits ? up - position : 1 << 30);
            EXPECT_LE(std::abs(advised - position), other) << "task " << number << ", B3 " << position << ": the nearer way";
        }
    }
}

// Near misses on both sides of each task's window of solutions, in each
// field the student sets, at a few distances from its edge. The advice must
// name a field and a way in which full runs, stepped one position at a time
// from the miss, bring all five onto the target, and no nearer in the other
// way; the electrons it names as missing are those that missed in the full
// run, and "the slower" or "the faster" ones are just those.
TEST_F(Tasks, AdviceOnBothSidesOfTheSolutionAgreesWithFullRuns)
{
    const std::atomic<bool> never{false};
    std::array<std::array<int, 2>, 4> checked{}; // by level, below and above the window
    for (const int number : {1003, 1142, 1777, 2007, 2251, 2626, 3005, 3333, 3871}) {
        const Task task = *PoseTask(number, *bitmap);
        for (const Slider field : {Slider::B3, Slider::B1}) {
            if (field == Slider::B1 && task.level == Level::FindB3)
                continue; // given
            const RunSettings solution{task.solution.fieldB1Position, task.solution.fieldB3Position,
                                       task.solution.dispersionPosition, TargetAt(task.solution.targetTop)};
            const std::vector<std::uint8_t> band = *ComputeBand(solution, *bitmap, field, never);
            const int at = field == Slider::B1 ? solution.fieldB1Position : solution.fieldB3Position;
            int first = at, last = at;
            while (first > 0 && band[std::size_t(first) - 1] == 5)
                --first;
            while (last + 1 < int(band.size()) && band[std::size_t(last) + 1] == 5)
                ++last;
            for (const int side : {-1, +1})
                for (const int distance : {1, 12, 60}) {
                    const int position = (side < 0 ? first : last) + side * distance;
                    if (position < 0 || position >= int(band.size()))
                        continue;
                    SharedSetting miss = task.solution;
                    (field == Slider::B1 ? miss.fieldB1Position : miss.fieldB3Position) = position;
                    const RunOutcome outcome = FullRun(miss);
                    if (outcome.OnTarget() == 5)
                        continue; // another window
                    const std::string where = "task " + std::to_string(number) + ", " +
                        (field == Slider::B1 ? "B1 " : "B3 ") + std::to_string(position);
                    const Feedback feedback = Check(task, miss, 1, *fieldMap, *bitmap, german, ",");
                    EXPECT_FALSE(feedback.solved) << where;
                    EXPECT_EQ(feedback.onTarget, outcome.OnTarget()) << where;
                    const std::string& words = feedback.words;

                    bool slowerMissed = false, fasterMissed = false;
                    for (int electron = 1; electron <= 5; ++electron) {
                        const bool missed = outcome.ends[std::size_t(electron) - 1] != TraceEnd::Target;
                        const bool named = words.find("Elektron " + std::to_string(electron) + " ") != std::string::npos;
                        EXPECT_EQ(named, missed) << where << ", electron " << electron << ": " << words;
                        slowerMissed |= missed && electron < 3;
                        fasterMissed |= missed && electron > 3;
                    }
                    if (words.find("die langsameren") != std::string::npos) {
                        EXPECT_FALSE(fasterMissed) << where << ": " << words;
                    }
                    if (words.find("die schnelleren") != std::string::npos) {
                        EXPECT_FALSE(slowerMissed) << where << ": " << words;
                    }

                    const struct {
                        const char* words;
                        Slider field;
                        int way;
                    } advice[] = {{"Mach B3 größer.", Slider::B3, +1}, {"Mach B3 kleiner.", Slider::B3, -1},
                                  {"Mach B1 größer.", Slider::B1, +1}, {"Mach B1 kleiner.", Slider::B1, -1}};
                    int given = 0;
                    Slider turned = Slider::B3;
                    int way = 0;
                    for (const auto& a : advice)
                        if (words.find(a.words) != std::string::npos)
                            ++given, turned = a.field, way = a.way;
                    ASSERT_EQ(given, 1) << where << ": one field, one way: " << words;
                    if (task.level == Level::FindB3) {
                        EXPECT_EQ(turned, Slider::B3) << where << ": B1 is given";
                    }
                    const std::optional<int> steps = StepsToAllFive(miss, turned, way, 8001);
                    ASSERT_TRUE(steps) << where << ": full runs the advised way never reach five: " << words;
                    EXPECT_FALSE(StepsToAllFive(miss, turned, -way, *steps - 1))
                        << where << ": the other way is nearer than " << *steps << ": " << words;
                    ++checked[std::size_t(task.level)][side > 0];
                }
        }
    }
    for (const Level level : {Level::FindB3, Level::FindBothFields, Level::NarrowWindow})
        for (const int side : {0, 1})
            EXPECT_GT(checked[std::size_t(level)][std::size_t(side)], 0)
                << "level " << int(level) << (side ? ", above" : ", below") << " the window: no near miss checked";
}

// A number a view makes of a menu's level, and a number that is none.
TEST_F(Tasks, NumbersByLevelAndNoneOutside)
{
    EXPECT_EQ(NumberOf(Level::FindB3, 0), 1000);
    EXPECT_EQ(NumberOf(Level::FindBothFields, 1999), 2999);
    EXPECT_EQ(NumberOf(Level::NarrowWindow, 4294967295u), 3295);
    for (const std::uint32_t pick : {0u, 1u, 999u, 123456789u})
        for (const Level level : {Level::FindB3, Level::FindBothFields, Level::NarrowWindow}) {
            const int number = NumberOf(level, pick);
            EXPECT_TRUE(IsTaskNumber(number)) << number;
            EXPECT_EQ(number / 1000, int(level)) << number;
        }
    EXPECT_FALSE(IsTaskNumber(999));
    EXPECT_FALSE(IsTaskNumber(4000));
    // A setting is refused only for a task that is none; no task is fine.
    for (const auto& [task, refused] : {std::pair<std::optional<int>, bool>{std::nullopt, false}, {1000, false}, {3999, false},
                                        {1, true}, {999, true}, {4000, true}, {99999, true}}) {
        SharedSetting setting;
        setting.task = task;
        EXPECT_EQ(NamesNoTask(setting), refused) << task.value_or(0);
    }
    EXPECT_EQ(NoSuchTask("42", german), "Aufgabe 42 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999.");
}

TEST_F(Tasks, SolvedSaysHowManyChecksAndAHintComesAfterThree)
{
    const Task task = *PoseTask(2205, *bitmap);
    EXPECT_EQ(Check(task, task.solution, 1, *fieldMap, *bitmap, german, ",").words,
              "Gelöst, alle fünf Elektronen sind im Target, mit der ersten Prüfung.");
    const Feedback fourth = Check(task, task.solution, 4, *fieldMap, *bitmap, german, ",");
    EXPECT_TRUE(fourth.solved);
    EXPECT_FALSE(fourth.hint) << "a solved check needs none";
    EXPECT_EQ(fourth.words, "Gelöst, alle fünf Elektronen sind im Target, nach 4 Prüfungen.");

    SharedSetting wrong = task.givens; // B1 and B3 at their start
    const Feedback second = Check(task, wrong, 2, *fieldMap, *bitmap, german, ",");
    EXPECT_EQ(second.words.find("Ein Tipp"), std::string::npos);
    EXPECT_FALSE(second.hint);
    const Feedback third = Check(task, wrong, 3, *fieldMap, *bitmap, german, ",");
    EXPECT_EQ(third.onTarget, 0);
    EXPECT_NE(third.words.find("Ein Tipp. Mit B1 = "), std::string::npos) << third.words;
    EXPECT_TRUE(third.hint);
}

// The hint names the whole run of B3 positions around the solution that
// puts all five on the target, as the full band shows it: the check looks
// outward from the solution rather than counting the whole band.
TEST_F(Tasks, HintNamesTheSolutionsWholeWindowOfTheFullBand)
{
    for (const int number : {1142, 2388, 3640}) {
        const Task task = *PoseTask(number, *bitmap);
        RunSettings settings;
        settings.fieldB1Position = task.solution.fieldB1Position;
        settings.fieldB3Position = task.solution.fieldB3Position;
        settings.dispersionPosition = task.solution.dispersionPosition;
        settings.target = TargetAt(task.solution.targetTop);
        const std::atomic<bool> never{false};
        const std::vector<PositionRange> ranges = FullHitRanges(*ComputeBand(settings, *bitmap, Slider::B3, never), 0);
        const int at = task.solution.fieldB3Position;
        const auto window = std::find_if(ranges.begin(), ranges.end(),
                                         [at](PositionRange range) { return range.first <= at && at <= range.last; });
        ASSERT_NE(window, ranges.end()) << number;
        const auto value = [](int position) { return FixedNumber(position / 1000.0, 3, ","); };
        const std::string hint = "Ein Tipp. Mit B1 = " + value(task.solution.fieldB1Position) + " kommen alle fünf für B3 von " +
                                 value(window->first) + " bis " + value(window->last) + " ins Target.";
        const Feedback third = Check(task, task.givens, 3, *fieldMap, *bitmap, german, ",");
        EXPECT_NE(third.words.find(hint), std::string::npos) << number << ": " << third.words << "\nexpected: " << hint;
    }
}

} // namespace
} // namespace bahnwender::tasks
