// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lessons/setting_text.h"
#include "core/texts/translator.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A lesson: several tasks (tasks.h) in the order a teacher gave them
// (lesson=1142,2388,3640), posed one after the other; what became of each
// is kept, to be shown at the end, copied, and read by a learning
// platform. The window poses and checks the tasks; here is only the record.
namespace bahnwender {

// One task of a lesson as it went.
struct LessonTask {
    int number = 0;
    int checks = 0;      // checks made, before and after it was solved
    int solvedAfter = 0; // the check that first found all five on the target; 0: none
    bool hint = false;   // a check named where the solutions lie
    bool solutionShown = false;
    // The student's setting when the task ended, as a setting text with the
    // task's number (it opens that task at that attempt); empty while the
    // task runs, and for a task the lesson ended without posing.
    std::string response;
    bool ended = false;

    // Solved by a check; a solution shown and checked never counts.
    bool Solved() const { return solvedAfter > 0; }
    // Ended without ever being posed: the lesson was left before it.
    bool NeverPosed() const { return ended && response.empty(); }

    friend bool operator==(const LessonTask&, const LessonTask&) = default;
};

class Lesson {
public:
    // 1 to longestLesson task numbers (a setting's lesson=), the first posed now.
    explicit Lesson(const std::vector<int>& numbers);

    const std::vector<LessonTask>& Tasks() const { return tasks_; }
    std::vector<int> Numbers() const;
    // The task that runs, or the one the lesson ended at.
    std::size_t Current() const { return current_; }
    LessonTask& CurrentTask() { return tasks_[current_]; }
    const LessonTask& CurrentTask() const { return tasks_[current_]; }
    // Every task has ended: the lesson is over.
    bool Finished() const;

    // Begins at a later task (a shared link names one): those before it
    // count as ended, never posed.
    void StartAt(std::size_t index);
    // Ends the current task with the student's setting (a setting text);
    // the next one is current, unless it was the last.
    void EndCurrent(std::string response);
    // Ends the lesson at the current task: it ends with the student's
    // setting, the later ones end unposed.
    void EndEarly(std::string response);

    // The lesson as a short line of text, with the sliders where the
    // student has them now, for a learning platform to keep between
    // sessions (SCORM 1.2 keeps 4096 characters; ten tasks take about a
    // thousand); Resume reads it back. Refused (none) unless it is exactly
    // such a line: a platform may hand back anything.
    std::string SuspendData(const SharedSetting& sliders) const;
    struct Resumed;
    static std::optional<Resumed> Resume(std::string_view text);

    friend bool operator==(const Lesson&, const Lesson&) = default;

private:
    Lesson() = default;

    std::vector<LessonTask> tasks_;
    std::size_t current_ = 0;
};

struct Lesson::Resumed {
    Lesson lesson;
    SharedSetting sliders; // the four sliders only
};

// The longest text SuspendData writes, with ten tasks at their longest.
inline constexpr std::size_t longestSuspendData = 2000;

// "Aufgabe 2 von 3": where the lesson stands, in the translator's language.
std::string LessonProgress(const Lesson& lesson, const Translator& translator);
// How the next task is announced: the progress, then the task in words.
std::string LessonTaskAnnouncement(const Lesson& lesson, const std::string& task, const Translator& translator);

// The lesson as a table: a header line, then one line for each task (its
// number, solved, checks, hint, solution shown; "nicht begonnen" and empty
// cells for a task never posed), tab-separated, so that it pastes into a
// spreadsheet a cell each.
std::string LessonTable(const Lesson& lesson, const Translator& translator);

// "2 von 3 Aufgaben gelöst": the summary's total, over its table.
std::string LessonTotal(const Lesson& lesson, const Translator& translator);

// The same in sentences, how many were solved first: what a screen reader says.
std::string LessonInWords(const Lesson& lesson, const Translator& translator);

} // namespace bahnwender
