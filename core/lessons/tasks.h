// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/hits/field_bitmap.h"
#include "core/physics/field_map.h"
#include "core/hits/hit_counts.h"
#include "core/lessons/setting_text.h"
#include "core/texts/translator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Tasks: the program chooses some of the settings, the student finds the
// rest that bring all five electrons onto the target. A task has a short
// number, so that a teacher can give the whole class the same one; the
// number alone decides the givens, in both editions.
namespace bahnwender::tasks {

// A number has four digits; the first is the level, the other three pick
// one of a thousand tasks of that level:
// 1000 to 1999: B1, the spread and the target are given, B3 is to be found.
// 2000 to 2999: the spread and the target are given, B1 and B3 to be found.
// 3000 to 3999: as level 2 with a larger spread, where the window of
// solutions is narrow.
// Short enough to read out to a class or write on a board, and the level
// shows at a glance.
enum class Level { FindB3 = 1, FindBothFields = 2, NarrowWindow = 3 };

inline constexpr int firstTask = 1000;
inline constexpr int lastTask = 3999;
inline constexpr int tasksPerLevel = 1000;

constexpr bool IsTaskNumber(int number)
{
    return number >= firstTask && number <= lastTask;
}

// Whether a setting names a task there is none of (task=N, or a lesson's
// number, outside the tasks' numbers). Both editions refuse such a setting with NoSuchTask's
// words, rather than open its sliders and silently leave out the task the
// teacher meant.
constexpr bool NamesNoTask(const SharedSetting& setting)
{
    if (setting.task && !IsTaskNumber(*setting.task))
        return true;
    for (const int number : setting.lesson)
        if (!IsTaskNumber(number))
            return true;
    return false;
}

// The first number a setting names that is no task's; 0 for none.
constexpr int FirstNoTask(const SharedSetting& setting)
{
    if (setting.task && !IsTaskNumber(*setting.task))
        return *setting.task;
    for (const int number : setting.lesson)
        if (!IsTaskNumber(number))
            return number;
    return 0;
}

// The number a menu's item for that level poses: `pick` chooses among the
// level's thousand, so a view passes any number it likes (a random one, for
// a new task each time) and the model stays deterministic.
constexpr int NumberOf(Level level, std::uint32_t pick)
{
    return int(level) * tasksPerLevel + int(pick % tasksPerLevel);
}

struct Task {
    int number = 0;
    Level level = Level::FindB3;
    SharedSetting givens;   // the given sliders at their positions, the others at their start
    SharedSetting solution; // one setting that solves it, found with exact counts
    // Which sliders the task gives and locks, in the order of the sliders'
    // table (SliderIndex).
    std::array<bool, sliderCount> locked{};
};

// The task of that number; none for a number outside firstTask to lastTask.
// Every task it poses has a solution: the givens are drawn from the number
// until the exact hit counts show a window of B3 where all five electrons
// reach the target, and the solution is a position in it that the counts
// checked. The counts are made with the options given: one thread where
// the caller can start none, as a web page's main thread.
std::optional<Task> PoseTask(int number, const FieldBitmap& bitmap, const HitOptions& options = {});

// The task in words: what is given and what to find.
std::string Describe(const Task& task, const Translator& translator, std::string_view decimalSeparator);

// "task=N&b1=...&spread=...&target=...": the number and its givens as a
// setting text, which both editions open.
std::string GivensText(const Task& task);

// "Aufgabe N gibt es nicht ...": one line for a number that is no task's,
// in the translator's language; the number as it was typed or linked.
std::string NoSuchTask(std::string_view number, const Translator& translator);

// "Gelöst ... nach N Prüfungen": what a check says when all five reach the
// target at the Nth check.
std::string SolvedWords(int checks, const Translator& translator);

// What a check of the current setting says.
struct Feedback {
    int onTarget = 0;
    bool solved = false;
    bool hint = false; // the words name where the solutions lie
    std::string words; // how many, which electrons went where, which way to turn
};

// Runs the beam with the setting and says, from the readings, what the
// electrons that missed did, and from the exact hit counts which way to
// turn the field that matters (larger or smaller). After `checks` checks
// (counting this one) of three or more, a hint names where the solutions
// lie.
Feedback Check(const Task& task, const SharedSetting& setting, int checks, const FieldMap& fieldMap,
               const FieldBitmap& bitmap, const Translator& translator, std::string_view decimalSeparator,
               const HitOptions& options = {});

} // namespace bahnwender::tasks
