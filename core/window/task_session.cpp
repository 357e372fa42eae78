// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/task_session.h"

#include "core/texts/translatable.h"

#include <utility>

namespace bahnwender {

namespace {

constexpr const char* instruction = QT_TRANSLATE_NOOP("Task", "Stelle die freien Regler ein und drücke dann „Prüfen“.");
constexpr const char* numberedCheck = QT_TRANSLATE_NOOP("Task", "Prüfung %1: %2");
constexpr const char* solutionShownOne = QT_TRANSLATE_NOOP("Task", "Die Lösung ist eingestellt: %1.");
constexpr const char* solutionShownTwo = QT_TRANSLATE_NOOP("Task", "Die Lösung ist eingestellt: %1 und %2.");
constexpr const char* solvedByShownSolution = QT_TRANSLATE_NOOP("Task", "Alle fünf Elektronen sind im Target, mit der gezeigten Lösung.");

} // namespace

void TaskSession::Begin(tasks::Task task, const SharedSetting& windowBefore, bool bandsBefore)
{
    if (!task_)
        before_ = {windowBefore, bandsBefore};
    task_ = std::move(task);
    checks_ = solvedAfter_ = 0;
    solutionShown_ = false;
}

TaskSession::Before TaskSession::End()
{
    task_.reset();
    checks_ = solvedAfter_ = 0;
    solutionShown_ = false;
    return before_;
}

std::string TaskSession::Description(const ValueTexts& texts) const
{
    return task_ ? tasks::Describe(*task_, texts.Translation(), texts.DecimalSeparator()) : std::string();
}

std::string TaskSession::Instruction(const ValueTexts& texts) const
{
    return texts.Tr("Task", instruction);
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
    if (feedback.solved && solutionShown_ && solvedAfter_ == 0)
        return texts.Tr("Task", solvedByShownSolution);
    if (feedback.solved) {
        if (solvedAfter_ == 0)
            solvedAfter_ = checks_;
        return tasks::SolvedWords(solvedAfter_, texts.Translation());
    }
    return Arg(texts.Tr("Task", numberedCheck), {std::to_string(checks_), feedback.words});
}

std::string TaskSession::ShowSolution(const std::vector<std::string>& values, const ValueTexts& texts)
{
    solutionShown_ = true;
    return values.size() == 1 ? Arg(texts.Tr("Task", solutionShownOne), values)
                              : Arg(texts.Tr("Task", solutionShownTwo), values);
}

} // namespace bahnwender
