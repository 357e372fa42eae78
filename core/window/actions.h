// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/texts/desk_texts.h"
#include "core/texts/translator.h"
#include "core/texts/ui_texts.h"
#include "core/window/window_layout.h"

#include <cstdint>
#include <string>
#include <string_view>

// The window's actions as both editions offer them: the menu behind
// "Extras" with its items' order, texts and keys, and when an item takes
// input. Both front ends build their menu and their shortcuts from this
// one table, and an item calls the model's action of its name
// (WindowModel::Act), so the editions cannot drift apart.
namespace bahnwender {

// A shortcut: Ctrl (in the page also Cmd, as Mac keyboards have it) with a
// letter, with Shift or without.
struct Keys {
    char letter = 0; // 'A' to 'Z'; 0: no shortcut
    bool shift = false;

    constexpr bool IsNone() const { return letter == 0; }
    friend constexpr bool operator==(Keys, Keys) = default;
};

// "Strg+B", "Strg+Umschalt+C", in the translator's language; empty for none.
std::string KeysText(Keys keys, const Translator& translator);

struct MenuItem {
    const char* action;   // the model's action it calls (WindowModel::Act)
    const char* text;     // German, marked for translation under "Menu"
    Keys keys{};          // they work whether the menu is open or not
    int argument = 0;     // what the action is given: a task's level
    bool separatorBefore = false;
    // While a task is open the bands and the map would show its solution:
    // the model refuses them, and a view greys their items.
    bool duringTask = true;
    // A check mark, shown while this control is shown (the bands).
    const char* checkedWhileShown = nullptr;
    // Opens a list of the languages, each named in itself (language.h),
    // the one shown marked; choosing one calls the action with its code.
    bool languageList = false;
    // While a lesson runs, a task of one's own would end it: the items that
    // pose one are greyed out.
    bool duringLesson = true;
    // Only the web edition shows it: it saves a package with the page in
    // it, or prints the worksheet as the page's print view.
    bool webOnly = false;
    // Only the desktop shows it: it writes the worksheet's PDFs.
    bool desktopOnly = false;
    // A teacher's errand now and then (as the web-only items are): no
    // keys, which in a browser the browser takes anyway.
    bool teachers = false;
};

// In this order. Looking at the current setting comes first, with keys;
// posing a task is another kind of thing, set apart and without keys (a key
// pressed by mistake would throw away the sliders' positions for a task
// nobody asked for): one of each level, and one by its number.
inline constexpr MenuItem extrasMenu[] = {
    {"ShowReadings", texts::readingsItem, {'M'}},
    {"ToggleBands", texts::bandsItem, {'B'}, 0, false, false, layout::sliderBands[0].band},
    {"ShowMap", texts::mapItem, {'K'}, 0, false, false},
    {"CopyPicture", texts::copyPictureItem, {'C'}},
    {"SavePicture", texts::savePictureItem, {'S'}},
    {"ShareSetting", texts::shareItem, {'C', true}},
    {.action = "OpenTaskOfLevel", .text = texts::taskItems[0], .argument = 1, .separatorBefore = true, .duringLesson = false},
    {.action = "OpenTaskOfLevel", .text = texts::taskItems[1], .argument = 2, .duringLesson = false},
    {.action = "OpenTaskOfLevel", .text = texts::taskItems[2], .argument = 3, .duringLesson = false},
    {.action = "ShowTaskEntry", .text = texts::taskNumberItem, .duringLesson = false},
    // The teacher's: a lesson put together, its link handed to the class,
    // its worksheet.
    {.action = "ShowComposer", .text = texts::composerItem, .separatorBefore = true, .teachers = true},
    {.action = "ShowHandout", .text = texts::handoutItem, .teachers = true},
    {.action = "SaveWorksheet", .text = texts::saveWorksheetItem, .desktopOnly = true, .teachers = true},
    {.action = "PrintWorksheet", .text = texts::printWorksheetItem, .webOnly = true, .teachers = true},
    // The teacher's sheet of the same tasks' solutions, printed apart from
    // the students' worksheet.
    {.action = "PrintSolutions", .text = texts::printSolutionsItem, .webOnly = true, .teachers = true},
    {.action = "ShowPackageEntry", .text = texts::packageItem, .webOnly = true},
    {"SetLanguage", texts::languageItem, {}, 0, true, true, nullptr, true},
};

// What an action is given besides its name: each action reads what it needs.
struct ActionArguments {
    std::string_view text; // a slider's name, a setting's text, the page's (or the web edition's) address, a typed number
    int first = 0;         // a slider's position, a map's column, a level, a task's number
    int second = 0;        // how a slider moved (1: its thumb was dragged), a map's row
    // A number the view draws at random for each call, for the actions that
    // choose (a task of a level): the model itself stays deterministic.
    std::uint32_t pick = 0;
};

// Whether the model has an action of that name.
bool IsActionName(std::string_view name);

} // namespace bahnwender
