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
// it says is in the language of the texts it is given.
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
    bool SolutionShown() const { return solutionShown_; }

    // The task in words, and what to do first.
    std::string Description(const ValueTexts& texts) const;
    std::string Instruction(const ValueTexts& texts) const;
    // "Prüfen": counts a check of the setting and says what the electrons
    // did, which way to turn which field, or after how many checks the task
    // was solved.
    std::string Check(const SharedSetting& setting, const FieldMap& fieldMap, const FieldBitmap& bitmap,
                      const ValueTexts& texts, const HitOptions& options);
    // "Lösung zeigen": the solution is set; `values` are the readouts of
    // the sliders it set, in the order of the sliders' table.
    std::string ShowSolution(const std::vector<std::string>& values, const ValueTexts& texts);

private:
    std::optional<tasks::Task> task_;
    Before before_;
    int checks_ = 0;
    int solvedAfter_ = 0; // the check that first found all five; 0: none yet
    bool solutionShown_ = false;
};

} // namespace bahnwender
