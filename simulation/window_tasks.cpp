// SPDX-License-Identifier: GPL-3.0-or-later
// The window model's tasks: posing one, checking a setting, showing the
// solution, and ending the task with the window as it was before.
#include "simulation/window_model.h"

#include "simulation/translatable.h"
#include "simulation/ui_texts.h"

#include <algorithm>

namespace bahnwender {

namespace {

constexpr const char* instruction = QT_TRANSLATE_NOOP("Task", "Stelle die freien Regler ein und drücke dann „Prüfen“.");
constexpr const char* numberedCheck = QT_TRANSLATE_NOOP("Task", "Prüfung %1: %2");
constexpr const char* solutionShownOne = QT_TRANSLATE_NOOP("Task", "Die Lösung ist eingestellt: %1.");
constexpr const char* solutionShownTwo = QT_TRANSLATE_NOOP("Task", "Die Lösung ist eingestellt: %1 und %2.");
constexpr const char* solvedByShownSolution = QT_TRANSLATE_NOOP("Task", "Alle fünf Elektronen sind im Target, mit der gezeigten Lösung.");

// The order in which Open sets the sliders: the fields, then what the
// electrons are and where they go.
constexpr layout::Setting settingOrder[] = {layout::Setting::FieldB1, layout::Setting::FieldB3,
                                            layout::Setting::Dispersion, layout::Setting::TargetTop};

int PositionIn(const Setting& setting, layout::Setting which)
{
    switch (which) {
    case layout::Setting::FieldB1: return setting.fieldB1Position;
    case layout::Setting::FieldB3: return setting.fieldB3Position;
    case layout::Setting::Dispersion: return setting.dispersionPosition;
    case layout::Setting::TargetTop: return setting.targetTop;
    }
    return 0;
}

// The slider's index among the slider roles, the order of Task::locked.
std::size_t RoleIndexOf(layout::Setting which)
{
    for (std::size_t i = 0; i < std::size(layout::sliderRoles); ++i)
        if (layout::sliderRoles[i].setting == which)
            return i;
    return 0;
}

} // namespace

bool WindowModel::IsLocked(std::string_view slider) const
{
    for (std::size_t i = 0; i < std::size(layout::sliderRoles); ++i)
        if (slider == layout::sliderRoles[i].slider)
            return task_ && task_->locked[i];
    return false;
}

bool WindowModel::IsEnabled(std::string_view control) const
{
    if (control == layout::exampleButton)
        return !task_;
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
// the task gives it, and its caption's says the same.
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

bool WindowModel::PoseTask(int number, const Setting* freeSliders)
{
    std::optional<tasks::Task> task = tasks::PoseTask(number, HitBitmap(), hitOptions_);
    if (!task)
        return false;
    if (!task_) {
        beforeTask_ = CurrentSetting();
        bandsBeforeTask_ = BandsShown();
    }
    const std::vector<std::string_view> disabledBefore = Disabled();
    task_ = std::move(task);
    checks_ = solvedAfter_ = 0;
    solutionShown_ = false;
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
    const Setting& free = freeSliders ? *freeSliders : task_->givens;
    for (const layout::Setting which : settingOrder) {
        const std::size_t i = RoleIndexOf(which);
        SetPosition(layout::sliderRoles[i].slider, PositionIn(task_->locked[i] ? task_->givens : free, which));
    }
    Start();

    SetText(layout::taskStrip.task,
            tasks::Describe(*task_, valueTexts_.Translation(), valueTexts_.DecimalSeparator()));
    SetText(layout::taskStrip.feedback, valueTexts_.Tr("Task", instruction));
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
    task_.reset();
    checks_ = solvedAfter_ = 0;
    solutionShown_ = false;
    ReportInput(disabledBefore);
    Show(layout::taskStrip.panel, false);
    SetText(layout::taskStrip.task, {});
    SetText(layout::taskStrip.feedback, {});
    Described(layout::taskStrip.task);
    Described(layout::taskStrip.feedback);
    for (const layout::Setting which : settingOrder)
        SetPosition(layout::sliderRoles[RoleIndexOf(which)].slider, PositionIn(beforeTask_, which));
    if (bandsBeforeTask_) {
        for (const char* band : layout::bandControls)
            Show(band, true);
        ++generation_; // computed, if ever, for other settings
        changes_.bandsWanted = true;
    }
}

// Every check counts until one finds all five; from then on a check at a
// solution says after how many it was found.
WindowChanges WindowModel::Button10Click()
{
    if (!task_)
        return Take();
    Start();
    ++checks_;
    const tasks::Feedback feedback = tasks::Check(*task_, CurrentSetting(), checks_, fieldMap_, HitBitmap(),
                                                  valueTexts_.Translation(), valueTexts_.DecimalSeparator(),
                                                  hitOptions_);
    std::string words;
    if (feedback.solved && solutionShown_ && solvedAfter_ == 0) {
        words = valueTexts_.Tr("Task", solvedByShownSolution);
    } else if (feedback.solved) {
        if (solvedAfter_ == 0)
            solvedAfter_ = checks_;
        words = tasks::SolvedWords(solvedAfter_, valueTexts_.Translation());
    } else {
        words = Arg(valueTexts_.Tr("Task", numberedCheck), {std::to_string(checks_), feedback.words});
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
    if (!task_)
        return Take();
    std::vector<std::string> values; // the readouts of the sliders set, in the slider roles' order
    for (std::size_t i = 0; i < std::size(layout::sliderRoles); ++i) {
        const layout::SliderRole& role = layout::sliderRoles[i];
        if (task_->locked[i])
            continue;
        SetPosition(role.slider, PositionIn(task_->solution, role.setting));
        values.push_back(readouts_[i]);
    }
    Start();
    solutionShown_ = true;
    std::string words = values.size() == 1 ? Arg(valueTexts_.Tr("Task", solutionShownOne), values)
                                           : Arg(valueTexts_.Tr("Task", solutionShownTwo), values);
    return TakeFeedback(std::move(words));
}

WindowChanges WindowModel::Button12Click()
{
    if (!task_)
        return Take();
    EndTask();
    Start();
    changes_.focus = "Button6"; // the menu the task came from; its own button is gone
    return TakeAnnouncingResult();
}

} // namespace bahnwender
