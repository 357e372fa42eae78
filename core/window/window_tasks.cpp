// SPDX-License-Identifier: GPL-3.0-or-later
// The window model's tasks: posing one, checking a setting, showing the
// solution, and ending the task with the window as it was before. What a
// task is and says is the task session's (task_session.h); here is what
// the window does with it.
#include "core/window/window_model.h"

#include "core/texts/translatable.h"

#include <algorithm>

namespace bahnwender {

namespace {

constexpr const char* typeANumber = QT_TRANSLATE_NOOP("Task", "Gib eine Nummer von %1 bis %2 ein.");

// Spaces around a number typed off a board are no mistake.
std::string_view Trimmed(std::string_view typed)
{
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t'))
        typed.remove_prefix(1);
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t'))
        typed.remove_suffix(1);
    return typed;
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool WindowModel::IsLocked(std::string_view slider) const
{
    const std::size_t i = SliderIndex(slider);
    return i < sliderCount && task_.IsLocked(i);
}

bool WindowModel::IsEnabled(std::string_view control) const
{
    if (control == layout::exampleButton)
        return !task_.IsOpen();
    if (control == layout::lessonBar.next)
        return lesson_ && !lesson_->Finished() && task_.IsOpen() && (task_.Solved() || task_.SolutionShown());
    return !IsLocked(control);
}

std::vector<std::string_view> WindowModel::Disabled() const
{
    std::vector<std::string_view> names;
    for (const layout::Control& control : layout::controls)
        if ((control.kind == layout::Kind::Slider || control.kind == layout::Kind::Button) && !IsEnabled(control.name))
            names.push_back(control.name);
    return names;
}

// What took or lost input since then. A slider's description says whether
// the task gives it, and its caption's says the same; the menu's items that
// a task greys out follow.
void WindowModel::ReportInput(const std::vector<std::string_view>& disabledBefore)
{
    const std::vector<std::string_view> disabledNow = Disabled();
    for (const layout::Control& control : layout::controls) {
        const bool before = WindowChanges::Has(disabledBefore, control.name);
        const bool now = WindowChanges::Has(disabledNow, control.name);
        if (before == now)
            continue;
        WindowChanges::Add(now ? changes_.disabled : changes_.enabled, control.name);
        std::erase(now ? changes_.enabled : changes_.disabled, std::string_view(control.name));
        if (const layout::SliderRole* role = layout::RoleOf(control.name)) {
            Described(role->slider);
            Described(role->caption);
        }
    }
    changes_.menu = true;
}

WindowChanges WindowModel::OpenTaskOfLevel(tasks::Level level, std::uint32_t pick)
{
    return OpenTask(tasks::NumberOf(level, pick));
}

WindowChanges WindowModel::OpenTask(int number)
{
    if (!tasks::IsTaskNumber(number))
        return Take();
    DropLesson();
    PoseTask(number, nullptr);
    return Take();
}

WindowChanges WindowModel::ShowTaskEntry()
{
    if (!lesson_)
        OpenEntry(false);
    return Take();
}

// The entry, empty of lines, for a task's number or a lesson's numbers.
void WindowModel::OpenEntry(bool forPackage)
{
    entryForPackage_ = forPackage;
    ClearEntryLine();
    ShowPage(layout::taskEntryPage.panel, layout::taskEntry.edit);
}

WindowChanges WindowModel::Button16Click(std::string_view typed)
{
    if (entryForPackage_)
        return PackageTyped(typed);
    if (lesson_)
        return Take();
    typed = Trimmed(typed);
    const int number = AllDigits(typed) && typed.size() <= 9 ? std::stoi(std::string(typed)) : 0;
    if (tasks::IsTaskNumber(number)) {
        ClearEntryLine();
        return OpenTask(number); // which closes the entry, as it closes every page
    }
    ShowEntryLine(typed.substr(0, 13)); // enough to say it is too long
    return Take();
}

// The line under the entry: none, or what is wrong with what was typed,
// said again in another language, told to screen readers.
void WindowModel::ClearEntryLine()
{
    entryTyped_.reset();
    SetText(layout::taskEntry.problem, {});
    Described(layout::taskEntry.edit);
}

void WindowModel::ShowEntryLine(std::string_view typed)
{
    entryTyped_ = std::string(typed);
    SetText(layout::taskEntry.problem, EntryProblem(*entryTyped_));
    Described(layout::taskEntry.edit);
    Described(layout::taskEntry.problem);
    changes_.announcement = entryProblemText_;
}

// The number quoted as typed, cut short after twelve digits.
std::string WindowModel::EntryProblem(std::string_view typed) const
{
    if (entryForPackage_)
        return ReadTypedLesson(typed, valueTexts_.Translation()).problem;
    if (!AllDigits(typed))
        return Arg(valueTexts_.Tr("Task", typeANumber), {std::to_string(tasks::firstTask), std::to_string(tasks::lastTask)});
    const std::string quoted = typed.size() > 12 ? std::string(typed.substr(0, 12)) + "\u2026" : std::string(typed);
    return tasks::NoSuchTask(quoted, valueTexts_.Translation());
}

WindowChanges WindowModel::Button17Click()
{
    ClearEntryLine();
    HidePage(layout::menuButton);
    return Take();
}

bool WindowModel::PoseTask(int number, const SharedSetting* freeSliders)
{
    std::optional<tasks::Task> task = tasks::PoseTask(number, HitBitmap(), hitOptions_);
    if (!task)
        return false;
    const std::vector<std::string_view> disabledBefore = Disabled();
    task_.Begin(std::move(*task), CurrentSetting(), BandsShown());
    ReportInput(disabledBefore);

    // The task must be seen, and nothing may show its solution: no page
    // over it, no bands, no map.
    for (const layout::Page& page : layout::pages)
        Show(page.panel, false);
    for (const char* band : layout::bandControls)
        Show(band, false);
    Show(layout::taskStrip.panel, true);

    // The givens where the task puts them, whatever the setting says: the
    // number alone decides them.
    const tasks::Task& posed = *task_.Current();
    SetSliders(freeSliders ? *freeSliders : posed.givens, &posed.givens);
    Start();

    SetText(layout::taskStrip.task, task_.Description(valueTexts_));
    SetText(layout::taskStrip.feedback, task_.Feedback(fieldMap_, HitBitmap(), valueTexts_, hitOptions_));
    Described(layout::taskStrip.task);
    Described(layout::taskStrip.feedback);
    for (const char* control : layout::tabOrder)
        if (layout::RoleOf(control) && !IsLocked(control)) {
            changes_.focus = layout::RoleOf(control)->slider;
            break;
        }
    changes_.announcement = taskText_;
    return true;
}

void WindowModel::EndTask()
{
    DropLesson();
    const std::vector<std::string_view> disabledBefore = Disabled();
    const TaskSession::Before before = task_.End();
    ReportInput(disabledBefore);
    Show(layout::taskStrip.panel, false);
    SetText(layout::taskStrip.task, {});
    SetText(layout::taskStrip.feedback, {});
    Described(layout::taskStrip.task);
    Described(layout::taskStrip.feedback);
    SetSliders(before.setting);
    if (before.bands) {
        for (const char* band : layout::bandControls)
            Show(band, true);
        hits_.SettingsMoved(); // computed, if ever, for other settings
        changes_.bandsWanted = true;
    }
}

WindowChanges WindowModel::Button10Click()
{
    if (!task_.IsOpen())
        return Take();
    Start();
    const std::vector<std::string_view> disabledBefore = Disabled();
    std::string words = task_.Check(CurrentSetting(), fieldMap_, HitBitmap(), valueTexts_, hitOptions_);
    if (lesson_) {
        NoteLessonTask();
        ReportInput(disabledBefore); // "Weiter", once solved
    }
    return TakeFeedback(std::move(words));
}

WindowChanges WindowModel::TakeFeedback(std::string words)
{
    SetText(layout::taskStrip.feedback, std::move(words));
    Described(layout::taskStrip.feedback);
    changes_.announcement = feedbackText_;
    return Take();
}

WindowChanges WindowModel::Button11Click()
{
    const tasks::Task* task = task_.Current();
    if (!task)
        return Take();
    for (std::size_t i = 0; i < sliderCount; ++i)
        if (!task_.IsLocked(i))
            SetPosition(sliders[i].quantity, task->solution.PositionOf(sliders[i].quantity));
    Start();
    const std::vector<std::string_view> disabledBefore = Disabled();
    std::string words = task_.ShowSolution(fieldMap_, HitBitmap(), valueTexts_, hitOptions_);
    if (lesson_) {
        NoteLessonTask();
        ReportInput(disabledBefore);
    }
    return TakeFeedback(std::move(words));
}

// During a lesson the whole lesson ends, at its summary; once it has
// ended, this leaves it as the summary's "Zurück" does.
WindowChanges WindowModel::Button12Click()
{
    if (!task_.IsOpen())
        return Take();
    if (lesson_ && lesson_->Finished())
        return Button15Click();
    if (lesson_) {
        const std::vector<std::string_view> disabledBefore = Disabled();
        lesson_->EndEarly(Response());
        ShowLessonSummary();
        ReportInput(disabledBefore);
        return Take();
    }
    EndTask();
    Start();
    changes_.focus = layout::menuButton; // the menu the task came from; its own button is gone
    return TakeAnnouncingResult();
}

} // namespace bahnwender
