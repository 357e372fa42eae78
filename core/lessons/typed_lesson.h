// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/texts/translator.h"

#include <string>
#include <string_view>
#include <vector>

// A lesson's task numbers as a teacher types them for a learning platform's
// package: "1142, 2388 3640", with commas, semicolons or spaces between, as
// they come from a board or a list. Only digits and those: anything else
// could change what a package launches.
namespace bahnwender {

struct TypedLesson {
    std::vector<int> numbers; // 1 to longestLesson task numbers; empty when there is a problem
    std::string problem;      // what is wrong with what was typed, in one line; empty: nothing
};

TypedLesson ReadTypedLesson(std::string_view typed, const Translator& translator);

// The numbers as a setting's lesson= has them: "1142,2388,3640".
std::string LessonListText(const std::vector<int>& numbers);

} // namespace bahnwender
