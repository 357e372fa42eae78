// SPDX-License-Identifier: GPL-3.0-or-later
// The window's lessons: tasks posed in turn from a setting's lesson=, "Weiter"
// once one is solved or shown, the record kept as the student works, the
// summary at the end (copied, read out, left with the window as before);
// a lesson ended early, surviving pages, going on where a shared link or a
// learning platform's saved text says; and a task posed by its number.
#include "core/window/window_model.h"

#include "tests/support/window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace bahnwender {
namespace {

using Names = std::vector<std::string_view>;

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::size_t Row(std::string_view action)
{
    for (std::size_t row = 0; row < std::size(extrasMenu); ++row)
        if (action == extrasMenu[row].action)
            return row;
    return std::size(extrasMenu);
}

class WindowLesson : public testing::WindowFixture {
protected:
    tasks::Task Posed(int number) { return *tasks::PoseTask(number, model.HitBitmap()); }

    // The free sliders at the task's solution, and a check.
    WindowChanges Solve(WindowModel& window)
    {
        const tasks::Task task = Posed(window.CurrentTask()->number);
        if (!window.IsLocked("ScrollBar1"))
            window.SliderMoved("ScrollBar1", task.solution.fieldB1Position);
        window.SliderMoved("ScrollBar5", task.solution.fieldB3Position);
        return window.Button10Click();
    }

    // A check with B3 where nothing reaches the target.
    static WindowChanges Miss(WindowModel& window)
    {
        window.SliderMoved("ScrollBar5", 0);
        return window.Button10Click();
    }

