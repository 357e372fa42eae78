// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's listing of tasks: the same seed lists the same tasks, others
// others; every number of the level, none twice; each line the task's words.
#include "core/lessons/task_listing.h"

#include "core/hits/field_bitmap.h"
#include "core/texts/translator.h"
#include "tests/support/field_map_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace bahnwender::tasks {
namespace {

TEST(TaskListing, TheSameSeedDrawsTheSameNumbersAndAnotherOthers)
{
    for (const Level level : {Level::FindB3, Level::FindBothFields, Level::NarrowWindow}) {
        EXPECT_EQ(DrawNumbers(level, 10, 7), DrawNumbers(level, 10, 7)) << int(level);
        EXPECT_NE(DrawNumbers(level, 10, 7), DrawNumbers(level, 10, 8)) << int(level);
    }
    // One seed does not give every level the same three last digits.
    EXPECT_NE(DrawNumbers(Level::FindB3, 10, 7)[0] % 1000, DrawNumbers(Level::FindBothFields, 10, 7)[0] % 1000);
}

TEST(TaskListing, NumbersAreTheLevelsEachOnceAndTheCountIsKeptInBounds)
{
    struct Case {
        int count;
        std::size_t drawn;
    } cases[] = {{1, 1}, {10, 10}, {1000, 1000}, {0, 1}, {-5, 1}, {1001, 1000}};
    for (const Case c : cases) {
        const std::vector<int> numbers = DrawNumbers(Level::NarrowWindow, c.count, 42);
        EXPECT_EQ(numbers.size(), c.drawn) << "count " << c.count;
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size()) << "count " << c.count;
        EXPECT_TRUE(std::ranges::all_of(numbers, [](int n) { return n >= 3000 && n <= 3999; })) << "count " << c.count;
    }
}

TEST(TaskListing, ALineIsTheNumberATabAndTheTaskInWords)
{
    testing::FieldMapPicture picture;
    const FieldMap fieldMap(picture.view());
    const FieldBitmap bitmap(fieldMap);
    const SourceTexts german;
    const Task task = *PoseTask(1142, bitmap);
    EXPECT_EQ(ListingLine(task, german, ","), "1142\t" + Describe(task, german, ","));
    EXPECT_EQ(ListingLine(task, german, ",").find('\n'), std::string::npos);
}

} // namespace
} // namespace bahnwender::tasks
