// SPDX-License-Identifier: GPL-3.0-or-later
// The window's task mode: posing a task of each level with its givens
// locked, checks whose feedback is shown and announced, the solution shown,
// and leaving with the window exactly as it was before; a task survives the
// pages laid over it and travels in the setting's text.
#include "core/window/window_model.h"

#include "tests/support/window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace bahnwender {
namespace {

using Names = std::vector<std::string_view>;
using tasks::Level;

const Names sliders{"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar5"};
const Names bands{"Image3", "Image4", "Label12", "Image6", "Label13"};

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class WindowTasks : public testing::WindowFixture {
protected:
    tasks::Task Posed(int number) { return *tasks::PoseTask(number, model.HitBitmap()); }

    // The sliders a task leaves to the student, moved as the student would.
    static void SetFreeSliders(WindowModel& window, const SharedSetting& setting)
    {
        if (!window.IsLocked("ScrollBar1"))
            window.SliderMoved("ScrollBar1", setting.fieldB1Position);
        window.SliderMoved("ScrollBar5", setting.fieldB3Position);
    }

    static SharedSetting Parsed(const std::string& text) { return std::get<SharedSetting>(ParseSetting(text)); }
};

// Each level from its menu item: the number the pick chooses, the givens
// set and locked, the others at their start, Beispiel out of reach, the
// strip shown with the task in words, which a screen reader hears, and the
// focus on the first slider to set.
TEST_F(WindowTasks, EachLevelPosesItsTaskWithTheGivensLocked)
{
    const struct {
        Level level;
        std::uint32_t pick;
        int number;
        Names locked;
        const char* focus;
        const char* wording;
    } cases[] = {
        {Level::FindB3, 142, 1142, {"ScrollBar1", "ScrollBar2", "ScrollBar3"}, "ScrollBar5", "Stelle B3 so ein"},
        {Level::FindBothFields, 2388, 2388, {"ScrollBar2", "ScrollBar3"}, "ScrollBar1", "Stelle B1 und B3 so ein"},
        {Level::NarrowWindow, 640, 3640, {"ScrollBar2", "ScrollBar3"}, "ScrollBar1", "das Fenster der Lösungen ist schmal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("task " + std::to_string(c.number));
        WindowModel fresh(fieldMap, german, ",");
        const WindowChanges opened = fresh.OpenTaskOfLevel(c.level, c.pick);
        ASSERT_TRUE(fresh.TaskOpen());
        EXPECT_EQ(fresh.CurrentTask()->number, c.number);
        const tasks::Task task = Posed(c.number);
        EXPECT_EQ(fresh.CurrentSetting(), task.givens) << "the givens, and the others at their start";
        for (const std::string_view slider : sliders) {
            const bool locked = WindowChanges::Has(c.locked, slider);
            EXPECT_EQ(fresh.IsLocked(slider), locked) << slider;
            EXPECT_EQ(fresh.IsEnabled(slider), !locked) << slider;
            EXPECT_EQ(WindowChanges::Has(opened.disabled, slider), locked) << slider;
            EXPECT_EQ(Contains(fresh.AccessibleDescription(slider), "Von der Aufgabe vorgegeben"), locked) << slider;
            if (locked) {
                EXPECT_TRUE(WindowChanges::Has(opened.described, slider)) << slider;
                EXPECT_TRUE(WindowChanges::Has(opened.described, layout::RoleOf(slider)->caption)) << slider;
            }
        }
        EXPECT_TRUE(WindowChanges::Has(opened.disabled, "Button4")) << "Beispiel would overwrite the givens";
        EXPECT_FALSE(fresh.IsEnabled("Button4"));
        EXPECT_TRUE(opened.enabled.empty());
        EXPECT_EQ(opened.shown, (Names{"Panel6", "Label5"})) << "the strip, and the status with the first run";
        EXPECT_EQ(fresh.Text("Label19"), tasks::Describe(task, german, ","));
        EXPECT_TRUE(Contains(fresh.Text("Label19"), c.wording)) << fresh.Text("Label19");
        EXPECT_EQ(fresh.Text("Label20"), "Stelle die freien Regler ein und drücke dann „Prüfen“.");
        EXPECT_EQ(opened.announcement, fresh.Text("Label19")) << "the task is what a screen reader hears";
        EXPECT_EQ(fresh.AccessibleDescription("Label19"), fresh.Text("Label19"));
        EXPECT_EQ(fresh.AccessibleName("Label19"), "Aufgabe");
        EXPECT_EQ(opened.focus, c.focus);
        EXPECT_GE(opened.runs, 1);
        EXPECT_EQ(fresh.ReadRunSettings().target, TargetAt(task.givens.targetTop));
    }
}

// A given's slider stays where the task put it, whoever moves it, and the
// view's slider follows it back; a free one moves and runs as always.
TEST_F(WindowTasks, LockedSlidersRefuseEveryMoveAndFreeOnesMove)
{
    model.OpenTask(2388);
    const SharedSetting givens = model.CurrentSetting();
    const struct {
        const char* slider;
        int position;
        WindowModel::MovedBy by;
        bool moves;
    } cases[] = {
        {"ScrollBar2", 30, WindowModel::MovedBy::Key, false},
        {"ScrollBar2", 0, WindowModel::MovedBy::Drag, false},
        {"ScrollBar3", 400, WindowModel::MovedBy::Key, false},
        {"ScrollBar1", 1200, WindowModel::MovedBy::Key, true},
        {"ScrollBar5", 4500, WindowModel::MovedBy::Drag, true},
    };
    for (const auto& c : cases) {
        const int before = model.Position(c.slider);
        const WindowChanges changes = model.SliderMoved(c.slider, c.position, c.by);
        if (c.moves) {
            EXPECT_EQ(model.Position(c.slider), c.position) << c.slider;
            EXPECT_EQ(changes.runs, 1) << c.slider;
            continue;
        }
        EXPECT_EQ(model.Position(c.slider), before) << c.slider;
        EXPECT_EQ(changes.runs, 0) << c.slider;
        EXPECT_EQ(changes.moved, Names{c.slider}) << c.slider << ": the view's thumb goes back";
        EXPECT_TRUE(changes.texts.empty()) << c.slider;
    }
    EXPECT_EQ(model.ReadRunSettings().dispersionPosition, givens.dispersionPosition);
    EXPECT_EQ(model.TargetBox().top, givens.targetTop);

    // Nor does anything else that would set a given or show the solution.
    const SharedSetting now = model.CurrentSetting();
    for (const auto& [what, changes] : {std::pair{"Beispiel", model.Button4Click()},
                                        std::pair{"bands", model.ToggleBands()},
                                        std::pair{"map", model.ShowMap()},
                                        std::pair{"map cell", model.MapCellChosen(10, 10)}}) {
        EXPECT_EQ(changes.runs, 0) << what;
        EXPECT_TRUE(changes.shown.empty()) << what;
        EXPECT_FALSE(changes.bandsWanted || changes.mapWanted) << what;
    }
    EXPECT_EQ(model.CurrentSetting(), now);
    EXPECT_FALSE(model.BandsShown());
    EXPECT_FALSE(model.IsShown("Panel5"));
}

// Each check runs the beam, counts, and is shown and announced with its
// number; the third and later add a hint; the check that finds all five
// says after how many, and a later one at a solution still says so.
TEST_F(WindowTasks, ChecksAreNumberedAnnouncedAndSolvedAfterSo)
{
    const struct {
        int misses; // checks before the one at the solution
        const char* solved;
    } cases[] = {
        {0, "Gelöst, alle fünf Elektronen sind im Target, mit der ersten Prüfung."},
        {1, "Gelöst, alle fünf Elektronen sind im Target, nach 2 Prüfungen."},
        {3, "Gelöst, alle fünf Elektronen sind im Target, nach 4 Prüfungen."},
    };
    const tasks::Task task = Posed(1142);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.misses) + " misses first");
        WindowModel fresh(fieldMap, german, ",");
        fresh.OpenTask(1142);
        for (int check = 1; check <= c.misses; ++check) {
            const int runs = fresh.Runs();
            const WindowChanges changes = fresh.Button10Click(); // B3 at its start: nothing arrives
            EXPECT_EQ(fresh.Runs(), runs + 1) << "a check runs the beam";
            EXPECT_EQ(fresh.TaskChecks(), check);
            EXPECT_FALSE(fresh.TaskSolved());
            const std::string& words = fresh.Text("Label20");
            EXPECT_EQ(words.rfind("Prüfung " + std::to_string(check) + ": 0 von 5 Elektronen im Target.", 0), 0u) << words;
            EXPECT_TRUE(Contains(words, "Mach B3 größer.")) << words;
            EXPECT_EQ(Contains(words, "Ein Tipp."), check >= 3) << words;
            EXPECT_EQ(changes.announcement, words);
            EXPECT_TRUE(WindowChanges::Has(changes.texts, "Label20"));
            EXPECT_TRUE(WindowChanges::Has(changes.described, "Label20"));
            EXPECT_EQ(fresh.AccessibleDescription("Label20"), words);
        }
        SetFreeSliders(fresh, task.solution);
        const WindowChanges solved = fresh.Button10Click();
        EXPECT_EQ(fresh.Text("Label20"), c.solved);
        EXPECT_EQ(solved.announcement, c.solved);
        EXPECT_EQ(fresh.Text("Label7"), "Im Target: 5 von 5 Elektronen");
        EXPECT_TRUE(fresh.TaskSolved());
        EXPECT_EQ(fresh.Button10Click().announcement, c.solved) << "solved once, after that many";
        EXPECT_TRUE(fresh.TaskOpen()) << "the student leaves when ready";
    }
}