    static std::string Response(const WindowModel& window)
    {
        SharedSetting setting = window.CurrentSetting();
        setting.lesson.clear();
        return WriteSetting(setting);
    }
};

// Three tasks from a link to their summary: each posed with the bar saying
// where the lesson stands, "Weiter" only once the task is solved or shown,
// the record following every check; at the end the summary over the window,
// read out, copied; "Zurück" leaves with everything as before the lesson.
TEST_F(WindowLesson, ALessonPosesItsTasksInTurnToItsSummary)
{
    model.ToggleBands();
    model.SliderMoved("ScrollBar3", 250);
    const SharedSetting before = model.CurrentSetting();

    const WindowChanges opened = model.OpenText("lesson=1142,2388,3640");
    EXPECT_TRUE(opened.lesson);
    EXPECT_EQ(opened.problem, "");
    ASSERT_TRUE(model.LessonOpen());
    EXPECT_EQ(model.CurrentTask()->number, 1142);
    EXPECT_TRUE(WindowChanges::Has(opened.shown, "Panel7") && WindowChanges::Has(opened.shown, "Panel6"));
    EXPECT_EQ(model.Text("Label21"), "Aufgabe 1 von 3");
    EXPECT_EQ(model.AccessibleDescription("Label21"), "Aufgabe 1 von 3");
    EXPECT_EQ(opened.announcement, "Aufgabe 1 von 3. " + model.Text("Label19"));
    EXPECT_EQ(opened.focus, "ScrollBar5");
    EXPECT_FALSE(model.IsEnabled("Button13")) << "nothing solved or shown yet";
    EXPECT_EQ(model.AccessibleDescription("Button12"), "Beendet die Lektion und zeigt, wie jede Aufgabe ausging");
    for (const MenuItem& item : extrasMenu)
        EXPECT_EQ(model.MenuState()[Row(item.action)].enabled, item.duringTask && item.duringLesson) << item.action;
    EXPECT_TRUE(Contains(WriteSetting(model.CurrentSetting()), "&task=1142&lesson=1142,2388,3640"))
        << "a shared link goes on with the lesson";

    const WindowChanges early = model.Button13Click();
    EXPECT_EQ(early.runs, 0);
    EXPECT_FALSE(early.lesson);
    EXPECT_EQ(model.CurrentTask()->number, 1142);

    const WindowChanges missed = Miss(model);
    EXPECT_TRUE(missed.lesson) << "the record changed";
    EXPECT_EQ(model.CurrentLesson()->CurrentTask().checks, 1);
    EXPECT_FALSE(WindowChanges::Has(missed.enabled, "Button13"));
    const WindowChanges solved = Solve(model);
    EXPECT_TRUE(WindowChanges::Has(solved.enabled, "Button13"));
    EXPECT_TRUE(model.IsEnabled("Button13"));
    EXPECT_EQ(model.CurrentLesson()->CurrentTask().solvedAfter, 2);
    const std::string firstResponse = Response(model);

    const WindowChanges second = model.Button13Click();
    EXPECT_TRUE(second.lesson);
    EXPECT_EQ(model.CurrentTask()->number, 2388);
    EXPECT_EQ(model.Text("Label21"), "Aufgabe 2 von 3");
    EXPECT_TRUE(Contains(second.announcement, "Aufgabe 2 von 3. Aufgabe 2388.")) << second.announcement;
    EXPECT_TRUE(WindowChanges::Has(second.disabled, "Button13")) << "the next task is not solved yet";
    EXPECT_EQ(second.focus, "ScrollBar1");
    EXPECT_EQ(model.TaskChecks(), 0);
    const LessonTask first = model.CurrentLesson()->Tasks()[0];
    EXPECT_TRUE(first.ended && first.Solved());
    EXPECT_EQ(first.checks, 2);
    EXPECT_FALSE(first.hint || first.solutionShown);
    EXPECT_EQ(first.response, firstResponse);
    EXPECT_TRUE(Contains(first.response, "task=1142"));

    EXPECT_TRUE(WindowChanges::Has(model.Button11Click().enabled, "Button13")) << "a solution shown moves on too";
    model.Button13Click();
    const LessonTask shown = model.CurrentLesson()->Tasks()[1];
    EXPECT_TRUE(shown.solutionShown);
    EXPECT_FALSE(shown.Solved());

    for (int check = 0; check < 3; ++check)
        Miss(model);
    Solve(model);
    const WindowChanges summary = model.Button13Click();
    const Lesson& lesson = *model.CurrentLesson();
    EXPECT_TRUE(lesson.Finished());
    EXPECT_TRUE(lesson.Tasks()[2].hint && lesson.Tasks()[2].Solved());
    EXPECT_EQ(lesson.Tasks()[2].checks, 4);
    EXPECT_EQ(summary.shown, Names{"Panel8"});
    EXPECT_EQ(summary.focus, "Button15");
    EXPECT_TRUE(summary.lesson);
    EXPECT_EQ(summary.announcement, LessonInWords(lesson, german));
    EXPECT_TRUE(summary.announcement.starts_with("2 von 3 Aufgaben gelöst. Aufgabe 1142: gelöst")) << summary.announcement;
    EXPECT_EQ(model.AccessibleDescription("Grid2"), summary.announcement);
    EXPECT_TRUE(WindowChanges::Has(summary.texts, "Label27"));
    EXPECT_EQ(model.Text("Label27"), "2 von 3 Aufgaben gelöst") << "the total, over the table";
    EXPECT_FALSE(model.IsEnabled("Button13"));
    EXPECT_EQ(model.Button14Click().copyText, LessonTable(lesson, german));
    EXPECT_EQ(model.LessonText(), LessonTable(lesson, german));

    const WindowChanges left = model.Button15Click();
    EXPECT_TRUE(left.lesson);
    EXPECT_FALSE(model.LessonOpen());
    EXPECT_FALSE(model.TaskOpen());
    EXPECT_EQ(model.CurrentSetting(), before);
    EXPECT_TRUE(model.BandsShown()) << "as before the lesson";
    for (const char* gone : {"Panel6", "Panel7", "Panel8"})
        EXPECT_TRUE(WindowChanges::Has(left.hidden, gone)) << gone;
    EXPECT_EQ(left.focus, "Button6");
    EXPECT_EQ(model.Text("Label21"), "");
    EXPECT_EQ(model.Text("Label27"), "");
    EXPECT_EQ(model.LessonText(), "");
    EXPECT_EQ(model.LessonSuspendData(), "");
    EXPECT_TRUE(model.MenuState()[Row("ShowTaskEntry")].enabled);
}

// "Aufgabe beenden" or Escape in a lesson ends the whole lesson at its
// summary, the tasks not reached never posed; Escape again leaves it.
TEST_F(WindowLesson, EndingALessonEarlyShowsItsSummary)
{
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Aufgabe beenden");
        WindowModel fresh(fieldMap, german, ",");
        fresh.OpenText("lesson=1142,2388,3640");
        Miss(fresh);
        const WindowChanges ended = byEscape ? fresh.Escape() : fresh.Button12Click();
        EXPECT_EQ(ended.shown, Names{"Panel8"});
        EXPECT_TRUE(ended.lesson);
        const Lesson& lesson = *fresh.CurrentLesson();
        EXPECT_TRUE(lesson.Finished());
        EXPECT_EQ(lesson.Tasks()[0].checks, 1);
        EXPECT_FALSE(lesson.Tasks()[0].NeverPosed());
        EXPECT_TRUE(lesson.Tasks()[1].NeverPosed() && lesson.Tasks()[2].NeverPosed());
        EXPECT_TRUE(Contains(ended.announcement, "Aufgabe 2388: nicht begonnen.")) << ended.announcement;
        const WindowChanges left = fresh.Escape();
        EXPECT_FALSE(fresh.LessonOpen());
        EXPECT_FALSE(fresh.TaskOpen());
        EXPECT_EQ(fresh.CurrentSetting(), SharedSetting{});
        EXPECT_EQ(left.focus, "Button6");
    }
}

