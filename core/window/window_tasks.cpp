// SPDX-License-Identifier: GPL-3.0-or-later
// The window model's tasks: posing one, checking a setting, showing the
// solution, and ending the task with the window as it was before. What a
// task is and says is the task session's (task_session.h); here is what
// the window does with it.
#include "core/window/window_model.h"

#include <algorithm>

namespace bahnwender {

bool WindowModel::IsLocked(std::string_view slider) const
{
    const std::size_t i = SliderIndex(slider);
    return i < sliderCount && task_.IsLocked(i);
}

bool WindowModel::IsEnabled(std::string_view control) const
{
    if (control == layout::exampleButton)
        return !task_.IsOpen();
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
    PoseTask(number, nullptr);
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
    return TakeFeedback(task_.Check(CurrentSetting(), fieldMap_, HitBitmap(), valueTexts_, hitOptions_));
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
    return TakeFeedback(task_.ShowSolution(fieldMap_, HitBitmap(), valueTexts_, hitOptions_));
}

WindowChanges WindowModel::Button12Click()
{
    if (!task_.IsOpen())
        return Take();
    EndTask();
    Start();
    changes_.focus = layout::menuButton; // the menu the task came from; its own button is gone
    return TakeAnnouncingResult();
}

} // namespace bahnwender