// "Lösung zeigen" sets what the task leaves free, runs, says so with the
// values, and a check after it does not count as solved.
TEST_F(WindowTasks, SolutionShownSetsTheFreeSlidersAndSaysSo)
{
    const struct {
        int number;
        const char* words;
    } cases[] = {
        {1142, "Die Lösung ist eingestellt: B3 = 4,370."},
        {2388, "Die Lösung ist eingestellt: B1 = 1,154, B2 = \u22121,154 und B3 = 4,540."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("task " + std::to_string(c.number));
        WindowModel fresh(fieldMap, german, ",");
        fresh.OpenTask(c.number);
        const WindowChanges shown = fresh.Button11Click();
        SharedSetting expected = Posed(c.number).solution;
        expected.task = c.number;
        EXPECT_EQ(fresh.CurrentSetting(), expected);
        EXPECT_EQ(fresh.Text("Label20"), c.words);
        EXPECT_EQ(shown.announcement, c.words);
        EXPECT_EQ(fresh.Text("Label7"), "Im Target: 5 von 5 Elektronen");
        EXPECT_GE(shown.runs, 2) << "each slider set, and the Start action";
        const WindowChanges check = fresh.Button10Click();
        EXPECT_EQ(check.announcement, "Alle fünf Elektronen sind im Target, mit der gezeigten Lösung.");
        EXPECT_FALSE(fresh.TaskSolved());
    }
}

// Leaving by the button or by Escape: the four sliders, the target and the
// bands exactly as before the task, the traces those of that setting, the
// strip gone, everything taking input again, the focus on Extras.
TEST_F(WindowTasks, LeavingRestoresTheWindowAsItWasBeforeTheTask)
{
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Aufgabe beenden");
        WindowModel fresh(fieldMap, german, ",");
        fresh.SliderMoved("ScrollBar3", 250);
        fresh.Button4Click();
        fresh.SliderMoved("ScrollBar5", 5200);
        fresh.ToggleBands();
        const SharedSetting before = fresh.CurrentSetting();
        const std::size_t tracesBefore = fresh.Layer().SetCount();
        const std::string resultBefore = fresh.Text("Label7");

        fresh.OpenTask(3640);
        EXPECT_FALSE(fresh.BandsShown()) << "the bands would show the solution";
        fresh.SliderMoved("ScrollBar1", 900);
        fresh.SliderMoved("ScrollBar5", 4100);
        fresh.Button10Click();
        const WindowChanges left = byEscape ? fresh.Escape() : fresh.Button12Click();

        EXPECT_FALSE(fresh.TaskOpen());
        EXPECT_EQ(fresh.CurrentSetting(), before) << "no task= either";
        EXPECT_EQ(fresh.TargetBox().top, 250);
        EXPECT_EQ(fresh.Layer().SetCount(), tracesBefore) << "the traces of the setting before";
        EXPECT_EQ(left.hidden, Names{"Panel6"});
        EXPECT_EQ(left.shown, bands) << "the bands as they were";
        EXPECT_TRUE(left.bandsWanted);
        EXPECT_EQ(left.enabled, (Names{"ScrollBar2", "ScrollBar3", "Button4"})) << "what level 3 locks, in the table's order";
        EXPECT_TRUE(left.disabled.empty());
        for (const std::string_view slider : sliders) {
            EXPECT_FALSE(fresh.IsLocked(slider));
            EXPECT_FALSE(Contains(fresh.AccessibleDescription(slider), "vorgegeben")) << slider;
        }
        EXPECT_EQ(fresh.Text("Label19"), "");
        EXPECT_EQ(fresh.Text("Label20"), "");
        EXPECT_EQ(fresh.TaskChecks(), 0);
        EXPECT_EQ(left.focus, "Button6");
        EXPECT_EQ(fresh.Text("Label7"), resultBefore);
        EXPECT_EQ(left.announcement, resultBefore);
        EXPECT_GE(fresh.Button4Click().runs, 1) << "Beispiel works again";
    }
}

