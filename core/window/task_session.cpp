// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/task_session.h"

#include "core/texts/translatable.h"

#include <utility>

namespace bahnwender {

namespace {

// Runs one task from Begin to End: checks are counted, and what was said last is kept as a kind, a
// setting and a check number. Feedback turns that record into words, so the same statement can be
// made again in other texts. Check and ShowSolution update the record first and then mostly answer
// through Feedback.
constexpr const char* instruction = QT_TRANSLATE_NOOP("Task", "Stelle die freien Regler ein und drücke dann „Prüfen“.");
constexpr const char* numberedCheck = QT_TRANSLATE_NOOP("Task", "Prüfung %1: %2");
constexpr const char* solutionShownOne = QT_TRANSLATE_NOOP("Task", "Die Lösung ist eingestellt: %1.");
constexpr const char* solutionShownTwo = QT_TRANSLATE_NOOP("Task", "Die Lösung ist eingestellt: %1 und %2.");
constexpr const char* solvedByShownSolution = QT_TRANSLATE_NOOP("Task", "Alle fünf Elektronen sind im Target, mit der gezeigten Lösung.");

} // namespace

void TaskSession::Begin(tasks::Task task, const SharedSetting& windowBefore, bool bandsBefore)
{
    // Only with no task open: a following task would otherwise overwrite the state from before the
    // first, which End gives back.
    if (!task_)
        before_ = {windowBefore, bandsBefore};
    task_ = std::move(task);
    checks_ = solvedAfter_ = 0;
    solutionShown_ = hint_ = false;
    said_ = {};
}

// Expects Begin to have posed the task, since only the counters and flags are set here. Solved
// outranks shown when both hold; with neither, the strip falls back to the instruction even if
// checks were made.
void TaskSession::Resume(int checks, int solvedAfter, bool hint, bool solutionShown)
{
    checks_ = checks;
    solvedAfter_ = solvedAfter;
    hint_ = hint;
    solutionShown_ = solutionShown;
    if (solvedAfter_ > 0)
        said_ = {Said::Kind::Solved, {}, solvedAfter_};
    else if (solutionShown_)
        said_ = {Said::Kind::Solution, {}, checks_};
    else
        said_ = {};
}

TaskSession::Before TaskSession::End()
{
    task_.reset();
    checks_ = solvedAfter_ = 0;
    solutionShown_ = hint_ = false;
    said_ = {};
    return before_;
}

std::string TaskSession::Description(const ValueTexts& texts) const
{
    return task_ ? tasks::Describe(*task_, texts.Translation(), texts.DecimalSeparator()) : std::string();
}

// Every check counts until one finds all five; from then on a check at a
// solution says after how many it was found.
std::string TaskSession::Check(const SharedSetting& setting, const FieldMap& fieldMap, const FieldBitmap& bitmap,
                               const ValueTexts& texts, const HitOptions& options)
{
    if (!task_)
        return {};
    ++checks_;
    const tasks::Feedback feedback = tasks::Check(*task_, setting, checks_, fieldMap, bitmap, texts.Translation(),
                                                  texts.DecimalSeparator(), options);
    // Once given, a hint stays noted, even when later checks give none.
    hint_ = hint_ || feedback.hint;
    // Solved only after the solution was shown: solvedAfter_ stays 0, so Solved() remains false. A
    // task solved before the showing takes the next branch instead.
    if (feedback.solved && solutionShown_ && solvedAfter_ == 0) {
        said_ = {Said::Kind::SolvedByShownSolution, setting, checks_};
    } else if (feedback.solved) {
        // The first success is kept: solved at check 3, a further hit at check 5 still reports 3.
        if (solvedAfter_ == 0)
            solvedAfter_ = checks_;
        said_ = {Said::Kind::Solved, setting, solvedAfter_};
    } else {
        said_ = {Said::Kind::Check, setting, checks_};
        // The words are at hand, so they are returned directly; Feedback would run the same check
        // a second time.
        return Arg(texts.Tr("Task", numberedCheck), {std::to_string(checks_), feedback.words});
    }
    return Feedback(fieldMap, bitmap, texts, options);
}

std::string TaskSession::ShowSolution(const FieldMap& fieldMap, const FieldBitmap& bitmap, const ValueTexts& texts,
                                      const HitOptions& options)
{
    // Showing the solution adds no check and leaves an earlier success in solvedAfter_.
    solutionShown_ = true;
    said_ = {Said::Kind::Solution, {}, checks_};
    return Feedback(fieldMap, bitmap, texts, options);
}

std::string TaskSession::Feedback(const FieldMap& fieldMap, const FieldBitmap& bitmap, const ValueTexts& texts,
                                  const HitOptions& options) const
{
    if (!task_)
        return {};
    switch (said_.kind) {
    case Said::Kind::Instruction:
        return texts.Tr("Task", instruction);
    case Said::Kind::SolvedByShownSolution:
        return texts.Tr("Task", solvedByShownSolution);
    case Said::Kind::Solved:
        return tasks::SolvedWords(said_.check, texts.Translation());
    case Said::Kind::Check: {
        // Worked out anew from the stored setting and check number, not from the sliders as they
        // stand now; checks_ is not raised.
        const tasks::Feedback feedback = tasks::Check(*task_, said_.checked, said_.check, fieldMap, bitmap,
                                                      texts.Translation(), texts.DecimalSeparator(), options);
        return Arg(texts.Tr("Task", numberedCheck), {std::to_string(said_.check), feedback.words});
    }
    case Said::Kind::Solution: {
        // The readouts of the sliders the solution sets, in the sliders' table's order.
        std::vector<std::string> values;
        for (std::size_t i = 0; i < sliderCount; ++i)
            if (!IsLocked(i))
                values.push_back(texts.Readout(sliders[i].quantity, task_->solution.PositionOf(sliders[i].quantity)));
        // One free slider takes the wording with a single place, otherwise the one with two.
        return values.size() == 1 ? Arg(texts.Tr("Task", solutionShownOne), values)
                                  : Arg(texts.Tr("Task", solutionShownTwo), values);
    }
    }
    return {};
}

} // namespace bahnwender
