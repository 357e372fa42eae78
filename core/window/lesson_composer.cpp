// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/lesson_composer.h"

#include <algorithm>
#include <utility>

namespace bahnwender {

namespace {

// Keeps the tasks on offer in one list per level and the lesson as a single ordered list of
// copies, so offering new tasks leaves the lesson as it is. Numbers, setting and command line are
// built from the chosen list at each call, and an edit that cannot apply leaves that list
// unchanged.
std::size_t IndexOf(tasks::Level level)
{
    // Levels count from 1, the array from 0; a value outside 1 to 3 takes the nearest level, so
    // the index stays within the array.
    return std::size_t(std::clamp(int(level), 1, int(LessonComposer::levels)) - 1);
}

} // namespace

void LessonComposer::Offer(tasks::Level level, std::vector<ComposerTask> offered)
{
    offered_[IndexOf(level)] = std::move(offered);
}

const std::vector<ComposerTask>& LessonComposer::Offered(tasks::Level level) const
{
    return offered_[IndexOf(level)];
}

// The pointer leads into the offered list, so it holds only until Offer replaces that level's
// tasks.
const ComposerTask* LessonComposer::OfferedTask(int number) const
{
    for (const std::vector<ComposerTask>& level : offered_)
        for (const ComposerTask& task : level)
            if (task.number == number)
                return &task;
    return nullptr;
}

std::vector<int> LessonComposer::Numbers() const
{
    std::vector<int> numbers;
    for (const ComposerTask& task : chosen_)
        numbers.push_back(task.number);
    return numbers;
}

LessonComposer::Added LessonComposer::Add(const ComposerTask& task)
{
    // std::find_if, not std::ranges::find: the web edition's libc++ has no ranges yet.
    if (std::find_if(chosen_.begin(), chosen_.end(), [&](const ComposerTask& c) { return c.number == task.number; })
        != chosen_.end())
        return Added::Already;
    // Tested after the duplicate, so a full lesson that holds the task answers Already, not Full.
    if (chosen_.size() >= longestLesson)
        return Added::Full;
    chosen_.push_back(task);
    return Added::Done;
}

bool LessonComposer::Move(std::size_t index, int by)
{
    if (index >= chosen_.size() || (by != -1 && by != 1))
        return false;
    if ((by < 0 && index == 0) || (by > 0 && index + 1 == chosen_.size()))
        return false;
    std::swap(chosen_[index], chosen_[by < 0 ? index - 1 : index + 1]);
    return true;
}

bool LessonComposer::Remove(std::size_t index)
{
    if (index >= chosen_.size())
        return false;
    chosen_.erase(chosen_.begin() + std::ptrdiff_t(index));
    return true;
}

SharedSetting LessonComposer::Setting() const
{
    SharedSetting setting;
    setting.lesson = Numbers();
    return setting;
}

std::string LessonComposer::CommandLine() const
{
    std::string list;
    // The comma goes before each number but the first: 1142 and 2388 give "1142,2388".
    for (const int number : Numbers())
        list += (list.empty() ? "" : ",") + std::to_string(number);
    return list.empty() ? std::string() : "bahnwender --lesson " + list;
}

} // namespace bahnwender