// The info page, the readings and a view shown anew leave a lesson as it
// is; a page opened over the summary gives it back when it closes.
TEST_F(WindowLesson, ALessonSurvivesPagesAndAViewShownAnew)
{
    model.OpenText("lesson=1142,2388");
    Solve(model);
    model.Button13Click();
    model.SliderMoved("ScrollBar5", 3000);
    Miss(model);
    const SharedSetting setting = model.CurrentSetting();
    model.Button2Click();
    model.Button5Click();
    model.ShowReadings();
    model.Escape();
    EXPECT_TRUE(model.LessonOpen());
    EXPECT_EQ(model.CurrentTask()->number, 2388);
    EXPECT_EQ(model.TaskChecks(), 1);
    EXPECT_EQ(model.CurrentSetting(), setting);
    EXPECT_EQ(model.Text("Label21"), "Aufgabe 2 von 2");

    const WindowChanges all = model.LanguageChanged(std::nullopt);
    EXPECT_TRUE(WindowChanges::Has(all.shown, "Panel7"));
    EXPECT_TRUE(WindowChanges::Has(all.texts, "Label21"));
    EXPECT_TRUE(WindowChanges::Has(all.disabled, "Button13"));
    EXPECT_EQ(model.Text("Label21"), "Aufgabe 2 von 2");

    model.Button11Click();
    model.Button13Click();
    ASSERT_TRUE(model.IsShown("Panel8"));
    EXPECT_EQ(model.ShowReadings().shown, Names{"Panel4"});
    const WindowChanges back = model.Button8Click();
    EXPECT_EQ(back.shown, Names{"Panel8"}) << "the summary until the lesson is left";
    EXPECT_EQ(back.focus, "Button15");
    EXPECT_TRUE(WindowChanges::Has(model.Everything().shown, "Panel8"));
}

