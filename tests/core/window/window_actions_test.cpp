// SPDX-License-Identifier: GPL-3.0-or-later
// The window's actions by name and the menu behind "Extras" as the core's
// table gives them to both editions: what an item calls, its keys, when it
// takes input; and a setting opened from text, with one line for a bad one.
#include "core/window/actions.h"
#include "core/window/handout.h"
#include "core/window/window_model.h"

#include "tests/support/window_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace bahnwender {
namespace {

// Checks the menu table's rules and that calling an action by name has the effect of calling the
// model. Act takes a name and a bundle of arguments and returns the changes for the view, or
// nothing for an unknown name. The model carries out nothing outside itself: texts to copy,
// pictures and notices travel in WindowChanges. MenuState answers in the order of extrasMenu, so
// an item's state is found by its row in that table. The fixture's base supplies the model, its
// map and the German texts.
class WindowActions : public testing::WindowFixture {
protected:
    // A name that is not in the table gives the table's size, one past its last row, so the result
    // may index MenuState only for names that are there.
    static std::size_t Row(std::string_view action)
    {
        for (std::size_t row = 0; row < std::size(extrasMenu); ++row)
            if (action == extrasMenu[row].action)
                return row;
        return std::size(extrasMenu);
    }
};

TEST_F(WindowActions, EveryShortcutIsOneItemsAndTasksAndLanguagesHaveNone)
{
    // Letter and shift together make the key, so the same letter with and without shift counts as
    // two.
    std::set<std::pair<char, bool>> keys;
    for (const MenuItem& item : extrasMenu) {
        EXPECT_TRUE(IsActionName(item.action)) << item.action;
        // The order of these branches matters: an item barred during a lesson, a language list and
        // a teacher's or web item must have no keys and are done with. What is left must have a
        // letter from A to Z of its own.
        if (!item.duringLesson) {
            EXPECT_TRUE(item.keys.IsNone()) << item.action << ": a key pressed by mistake would pose a task";
            continue;
        }
        if (item.languageList) {
            EXPECT_TRUE(item.keys.IsNone()) << "a list to choose from";
            continue;
        }
        if (item.webOnly || item.teachers) {
            // A teacher's errand now and then, with a browser's own keys
            // taken by the browser.
            EXPECT_TRUE(item.keys.IsNone()) << item.action;
            continue;
        }
        ASSERT_FALSE(item.keys.IsNone()) << item.action;
        EXPECT_GE(item.keys.letter, 'A');
        EXPECT_LE(item.keys.letter, 'Z');
        EXPECT_TRUE(keys.insert({item.keys.letter, item.keys.shift}).second) << item.action << ": its keys are another's";
    }
}

TEST_F(WindowActions, KeysReadInTheUsersLanguage)
{
    // Only the names of the two modifier keys are translated, under the context Menu; the letter
    // stays. Items without keys give an empty text, not a lone "Strg+".
    Catalogue english;
    english.Add("Menu", texts::controlKey, "Ctrl");
    english.Add("Menu", texts::shiftKey, "Shift");
    const struct {
        Keys keys;
        const char* german;
        const char* inEnglish;
    } cases[] = {{{'M'}, "Strg+M", "Ctrl+M"}, {{'C', true}, "Strg+Umschalt+C", "Ctrl+Shift+C"}, {{}, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(KeysText(c.keys, german), c.german);
        EXPECT_EQ(KeysText(c.keys, english), c.inEnglish);
    }
}

// An action by name does what the method of that name does.
TEST_F(WindowActions, AnActionByNameIsTheModelsAction)
{
    // The second model gets a picture and a map of its own, so the one acted on by name and the
    // one called directly share nothing but the texts.
    testing::FieldMapPicture otherPicture;
    FieldMap otherMap{otherPicture.view()};
    WindowModel byMethod{otherMap, german, ","};
    const std::optional<WindowChanges> moved = model.Act("SliderMoved", {.text = "ScrollBar5", .first = 5355});
    // Fatal, because the optional is dereferenced below.
    ASSERT_TRUE(moved);
    const WindowChanges direct = byMethod.SliderMoved("ScrollBar5", 5355);
    EXPECT_EQ(moved->runs, direct.runs);
    EXPECT_EQ(moved->announcement, direct.announcement);
    EXPECT_EQ(model.Position("ScrollBar5"), 5355);
    // The second number is 1 while the thumb is being dragged. The slider moves all the same, but
    // nothing is announced.
    const std::optional<WindowChanges> dragged = model.Act("SliderMoved", {.text = "ScrollBar1", .first = 1363, .second = 1});
    ASSERT_TRUE(dragged);
    EXPECT_TRUE(dragged->announcement.empty()) << "a dragged thumb only shows its result";
    EXPECT_FALSE(model.Act("MapCellChosen", {.text = {}, .first = 10, .second = 20})->announcement.empty());
    EXPECT_EQ(model.Position("ScrollBar1"), HitDisplays::B1AtColumn(10));

    EXPECT_FALSE(model.Act("NoSuchAction"));
    EXPECT_FALSE(model.Act(""));
    // A level that is none makes no task, whatever the pick.
    EXPECT_FALSE(model.Act("OpenTaskOfLevel", {.text = {}, .first = 9, .second = 0, .pick = 77})->runs);
    EXPECT_FALSE(model.TaskOpen());
}

TEST_F(WindowActions, WhatLeavesTheWindowIsForTheViewToCarryOut)
{
    EXPECT_EQ(model.Act("CopyPicture")->picture, WindowChanges::Picture::Copy);
    EXPECT_EQ(model.Act("SavePicture")->picture, WindowChanges::Picture::Save);
    EXPECT_EQ(model.Button7Click().copyText, model.ReadingsText());
    EXPECT_EQ(model.Button7Click().notice, "") << "the readings' own button is the sign";

    // The setting goes with the page's address, whatever setting the
    // address still had (it follows the sliders a little later); a page
    // opened from a file goes by its file name.
    model.SliderMoved("ScrollBar5", 5355);
    // Written once after the slider has moved, and expected in all the cases below, whatever
    // fragment their address brought along.
    const std::string setting = WriteSetting(model.CurrentSetting());
    // What follows # is replaced. A web address keeps its query, but a file is cut down to its
    // name, without folders or query. There %20 becomes a space and %2B a plus; %0A stays as
    // written, which keeps the address on one line, and so do the broken escapes %zz and %4.
    const struct {
        const char* page;
        std::string shared;
    } cases[] = {
        {"https://example.org/bahnwender.html#b1=2.011", "https://example.org/bahnwender.html#" + setting},
        {"https://example.org/app/", "https://example.org/app/#" + setting},
        {"http://192.168.1.5:8000/bahnwender.html?x=1#", "http://192.168.1.5:8000/bahnwender.html?x=1#" + setting},
        {"file:///home/lehrer/Unterricht/bahnwender.html#b1=1", "bahnwender.html#" + setting},
        {"FILE:///C:/Users/Frau%20M/Bahn%20wender%2B.html?x#y", "Bahn wender+.html#" + setting},
        {"file:///tmp/a%0Ab%zz%4.html", "a%0Ab%zz%4.html#" + setting},
    };
    for (const auto& c : cases) {
        const WindowChanges shared = *model.Act("ShareSetting", {.text = c.page});
        EXPECT_EQ(shared.copyText, ShareLine(model) + "\n" + c.shared) << c.page;
        EXPECT_EQ(shared.notice, "Die Einstellung ist in der Zwischenablage.");
        EXPECT_EQ(shared.announcement, shared.notice) << "a screen reader hears the same words";
    }
    EXPECT_EQ(model.ShareSetting().copyText, ShareLine(model)) << "no address, no second line";
}

TEST_F(WindowActions, ATaskGreysTheBandsAndTheMapAndTheBandsItemIsChecked)
{
    // Asks for the menu's state anew at each call, so the checks see the effect of the action just
    // before them.
    const auto state = [&](std::string_view action) { return model.MenuState()[Row(action)]; };
    EXPECT_TRUE(state("ToggleBands").enabled);
    EXPECT_FALSE(state("ToggleBands").checked);
    EXPECT_TRUE(model.ToggleBands().menu);
    EXPECT_TRUE(state("ToggleBands").checked);
    const WindowChanges posed = model.OpenTask(2388);
    EXPECT_TRUE(posed.menu);
    // With a task open, the table alone decides what takes input.
    for (const MenuItem& item : extrasMenu)
        EXPECT_EQ(state(item.action).enabled, item.duringTask) << item.action;
    EXPECT_FALSE(state("ToggleBands").checked) << "the task hid the bands";
    // Ends the task, which must bring back the bands that were on before it and not merely leave
    // them hidden.
    EXPECT_TRUE(model.Button12Click().menu);
    EXPECT_TRUE(state("ShowMap").enabled);
    EXPECT_TRUE(state("ToggleBands").checked) << "the bands are back after the task";
}

TEST_F(WindowActions, ABadSettingOpensTheStartValuesAndSaysWhy)
{
    // b1 is the position expected afterwards, and 2011 is the start value. A bad text is refused
    // as a whole: b1=1.2 is fine in itself, but the unknown x beside it sends B1 back to 2011, not
    // to 1200.
    const struct {
        const char* text;
        const char* problem; // empty: opens as written
        int b1;
    } cases[] = {
        {"b1=1.363&b3=5.355&spread=4.0&target=300", "", 1363},
        {"b1=9", "b1 = 9 liegt nicht zwischen 0 und 3.6 – Startwerte", 2011},
        {"b1=1.2&x=1", "Unbekannte Einstellung „x“ – Startwerte", 2011},
        {"b1=1.2&task=5", "Aufgabe 5 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999 – Startwerte", 2011},
    };
    for (const auto& c : cases) {
        WindowModel fresh{fieldMap, german, ","};
        // Moves the slider off the start first; otherwise 2011 would also be found if a bad text
        // had left the window untouched.
        fresh.SliderMoved("ScrollBar1", 100);
        const WindowChanges opened = fresh.OpenText(c.text);
        EXPECT_EQ(opened.problem, c.problem) << c.text;
        EXPECT_EQ(fresh.Position("ScrollBar1"), c.b1) << c.text;
        // A refused text runs the start values too, so the traces match the sliders.
        EXPECT_GE(opened.runs, 1) << c.text;
    }
}

} // namespace
} // namespace bahnwender
