// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lessons/typed_lesson.h"

#include "core/lessons/setting_text.h"
#include "core/lessons/tasks.h"
#include "core/texts/translatable.h"
#include "core/texts/value_texts.h"

namespace bahnwender {

namespace {

constexpr const char* typeNumbers =
    QT_TRANSLATE_NOOP("Task", "Gib 1 bis %1 Nummern von %2 bis %3 ein, mit Kommas dazwischen.");

// Runs of these count as one gap, and stray ones at either end are passed over: "1142, 2003;"
// gives two numbers.
bool IsSeparator(char c)
{
    return c == ',' || c == ';' || c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    // Plain ASCII comparison, independent of the locale, so the bytes of a UTF-8 character are no
    // digits.
    return c >= '0' && c <= '9';
}

TypedLesson Problem(std::string text)
{
    return {{}, std::move(text)};
}

} // namespace

TypedLesson ReadTypedLesson(std::string_view typed, const Translator& translator)
{
    // Built before reading because two checks return it: a stray character, and a count outside 1
    // to longestLesson.
    const TypedLesson wrongForm = Problem(Arg(translator.Translate("Task", typeNumbers),
                                              {std::to_string(longestLesson), std::to_string(tasks::firstTask),
                                               std::to_string(tasks::lastTask)}));
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < typed.size()) {
        if (IsSeparator(typed[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < typed.size() && IsDigit(typed[i]))
            ++i;
        if (i == start)
            return wrongForm; // neither a digit nor a separator
        // A view into typed, not a copy, so typed must outlive words.
        words.push_back(typed.substr(start, i - start));
    }
    if (words.empty() || words.size() > longestLesson)
        return wrongForm;

    TypedLesson lesson;
    // The first number that names no task ends the reading, and the numbers before it are dropped.
    // A word of five or more digits becomes 0, which is no task's number, so std::stoi never meets
    // a value too large for int; "01142" is therefore refused too.
    for (const std::string_view word : words) {
        // More digits than any task has: quoted cut short, as the task's entry does.
        const int number = word.size() <= 4 ? std::stoi(std::string(word)) : 0;
        if (!tasks::IsTaskNumber(number))
            return Problem(tasks::NoSuchTask(word.size() > 12 ? std::string(word.substr(0, 12)) + "\u2026" : std::string(word),
                                             translator));
        // Order and repeats stay as typed.
        lesson.numbers.push_back(number);
    }
    return lesson;
}

std::string LessonListText(const std::vector<int>& numbers)
{
    std::string text;
    for (const int number : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

} // namespace bahnwender