// Without the bands before, leaving shows none; without a task, "Aufgabe
// beenden", "Prüfen" and "Lösung zeigen" do nothing.
TEST_F(WindowTasks, NothingToRestoreOrDoWithoutATask)
{
    for (const auto& [what, changes] : {std::pair{"Prüfen", model.Button10Click()},
                                        std::pair{"Lösung zeigen", model.Button11Click()},
                                        std::pair{"Aufgabe beenden", model.Button12Click()},
                                        std::pair{"Escape", model.Escape()}}) {
        EXPECT_EQ(changes.runs, 0) << what;
        EXPECT_EQ(changes.announcement, "") << what;
    }
    model.OpenTask(1142);
    const WindowChanges left = model.Button12Click();
    EXPECT_TRUE(left.shown.empty());
    EXPECT_FALSE(left.bandsWanted);
    EXPECT_EQ(model.CurrentSetting(), SharedSetting{}) << "back at the start values";
}

// Escape closes the page laid over a task first; the task survives the
// page and its "Zurück", and the next Escape ends it.
TEST_F(WindowTasks, APageOverATaskClosesFirstAndTheTaskSurvives)
{
    const struct {
        const char* page;
        WindowChanges (WindowModel::*open)();
        WindowChanges (WindowModel::*back)();
    } cases[] = {
        {"Panel3", &WindowModel::Button2Click, &WindowModel::Button5Click},
        {"Panel4", &WindowModel::ShowReadings, &WindowModel::Button8Click},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        for (const bool byEscape : {true, false}) {
            WindowModel fresh(fieldMap, german, ",");
            fresh.OpenTask(2388);
            fresh.SliderMoved("ScrollBar5", 4000);
            fresh.Button10Click();
            const std::string feedback = fresh.Text("Label20");
            EXPECT_EQ((fresh.*c.open)().shown, Names{c.page});
            const WindowChanges closed = byEscape ? fresh.Escape() : (fresh.*c.back)();
            EXPECT_EQ(closed.hidden, Names{c.page});
            EXPECT_TRUE(fresh.TaskOpen());
            EXPECT_TRUE(fresh.IsShown("Panel6"));
            EXPECT_EQ(fresh.Text("Label20"), feedback);
            EXPECT_EQ(fresh.TaskChecks(), 1);
            EXPECT_EQ(fresh.Position("ScrollBar5"), 4000);
            EXPECT_TRUE(fresh.IsLocked("ScrollBar2"));
            EXPECT_EQ(fresh.Escape().hidden, Names{"Panel6"}) << "then Escape ends the task";
            EXPECT_FALSE(fresh.TaskOpen());
        }
    }
}

