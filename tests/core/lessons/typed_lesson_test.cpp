// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's numbers as a teacher types them: the separators people use,
// and one line for anything that is no lesson, which could otherwise slip
// into a package's launch parameters.
#include "core/lessons/typed_lesson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bahnwender {
namespace {

TEST(TypedLesson, ReadsTheSeparatorsPeopleUse)
{
    const struct {
        const char* typed;
        std::vector<int> numbers;
    } cases[] = {
        {"1142", {1142}},
        {"1142,2388,3640", {1142, 2388, 3640}},
        {" 1142, 2388 ;3640 ", {1142, 2388, 3640}},
        {"1142\t2388", {1142, 2388}},
        {"1142,,2388", {1142, 2388}}, // a doubled comma, typed by mistake
        {"1000 3999 1000", {1000, 3999, 1000}}, // a task twice is a lesson too
        {"1001 1002 1003 1004 1005 1006 1007 1008 1009 1010", {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010}},
    };
    const SourceTexts german;
    for (const auto& c : cases) {
        const TypedLesson lesson = ReadTypedLesson(c.typed, german);
        EXPECT_EQ(lesson.numbers, c.numbers) << c.typed;
        EXPECT_EQ(lesson.problem, "") << c.typed;
    }
    EXPECT_EQ(LessonListText({1142, 2388, 3640}), "1142,2388,3640");
}

TEST(TypedLesson, RefusesAnythingElseInOneLine)
{
    const std::string form = "Gib 1 bis 10 Nummern von 1000 bis 3999 ein, mit Kommas dazwischen.";
    const std::string noSuch = " gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999.";
    const struct {
        const char* typed;
        std::string line;
    } cases[] = {
        {"", form},
        {" , ; ", form},
        {"1142.2388", form},
        {"1142,-2388", form},
        {"1142&lesson=2388", form},
        {"1142\n2388", form},
        {"1001 1002 1003 1004 1005 1006 1007 1008 1009 1010 1011", form},
        {"1142,999", "Aufgabe 999" + noSuch},
        {"4000", "Aufgabe 4000" + noSuch},
        {"0999", "Aufgabe 0999" + noSuch},
        {"99999999999999", "Aufgabe 999999999999\u2026" + noSuch},
    };
    const SourceTexts german;
    for (const auto& c : cases) {
        const TypedLesson lesson = ReadTypedLesson(c.typed, german);
        EXPECT_EQ(lesson.problem, c.line) << c.typed;
        EXPECT_TRUE(lesson.numbers.empty()) << c.typed;
    }
}

} // namespace
} // namespace bahnwender
