// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lessons/lesson.h"

#include "core/lessons/tasks.h"
#include "core/texts/translatable.h"
#include "core/texts/value_texts.h"

#include <algorithm>
#include <charconv>
#include <variant>

namespace bahnwender {

namespace {

// Keeps the record of a lesson while its tasks are posed and ended, writes it as one line of text
// and reads that back, and turns it into a table or sentences. StartAt, EndCurrent and EndEarly
// move the record on through current_ and each task's ended flag and response; an ended task with
// an empty response counts as never posed. Resume splits a line into parts, TaskIn splits a part
// into fields, and a last pass checks that the tasks fit together around the current one. The text
// functions at the end only read the lesson and look up the marked literals under the context
// "Lesson".
constexpr const char* progress = QT_TRANSLATE_NOOP("Lesson", "Aufgabe %1 von %2");
constexpr const char* nextTask = QT_TRANSLATE_NOOP("Lesson", "%1. %2");
// The order is that of the cells LessonTable writes in each row; a column added or moved here
// needs the same change in both kinds of row there.
constexpr const char* header[] = {
    QT_TRANSLATE_NOOP("Lesson", "Aufgabe"),
    QT_TRANSLATE_NOOP("Lesson", "Gelöst"),
    QT_TRANSLATE_NOOP("Lesson", "Prüfungen"),
    QT_TRANSLATE_NOOP("Lesson", "Tipp"),
    QT_TRANSLATE_NOOP("Lesson", "Lösung gezeigt"),
};
constexpr const char* yes = QT_TRANSLATE_NOOP("Lesson", "ja");
constexpr const char* no = QT_TRANSLATE_NOOP("Lesson", "nein");
// In both counts %n is the number of tasks in the lesson, which picks the plural form, and %1 the
// number solved. This one closes with a full stop because further sentences follow it.
constexpr const char* solvedCount = QT_TRANSLATE_N_NOOP("Lesson", "%1 von %n Aufgaben gelöst.");
constexpr const char* solvedTotal = QT_TRANSLATE_N_NOOP("Lesson", "%1 von %n Aufgaben gelöst");
constexpr const char* notBegun = QT_TRANSLATE_NOOP("Lesson", "nicht begonnen");
constexpr const char* taskInWords = QT_TRANSLATE_NOOP("Lesson", "Aufgabe %1: %2, %3, %4, %5.");
constexpr const char* neverPosed = QT_TRANSLATE_NOOP("Lesson", "Aufgabe %1: nicht begonnen.");
constexpr const char* solved = QT_TRANSLATE_NOOP("Lesson", "gelöst");
constexpr const char* notSolved = QT_TRANSLATE_NOOP("Lesson", "nicht gelöst");
constexpr const char* checksMade = QT_TRANSLATE_N_NOOP("Lesson", "%n Prüfungen");
constexpr const char* withHint = QT_TRANSLATE_NOOP("Lesson", "mit Tipp");
constexpr const char* withoutHint = QT_TRANSLATE_NOOP("Lesson", "ohne Tipp");
constexpr const char* solutionShown = QT_TRANSLATE_NOOP("Lesson", "Lösung angesehen");
constexpr const char* solutionNotShown = QT_TRANSLATE_NOOP("Lesson", "Lösung nicht angesehen");

// The suspend data's form: its version, the current task's index, the
// sliders, then each task as number, checks, the check that solved it,
// hint, solution shown, ended, response:
//     1;1;b1=1.154&b3=4.000&spread=1.0&target=300;1142,2,2,0,0,1,b1=...&task=1142;2388,1,0,0,0,0,;3640,0,0,0,0,0,
// A setting text has neither ';' nor ','.
constexpr std::string_view version = "1";
// The two separators nest: a line is cut at part first and each task's piece at field afterwards.
// Nothing is escaped, so no value written may hold either character.
constexpr char field = ',';
constexpr char part = ';';

// n separators give n + 1 pieces, empty ones included: "a,," gives "a", "" and "", and an empty
// text gives one empty piece. TaskIn relies on this for an empty response at the end. The pieces
// are views into the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

// Digits only, nothing before or after, at most nine of them.
std::optional<int> Count(std::string_view digits)
{
    // Nine digits reach at most 999999999, which fits a 32-bit int, so from_chars below can't fail
    // and its result needs no look. Signs and blanks are refused, leading zeros are not.
    if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::optional<bool> Flag(std::string_view text)
{
    if (text == "0" || text == "1")
        return text == "1";
    return std::nullopt;
}

// A setting text that holds the four sliders and nothing else, or with
// `task` (when not 0) that task's number as well.
std::optional<SharedSetting> SlidersIn(std::string_view text, int task)
{
    const SettingReading reading = ParseSetting(text);
    const SharedSetting* setting = std::get_if<SharedSetting>(&reading);
    // The task must match exactly: with `task` 0 a setting that names a task is refused, and with
    // 1142 so is one that names none or another.
    if (!setting || !setting->lesson.empty() || setting->language || setting->task != (task ? std::optional(task) : std::nullopt))
        return std::nullopt;
    return *setting;
}

std::optional<LessonTask> TaskIn(std::string_view text)
{
    const std::vector<std::string_view> fields = Split(text, field);
    if (fields.size() != 7)
        return std::nullopt;
    // Fields 0 to 5 are the numbers and flags in the order SuspendData writes them; field 6 is the
    // response, which may be empty.
    const std::optional<int> number = Count(fields[0]), checks = Count(fields[1]), solvedAfter = Count(fields[2]);
    const std::optional<bool> hint = Flag(fields[3]), shown = Flag(fields[4]), ended = Flag(fields[5]);
    // A task can't be solved by a check that was never made: checks 2 with solvedAfter 2 passes,
    // checks 1 with solvedAfter 2 is refused.
    if (!number || !tasks::IsTaskNumber(*number) || !checks || !solvedAfter || *solvedAfter > *checks || !hint || !shown || !ended)
        return std::nullopt;
    // The initialisers follow the order of LessonTask's members, where the response stands before
    // ended; in the text it is the other way round.
    LessonTask task{*number, *checks, *solvedAfter, *hint, *shown, std::string(fields[6]), *ended};
    // A response is the setting a task ended at; one not ended has none yet,
    // one never posed has no checks, hint or solution.
    if (!task.response.empty() && (!task.ended || !SlidersIn(task.response, task.number)))
        return std::nullopt;
    // solvedAfter needs no test of its own: it is at most checks, so with checks 0 it is 0 too.
    if (task.NeverPosed() && (task.checks > 0 || task.hint || task.solutionShown))
        return std::nullopt;
    return task;
}

std::string YesOrNo(bool answer, const Translator& translator)
{
    return translator.Translate("Lesson", answer ? yes : no);
}

long long SolvedTasks(const Lesson& lesson)
{
    return std::count_if(lesson.Tasks().begin(), lesson.Tasks().end(), [](const LessonTask& task) { return task.Solved(); });
}

} // namespace

Lesson::Lesson(const std::vector<int>& numbers)
{
    for (const int number : numbers) {
        LessonTask task;
        task.number = number;
        tasks_.push_back(std::move(task));
    }
}

std::vector<int> Lesson::Numbers() const
{
    std::vector<int> numbers;
    for (const LessonTask& task : tasks_)
        numbers.push_back(task.number);
    return numbers;
}

// Also true for a lesson without tasks.
bool Lesson::Finished() const
{
    return std::all_of(tasks_.begin(), tasks_.end(), [](const LessonTask& task) { return task.ended; });
}

// An index past the last task changes nothing. With three tasks, StartAt(2) ends the first two and
// makes the third current; their responses stay empty, which is what makes NeverPosed true for
// them.
void Lesson::StartAt(std::size_t index)
{
    if (index >= tasks_.size())
        return;
    for (std::size_t before = 0; before < index; ++before)
        tasks_[before].ended = true;
    current_ = index;
}

// The response must not be empty, or the task would afterwards read as never posed.
void Lesson::EndCurrent(std::string response)
{
    // After the last task current_ stays on it, so a repeated call arrives here and can't
    // overwrite the response already kept.
    if (tasks_.empty() || CurrentTask().ended)
        return;
    CurrentTask().response = std::move(response);
    CurrentTask().ended = true;
    // Only now may current_ move: CurrentTask() above goes through it and would otherwise name the
    // next task.
    if (current_ + 1 < tasks_.size())
        ++current_;
}

void Lesson::EndEarly(std::string response)
{
    if (tasks_.empty() || CurrentTask().ended)
        return;
    CurrentTask().response = std::move(response);
    CurrentTask().ended = true;
    // current_ stays at the task the student left, and the later ones keep an empty response.
    // Resume expects just this of a finished lesson.
    for (std::size_t later = current_ + 1; later < tasks_.size(); ++later)
        tasks_[later].ended = true;
}

std::string Lesson::SuspendData(const SharedSetting& sliders) const
{
    // Only the slider positions are copied, since Resume refuses a sliders part that also carries
    // a lesson, a language or a task.
    SharedSetting only;
    // Qualified because the parameter of the same name hides the table of sliders.
    for (const SliderSpec& slider : bahnwender::sliders)
        only.PositionOf(slider.quantity) = sliders.PositionOf(slider.quantity);
    std::string text = std::string(version) + part + std::to_string(current_) + part + WriteSetting(only);
    for (const LessonTask& task : tasks_) {
        text += part;
        // Each number is followed by a separator, the last one too, so the response is always the
        // seventh field, even when empty.
        for (const int number : {task.number, task.checks, task.solvedAfter, int(task.hint), int(task.solutionShown), int(task.ended)})
            text += std::to_string(number) + field;
        text += task.response;
    }
    return text;
}

// Whole, and as the lesson can have been: the tasks before the current one
// ended; the current one posed, and ended only with the lesson; those
// after it untouched, or never posed when the lesson ended early.
std::optional<Lesson::Resumed> Lesson::Resume(std::string_view text)
{
    if (text.size() > longestSuspendData)
        return std::nullopt;
    const std::vector<std::string_view> parts = Split(text, part);
    // Three parts come before the tasks: version, current index and sliders. At least one task
    // must follow, at most longestLesson.
    if (parts.size() < 4 || parts.size() > 3 + longestLesson || parts[0] != version)
        return std::nullopt;
    const std::optional<int> current = Count(parts[1]);
    const std::optional<SharedSetting> sliders = SlidersIn(parts[2], 0);
    // parts.size() - 3 is the number of tasks: with six parts there are three, and the index may
    // be 0 to 2.
    if (!current || !sliders || std::size_t(*current) >= parts.size() - 3)
        return std::nullopt;
    Resumed resumed{Lesson(), *sliders};
    for (std::size_t i = 3; i < parts.size(); ++i) {
        std::optional<LessonTask> task = TaskIn(parts[i]);
        if (!task)
            return std::nullopt;
        resumed.lesson.tasks_.push_back(std::move(*task));
    }
    const std::size_t at = std::size_t(*current);
    resumed.lesson.current_ = at;
    // Needs all tasks read in, as the rules for the current task and those after it depend on
    // whether every one has ended.
    const bool finished = resumed.lesson.Finished();
    for (std::size_t i = 0; i < resumed.lesson.tasks_.size(); ++i) {
        const LessonTask& task = resumed.lesson.tasks_[i];
        LessonTask untouched;
        untouched.number = task.number;
        // Take three tasks with index 1. Ended flags 1, 0, 0 fit if the last task is otherwise
        // untouched too. Flags 1, 1, 0 are refused: EndCurrent would have moved on to the third
        // task, and EndEarly would have ended it. Flags 1, 1, 1 fit only if the third has no
        // response.
        const bool fits = i < at     ? task.ended
                          : i == at  ? !task.NeverPosed() && task.ended == finished
                          : finished ? task.NeverPosed()
                                     : task == untouched;
        if (!fits)
            return std::nullopt;
    }
    return resumed;
}

std::string LessonProgress(const Lesson& lesson, const Translator& translator)
{
    // Current() counts from 0, the text from 1: index 1 of three tasks gives 2 and 3.
    return Arg(translator.Translate("Lesson", progress),
               {std::to_string(lesson.Current() + 1), std::to_string(lesson.Tasks().size())});
}

std::string LessonTaskAnnouncement(const Lesson& lesson, const std::string& task, const Translator& translator)
{
    return Arg(translator.Translate("Lesson", nextTask), {LessonProgress(lesson, translator), task});
}

std::string LessonTable(const Lesson& lesson, const Translator& translator)
{
    std::string table;
    // The table is empty only before the first column, so a tab goes before each of the others and
    // none at the end of the line.
    for (const char* column : header)
        table += (table.empty() ? "" : "\t") + translator.Translate("Lesson", column);
    table += '\n';
    for (const LessonTask& task : lesson.Tasks()) {
        // A task never posed has no checks, hint or solution to tell of:
        // "nein" and 0 there would read as a task begun and given up.
        if (task.NeverPosed()) {
            // Three tabs after the text leave three empty cells, so this row has five cells like
            // the header.
            table += std::to_string(task.number) + '\t' + translator.Translate("Lesson", notBegun) + "\t\t\t\n";
            continue;
        }
        table += std::to_string(task.number) + '\t' + YesOrNo(task.Solved(), translator) + '\t' + std::to_string(task.checks)
            + '\t' + YesOrNo(task.hint, translator) + '\t' + YesOrNo(task.solutionShown, translator) + '\n';
    }
    return table;
}

std::string LessonTotal(const Lesson& lesson, const Translator& translator)
{
    return Arg(translator.TranslateCount("Lesson", solvedTotal, static_cast<long long>(lesson.Tasks().size())),
               {std::to_string(SolvedTasks(lesson))});
}

std::string LessonInWords(const Lesson& lesson, const Translator& translator)
{
    const auto tr = [&translator](const char* text) { return translator.Translate("Lesson", text); };
    std::string words = Arg(translator.TranslateCount("Lesson", solvedCount, static_cast<long long>(lesson.Tasks().size())),
                            {std::to_string(SolvedTasks(lesson))});
    for (const LessonTask& task : lesson.Tasks()) {
        const std::string number = std::to_string(task.number);
        // Asked first, because the sentence below would call the task unsolved, with 0 checks.
        if (task.NeverPosed()) {
            words += " " + Arg(tr(neverPosed), {number});
            continue;
        }
        // The arguments fill %1 to %5 in order. The number of checks is translated by itself, so
        // that its plural form follows task.checks and not the number of tasks.
        words += " " + Arg(tr(taskInWords), {number, tr(task.Solved() ? solved : notSolved),
                                            translator.TranslateCount("Lesson", checksMade, task.checks),
                                            tr(task.hint ? withHint : withoutHint),
                                            tr(task.solutionShown ? solutionShown : solutionNotShown)});
    }
    return words;
}

} // namespace bahnwender