// What a learning platform keeps between sessions opens the lesson again at
// the same task, the checks counted on, the sliders where they were.
TEST_F(WindowLesson, TheSavedTextGoesOnWhereTheLessonWas)
{
    model.OpenText("lesson=1142,2388,3640");
    Miss(model);
    Solve(model);
    const std::string solvedFirst = model.LessonSuspendData();
    model.Button13Click();
    Miss(model);
    Miss(model);
    model.SliderMoved("ScrollBar1", 1200);
    model.SliderMoved("ScrollBar5", 2000);
    const std::string text = model.LessonSuspendData();
    EXPECT_LT(text.size(), 4096u);

    WindowModel resumed(fieldMap, german, ",");
    resumed.SliderMoved("ScrollBar3", 222);
    const WindowChanges opened = *resumed.Act("ResumeLesson", {.text = text});
    EXPECT_TRUE(opened.lesson);
    EXPECT_EQ(opened.problem, "");
    ASSERT_TRUE(resumed.LessonOpen());
    EXPECT_EQ(*resumed.CurrentLesson(), *model.CurrentLesson());
    EXPECT_EQ(resumed.CurrentTask()->number, 2388);
    EXPECT_EQ(resumed.TaskChecks(), 2);
    EXPECT_EQ(resumed.CurrentSetting(), model.CurrentSetting());
    EXPECT_EQ(resumed.Text("Label21"), "Aufgabe 2 von 3");
    EXPECT_TRUE(resumed.IsShown("Panel7"));
    EXPECT_TRUE(resumed.IsLocked("ScrollBar2"));
    const WindowChanges third = resumed.Button10Click();
    EXPECT_TRUE(resumed.Text("Label20").starts_with("Prüfung 3: ")) << resumed.Text("Label20");
    EXPECT_TRUE(Contains(resumed.Text("Label20"), "Ein Tipp.")) << "the third check brings the hint";
    EXPECT_TRUE(resumed.CurrentLesson()->CurrentTask().hint);
    resumed.Button12Click();
    resumed.Button15Click();
    EXPECT_EQ(resumed.Position("ScrollBar3"), 222) << "leaving gives back what was there before the lesson";

    // Solved, not yet moved on: "Weiter" takes input, the strip says so.
    WindowModel solved(fieldMap, german, ",");
    const WindowChanges atSolved = solved.ResumeLesson(solvedFirst);
    EXPECT_TRUE(solved.IsEnabled("Button13"));
    EXPECT_FALSE(WindowChanges::Has(atSolved.disabled, "Button13"));
    EXPECT_EQ(solved.Text("Label20"), "Gelöst, alle fünf Elektronen sind im Target, nach 2 Prüfungen.");

    // Ended: the summary over the window.
    model.Button11Click();
    model.Button13Click();
    model.Button12Click();
    WindowModel ended(fieldMap, german, ",");
    const WindowChanges atEnd = ended.ResumeLesson(model.LessonSuspendData());
    EXPECT_TRUE(ended.IsShown("Panel8"));
    EXPECT_EQ(atEnd.announcement, LessonInWords(*model.CurrentLesson(), german));
    EXPECT_EQ(*ended.CurrentLesson(), *model.CurrentLesson());

    // Anything else changes nothing, and says so.
    WindowModel working(fieldMap, german, ",");
    working.OpenTask(1142);
    working.SliderMoved("ScrollBar5", 4100);
    const SharedSetting before = working.CurrentSetting();
    for (const std::string& bad : {std::string(), std::string("lesson=1142"), text.substr(0, text.size() - 3) + "x,1"}) {
        const WindowChanges refused = working.ResumeLesson(bad);
        EXPECT_EQ(refused.problem, "Der gespeicherte Stand der Lektion ist nicht lesbar.") << bad;
        EXPECT_EQ(refused.runs, 0) << bad;
        EXPECT_FALSE(working.LessonOpen()) << bad;
        EXPECT_EQ(working.CurrentSetting(), before) << bad;
    }
}

// A student's shared link (task= among the lesson's) goes on at that task
// with the student's sliders; the tasks before count as never posed. A
// task= that is none of the lesson's starts it at its first.
TEST_F(WindowLesson, ASharedLinkGoesOnAtItsTask)
{
    model.OpenText("lesson=1142,2388,3640&task=2388&b1=1.2&b3=4.4");
    ASSERT_TRUE(model.LessonOpen());
    EXPECT_EQ(model.CurrentTask()->number, 2388);
    EXPECT_EQ(model.Position("ScrollBar1"), 1200);
    EXPECT_EQ(model.Position("ScrollBar5"), 4400);
    EXPECT_EQ(model.Text("Label21"), "Aufgabe 2 von 3");
    EXPECT_TRUE(model.CurrentLesson()->Tasks()[0].NeverPosed());

    WindowModel classmate(fieldMap, german, ",");
    classmate.Open(std::get<SharedSetting>(ParseSetting(WriteSetting(model.CurrentSetting()))));
    EXPECT_EQ(classmate.CurrentSetting(), model.CurrentSetting());
    EXPECT_EQ(classmate.CurrentLesson()->Current(), 1u);

    WindowModel other(fieldMap, german, ",");
    other.OpenText("lesson=1142,2388&task=3640&b3=4.4");
    EXPECT_EQ(other.CurrentTask()->number, 1142);
    EXPECT_EQ(other.Position("ScrollBar5"), 0) << "not the sliders of another task";

    WindowModel mistyped(fieldMap, german, ",");
    const WindowChanges refused = mistyped.OpenText("lesson=1142,999");
    EXPECT_EQ(refused.problem, "Aufgabe 999 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999 – Startwerte");
    EXPECT_FALSE(mistyped.LessonOpen());
    EXPECT_FALSE(mistyped.TaskOpen());
}

