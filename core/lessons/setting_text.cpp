// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lessons/setting_text.h"

#include "core/lessons/setting_messages.h"
#include "core/lessons/setting_pairs.h"
#include "core/lessons/tasks.h"
#include "core/texts/quoted_text.h"

#include <algorithm>
#include <array>

namespace bahnwender {
namespace {

// How each key's value maps to its slider's positions: the written value
// times positionsPerUnit is the position.
// What a key's value is: a position (of a slider, or the task's number),
// a list of tasks, a language's code.
enum class ValueKind { Position, TaskList, LanguageCode };

struct KeyRule {
    SettingKey key;
    std::string_view name;
    std::optional<Quantity> quantity; // what the key's slider sets; none for the others
    ValueKind kind = ValueKind::Position;
    int positionsPerUnit;
    int writtenDecimals; // the fewest decimals the writer uses
    int minimum;
    int maximum;
};

// A slider's key over the slider's positions.
constexpr KeyRule SliderKey(SettingKey key, std::string_view name, Quantity quantity, int positionsPerUnit,
                            int writtenDecimals)
{
    const SliderSpec& slider = SliderFor(quantity);
    return {key, name, quantity, ValueKind::Position, positionsPerUnit, writtenDecimals, slider.minimum, slider.maximum};
}

// A task number is a plain count, and so is each of a lesson's. A task's
// beyond its range is said in the tasks' own words (DescribeSettingError);
// a lesson's number is read whatever it is, to be refused in the same
// words (tasks::NamesNoTask).
constexpr int largestTaskNumber = 99'999;
constexpr int largestReadNumber = 999'999'999;
constexpr std::array keyRules{
    SliderKey(SettingKey::FieldB1, "b1", Quantity::FieldB1, 1000, 3),
    SliderKey(SettingKey::FieldB3, "b3", Quantity::FieldB3, 1000, 3),
    SliderKey(SettingKey::Dispersion, "spread", Quantity::Dispersion, 30, 1),
    SliderKey(SettingKey::TargetTop, "target", Quantity::TargetTop, 1, 0),
    KeyRule{SettingKey::Task, "task", std::nullopt, ValueKind::Position, 1, 0, 1, largestTaskNumber},
    KeyRule{SettingKey::Lesson, "lesson", std::nullopt, ValueKind::TaskList, 1, 0, 0, largestReadNumber},
    KeyRule{SettingKey::Language, "lang", std::nullopt, ValueKind::LanguageCode, 1, 0, 0, 0},
};

// A minus sign can only ever mean "below the range".
static_assert(std::all_of(keyRules.begin(), keyRules.end(), [](const KeyRule& rule) { return rule.minimum >= 0; }));

const KeyRule& RuleFor(SettingKey key)
{
    return keyRules[static_cast<std::size_t>(key)];
}

static_assert([] {
    for (std::size_t i = 0; i < keyRules.size(); ++i)
        if (static_cast<std::size_t>(keyRules[i].key) != i)
            return false;
    return true;
}(), "keyRules is indexed by SettingKey");

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

std::string_view WithoutLeadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// Digits as a number, when there are few enough of them to be one.
std::optional<long long> SmallNumber(std::string_view digits, std::size_t mostDigits)
{
    digits = WithoutLeadingZeros(digits);
    if (digits.size() > mostDigits)
        return std::nullopt;
    long long number = 0;
    for (char c : digits)
        number = 10 * number + (c - '0');
    return number;
}

// The decimal digits times a small factor, digit by digit: the written
// value may have hundreds of decimals, and the test whether it names a
// position must be exact.
std::string TimesFactor(std::string_view digits, int factor)
{
    std::string product;
    int carry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        const int sum = (*digit - '0') * factor + carry;
        product.push_back(static_cast<char>('0' + sum % 10));
        carry = sum / 10;
    }
    for (; carry > 0; carry /= 10)
        product.push_back(static_cast<char>('0' + carry % 10));
    std::reverse(product.begin(), product.end());
    return product;
}

// The position a value names; see the header for which values name one.
std::variant<int, SettingProblem> PositionNamed(std::string_view value, const KeyRule& rule)
{
    if (value.empty())
        return SettingProblem::EmptyValue;
    const bool negative = value.front() == '-';
    if (negative)
        value.remove_prefix(1);
    const std::size_t point = value.find('.');
    const std::string_view whole = value.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : value.substr(point + 1);
    if (!AllDigits(whole) || (point != std::string_view::npos && !AllDigits(fraction)))
        return SettingProblem::NotANumber;

    // value * positionsPerUnit, split at its point: a whole number of
    // positions and the rest, with as many decimals as the value has.
    const std::string scaled = TimesFactor(std::string(whole) + std::string(fraction), rule.positionsPerUnit);
    const std::string_view scaledView = scaled;
    const std::string_view rest = scaledView.substr(scaled.size() - fraction.size());
    const std::optional<long long> below = SmallNumber(scaledView.substr(0, scaled.size() - fraction.size()), 9);
    const bool hasRest = rest.find_first_not_of('0') != std::string_view::npos;

    if (!below || (negative && (*below > 0 || hasRest)))
        return SettingProblem::OutOfRange;
    if (*below < rule.minimum || *below > rule.maximum || (*below == rule.maximum && hasRest))
        return SettingProblem::OutOfRange;

    // The nearest position, and the distance to it in units of the value's
    // last decimal times positionsPerUnit. Rounded to the written decimals
    // the position reads as the value when that distance is below half a
    // unit of the last decimal, i.e. 2 * distance < positionsPerUnit.
    const bool roundUp = !rest.empty() && rest.front() >= '5';
    std::string distanceDigits(rest);
    if (roundUp) // 10^decimals - rest = its nines' complement + 1
        for (char& digit : distanceDigits)
            digit = static_cast<char>('0' + ('9' - digit));
    const std::optional<long long> distance = SmallNumber(distanceDigits, 6);
    if (!distance || 2 * (*distance + (roundUp ? 1 : 0)) >= rule.positionsPerUnit)
        return SettingProblem::BetweenPositions;
    return static_cast<int>(*below) + (roundUp ? 1 : 0);
}

// position / positionsPerUnit with that many decimals, halves rounded away
// from zero; whole numbers only, so nothing depends on the locale or on
// binary fractions.
std::string Decimal(int position, int positionsPerUnit, int decimals)
{
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long long magnitude = position < 0 ? -static_cast<long long>(position) : position;
    const long long scaled = magnitude * scale;
    const long long rounded = (2 * scaled + positionsPerUnit) / (2LL * positionsPerUnit);
    std::string digits = std::to_string(rounded);
    if (decimals > 0) {
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    return (position < 0 && rounded != 0 ? "-" : "") + digits;
}

// As the writer writes the value: the fewest decimals, from the rule's
// own, that name the position again.
std::string WrittenValue(const KeyRule& rule, int position)
{
    std::string text;
    for (int decimals = rule.writtenDecimals; decimals <= rule.writtenDecimals + 3; ++decimals) {
        text = Decimal(position, rule.positionsPerUnit, decimals);
        const auto reread = PositionNamed(text, rule);
        if (std::holds_alternative<int>(reread) && std::get<int>(reread) == position)
            break;
    }
    return text;
}

// A range's end in a message, without decimals that say nothing: 3.6, not 3.600.
std::string BoundText(const KeyRule& rule, int position)
{
    std::string text = WrittenValue(rule, position);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

SettingError Error(SettingProblem problem, std::string_view key, std::string_view value = {})
{
    return SettingError{problem, QuotedText(key), QuotedText(value)};
}

// The value of a key as the writer writes it; none for a key the setting leaves out.
std::optional<std::string> WrittenValueOf(const SharedSetting& setting, const KeyRule& rule)
{
    switch (rule.kind) {
    case ValueKind::Position:
        if (rule.quantity)
            return WrittenValue(rule, setting.PositionOf(*rule.quantity));
        if (setting.task)
            return WrittenValue(rule, *setting.task);
        return std::nullopt;
    case ValueKind::TaskList: {
        if (setting.lesson.empty())
            return std::nullopt;
        std::string list;
        for (const int number : setting.lesson)
            list += (list.empty() ? "" : ",") + std::to_string(number);
        return list;
    }
    case ValueKind::LanguageCode:
        if (setting.language)
            return LanguageCode(*setting.language);
        return std::nullopt;
    }
    return std::nullopt;
}

// "1142,2388,3640": 1 to longestLesson task numbers, one comma between.
std::optional<std::vector<int>> TaskList(std::string_view value, const KeyRule& rule)
{
    std::vector<int> numbers;
    for (;;) {
        const std::size_t comma = value.find(',');
        const std::string_view item = value.substr(0, comma);
        const std::optional<long long> number = AllDigits(item) ? SmallNumber(item, 9) : std::nullopt;
        if (!number || *number < rule.minimum || *number > rule.maximum || numbers.size() == longestLesson)
            return std::nullopt;
        numbers.push_back(int(*number));
        if (comma == std::string_view::npos)
            return numbers;
        value.remove_prefix(comma + 1);
    }
}

// A language the program speaks, as a language tag names it: "fr",
// "FR", "en-GB", "pt_BR" is none. Letters, digits, '-' and '_' only.
std::optional<Language> LanguageCoded(std::string_view value)
{
    const bool tagCharacters = std::all_of(value.begin(), value.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '-' || c == '_';
    });
    if (!tagCharacters)
        return std::nullopt;
    return LanguageOfTag(value);
}

// The codes a language's key takes, for the message: "de, en, es, ...".
std::string LanguageCodes()
{
    std::string codes;
    for (const LanguageInfo& info : languages)
        codes += (codes.empty() ? "" : ", ") + std::string(info.code);
    return codes;
}

} // namespace

std::string_view SettingKeyName(SettingKey key)
{
    return RuleFor(key).name;
}

std::optional<SettingKey> SettingKeyNamed(std::string_view name)
{
    for (const KeyRule& rule : keyRules)
        if (SameIgnoringCase(rule.name, name))
            return rule.key;
    return std::nullopt;
}

std::variant<int, SettingError> ParseSettingValue(SettingKey key, std::string_view value)
{
    const KeyRule& rule = RuleFor(key);
    if (rule.kind != ValueKind::Position)
        return Error(SettingProblem::NotANumber, rule.name, value);
    const auto position = PositionNamed(value, rule);
    if (const SettingProblem* problem = std::get_if<SettingProblem>(&position))
        return Error(*problem, rule.name, value);
    return std::get<int>(position);
}

void SetSettingValue(SharedSetting& setting, SettingKey key, int position)
{
    if (const std::optional<Quantity> quantity = RuleFor(key).quantity)
        setting.PositionOf(*quantity) = position;
    else if (key == SettingKey::Task)
        setting.task = position;
}

namespace {

// Reads one pair into the setting; its error, if any.
std::optional<SettingError> ReadPair(SharedSetting& setting, SettingKey key, std::string_view name, std::string_view value)
{
    const KeyRule& rule = RuleFor(key);
    if (rule.kind == ValueKind::TaskList) {
        if (value.empty())
            return Error(SettingProblem::EmptyValue, name);
        std::optional<std::vector<int>> lesson = TaskList(value, rule);
        if (!lesson)
            return Error(SettingProblem::NotATaskList, name, value);
        setting.lesson = std::move(*lesson);
        return std::nullopt;
    }
    if (rule.kind == ValueKind::LanguageCode) {
        if (value.empty())
            return Error(SettingProblem::EmptyValue, name);
        const std::optional<Language> language = LanguageCoded(value);
        if (!language)
            return Error(SettingProblem::UnknownLanguage, name, value);
        setting.language = *language;
        return std::nullopt;
    }
    const auto position = ParseSettingValue(key, value);
    if (const SettingError* error = std::get_if<SettingError>(&position))
        return *error;
    SetSettingValue(setting, key, std::get<int>(position));
    return std::nullopt;
}

} // namespace

SettingReading ParseSetting(std::string_view text)
{
    if (text.size() > longestSettingText)
        return Error(SettingProblem::TooLong, {});

    SharedSetting setting;
    std::array<bool, keyRules.size()> given{};
    for (const auto& [name, value] : SettingPairs(text)) {
        if (name.empty())
            return Error(SettingProblem::NotAPair, {}, value);
        const std::optional<SettingKey> key = SettingKeyNamed(name);
        if (!key)
            return Error(SettingProblem::UnknownKey, name);
        bool& seen = given[static_cast<std::size_t>(*key)];
        if (seen)
            return Error(SettingProblem::RepeatedKey, name);
        seen = true;
        if (std::optional<SettingError> error = ReadPair(setting, *key, name, value))
            return *error;
    }
    return setting;
}

SettingReading ParseSettingPair(SettingKey key, std::string_view value)
{
    SharedSetting setting;
    if (std::optional<SettingError> error = ReadPair(setting, key, SettingKeyName(key), value))
        return *error;
    return setting;
}

std::optional<Language> LanguageNamedIn(std::string_view text)
{
    if (text.size() > longestSettingText)
        return std::nullopt;
    for (const auto& [name, value] : SettingPairs(text))
        if (SettingKeyNamed(name) == SettingKey::Language)
            if (const std::optional<Language> language = LanguageCoded(value))
                return language;
    return std::nullopt;
}

std::string WriteSetting(const SharedSetting& setting)
{
    std::string text;
    for (const KeyRule& rule : keyRules)
        if (const std::optional<std::string> value = WrittenValueOf(setting, rule))
            text += (text.empty() ? "" : "&") + std::string(rule.name) + '=' + *value;
    return text;
}

SettingMessage DescribeSettingError(const SettingError& error)
{
    switch (error.problem) {
    case SettingProblem::TooLong:
        return {texts::settingTooLong, {std::to_string(longestSettingText)}};
    case SettingProblem::NotAPair:
        return {texts::settingNotAPair, {error.value}};
    case SettingProblem::UnknownKey:
        return {texts::settingUnknownKey, {error.key}};
    case SettingProblem::RepeatedKey:
        return {texts::settingRepeatedKey, {error.key}};
    case SettingProblem::EmptyValue:
        return {texts::settingEmptyValue, {error.key}};
    case SettingProblem::NotANumber:
        return {texts::settingNotANumber, {error.key, error.value}};
    case SettingProblem::OutOfRange: {
        const std::optional<SettingKey> key = SettingKeyNamed(error.key);
        if (!key)
            break;
        // A task's number is held to the tasks' numbers, in the words
        // every other number that is no task's gets.
        if (*key == SettingKey::Task)
            return {texts::noSuchTask, {error.value, std::to_string(tasks::firstTask), std::to_string(tasks::lastTask)}, "Task"};
        const KeyRule& rule = RuleFor(*key);
        return {texts::settingOutOfRange, {error.key, error.value, BoundText(rule, rule.minimum), BoundText(rule, rule.maximum)}};
    }
    case SettingProblem::BetweenPositions:
        return {texts::settingBetweenPositions, {error.key, error.value}};
    case SettingProblem::NotATaskList:
        return {texts::settingNotATaskList, {error.value, std::to_string(longestLesson)}};
    case SettingProblem::UnknownLanguage:
        return {texts::settingUnknownLanguage, {error.value, LanguageCodes()}};
    }
    // Only an error made up elsewhere, with a key no text has.
    return {texts::settingUnknownKey, {error.key}};
}

} // namespace bahnwender