// A task posed over a page closes it, and over the map page too: the map
// would show the solution.
TEST_F(WindowTasks, ATaskClosesThePageItIsPosedOver)
{
    model.ShowMap();
    const WindowChanges opened = model.OpenTask(1142);
    EXPECT_EQ(opened.hidden, Names{"Panel5"});
    EXPECT_FALSE(model.IsShown("Panel5"));
    EXPECT_EQ(opened.focus, "ScrollBar5");
}

// What a view shown anew (another zoom, a resize) is told: the task as it
// stands, its strip, texts, locks; and after it, none of that.
TEST_F(WindowTasks, EverythingShowsTheTaskAsItStands)
{
    model.OpenTask(1142);
    model.SliderMoved("ScrollBar5", 2000);
    model.Button10Click();
    const WindowChanges all = model.Everything();
    EXPECT_TRUE(WindowChanges::Has(all.shown, "Panel6"));
    for (const char* label : {"Label19", "Label20"})
        EXPECT_TRUE(WindowChanges::Has(all.texts, label)) << label;
    EXPECT_EQ(all.disabled, (Names{"ScrollBar1", "ScrollBar2", "ScrollBar3", "Button4", "Button13"}))
        << "and a lesson's Weiter, without a lesson";
    EXPECT_TRUE(WindowChanges::Has(all.enabled, "ScrollBar5"));
    EXPECT_TRUE(WindowChanges::Has(all.enabled, "Button10"));
    EXPECT_EQ(all.enabled.size() + all.disabled.size(), 4u + 32u) << "every slider and button";
    for (const char* control : {"Panel6", "Label19", "Label20", "Button10", "Button11", "Button12"})
        EXPECT_TRUE(WindowChanges::Has(all.described, control)) << control;
    EXPECT_EQ(all.runs, 0);
    EXPECT_EQ(all.announcement, "") << "nothing new to say";

    model.Button12Click();
    const WindowChanges after = model.Everything();
    EXPECT_TRUE(WindowChanges::Has(after.hidden, "Panel6"));
    EXPECT_EQ(after.disabled, Names{"Button13"});
}

