// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's solutions are true: every printed solution, and both ends
// of every printed range with the other field at the solution's, brings all
// five electrons onto the target in a full run of the tracer.
#include "core/lessons/worksheet.h"

#include "core/lessons/task_listing.h"
#include "core/physics/beam_tracer.h"
#include "core/texts/value_texts.h"
#include "tests/support/discard.h"
#include "tests/support/field_map_picture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bahnwender::worksheet {
namespace {

// Runs the tracer on worksheet tasks and compares their printed lines with the task listing's own
// texts. The picture, field map and bitmap are built once for the whole suite and shared by its
// tests, which only read them. A test gets a sheet from SheetTaskOf, then either sends its
// positions through OnTarget or checks the words made from it.
class Worksheet : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        picture = new testing::FieldMapPicture;
        fieldMap = new FieldMap(picture->view());
        bitmap = new FieldBitmap(*fieldMap);
    }
    // Deleted in the reverse order of construction, so nothing outlives the object it was built
    // from.
    static void TearDownTestSuite()
    {
        delete bitmap;
        delete fieldMap;
        delete picture;
    }

    // Counts the traces that end on the target. The target comes from the setting's targetTop, set
    // after Run() has made the run's settings, and the drawing goes to a surface nobody looks at.
    static int OnTarget(const SharedSetting& setting)
    {
        Discard surface;
        RunSettings run = setting.Run();
        run.target = TargetAt(setting.targetTop);
        return RunBeams(run, *fieldMap, surface).OnTarget();
    }

    static inline testing::FieldMapPicture* picture = nullptr;
    static inline FieldMap* fieldMap = nullptr;
    static inline FieldBitmap* bitmap = nullptr;
    SourceTexts german;
};

TEST_F(Worksheet, EverySolutionAndEveryRangesEndsBringAllFiveOntoTheTarget)
{
    for (const tasks::Level level : {tasks::Level::FindB3, tasks::Level::FindBothFields, tasks::Level::NarrowWindow})
        for (const int number : tasks::DrawNumbers(level, 3, 7)) {
            const SheetTask sheet = *SheetTaskOf(number, *bitmap, german, ",");
            EXPECT_EQ(OnTarget(sheet.solution), particlesPerRun) << number;
            // With FindB3 the field B1 is given, so B3 alone has ranges; the other levels leave
            // both fields free and need one entry for each.
            ASSERT_EQ(sheet.ranges.size(), level == tasks::Level::FindB3 ? 1u : 2u) << number;
            for (const SolvingRanges& free : sheet.ranges) {
                ASSERT_FALSE(free.ranges.empty()) << number;
                const int solved = sheet.solution.PositionOf(free.quantity);
                EXPECT_TRUE(std::ranges::any_of(free.ranges, [&](PositionRange r) {
                    return r.first <= solved && solved <= r.last;
                })) << number << ": the solution lies in a range printed";
                for (const PositionRange& range : free.ranges)
                    for (const int end : {range.first, range.last}) {
                        // A fresh copy for each end: PositionOf gives access to the stored
                        // position, so writing to a shared setting would carry one end, or one
                        // quantity, into the next run.
                        SharedSetting setting = sheet.solution;
                        setting.PositionOf(free.quantity) = end;
                        EXPECT_EQ(OnTarget(setting), particlesPerRun) << number << " at " << end;
                    }
            }
        }
}

TEST_F(Worksheet, SaysTheTaskItsSolutionAndRangesInTheReadoutsWords)
{
    const SheetTask findB3 = *SheetTaskOf(1142, *bitmap, german, ",");
    const tasks::Task task = *tasks::PoseTask(1142, *bitmap);
    EXPECT_EQ(findB3.words, tasks::Describe(task, german, ","));
    EXPECT_EQ(findB3.givensText, tasks::GivensText(task));
    // Positions count thousandths of the printed value: 5355 would read 5,355 here.
    const std::string b3 = FixedNumber(task.solution.fieldB3Position / 1000.0, 3, ",");
    EXPECT_EQ(SolutionLine(findB3, german, ","), "B3 = " + b3);
    const std::vector<std::string> lines = RangeLines(findB3, german, ",");
    ASSERT_FALSE(lines.empty());
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
    // line begins with these words.
    EXPECT_EQ(lines[0].rfind("B3: alle fünf im Target von ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(", mit B1 = " + FixedNumber(task.givens.fieldB1Position / 1000.0, 3, ",")), std::string::npos)
        << lines[0];

    // The point as separator makes a comma left in the line show up as a fault.
    const SheetTask both = *SheetTaskOf(2388, *bitmap, german, ".");
    const std::string line = SolutionLine(both, german, ".");
    EXPECT_EQ(line.rfind("B1 = ", 0), 0u) << line;
    EXPECT_NE(line.find(" · B3 = "), std::string::npos) << line;
    EXPECT_EQ(line.find(','), std::string::npos) << "the decimal separator given: " << line;

    // The nearest numbers outside 1000 to 3999 have no sheet.
    EXPECT_FALSE(SheetTaskOf(999, *bitmap, german, ",").has_value());
    EXPECT_FALSE(SheetTaskOf(4000, *bitmap, german, ",").has_value());
}

} // namespace
} // namespace bahnwender::worksheet