// A task of one's own, or a setting without the lesson, ends it; what is
// restored is still what was there before the lesson.
TEST_F(WindowLesson, ATaskOfOnesOwnOrAnotherSettingEndsTheLesson)
{
    model.SliderMoved("ScrollBar3", 240);
    const SharedSetting before = model.CurrentSetting();
    model.OpenText("lesson=1142,2388");
    const WindowChanges own = model.OpenTask(3000);
    EXPECT_TRUE(own.lesson);
    EXPECT_FALSE(model.LessonOpen());
    EXPECT_EQ(model.CurrentTask()->number, 3000);
    EXPECT_TRUE(WindowChanges::Has(own.hidden, "Panel7"));
    EXPECT_EQ(model.AccessibleDescription("Button12"), "Beendet die Aufgabe und stellt die Regler wieder so wie vor der Aufgabe");
    model.Button12Click();
    EXPECT_EQ(model.CurrentSetting(), before);

    model.OpenText("lesson=1142,2388");
    const WindowChanges plain = model.OpenText("b1=1.363&b3=5.355");
    EXPECT_TRUE(plain.lesson);
    EXPECT_FALSE(model.LessonOpen());
    EXPECT_FALSE(model.TaskOpen());
    EXPECT_FALSE(model.IsShown("Panel7"));
}

// "Aufgabe Nummer …": an entry named by its caption, which names the
// numbers there are; a task's number poses it, anything else gets one line
// (shown, described, heard) and changes nothing else.
TEST_F(WindowLesson, ATaskByItsNumberFromTheEntry)
{
    EXPECT_TRUE(Contains(texts::taskNumberCaption, std::to_string(tasks::firstTask)));
    EXPECT_TRUE(Contains(texts::taskNumberCaption, std::to_string(tasks::lastTask)));
    model.SliderMoved("ScrollBar5", 1234);
    const SharedSetting before = model.CurrentSetting();
    const WindowChanges shown = *model.Act("ShowTaskEntry");
    EXPECT_EQ(shown.shown, Names{"Panel9"});
    EXPECT_EQ(shown.focus, "Edit1");
    EXPECT_EQ(model.AccessibleName("Edit1"), "Nummer der Aufgabe (1000 bis 3999)");

    const struct {
        const char* typed;
        const char* line;
    } bad[] = {
        {"", "Gib eine Nummer von 1000 bis 3999 ein."},
        {"12a", "Gib eine Nummer von 1000 bis 3999 ein."},
        {"999", "Aufgabe 999 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999."},
        {"0999", "Aufgabe 0999 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999."},
        {"4000", "Aufgabe 4000 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999."},
        {"99999999999999", "Aufgabe 999999999999\u2026 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999."},
    };
    for (const auto& c : bad) {
        const WindowChanges refused = *model.Act("Button16Click", {.text = c.typed});
        EXPECT_EQ(model.Text("Label24"), c.line) << c.typed;
        EXPECT_TRUE(WindowChanges::Has(refused.described, "Edit1")) << c.typed;
        EXPECT_EQ(refused.announcement, c.line) << c.typed;
        EXPECT_EQ(model.AccessibleDescription("Edit1"), c.line) << c.typed;
        EXPECT_EQ(model.AccessibleDescription("Label24"), c.line) << c.typed;
        EXPECT_EQ(refused.runs, 0) << c.typed;
        EXPECT_TRUE(refused.hidden.empty()) << c.typed;
        EXPECT_TRUE(model.IsShown("Panel9")) << c.typed;
        EXPECT_FALSE(model.TaskOpen()) << c.typed;
        EXPECT_EQ(model.CurrentSetting(), before) << c.typed;
    }

    const WindowChanges posed = model.Button16Click(" 2388 ");
    ASSERT_TRUE(model.TaskOpen());
    EXPECT_EQ(model.CurrentTask()->number, 2388);
    EXPECT_EQ(posed.hidden, Names{"Panel9"});
    EXPECT_EQ(posed.focus, "ScrollBar1");
    EXPECT_EQ(model.Text("Label24"), "");
    model.Button12Click();
    EXPECT_EQ(model.CurrentSetting(), before);

    // Escape or "Abbrechen" closes it, and it opens empty of lines again.
    for (const bool byEscape : {true, false}) {
        model.ShowTaskEntry();
        model.Button16Click("5");
        const WindowChanges closed = byEscape ? model.Escape() : model.Button17Click();
        EXPECT_EQ(closed.hidden, Names{"Panel9"});
        EXPECT_EQ(closed.focus, "Button6");
        EXPECT_EQ(model.Text("Label24"), "");
        EXPECT_EQ(model.CurrentSetting(), before);
    }

    // Not while a lesson runs: the task would end it.
    model.OpenText("lesson=1142");
    EXPECT_TRUE(model.ShowTaskEntry().shown.empty());
    EXPECT_EQ(model.Button16Click("2388").runs, 0);
    EXPECT_EQ(model.CurrentTask()->number, 1142);
}

} // namespace
} // namespace bahnwender