// The setting's text: a task's number in it poses the task, with the free
// sliders where the text has them (a student's shared attempt) and the
// givens where the task has them, whatever the text says; the window's own
// setting carries the number, and opens the same task at the same attempt.
TEST_F(WindowTasks, TheSettingsTextCarriesTheTask)
{
    const tasks::Task task = Posed(2388);
    const WindowChanges opened = model.Open(Parsed("task=2388&b1=1.2&b3=4.4&spread=1.0&target=300"));
    ASSERT_TRUE(model.TaskOpen());
    EXPECT_EQ(model.Position("ScrollBar1"), 1200);
    EXPECT_EQ(model.Position("ScrollBar5"), 4400);
    EXPECT_EQ(model.Position("ScrollBar2"), task.givens.dispersionPosition) << "the task's spread, not the text's";
    EXPECT_EQ(model.Position("ScrollBar3"), task.givens.targetTop);
    EXPECT_EQ(opened.announcement, model.Text("Label19"));

    const std::string shared = WriteSetting(model.CurrentSetting());
    EXPECT_TRUE(Contains(shared, "&task=2388")) << shared;
    WindowModel classmate(fieldMap, german, ",");
    classmate.Open(Parsed(shared));
    EXPECT_EQ(classmate.CurrentSetting(), model.CurrentSetting());
    EXPECT_TRUE(classmate.IsLocked("ScrollBar2"));

    // A teacher's link with the givens only: the free sliders at their start.
    WindowModel pupil(fieldMap, german, ",");
    pupil.Open(Parsed(tasks::GivensText(task)));
    EXPECT_EQ(pupil.CurrentSetting(), task.givens);

    // A setting without a task ends the open one; a number that is no
    // task's opens the setting alone.
    for (const char* text : {"b1=1.363&b3=5.355&spread=4.0", "b1=1.363&b3=5.355&spread=4.0&task=7"}) {
        model.Open(Parsed(text));
        EXPECT_FALSE(model.TaskOpen()) << text;
        EXPECT_FALSE(model.IsShown("Panel6")) << text;
        EXPECT_EQ(model.Position("ScrollBar2"), 120) << text;
        EXPECT_FALSE(model.IsLocked("ScrollBar2")) << text;
    }
}

// A number that is no task's changes nothing; another task replaces an
// open one, and ending it restores what was there before the first.
TEST_F(WindowTasks, NoTaskChangesNothingAndATaskReplacesATask)
{
    for (const int number : {0, 999, 4000, 142}) {
        const WindowChanges none = model.OpenTask(number);
        EXPECT_FALSE(model.TaskOpen()) << number;
        EXPECT_EQ(none.runs, 0) << number;
        EXPECT_TRUE(none.disabled.empty()) << number;
    }
    model.SliderMoved("ScrollBar3", 220);
    const SharedSetting before = model.CurrentSetting();
    model.OpenTask(1142);
    model.Button10Click();
    const WindowChanges second = model.OpenTask(2999);
    EXPECT_EQ(model.CurrentTask()->number, 2999);
    EXPECT_EQ(model.TaskChecks(), 0) << "a new task, no checks yet";
    EXPECT_EQ(second.enabled, Names{"ScrollBar1"}) << "B1 is to be found now";
    EXPECT_TRUE(second.disabled.empty()) << "the others were locked already";
    model.Button12Click();
    EXPECT_EQ(model.CurrentSetting(), before);
}

// The strip, and a lesson's bar above it, lie where a solution's traces do
// not go: over the bottom of the paint area, left of the target.
TEST_F(WindowTasks, TheStripCoversNoTraceOfASolution)
{
    for (const char* panel : {"Panel6", "Panel7"}) {
        const Rect strip = layout::ControlNamed(panel)->box;
        for (const int number : {1000, 1142, 1999, 2000, 2388, 2999, 3000, 3640, 3999}) {
            model.OpenTask(number);
            model.Button11Click();
            int covered = 0;
            for (int py = strip.top - paintArea::top; py < strip.top - paintArea::top + strip.height; ++py)
                for (int px = strip.left - paintArea::left; px < strip.left - paintArea::left + strip.width; ++px)
                    covered += model.Layer().IsSet(px, py);
            EXPECT_EQ(covered, 0) << panel << ", task " << number;
        }
    }
}

} // namespace
} // namespace bahnwender
