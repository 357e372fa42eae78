// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lessons/setting_text.h"
#include "core/lessons/tasks.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// "Lektion zusammenstellen …": a few tasks of each level offered, each with
// its number and its words, and the lesson the teacher puts together from
// them, in order. What the page's lists hold; the window model says what
// the page shows and tells (window_composer.cpp).
namespace bahnwender {

struct ComposerTask {
    int number = 0;
    std::string words; // tasks::Describe
    friend bool operator==(const ComposerTask&, const ComposerTask&) = default;
};

class LessonComposer {
public:
    // How many tasks of a level the page offers at a time: enough to
    // choose from, few enough to read.
    static constexpr std::size_t offeredPerLevel = 4;
    static constexpr std::size_t levels = 3;

    void Offer(tasks::Level level, std::vector<ComposerTask> offered);
    const std::vector<ComposerTask>& Offered(tasks::Level level) const;
    // The task of that number among those offered; nullptr for none.
    const ComposerTask* OfferedTask(int number) const;

    const std::vector<ComposerTask>& Chosen() const { return chosen_; }
    std::vector<int> Numbers() const;

    enum class Added { Done, Full, Already };
    // At the end of the lesson; a lesson of longestLesson tasks, or one
    // that holds the task already, stays as it is.
    Added Add(const ComposerTask& task);
    // The task at `index` one place up (by -1) or down (by +1); false, and
    // nothing changes, at an end or for no such place.
    bool Move(std::size_t index, int by);
    bool Remove(std::size_t index);

    // "lesson=1142,2388,3640" (with the language a teacher chose): what
    // `lesson=` opens; empty for a lesson without tasks.
    SharedSetting Setting() const;
    // "bahnwender --lesson 1142,2388,3640".
    std::string CommandLine() const;

private:
    std::array<std::vector<ComposerTask>, levels> offered_;
    std::vector<ComposerTask> chosen_;
};

} // namespace bahnwender
