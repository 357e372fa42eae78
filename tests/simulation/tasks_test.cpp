// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks: every number poses a task that has a solution, its givens open as
// a setting text, and a check's advice points the way full runs confirm.
#include "simulation/tasks.h"

#include "simulation/beam_tracer.h"
#include "simulation/field_bitmap.h"
#include "simulation/hit_counts.h"
#include "simulation/pixel_layer.h"
#include "simulation/window_layout.h"
#include "tests/support/field_map_picture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <variant>

namespace bahnwender::tasks {
namespace {

// Under the sanitizers every seventh number: each task is a few sweeps.
#if defined(__SANITIZE_ADDRESS__)
constexpr int stride = 7;
#else
constexpr int stride = 1;
#endif

// Holds what the task code claims against full beam runs. The field map and its bitmap are built
// once for the suite; each test poses tasks by number, takes their solution or givens, and asks
// OnTarget or Check how many of the five electrons arrive. Check's words are compared in German,
// with a comma as the decimal sign.
class Tasks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The view points into the picture's own pixels and the bitmap is made from the field map,
        // so the three are created in this order and deleted in reverse.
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

    static int OnTarget(const Setting& setting)
    {
        // A fresh layer for each run, so that no trace of an earlier setting is on it.
        PixelLayer layer;
        RunSettings settings{setting.fieldB1Position, setting.fieldB3Position, setting.dispersionPosition,
                             TargetAt(setting.targetTop)};
        return RunBeams(settings, *fieldMap, layer).OnTarget();
    }

