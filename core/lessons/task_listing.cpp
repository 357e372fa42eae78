// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lessons/task_listing.h"

#include "core/lessons/seeded_random.h"

#include <algorithm>
#include <numeric>

namespace bahnwender::tasks {

std::vector<int> DrawNumbers(Level level, int count, std::uint64_t seed)
{
    count = std::clamp(count, fewestListed, mostListed);
    std::vector<int> numbers(tasksPerLevel);
    std::iota(numbers.begin(), numbers.end(), int(level) * tasksPerLevel);
    // The first `count` steps of a Fisher-Yates shuffle: each number drawn
    // once at most, every subset as likely. The level goes into the seed,
    // so that one seed does not draw the same three digits at each level.
    SeededRandom random(seed * 4 + std::uint64_t(level));
    for (int i = 0; i < count; ++i)
        std::swap(numbers[std::size_t(i)], numbers[std::size_t(random.Between(i, tasksPerLevel - 1))]);
    numbers.resize(std::size_t(count));
    return numbers;
}

std::string ListingLine(const Task& task, const Translator& translator, std::string_view decimalSeparator)
{
    return std::to_string(task.number) + '\t' + Describe(task, translator, decimalSeparator);
}

} // namespace bahnwender::tasks
