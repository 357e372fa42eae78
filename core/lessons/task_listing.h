// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lessons/tasks.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Which tasks a teacher is shown to choose from: some of a level's
// thousand, drawn from a seed, so that the same seed lists the same tasks
// (a listing printed twice, a test) and another seed others (two teachers
// rarely see the same ones).
namespace bahnwender::tasks {

// How many a listing may hold: one at least, a level's thousand at most.
inline constexpr int fewestListed = 1;
inline constexpr int mostListed = tasksPerLevel;
inline constexpr int listedByDefault = 10;

// `count` different numbers of the level, in the order drawn; a count
// outside fewestListed to mostListed is taken as the nearest of them.
std::vector<int> DrawNumbers(Level level, int count, std::uint64_t seed);

// "1142<Tab>Aufgabe 1142. Gegeben sind …": one line of a listing, with the
// task in the words Describe gives it.
std::string ListingLine(const Task& task, const Translator& translator, std::string_view decimalSeparator);

} // namespace bahnwender::tasks
