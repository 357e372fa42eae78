// SPDX-License-Identifier: GPL-3.0-or-later
// The window model's lesson for a learning platform: the entry of a task's
// number, asking for a lesson's numbers, whose "OK" hands them to the view
// to save as a package.
#include "core/window/window_model.h"

#include "core/texts/ui_texts.h"

namespace bahnwender {

namespace {

// Ten numbers of four digits with a comma and a space between, and room
// for spaces typed by mistake.
constexpr int longestLessonTyped = 80;

} // namespace

WindowChanges WindowModel::ShowPackageEntry()
{
    OpenEntry(true);
    return Take();
}

WindowModel::EntryRequest WindowModel::Entry() const
{
    if (!entryForPackage_)
        return {valueTexts_.Tr("Window", texts::taskNumberCaption), {}, layout::taskEntry.longest, false};
    // What was given to this class: the lesson that runs, or the task.
    std::string text;
    if (lesson_)
        for (const int number : lesson_->Numbers())
            text += (text.empty() ? "" : ", ") + std::to_string(number);
    else if (const tasks::Task* task = task_.Current())
        text = std::to_string(task->number);
    return {valueTexts_.Tr("Window", texts::packageCaption), text, longestLessonTyped, true};
}

WindowChanges WindowModel::PackageTyped(std::string_view typed)
{
    const TypedLesson lesson = ReadTypedLesson(typed, valueTexts_.Translation());
    if (lesson.problem.empty()) {
        ClearEntryLine();
        HidePage(layout::menuButton);
        changes_.lessonPackage = LessonListText(lesson.numbers);
        return Take();
    }
    ShowEntryLine(typed); // whole: a part of it could be a lesson
    return Take();
}

} // namespace bahnwender