    static inline testing::FieldMapPicture* picture = nullptr;
    static inline FieldMap* fieldMap = nullptr;
    static inline FieldBitmap* bitmap = nullptr;
    SourceTexts german;
};

TEST_F(Tasks, EveryNumberPosesASolvableTaskInsideTheSliders)
{
    for (int number = firstTask; number <= lastTask; number += stride) {
        const std::optional<Task> task = PoseTask(number, *bitmap);
        // ASSERT rather than EXPECT, because the lines below dereference the task.
        ASSERT_TRUE(task) << "task " << number;
        const Setting& s = task->solution;
        EXPECT_EQ(OnTarget(s), 5) << "task " << number << ": its solution, by a full run";
        EXPECT_GE(s.fieldB1Position, 0) << number;
        EXPECT_LE(s.fieldB1Position, 3600) << number;
        EXPECT_GE(s.fieldB3Position, 0) << number;
        EXPECT_LE(s.fieldB3Position, 8000) << number;
        // Tasks of the narrow level need a spread of at least 150, the others of at least 30; both
        // end at 180.
        EXPECT_GE(s.dispersionPosition, task->level == Level::NarrowWindow ? 150 : 30) << number;
        EXPECT_LE(s.dispersionPosition, 180) << number;
        EXPECT_GE(s.targetTop, 200) << number;
        EXPECT_LE(s.targetTop, 400) << number;
        EXPECT_EQ(task->givens.dispersionPosition, s.dispersionPosition) << number;
        EXPECT_EQ(task->givens.targetTop, s.targetTop) << number;
        // Compares two truth values: B1 is locked exactly when the level is FindB3, so a lock at
        // another level fails as well as a missing one.
        EXPECT_EQ(task->locked[0], task->level == Level::FindB3) << number << ": B1 is given only at level 1";
        // The givens as text open at the givens, task number included.
        const SettingReading read = ParseSetting(GivensText(*task));
        ASSERT_TRUE(std::holds_alternative<Setting>(read)) << GivensText(*task);
        EXPECT_EQ(std::get<Setting>(read), task->givens) << GivensText(*task);
    }
    // The numbers just outside the range must give no task, not one clamped to the nearest end.
    EXPECT_FALSE(PoseTask(firstTask - 1, *bitmap));
    EXPECT_FALSE(PoseTask(lastTask + 1, *bitmap));
    EXPECT_EQ(PoseTask(142, *bitmap)->solution, PoseTask(142, *bitmap)->solution) << "the number alone decides";
}

TEST_F(Tasks, DescribedInWordsWithItsGivens)
{
    const Task first = *PoseTask(142, *bitmap);
    const std::string words = Describe(first, german, ",");
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(words.rfind("Aufgabe 142. Gegeben sind B1 = ", 0), 0u) << words;
    EXPECT_NE(words.find("Stelle B3 so ein"), std::string::npos) << words;
    EXPECT_EQ(GivensText(first).rfind("task=142&b1=", 0), 0u) << GivensText(first);

    const Task third = *PoseTask(317, *bitmap);
    EXPECT_NE(Describe(third, german, ",").find("schmal"), std::string::npos);
    EXPECT_EQ(GivensText(third).find("b1="), std::string::npos) << "B1 is to be found";
}

// A setting just below and just above the window of solutions: the advice
// turns B3 towards the nearer setting with all five on the target, and full
// runs confirm both that the setting misses and that the one advised hits.
TEST_F(Tasks, AdviceOnNearMissesPointsTowardsTheNearestSolution)
{
    const std::atomic<bool> never{false};
    for (int number : {103, 142, 188, 207, 251, 299, 305, 333, 371}) {
        const Task task = *PoseTask(number, *bitmap);
        // B3 is the slider the band runs along, so its 0 here is a placeholder. Below, band[p] is
        // read as the number on target with B3 at p, for p from 0 to 8000.
        RunSettings settings{task.solution.fieldB1Position, 0, task.solution.dispersionPosition, TargetAt(task.solution.targetTop)};
        const std::vector<std::uint8_t> band = *ComputeBand(settings, *bitmap, Slider::B3, never);
        // Walks outwards from the solution to the first position on each side without all five. If
        // the fives ran from 5300 to 5400, below would end at 5299 and above at 5401. The range is
        // tested before the band is read, so no index leaves it.
        int below = task.solution.fieldB3Position, above = below;
        while (below > 0 && band[below] == 5)
            --below;
        while (above < 8000 && band[above] == 5)
            ++above;
        for (const int position : {below, above}) {
            if (band[position] == 5)
                continue; // the window reaches the slider's end
            // Looks both ways from the miss for the next five. From 5299 in that example, up stops
            // at 5300, while down goes on to another window or to 0.
            int up = position, down = position;
            while (up < 8000 && band[up] != 5)
                ++up;
            while (down > 0 && band[down] != 5)
                --down;
            // A search can also stop at the slider's end without a hit, so the value there decides
            // whether that way has a solution.
            const bool upHits = band[up] == 5, downHits = band[down] == 5;
            Setting miss = task.solution;
            miss.fieldB3Position = position;
            ASSERT_LT(OnTarget(miss), 5) << "task " << number << ", B3 " << position;
            const Feedback feedback = Check(task, miss, 1, *fieldMap, *bitmap, german, ",");
            EXPECT_FALSE(feedback.solved);
            EXPECT_NE(feedback.words.find("Elektron "), std::string::npos) << "names the electrons that missed";
            const bool saysLarger = feedback.words.find("Mach B3 größer.") != std::string::npos;
            const bool saysSmaller = feedback.words.find("Mach B3 kleiner.") != std::string::npos;
            // Exactly one direction must be named: both or neither fails.
            ASSERT_NE(saysLarger, saysSmaller) << feedback.words;
            const int advised = saysLarger ? up : down;
            ASSERT_TRUE(saysLarger ? upHits : downHits) << "task " << number << ": " << feedback.words;
            Setting hit = miss;
            hit.fieldB3Position = advised;
            EXPECT_EQ(OnTarget(hit), 5) << "task " << number << ", the advised B3 " << advised << " by a full run";
            // The distance the other way, or 1 << 30 when no solution lies there, which exceeds
            // any distance on a slider of 8000. In the example the advised way is 1 long. Equal
            // distances pass, so either direction is right in a tie.
            const int other = saysLarger ? (downHits ? position - down : 1 << 30) : (upHits ? up - position : 1 << 30);
            EXPECT_LE(std::abs(advised - position), other) << "task " << number << ", B3 " << position << ": the nearer way";
        }
    }
}

TEST_F(Tasks, SolvedSaysHowManyChecksAndAHintComesAfterThree)
{
    const Task task = *PoseTask(205, *bitmap);
    // The third argument is the number of checks so far, which the caller counts: 1 has a wording
    // of its own, 4 is written as a figure.
    EXPECT_EQ(Check(task, task.solution, 1, *fieldMap, *bitmap, german, ",").words,
              "Gelöst, alle fünf Elektronen sind im Target, mit der ersten Prüfung.");
    const Feedback fourth = Check(task, task.solution, 4, *fieldMap, *bitmap, german, ",");
    EXPECT_TRUE(fourth.solved);
    EXPECT_EQ(fourth.words, "Gelöst, alle fünf Elektronen sind im Target, nach 4 Prüfungen.");

    Setting wrong = task.givens; // B1 and B3 at their start
    // The same wrong setting is checked twice with only the count changed, so the hint can come
    // from nothing but the step from 2 to 3.
    EXPECT_EQ(Check(task, wrong, 2, *fieldMap, *bitmap, german, ",").words.find("Ein Tipp"), std::string::npos);
    const Feedback third = Check(task, wrong, 3, *fieldMap, *bitmap, german, ",");
    EXPECT_EQ(third.onTarget, 0);
    EXPECT_NE(third.words.find("Ein Tipp. Mit B1 = "), std::string::npos) << third.words;
}

} // namespace
} // namespace bahnwender::tasks
