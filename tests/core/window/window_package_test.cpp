// SPDX-License-Identifier: GPL-3.0-or-later
// "Für die Lernplattform …": the entry of a task's number, asking for a
// lesson's numbers, filled with what the window was given; its "OK" hands
// them to the view to save, anything else gets one line and changes
// nothing; the entry of a task's number is its own again afterwards.
#include "core/window/window_model.h"

#include "tests/support/window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bahnwender {
namespace {

using Names = std::vector<std::string_view>;

class WindowPackage : public testing::WindowFixture {};

TEST_F(WindowPackage, TheEntryStartsWithWhatTheWindowWasGiven)
{
    const struct {
        const char* setting; // opened first; none: the start values
        const char* text;
    } cases[] = {
        {"", ""},
        {"task=2388", "2388"},
        {"lesson=1142,2388,3640", "1142, 2388, 3640"},
    };
    for (const auto& c : cases) {
        WindowModel window{fieldMap, german, ","};
        if (*c.setting)
            window.OpenText(c.setting);
        const WindowChanges shown = *window.Act("ShowPackageEntry");
        EXPECT_EQ(shown.shown, Names{"Panel9"}) << c.setting;
        EXPECT_EQ(shown.focus, "Edit1") << c.setting;
        const WindowModel::EntryRequest entry = window.Entry();
        EXPECT_EQ(entry.caption, "Nummern der Aufgaben, mit Kommas dazwischen") << c.setting;
        EXPECT_EQ(window.AccessibleName("Edit1"), entry.caption) << c.setting;
        EXPECT_EQ(entry.text, c.text) << c.setting;
        EXPECT_TRUE(entry.list) << c.setting;
        // Room for ten numbers with a comma and a space between.
        EXPECT_GE(entry.longest, 10 * 6) << c.setting;
    }
}

TEST_F(WindowPackage, OkHandsTheNumbersOverAndAnythingElseGetsALine)
{
    model.OpenText("lesson=1142,2388");
    model.SliderMoved("ScrollBar5", 1234);
    const SharedSetting before = model.CurrentSetting();
    model.ShowPackageEntry();

    const WindowChanges refused = *model.Act("Button16Click", {.text = "1142, 999"});
    const std::string line = "Aufgabe 999 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999.";
    EXPECT_EQ(model.Text("Label24"), line);
    EXPECT_EQ(refused.announcement, line);
    EXPECT_EQ(model.AccessibleDescription("Edit1"), line);
    EXPECT_EQ(refused.lessonPackage, "");
    EXPECT_TRUE(refused.hidden.empty());
    EXPECT_EQ(refused.runs, 0);
    EXPECT_TRUE(model.IsShown("Panel9"));
    EXPECT_EQ(model.CurrentSetting(), before);

    // Said again as the view is shown anew, as the entry's own.
    model.LanguageChanged(std::nullopt);
    EXPECT_EQ(model.Text("Label24"), line);

    const WindowChanges saved = model.Button16Click("3640; 1142 2388");
    EXPECT_EQ(saved.lessonPackage, "3640,1142,2388");
    EXPECT_EQ(saved.hidden, Names{"Panel9"});
    EXPECT_EQ(saved.focus, "Button6");
    EXPECT_EQ(model.Text("Label24"), "");
    // The lesson that runs goes on as it was.
    EXPECT_EQ(model.CurrentSetting(), before);
    EXPECT_EQ(model.CurrentTask()->number, 1142);

    // The entry of a task's number is its own again, and poses a task.
    WindowModel window{fieldMap, german, ","};
    window.ShowPackageEntry();
    window.Button17Click();
    window.ShowTaskEntry();
    EXPECT_EQ(window.Entry().caption, "Nummer der Aufgabe (1000 bis 3999)");
    EXPECT_EQ(window.AccessibleName("Edit1"), window.Entry().caption);
    EXPECT_FALSE(window.Entry().list);
    EXPECT_EQ(window.Entry().text, "");
    const WindowChanges posed = window.Button16Click("2388");
    EXPECT_EQ(posed.lessonPackage, "");
    ASSERT_TRUE(window.TaskOpen());
    EXPECT_EQ(window.CurrentTask()->number, 2388);
}

} // namespace
} // namespace bahnwender
