// SPDX-License-Identifier: GPL-3.0-or-later
// The window model's actions by name, as the menu's table (actions.h) and
// the web page call them, the menu's state, and a setting opened from text.
#include "core/window/window_model.h"

#include "core/window/handout.h"

#include <variant>

namespace bahnwender {

namespace {

using Call = WindowChanges (*)(WindowModel&, const ActionArguments&);

struct NamedAction {
    std::string_view name;
    Call call;
};

// Every action of the model, under its handler's name.
constexpr NamedAction actions[] = {
    {"Button1Click", [](WindowModel& m, const ActionArguments&) { return m.Button1Click(); }},
    {"Button2Click", [](WindowModel& m, const ActionArguments&) { return m.Button2Click(); }},
    {"Button3Click", [](WindowModel& m, const ActionArguments&) { return m.Button3Click(); }},
    {"Button4Click", [](WindowModel& m, const ActionArguments&) { return m.Button4Click(); }},
    {"Button5Click", [](WindowModel& m, const ActionArguments&) { return m.Button5Click(); }},
    {"Button7Click", [](WindowModel& m, const ActionArguments&) { return m.Button7Click(); }},
    {"Button8Click", [](WindowModel& m, const ActionArguments&) { return m.Button8Click(); }},
    {"Button9Click", [](WindowModel& m, const ActionArguments&) { return m.Button9Click(); }},
    {"Button10Click", [](WindowModel& m, const ActionArguments&) { return m.Button10Click(); }},
    {"Button11Click", [](WindowModel& m, const ActionArguments&) { return m.Button11Click(); }},
    {"Button12Click", [](WindowModel& m, const ActionArguments&) { return m.Button12Click(); }},
    // text: the slider; first: its position; second: 1 when its thumb was dragged
    {"SliderMoved",
     [](WindowModel& m, const ActionArguments& a) {
         return m.SliderMoved(a.text, a.first, a.second ? WindowModel::MovedBy::Drag : WindowModel::MovedBy::Key);
     }},
    {"Escape", [](WindowModel& m, const ActionArguments&) { return m.Escape(); }},
    {"ShowReadings", [](WindowModel& m, const ActionArguments&) { return m.ShowReadings(); }},
    {"ToggleBands", [](WindowModel& m, const ActionArguments&) { return m.ToggleBands(); }},
    {"ShowMap", [](WindowModel& m, const ActionArguments&) { return m.ShowMap(); }},
    {"MapCellChosen", [](WindowModel& m, const ActionArguments& a) { return m.MapCellChosen(a.first, a.second); }},
    {"CopyPicture", [](WindowModel& m, const ActionArguments&) { return m.CopyPicture(); }},
    {"SavePicture", [](WindowModel& m, const ActionArguments&) { return m.SavePicture(); }},
    {"ShareSetting", [](WindowModel& m, const ActionArguments& a) { return m.ShareSetting(a.text); }},
    {"Open", [](WindowModel& m, const ActionArguments& a) { return m.OpenText(a.text); }},
    // The user has moved on from a setting that could not be opened.
    {"DismissProblem", [](WindowModel& m, const ActionArguments&) { return m.DismissProblem(); }},
    // text: the language's code
    {"SetLanguage", [](WindowModel& m, const ActionArguments& a) { return m.SetLanguage(a.text); }},
    {"LanguageChanged",
     [](WindowModel& m, const ActionArguments& a) { return m.LanguageChanged(a.first ? LanguageOfTag(a.text) : std::nullopt); }},
    {"OpenTask", [](WindowModel& m, const ActionArguments& a) { return m.OpenTask(a.first); }},
    {"ShowTaskEntry", [](WindowModel& m, const ActionArguments&) { return m.ShowTaskEntry(); }},
    {"ShowPackageEntry", [](WindowModel& m, const ActionArguments&) { return m.ShowPackageEntry(); }},
    // text: what was typed into the entry
    {"Button16Click", [](WindowModel& m, const ActionArguments& a) { return m.Button16Click(a.text); }},
    {"Button17Click", [](WindowModel& m, const ActionArguments&) { return m.Button17Click(); }},
    {"Button13Click", [](WindowModel& m, const ActionArguments&) { return m.Button13Click(); }},
    {"Button14Click", [](WindowModel& m, const ActionArguments&) { return m.Button14Click(); }},
    {"Button15Click", [](WindowModel& m, const ActionArguments&) { return m.Button15Click(); }},
    // text: what LessonSuspendData wrote, as a learning platform kept it
    {"ResumeLesson", [](WindowModel& m, const ActionArguments& a) { return m.ResumeLesson(a.text); }},
    // The teacher's desk. text: the web edition's address (the page's own,
    // or the one configured; empty for none); pick: draws the tasks offered
    {"ShowComposer", [](WindowModel& m, const ActionArguments& a) { return m.ShowComposer(a.text, a.pick); }},
    {"ComposerOthers",
     [](WindowModel& m, const ActionArguments& a) { return m.ComposerOthers(tasks::Level(a.first), a.pick); }},
    // first: the task's number
    {"ComposerAdd", [](WindowModel& m, const ActionArguments& a) { return m.ComposerAdd(a.first); }},
    // first: the place in the lesson, from 0; second: -1 up, +1 down
    {"ComposerMove", [](WindowModel& m, const ActionArguments& a) { return m.ComposerMove(a.first, a.second); }},
    {"ComposerRemove", [](WindowModel& m, const ActionArguments& a) { return m.ComposerRemove(a.first); }},
    {"ComposerCopyLink", [](WindowModel& m, const ActionArguments&) { return m.ComposerCopyLink(); }},
    {"ComposerCopyCommand", [](WindowModel& m, const ActionArguments&) { return m.ComposerCopyCommand(); }},
    {"StartComposedLesson", [](WindowModel& m, const ActionArguments&) { return m.StartComposedLesson(); }},
    {"ComposerBack", [](WindowModel& m, const ActionArguments&) { return m.ComposerBack(); }},
    {"ShowHandout", [](WindowModel& m, const ActionArguments& a) { return m.ShowHandout(a.text); }},
    {"HandoutBack", [](WindowModel& m, const ActionArguments&) { return m.HandoutBack(); }},
    {"SaveWorksheet", [](WindowModel& m, const ActionArguments&) { return m.SaveWorksheet(); }},
    {"PrintWorksheet", [](WindowModel& m, const ActionArguments&) { return m.SaveWorksheet(); }},
    {"PrintSolutions", [](WindowModel& m, const ActionArguments&) { return m.PrintSolutions(); }},
    // first: the level; a number that is no level's makes no task's number
    {"OpenTaskOfLevel",
     [](WindowModel& m, const ActionArguments& a) { return m.OpenTaskOfLevel(tasks::Level(a.first), a.pick); }},
};

const NamedAction* ActionNamed(std::string_view name)
{
    for (const NamedAction& action : actions)
        if (action.name == name)
            return &action;
    return nullptr;
}

// Every menu item calls an action the model has.
static_assert([] {
    for (const MenuItem& item : extrasMenu) {
        bool found = false;
        for (const NamedAction& action : actions)
            found = found || action.name == item.action;
        if (!found)
            return false;
    }
    return true;
}());

} // namespace

bool IsActionName(std::string_view name)
{
    return ActionNamed(name) != nullptr;
}

std::string KeysText(Keys keys, const Translator& translator)
{
    if (keys.IsNone())
        return {};
    std::string text = translator.Translate("Menu", texts::controlKey) + "+";
    if (keys.shift)
        text += translator.Translate("Menu", texts::shiftKey) + "+";
    return text + keys.letter;
}

std::optional<WindowChanges> WindowModel::Act(std::string_view action, const ActionArguments& arguments)
{
    const NamedAction* named = ActionNamed(action);
    if (!named)
        return std::nullopt;
    return named->call(*this, arguments);
}

std::array<WindowModel::MenuItemState, std::size(extrasMenu)> WindowModel::MenuState() const
{
    std::array<MenuItemState, std::size(extrasMenu)> state{};
    for (std::size_t i = 0; i < state.size(); ++i) {
        const MenuItem& item = extrasMenu[i];
        state[i].enabled = (item.duringTask || !task_.IsOpen()) && (item.duringLesson || !lesson_);
        state[i].checked = item.checkedWhileShown && IsShown(item.checkedWhileShown);
    }
    return state;
}

// A task's number that is no task's must say so rather than open the plain
// window as if it were the task: a teacher's link with a mistyped number.
// A text refused opens the start values, in the language it names where
// that part of it is right, and is kept until the user moves on, so that
// what was wrong can be said again in another language.
WindowChanges WindowModel::OpenText(std::string_view text)
{
    const SettingReading reading = ParseSetting(text);
    const SharedSetting* setting = std::get_if<SharedSetting>(&reading);
    const bool refused = !setting || tasks::NamesNoTask(*setting);
    refusedText_ = refused ? std::string(text) : std::string();
    SharedSetting start;
    start.language = refused ? LanguageNamedIn(text) : std::nullopt;
    WindowChanges changes = Open(refused ? start : *setting);
    changes.problem = RefusedTextProblem();
    return changes;
}

std::string WindowModel::RefusedTextProblem() const
{
    if (refusedText_.empty())
        return {};
    const SettingReading reading = ParseSetting(refusedText_);
    std::string error = std::holds_alternative<SettingError>(reading)
        ? SettingErrorText(std::get<SettingError>(reading), valueTexts_.Translation())
        : tasks::NoSuchTask(std::to_string(tasks::FirstNoTask(std::get<SharedSetting>(reading))), valueTexts_.Translation());
    if (!error.empty() && error.back() == '.')
        error.pop_back(); // what opened instead follows after a dash
    return Arg(valueTexts_.Tr("Menu", texts::openedAtStart), {error});
}

WindowChanges WindowModel::DismissProblem()
{
    refusedText_.clear();
    return Take();
}

} // namespace bahnwender
