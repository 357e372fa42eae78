// SPDX-License-Identifier: GPL-3.0-or-later
// The window model's lessons: a setting's tasks posed one after the other,
// each as a task of its own is (window_tasks.cpp), with a bar that says
// where the lesson stands, "Weiter" to the next, and at the end a summary
// over the window. The record is the lesson's (lesson.h); here is what the
// window does with it.
#include "core/window/window_model.h"

#include "core/texts/translatable.h"

#include <algorithm>

namespace bahnwender {

namespace {

constexpr const char* unreadable = QT_TRANSLATE_NOOP("Lesson", "Der gespeicherte Stand der Lektion ist nicht lesbar.");

} // namespace

bool WindowModel::OpenLesson(const SharedSetting& setting)
{
    const std::vector<int>& numbers = setting.lesson;
    if (numbers.empty() || numbers.size() > longestLesson || !std::all_of(numbers.begin(), numbers.end(), tasks::IsTaskNumber))
        return false;
    const std::vector<std::string_view> disabledBefore = Disabled();
    Lesson lesson(numbers);
    // A setting with one of the lesson's tasks (a student's shared link)
    // goes on at that task, its free sliders where the setting has them.
    const auto named = setting.task ? std::find(numbers.begin(), numbers.end(), *setting.task) : numbers.end();
    if (named != numbers.end())
        lesson.StartAt(std::size_t(named - numbers.begin()));
    lesson_ = std::move(lesson);
    PoseLessonTask(!setting.task || named != numbers.end() ? &setting : nullptr);
    ReportInput(disabledBefore);
    return true;
}

void WindowModel::PoseLessonTask(const SharedSetting* freeSliders)
{
    if (!PoseTask(lesson_->CurrentTask().number, freeSliders))
        return;
    Show(layout::lessonBar.panel, true);
    SetText(layout::lessonBar.progress, LessonProgress(*lesson_, valueTexts_.Translation()));
    Described(layout::lessonBar.progress);
    Described(layout::taskStrip.end); // it ends the lesson now
    changes_.announcement = LessonTaskAnnouncement(*lesson_, taskText_, valueTexts_.Translation());
    changes_.lesson = true;
}

// After a check or a solution shown: the record follows the task, and
// "Weiter" takes input once it is solved or shown.
void WindowModel::NoteLessonTask()
{
    if (!lesson_ || lesson_->Finished())
        return;
    LessonTask& task = lesson_->CurrentTask();
    task.checks = task_.Checks();
    task.solvedAfter = task_.SolvedAfter();
    task.hint = task_.HintGiven();
    task.solutionShown = task_.SolutionShown();
    changes_.lesson = true;
}

// The task stays open under the summary, with the sliders where the
// student left them, until "Zurück" gives back what was there before.
void WindowModel::ShowLessonSummary()
{
    SetText(layout::lessonTotal, LessonTotal(*lesson_, valueTexts_.Translation()));
    ShowPage(layout::lessonPage.panel, layout::lessonPage.back);
    Described(layout::lessonBar.table);
    changes_.announcement = LessonInWords(*lesson_, valueTexts_.Translation());
    changes_.lesson = true;
}

void WindowModel::DropLesson()
{
    if (!lesson_)
        return;
    const std::vector<std::string_view> disabledBefore = Disabled();
    lesson_.reset();
    Show(layout::lessonBar.panel, false);
    Show(layout::lessonPage.panel, false);
    SetText(layout::lessonBar.progress, {});
    SetText(layout::lessonTotal, {});
    Described(layout::lessonBar.progress);
    Described(layout::lessonBar.table);
    Described(layout::taskStrip.end);
    changes_.lesson = true;
    ReportInput(disabledBefore);
}

std::string WindowModel::Response() const
{
    SharedSetting setting = CurrentSetting();
    setting.lesson.clear();
    setting.language.reset();
    return WriteSetting(setting);
}

WindowChanges WindowModel::Button13Click()
{
    if (!IsEnabled(layout::lessonBar.next))
        return Take();
    const std::vector<std::string_view> disabledBefore = Disabled();
    lesson_->EndCurrent(Response());
    if (lesson_->Finished())
        ShowLessonSummary();
    else
        PoseLessonTask(nullptr);
    ReportInput(disabledBefore);
    return Take();
}

WindowChanges WindowModel::Button14Click()
{
    changes_.copyText = LessonText();
    return Take();
}

WindowChanges WindowModel::Button15Click()
{
    if (!lesson_) {
        HidePage(layout::menuButton);
        return Take();
    }
    EndTask();
    Start();
    changes_.focus = layout::menuButton; // the menu the lesson came from, as after a task
    return TakeAnnouncingResult();
}

std::string WindowModel::LessonText() const
{
    return lesson_ ? LessonTable(*lesson_, valueTexts_.Translation()) : std::string();
}

std::string WindowModel::LessonSuspendData() const
{
    return lesson_ ? lesson_->SuspendData(CurrentSetting()) : std::string();
}

WindowChanges WindowModel::ResumeLesson(std::string_view text)
{
    std::optional<Lesson::Resumed> resumed = Lesson::Resume(text);
    if (!resumed) {
        changes_.problem = valueTexts_.Tr("Lesson", unreadable);
        return Take();
    }
    const std::vector<std::string_view> disabledBefore = Disabled();
    lesson_ = std::move(resumed->lesson);
    PoseLessonTask(&resumed->sliders);
    const LessonTask& current = lesson_->CurrentTask();
    task_.Resume(current.checks, current.solvedAfter, current.hint, current.solutionShown);
    SetText(layout::taskStrip.feedback, task_.Feedback(fieldMap_, HitBitmap(), valueTexts_, hitOptions_));
    Described(layout::taskStrip.feedback);
    if (lesson_->Finished())
        ShowLessonSummary();
    ReportInput(disabledBefore);
    return Take();
}

} // namespace bahnwender
