// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's record: tasks ended in turn or all at once, the short text a
// learning platform keeps and hands back (read back exactly, anything else
// refused), and the summary as a table and in words.
#include "core/lessons/lesson.h"

#include "core/texts/translator.h"
#include "tests/support/setting_at.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace bahnwender {
namespace {

using testing::SettingAt;

// A lesson as it stands after some work: the first task solved at its
// second check (one more after), a hint; the second shown and moved on.
Lesson Worked(const std::vector<int>& numbers, std::size_t ended)
{
    Lesson lesson(numbers);
    for (std::size_t i = 0; i < ended; ++i) {
        LessonTask& task = lesson.CurrentTask();
        task.checks = int(i) + 3;
        task.solvedAfter = i % 2 == 0 ? 2 : 0;
        task.hint = i % 2 == 0;
        task.solutionShown = i % 2 == 1;
        lesson.EndCurrent("b1=1.154&b3=4.540&spread=1.0&target=300&task=" + std::to_string(task.number));
    }
    return lesson;
}

TEST(Lesson, TasksEndInTurnAndTheLessonWithTheLast)
{
    Lesson lesson({1142, 2388, 3640});
    EXPECT_EQ(lesson.Numbers(), (std::vector<int>{1142, 2388, 3640}));
    EXPECT_EQ(lesson.Current(), 0u);
    EXPECT_FALSE(lesson.Finished());
    lesson.EndCurrent("b1=1.000&b3=4.000&spread=1.0&target=300&task=1142");
    EXPECT_EQ(lesson.Current(), 1u);
    EXPECT_TRUE(lesson.Tasks()[0].ended);
    EXPECT_FALSE(lesson.Tasks()[0].NeverPosed());
    lesson.EndCurrent("b1=1.000&b3=4.000&spread=1.0&target=300&task=2388");
    lesson.EndCurrent("b1=1.000&b3=4.000&spread=1.0&target=300&task=3640");
    EXPECT_TRUE(lesson.Finished());
    EXPECT_EQ(lesson.Current(), 2u) << "the last, where it ended";
    const Lesson before = lesson;
    lesson.EndCurrent("b1=2.000");
    EXPECT_EQ(lesson, before) << "an ended lesson ends no more";

    Lesson early({1142, 2388, 3640});
    early.EndEarly("b1=1.000&b3=4.000&spread=1.0&target=300&task=1142");
    EXPECT_TRUE(early.Finished());
    EXPECT_EQ(early.Current(), 0u);
    EXPECT_FALSE(early.Tasks()[0].NeverPosed());
    EXPECT_TRUE(early.Tasks()[1].NeverPosed());
    EXPECT_TRUE(early.Tasks()[2].NeverPosed());

    Lesson later({1142, 2388, 3640});
    later.StartAt(2);
    EXPECT_EQ(later.Current(), 2u);
    EXPECT_TRUE(later.Tasks()[0].NeverPosed() && later.Tasks()[1].NeverPosed());
    EXPECT_FALSE(later.Finished());
}

// Whatever state the lesson is in, the text reads back to the very same
// lesson and sliders; ten tasks at their longest stay far below the 4096
// characters SCORM 1.2 keeps.
TEST(Lesson, SuspendDataReadsBackToTheSameLesson)
{
    Lesson early = Worked({1142, 2388, 3640}, 1);
    early.CurrentTask().checks = 4;
    early.EndEarly("b1=3.600&b3=8.000&spread=6.0&target=400&task=2388");
    Lesson later({1000, 3999});
    later.StartAt(1);
    Lesson running = Worked({1142, 2388, 3640}, 1);
    running.CurrentTask().checks = 2;
    running.CurrentTask().solutionShown = true;
    const struct {
        const char* what;
        Lesson lesson;
        SharedSetting sliders;
    } cases[] = {
        {"just begun", Lesson({1142}), SharedSetting{}},
        {"in its second task", running, SettingAt(1154, 4000, 30, 300)},
        {"ended", Worked({1142, 2388, 3640}, 3), SettingAt(0, 8000, 1, 200)},
        {"ended early", early, SettingAt(3600, 0, 180, 400)},
        {"begun at a later task", later, SettingAt(1363, 5355, 120, 250)},
    };
    for (const auto& c : cases) {
        const std::string text = c.lesson.SuspendData(c.sliders);
        const std::optional<Lesson::Resumed> resumed = Lesson::Resume(text);
        ASSERT_TRUE(resumed) << c.what << ": " << text;
        EXPECT_EQ(resumed->lesson, c.lesson) << c.what << ": " << text;
        EXPECT_EQ(resumed->sliders, c.sliders) << c.what;
    }

    // The task and the language of a setting are not the sliders'.
    SharedSetting withMore = SettingAt(1363, 5355, 120, 250);
    withMore.task = 1142;
    withMore.language = Language::French;
    EXPECT_EQ(Lesson::Resume(Lesson({1142}).SuspendData(withMore))->sliders, SettingAt(1363, 5355, 120, 250));

    Lesson longest({3999, 3998, 3997, 3996, 3995, 3994, 3993, 3992, 3991, 3990});
    for (int i = 0; i < 10; ++i) {
        longest.CurrentTask().checks = 999'999'999;
        longest.CurrentTask().solvedAfter = 999'999'999;
        longest.CurrentTask().hint = longest.CurrentTask().solutionShown = true;
        longest.EndCurrent("b1=3.600&b3=8.000&spread=0.03&target=400&task=" + std::to_string(longest.CurrentTask().number));
    }
    const std::string text = longest.SuspendData(SettingAt(3599, 7999, 1, 399));
    EXPECT_LE(text.size(), longestSuspendData);
    EXPECT_LT(longestSuspendData, 4096u);
    EXPECT_EQ(Lesson::Resume(text)->lesson, longest);
}

// A platform may hand back anything: a text that is not exactly a lesson
// as one can have been is refused, never half read.
TEST(Lesson, ResumeRefusesWhatNoLessonWrote)
{
    const std::string sliders = "b1=2.011&b3=0.000&spread=0.0&target=300";
    const std::string done = "b1=1.000&b3=4.000&spread=1.0&target=300&task=1142";
    const std::string good = "1;1;" + sliders + ";1142,2,2,0,0,1," + done + ";2388,1,0,0,0,0,";
    ASSERT_TRUE(Lesson::Resume(good)) << "the cases below each break this one";
    const char* bad[] = {
        "",
        "1",
        "1;0;",
        "2;1;b1=2.011&b3=0.000&spread=0.0&target=300;1142,2,2,0,0,1,b1=1.000&b3=4.000&spread=1.0&target=300&task=1142;2388,1,0,0,0,0,",
        "1;2;b1=2.011&b3=0.000&spread=0.0&target=300;1142,2,2,0,0,1,b1=1.000&b3=4.000&spread=1.0&target=300&task=1142;2388,1,0,0,0,0,",
        "1;-1;b1=2.011&b3=0.000&spread=0.0&target=300;1142,0,0,0,0,0,",
        "1;0;b1=9;1142,0,0,0,0,0,",
        "1;0;b1=2.011&task=1142;1142,0,0,0,0,0,",
        "1;0;b1=2.011&lesson=1142;1142,0,0,0,0,0,",
        "1;0;b1=2.011;999,0,0,0,0,0,",
        "1;0;b1=2.011;4000,0,0,0,0,0,",
        "1;0;b1=2.011;1142,0,0,0,0,0",
        "1;0;b1=2.011;1142,0,0,0,0,0,,",
        "1;0;b1=2.011;1142,1,2,0,0,0,",
        "1;0;b1=2.011;1142,0,0,2,0,0,",
        "1;0;b1=2.011;1142,x,0,0,0,0,",
        "1;0;b1=2.011;1142,1234567890,0,0,0,0,",
        "1;0;b1=2.011;1142, 1,0,0,0,0,",
        "1;0;b1=2.011;1142,0,0,0,0,0,b1=1.000&task=1142",
        "1;0;b1=2.011;1142,0,0,0,0,1,b1=1.000&task=2388",
        "1;0;b1=2.011;1142,0,0,0,0,1,b1=x&task=1142",
        "1;0;b1=2.011;1142,0,0,0,0,1,",
        "1;0;b1=2.011;1142,0,0,0,0,0,;2388,0,0,0,0,1,",
        "1;0;b1=2.011;1142,0,0,0,0,0,;2388,1,0,0,0,0,",
        "1;1;b1=2.011;1142,0,0,0,0,0,;2388,0,0,0,0,0,",
        "1;1;b1=2.011;1142,0,0,0,0,1,;2388,0,0,0,0,1,",
        "1;0;b1=2.011;1142,0,0,0,0,1,b1=1.000&task=1142;2388,0,0,0,0,1,b1=1.000&task=2388",
        "1;0;b1=2.011;1142,0,0,0,0,1,b1=1.000&task=1142;2388,3,0,0,0,1,",
        "1;0;b1=2.011;1142,0,0,0,0,0,;1142,0,0,0,0,0,;1142,0,0,0,0,0,;1142,0,0,0,0,0,;1142,0,0,0,0,0,;1142,0,0,0,0,0,;"
        "1142,0,0,0,0,0,;1142,0,0,0,0,0,;1142,0,0,0,0,0,;1142,0,0,0,0,0,;1142,0,0,0,0,0,",
    };
    for (const char* text : bad)
        EXPECT_FALSE(Lesson::Resume(text)) << text;
    EXPECT_FALSE(Lesson::Resume(good + std::string(longestSuspendData, ' ')));
    EXPECT_FALSE(Lesson::Resume(good + ";"));
    EXPECT_FALSE(Lesson::Resume(std::string(good).insert(3, 1, '\0')));
}

// The summary's table as rows of cells.
std::vector<std::vector<std::string>> RowsOf(const std::string& tabSeparated)
{
    std::istringstream table(tabSeparated);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(table, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line + '\t'); // the last cell too, when it is empty
        for (std::string cell; std::getline(fields, cell, '\t');)
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Copied, the summary pastes as columns: a header, then per task its
// number, solved, checks, hint, solution shown, or for a task never posed
// "nicht begonnen" and nothing more; over it the total; and read out in
// sentences, counted in the language's forms.
TEST(Lesson, TheSummaryIsATableAndSentences)
{
    Lesson lesson = Worked({1142, 2388, 3640}, 2);
    lesson.CurrentTask().checks = 1;
    lesson.EndEarly("b1=1.000&b3=4.000&spread=1.0&target=300&task=3640");
    Lesson cutShort({1142, 2388});
    cutShort.EndEarly("b1=1.000&b3=4.000&spread=1.0&target=300&task=1142");

    const SourceTexts german;
    const std::vector<std::vector<std::string>> expected{
        {"Aufgabe", "Gelöst", "Prüfungen", "Tipp", "Lösung gezeigt"},
        {"1142", "ja", "3", "ja", "nein"},
        {"2388", "nein", "4", "nein", "ja"},
        {"3640", "nein", "1", "nein", "nein"},
    };
    EXPECT_EQ(RowsOf(LessonTable(lesson, german)), expected);
    const std::vector<std::vector<std::string>> expectedCutShort{
        {"Aufgabe", "Gelöst", "Prüfungen", "Tipp", "Lösung gezeigt"},
        {"1142", "nein", "0", "nein", "nein"},
        {"2388", "nicht begonnen", "", "", ""},
    };
    EXPECT_EQ(RowsOf(LessonTable(cutShort, german)), expectedCutShort);

    Catalogue withForms;
    withForms.AddForms("Lesson", "%n Prüfungen", {"%n Prüfung", "%n Prüfungen"});
    withForms.AddForms("Lesson", "%1 von %n Aufgaben gelöst.", {"%1 von %n Aufgabe gelöst.", "%1 von %n Aufgaben gelöst."});
    EXPECT_EQ(LessonInWords(lesson, withForms),
              "1 von 3 Aufgaben gelöst. Aufgabe 1142: gelöst, 3 Prüfungen, mit Tipp, Lösung nicht angesehen. "
              "Aufgabe 2388: nicht gelöst, 4 Prüfungen, ohne Tipp, Lösung angesehen. "
              "Aufgabe 3640: nicht gelöst, 1 Prüfung, ohne Tipp, Lösung nicht angesehen.");
    EXPECT_EQ(LessonInWords(cutShort, withForms),
              "0 von 2 Aufgaben gelöst. Aufgabe 1142: nicht gelöst, 0 Prüfungen, ohne Tipp, Lösung nicht angesehen. "
              "Aufgabe 2388: nicht begonnen.");
    EXPECT_TRUE(LessonInWords(Lesson({1142}), withForms).starts_with("0 von 1 Aufgabe gelöst. "));
    withForms.AddForms("Lesson", "%1 von %n Aufgaben gelöst", {"%1 von %n Aufgabe gelöst", "%1 von %n Aufgaben gelöst"});
    EXPECT_EQ(LessonTotal(lesson, withForms), "1 von 3 Aufgaben gelöst");
    EXPECT_EQ(LessonTotal(Lesson({1142}), withForms), "0 von 1 Aufgabe gelöst");

    EXPECT_EQ(LessonProgress(lesson, german), "Aufgabe 3 von 3");
    EXPECT_EQ(LessonTaskAnnouncement(Lesson({1142, 2388}), "Aufgabe 1142. Gegeben …", german),
              "Aufgabe 1 von 2. Aufgabe 1142. Gegeben …");
}

} // namespace
} // namespace bahnwender
