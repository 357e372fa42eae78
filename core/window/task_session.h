// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/sliders.h"
#include "core/hits/field_bitmap.h"
#include "core/hits/hit_counts.h"
#include "core/lessons/setting_text.h"
#include "core/lessons/tasks.h"
#include "core/physics/field_map.h"
#include "core/texts/value_texts.h"

#include <optional>
#include <string>
#include <vector>

namespace bahnwender {

// A task as the window runs it: the task posed, the checks made, whether a
// check found it solved and whether its solution was shown, and what the
// window was before the first task, to give back when the task ends. What
// it says comes in the language of the texts it is given, and can be said
// again in another (Feedback).
class TaskSession {
public:
    bool IsOpen() const { return task_.has_value(); }
    // The open task; nullptr for none.
    const tasks::Task* Current() const { return task_ ? &*task_ : nullptr; }

    // A task replaces an open one; what the window was is kept from before
    // the first.
    void Begin(tasks::Task task, const SharedSetting& windowBefore, bool bandsBefore);
    // What the window was before the task: its sliders, and whether the
    // bands were shown.
    struct Before {
        SharedSetting setting;
        bool bands = false;
    };
    Before End();

    // Whether the task gives the slider of that row of the sliders' table.
    bool IsLocked(std::size_t slider) const { return task_ && task_->locked[slider]; }
    // Checks made since the task was posed, and whether one found all five
    // on the target (not counting a solution shown).
    int Checks() const { return checks_; }
    bool Solved() const { return solvedAfter_ > 0; }
    int SolvedAfter() const { return solvedAfter_; }
    bool SolutionShown() const { return solutionShown_; }
    // Whether a check named where the solutions lie.
    bool HintGiven() const { return hint_; }
    // The open task as it stood when a lesson was put away: the checks
    // count on from there, and the strip says what it said of a task
    // solved or shown (the words of the last check are not kept).
    void Resume(int checks, int solvedAfter, bool hint, bool solutionShown);

    // The task in words.
    std::string Description(const ValueTexts& texts) const;
    // "Prüfen": counts a check of the setting and says what the electrons
    // did, which way to turn which field, or after how many checks the task
    // was solved.
    std::string Check(const SharedSetting& setting, const FieldMap& fieldMap, const FieldBitmap& bitmap,
                      const ValueTexts& texts, const HitOptions& options);
    // "Lösung zeigen": the solution is set; says so, with its values.
    std::string ShowSolution(const FieldMap& fieldMap, const FieldBitmap& bitmap, const ValueTexts& texts,
                             const HitOptions& options);
    // What the task's strip says now, said again: what to do first, what the
    // last check found, or the solution shown. In another language after a
    // switch; a check's words come from the same setting and count.
    std::string Feedback(const FieldMap& fieldMap, const FieldBitmap& bitmap, const ValueTexts& texts,
                         const HitOptions& options) const;

private:
    // What the strip said last, kept as what it was about rather than as
    // words, so that it can be said again in another language.
    struct Said {
        enum class Kind { Instruction, Check, SolvedByShownSolution, Solved, Solution } kind = Kind::Instruction;
        SharedSetting checked; // a check's setting
        int check = 0;         // which check it was, or after which the task was solved
    };

    std::optional<tasks::Task> task_;
    Before before_;
    int checks_ = 0;
    int solvedAfter_ = 0; // the check that first found all five; 0: none yet
    bool solutionShown_ = false;
    bool hint_ = false;
    Said said_;
};

} // namespace bahnwender
