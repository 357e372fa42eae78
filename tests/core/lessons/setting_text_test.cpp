// SPDX-License-Identifier: GPL-3.0-or-later
// A setting of the sliders as text: every position of every slider written
// and read back to itself, the texts and addresses that are read, the
// mistakes that are refused whole, and the messages that name them.
#include "core/lessons/setting_messages.h"
#include "core/lessons/setting_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bahnwender {

// For readable failures.
void PrintTo(const SharedSetting& setting, std::ostream* out)
{
    *out << "{b1 " << setting.fieldB1Position << ", b3 " << setting.fieldB3Position << ", spread " << setting.dispersionPosition
         << ", target " << setting.targetTop << ", task " << (setting.task ? std::to_string(*setting.task) : "none") << '}';
}

// gtest finds PrintTo through the namespace of its argument, so it stands in bahnwender and not in
// the unnamed namespace below. The problem is printed as the number of its enumerator, to be
// looked up in SettingProblem.
void PrintTo(const SettingError& error, std::ostream* out)
{
    *out << "{problem " << static_cast<int>(error.problem) << ", key \"" << error.key << "\", value \"" << error.value << "\"}";
}

namespace {

using Problem = SettingProblem;

// The start, with one slider moved.
SharedSetting With(SettingKey key, int position)
{
    // A default setting holds the start positions 2011, 0, 0 and 300, with no task, lesson or
    // language; the tests below compare against these.
    SharedSetting setting;
    // The position is stored without a range check. The tests rely on that to build settings just
    // outside a slider's range.
    SetSettingValue(setting, key, position);
    return setting;
}

// The decimals a value is written with.
std::size_t Decimals(std::string_view text, std::string_view key)
{
    // The key must occur in the text. In "b1=2.011&b3=0.000" the key b3 is found at 9, and adding
    // its length and the '=' gives 12, where the value begins.
    const std::size_t start = text.find(std::string(key) + '=') + key.size() + 1;
    // For the last pair no '&' follows and find returns npos; the length is then far too large,
    // and substr cuts it to the end of the text.
    const std::string_view value = text.substr(start, text.find('&', start) - start);
    const std::size_t point = value.find('.');
    // For "0.03" the size is 4 and the point is at 1, so 4 - 1 - 1 = 2 decimals. A value without a
    // point has none.
    return point == std::string_view::npos ? 0 : value.size() - point - 1;
}

// Each slider's range, and the decimals its value is written with.
struct SliderRange {
    SettingKey key;
    // Minimum and maximum are slider positions, not the values written in the text, and both
    // belong to the range.
    int minimum;
    int maximum;
    // For the speed step this is the count at positions divisible by three; the test itself
    // expects 2 at the others.
    std::size_t decimals;
};

// B1 and B3 have 1000 positions to the unit, so 3600 is written 3.600. The speed step has 30 to
// the percent, so 180 is 6.0. The target's position is its value.
constexpr SliderRange sliders[] = {
    {SettingKey::FieldB1, 0, 3600, 3},
    {SettingKey::FieldB3, 0, 8000, 3},
    {SettingKey::Dispersion, 0, 180, 1},
    {SettingKey::TargetTop, 200, 400, 0},
};

// Every position of every slider writes a text that opens at that very
// position, with the fewest decimals that do: for the speed step one
// wherever a tenth of a percent names the position, two elsewhere.
TEST(SettingText, EveryPositionOfEverySliderReadsBackToItself)
{
    for (const SliderRange& slider : sliders) {
        const std::string_view key = SettingKeyName(slider.key);
        // Running through the ranges in full takes 3601 + 8001 + 181 + 201 = 11984 positions,
        // cheap enough to leave out sampling.
        for (int position = slider.minimum; position <= slider.maximum; ++position) {
            const SharedSetting setting = With(slider.key, position);
            const std::string text = WriteSetting(setting);
            const SettingReading reading = ParseSetting(text);
            // An ASSERT, not an EXPECT: if the reading held an error, the std::get in the next
            // line would throw instead of reporting the text.
            ASSERT_TRUE(std::holds_alternative<SharedSetting>(reading)) << text;
            ASSERT_EQ(std::get<SharedSetting>(reading), setting) << text;
            // Three positions make a tenth of a percent. Position 75 is exactly 2.5 and needs one
            // decimal; position 1 is 0.0333... and is written 0.03, because 0.0 would name
            // position 0.
            const bool oneDecimalDoes = slider.key != SettingKey::Dispersion || position % 3 == 0;
            ASSERT_EQ(Decimals(text, key), oneDecimalDoes ? slider.decimals : 2) << text;
        }
        // Just outside the range the text is written, but not read.
        for (int outside : {slider.minimum - 1, slider.maximum + 1}) {
            // Writing must not clamp. A clamped text would read back as the end of the range, and
            // the mistake of whoever built the setting would go unseen.
            const std::string text = WriteSetting(With(slider.key, outside));
            const SettingReading reading = ParseSetting(text);
            ASSERT_TRUE(std::holds_alternative<SettingError>(reading)) << text;
            EXPECT_EQ(std::get<SettingError>(reading).problem, Problem::OutOfRange) << text;
        }
    }
}

TEST(SettingText, WritesAllFourSlidersInOrderAndTheTaskLast)
{
    struct Case {
        // The initialisers below are positional: B1, B3, speed step, target, task, lesson,
        // language. A field added or moved in SharedSetting shifts them.
        SharedSetting setting;
        std::string text;
    };
    // The speed values show the rounding: 179 / 30 = 5.966... becomes 5.97, 2 / 30 = 0.066...
    // becomes 0.07, and 1 / 30 becomes 0.03. Task, lesson and language are left out of the text
    // when they are not set. The tasks 7 and 99999 show that writing and reading do not ask
    // whether a task of that number exists.
    const Case cases[] = {
        {SharedSetting{}, "b1=2.011&b3=0.000&spread=0.0&target=300"},
        {SharedSetting{1363, 5355, 120, 300, {}, {}, {}}, "b1=1.363&b3=5.355&spread=4.0&target=300"},
        {SharedSetting{0, 8000, 1, 200, {}, {}, {}}, "b1=0.000&b3=8.000&spread=0.03&target=200"},
        {SharedSetting{3600, 10, 179, 400, {}, {}, {}}, "b1=3.600&b3=0.010&spread=5.97&target=400"},
        {SharedSetting{2011, 0, 2, 300, 7, {}, {}}, "b1=2.011&b3=0.000&spread=0.07&target=300&task=7"},
        {SharedSetting{2011, 0, 180, 300, 99'999, {}, {}}, "b1=2.011&b3=0.000&spread=6.0&target=300&task=99999"},
        {SharedSetting{2011, 0, 0, 300, {}, {1142, 2388, 3640}, {}},
         "b1=2.011&b3=0.000&spread=0.0&target=300&lesson=1142,2388,3640"},
        {SharedSetting{2011, 0, 0, 300, {}, {}, Language::Ukrainian}, "b1=2.011&b3=0.000&spread=0.0&target=300&lang=uk"},
        {SharedSetting{1363, 5355, 120, 250, 2388, {1142, 2388}, Language::French},
         "b1=1.363&b3=5.355&spread=4.0&target=250&task=2388&lesson=1142,2388&lang=fr"},
    };
    for (const Case& c : cases) {
        // Checked in both directions against the same literal, so a writer and a reader that were
        // wrong in the same way would still fail.
        EXPECT_EQ(WriteSetting(c.setting), c.text);
        const SettingReading reading = ParseSetting(c.text);
        ASSERT_TRUE(std::holds_alternative<SharedSetting>(reading)) << c.text;
        EXPECT_EQ(std::get<SharedSetting>(reading), c.setting) << c.text;
    }
}

TEST(SettingText, ReadsSettingsAndTheAddressesThatHoldThem)
{
    // What an empty text means, and what a key that is left out falls back to.
    const SharedSetting start;
    struct Case {
        std::string text;
        SharedSetting setting;
    };
    // A speed value names a position if it is that position's value rounded to as many decimals as
    // were typed: 1 / 30 is 0.03, 0.0333 or any longer row of threes, and 2 / 30 is 0.06667. White
    // space around the whole text is dropped. When there is a '#', what stands before it is
    // ignored, even if nothing follows: "?b1=3#" gives the start setting.
    const Case cases[] = {
        {"", start},
        {" \t\r\n", start},
        {"b1=1.363&b3=5.355&spread=4.0&target=300", {1363, 5355, 120, 300, {}, {}, {}}},
        // Any order; a key left out keeps its start value.
        {"target=250&b1=1.2", {1200, 0, 0, 250, {}, {}, {}}},
        {"spread=2.5", With(SettingKey::Dispersion, 75)},
        {"task=12", With(SettingKey::Task, 12)},
        // Every way of writing a position's value.
        {"b1=1", With(SettingKey::FieldB1, 1000)},
        {"b1=1.2000", With(SettingKey::FieldB1, 1200)},
        {"b1=0001.363", With(SettingKey::FieldB1, 1363)},
        {"target=300.000", start},
        {"spread=4", With(SettingKey::Dispersion, 120)},
        {"spread=0.03", With(SettingKey::Dispersion, 1)},
        {"spread=0.0333", With(SettingKey::Dispersion, 1)},
        {"spread=0.06667", With(SettingKey::Dispersion, 2)},
        {"spread=0.03333333333333333333333333333333333333333", With(SettingKey::Dispersion, 1)},
        {"b1=-0.000", With(SettingKey::FieldB1, 0)},
        // The ends of each range.
        {"b1=0&b3=8&spread=6&target=400", {0, 8000, 180, 400, {}, {}, {}}},
        {"b1=3.6&b3=0&spread=0&target=200", {3600, 0, 0, 200, {}, {}, {}}},
        {"task=1", With(SettingKey::Task, 1)},
        {"task=99999", With(SettingKey::Task, 99'999)},
        // Empty pairs name nothing.
        {"&b1=1.2&&b3=1&", {1200, 1000, 0, 300, {}, {}, {}}},
        // Web addresses: the setting follows the first '#'.
        {"file:///home/lehrer/bahnwender.html#b1=1.2&b3=4.4", {1200, 4400, 0, 300, {}, {}, {}}},
        {"https://host/app/#spread=2.0", With(SettingKey::Dispersion, 60)},
        {"https://host/app/?b1=3#target=210", With(SettingKey::TargetTop, 210)},
        {"  https://host/app/#target=210\n", With(SettingKey::TargetTop, 210)},
        {"#b1=1.2", With(SettingKey::FieldB1, 1200)},
        {"https://host/app/#", start},
        {"https://host/app/", start},
        // A '?' where '#' belongs, as people type it; the '#' wins.
        {"http://host/app/bahnwender.html?b1=3", With(SettingKey::FieldB1, 3000)},
        {"?task=2388", With(SettingKey::Task, 2388)},
        {"https://host/app/?lang=fr", {2011, 0, 0, 300, {}, {}, Language::French}},
        {"https://host/app/?b1=3#", start},
        // Copied out of an HTML mail, and keys in any case.
        {"b1=1.2&amp;b3=4.4", {1200, 4400, 0, 300, {}, {}, {}}},
        {"https://host/app/#b1=1.2&amp;target=210&AMP;b3=1", {1200, 1000, 0, 210, {}, {}, {}}},
        {"B1=1.2&Target=210&LANG=fr", {1200, 0, 0, 210, {}, {}, Language::French}},
        // A language by its tag, in any case.
        {"lang=en-GB", {2011, 0, 0, 300, {}, {}, Language::English}},
        {"lang=FR", {2011, 0, 0, 300, {}, {}, Language::French}},
        {"lang=de_AT", {2011, 0, 0, 300, {}, {}, Language::German}},
        // A lesson's tasks in their order, and the language.
        {"lesson=3640,1142", {2011, 0, 0, 300, {}, {3640, 1142}, {}}},
        {"lesson=1000,1001,1002,1003,1004,1005,1006,1007,1008,1009", {2011, 0, 0, 300, {}, {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}, {}}},
        {"lang=pl&b1=1.2", {1200, 0, 0, 300, {}, {}, Language::Polish}},
        {"https://host/app/#lesson=2388&lang=tr", {2011, 0, 0, 300, {}, {2388}, Language::Turkish}},
    };
    for (const Case& c : cases) {
        const SettingReading reading = ParseSetting(c.text);
        // The streamed message is evaluated only when the assertion fails. The reading then holds
        // an error, so this std::get does not throw.
        ASSERT_TRUE(std::holds_alternative<SharedSetting>(reading)) << '"' << c.text << "\": " << testing::PrintToString(std::get<SettingError>(reading));
        EXPECT_EQ(std::get<SharedSetting>(reading), c.setting) << '"' << c.text << '"';
    }
}

// The first mistake is named; nothing else of the text is taken.
TEST(SettingText, RefusesTheWholeTextAtItsFirstMistake)
{
    struct Case {
        std::string text;
        // The key is quoted as typed, so a repeated "B1" is reported in capitals. Key or value
        // stays empty where the problem does not concern it.
        SettingError error;
    };
    // The range is checked before the positions: 3.6001 and 400.5 lie between two positions too,
    // but are reported as out of range. The rounding rule for the speed step also refuses: 0.0300
    // has four decimals, and 1 / 30 to four decimals is 0.0333. A pair is split at its first '=',
    // so "b1=1=2" has the value "1=2". Spaces inside the text stay part of the value. An "&amp;"
    // with nothing after it is not taken as a separator and leaves the pair "amp;".
    const Case cases[] = {
        {"xyz=1", {Problem::UnknownKey, "xyz", ""}},
        {"b1=1&B1=1", {Problem::RepeatedKey, "B1", ""}},
        {"b1=1.2&spread=1&xyz=1", {Problem::UnknownKey, "xyz", ""}},
        {"xyz=1&b1=9", {Problem::UnknownKey, "xyz", ""}},
        {"b1=1&b1=1", {Problem::RepeatedKey, "b1", ""}},
        {"task=1&b3=1&task=2", {Problem::RepeatedKey, "task", ""}},
        {"b1=", {Problem::EmptyValue, "b1", ""}},
        {"b1=1.2&target=", {Problem::EmptyValue, "target", ""}},
        {"b1", {Problem::NotAPair, "", "b1"}},
        {"b1=1.2&spread", {Problem::NotAPair, "", "spread"}},
        {"=1.2", {Problem::NotAPair, "", "=1.2"}},
        // Out of range, below and above, and far above.
        {"b1=9", {Problem::OutOfRange, "b1", "9"}},
        {"b1=3.6001", {Problem::OutOfRange, "b1", "3.6001"}},
        {"b1=-1", {Problem::OutOfRange, "b1", "-1"}},
        {"b1=-0.001", {Problem::OutOfRange, "b1", "-0.001"}},
        {"b3=8.001", {Problem::OutOfRange, "b3", "8.001"}},
        {"spread=6.03", {Problem::OutOfRange, "spread", "6.03"}},
        {"target=199", {Problem::OutOfRange, "target", "199"}},
        {"target=400.5", {Problem::OutOfRange, "target", "400.5"}},
        {"task=0", {Problem::OutOfRange, "task", "0"}},
        {"task=100000", {Problem::OutOfRange, "task", "100000"}},
        {"b1=99999999999999999999999", {Problem::OutOfRange, "b1", "99999999999999999999999"}},
        {"https://host/#b1=9", {Problem::OutOfRange, "b1", "9"}},
        // Inside the range, but between two positions.
        {"b1=1.2345", {Problem::BetweenPositions, "b1", "1.2345"}},
        {"b1=1.0005", {Problem::BetweenPositions, "b1", "1.0005"}},
        {"spread=0.05", {Problem::BetweenPositions, "spread", "0.05"}},
        {"spread=4.01", {Problem::BetweenPositions, "spread", "4.01"}},
        {"spread=0.0300", {Problem::BetweenPositions, "spread", "0.0300"}},
        {"target=300.5", {Problem::BetweenPositions, "target", "300.5"}},
        // Not numbers as the text writes them.
        {"b1=abc", {Problem::NotANumber, "b1", "abc"}},
        {"b1=nan", {Problem::NotANumber, "b1", "nan"}},
        {"b1=NaN", {Problem::NotANumber, "b1", "NaN"}},
        {"b1=inf", {Problem::NotANumber, "b1", "inf"}},
        {"b1=-inf", {Problem::NotANumber, "b1", "-inf"}},
        {"b1=1e3", {Problem::NotANumber, "b1", "1e3"}},
        {"b1=0x1", {Problem::NotANumber, "b1", "0x1"}},
        {"b1=+1", {Problem::NotANumber, "b1", "+1"}},
        {"b1=.5", {Problem::NotANumber, "b1", ".5"}},
        {"b1=5.", {Problem::NotANumber, "b1", "5."}},
        {"b1=1,363", {Problem::NotANumber, "b1", "1,363"}},
        {"b1=1.2.3", {Problem::NotANumber, "b1", "1.2.3"}},
        {"b1=-", {Problem::NotANumber, "b1", "-"}},
        {"b1=--1", {Problem::NotANumber, "b1", "--1"}},
        {"b1=1=2", {Problem::NotANumber, "b1", "1=2"}},
        {"b1= 1", {Problem::NotANumber, "b1", " 1"}},
        {"b1=1 &b3=1", {Problem::NotANumber, "b1", "1 "}},
        // A lesson is 1 to 10 task numbers with one comma between each.
        {"lesson=", {Problem::EmptyValue, "lesson", ""}},
        {"lesson=1142,,2388", {Problem::NotATaskList, "lesson", "1142,,2388"}},
        {"lesson=1142,", {Problem::NotATaskList, "lesson", "1142,"}},
        {"lesson=,1142", {Problem::NotATaskList, "lesson", ",1142"}},
        {"lesson=1142;2388", {Problem::NotATaskList, "lesson", "1142;2388"}},
        {"lesson=1142, 2388", {Problem::NotATaskList, "lesson", "1142, 2388"}},
        {"lesson=1142,1234567890", {Problem::NotATaskList, "lesson", "1142,1234567890"}},
        {"lesson=-1", {Problem::NotATaskList, "lesson", "-1"}},
        {"lesson=1000,1001,1002,1003,1004,1005,1006,1007,1008,1009,1010",
         {Problem::NotATaskList, "lesson", "1000,1001,1002,1003,1004,1005,1006,1007,1008,1009,1010"}},
        {"lesson=1142&lesson=2388", {Problem::RepeatedKey, "lesson", ""}},
        // A language the program speaks, by its code.
        {"lang=", {Problem::EmptyValue, "lang", ""}},
        {"lang=ja", {Problem::UnknownLanguage, "lang", "ja"}},
        {"lang=pt-BR", {Problem::UnknownLanguage, "lang", "pt-BR"}},
        {"lang=fr.UTF-8", {Problem::UnknownLanguage, "lang", "fr.UTF-8"}},
        {"lang=fr@euro", {Problem::UnknownLanguage, "lang", "fr@euro"}},
        {"b1=1&amp;", {Problem::NotAPair, "", "amp;"}},
    };
    for (const Case& c : cases) {
        const SettingReading reading = ParseSetting(c.text);
        // As above, the message runs only on failure, when the reading does hold a setting to
        // print.
        ASSERT_TRUE(std::holds_alternative<SettingError>(reading)) << '"' << c.text << "\" gave " << testing::PrintToString(std::get<SharedSetting>(reading));
        // Comparing the whole error, not just its problem, also checks which of several mistakes
        // was met first.
        EXPECT_EQ(std::get<SettingError>(reading), c.error) << '"' << c.text << '"';
    }
}

// A megabyte is refused at once, and a sane text never is.
TEST(SettingText, RefusesTextsLongerThanAnyAddress)
{
    // "b1=1.2" has 6 characters, and the '&' that fill the rest make empty pairs, which name
    // nothing. The text is exactly as long as is allowed and still valid, so only its length can
    // decide.
    const std::string fullLength = "b1=1.2" + std::string(longestSettingText - 6, '&');
    const SettingReading longest = ParseSetting(fullLength);
    ASSERT_TRUE(std::holds_alternative<SharedSetting>(longest));
    EXPECT_EQ(std::get<SharedSetting>(longest), With(SettingKey::FieldB1, 1200));

    // Neither key nor value is filled in, so no part of an overlong text is carried into a
    // message.
    const SettingError tooLong{Problem::TooLong, "", ""};
    // The first text is one character too long. The second would be short once its spaces were
    // trimmed, so the length has to be checked before trimming. The last two have 1 << 20 =
    // 1048576 characters or a few more.
    for (const std::string& text : {fullLength + '&', "b1=1.2" + std::string(longestSettingText, ' '), std::string(1 << 20, 'x'),
                                    "b1=1.2&" + std::string(1 << 20, '9')}) {
        const SettingReading reading = ParseSetting(text);
        // The size is printed instead of the text, which may be a megabyte long.
        ASSERT_TRUE(std::holds_alternative<SettingError>(reading)) << text.size() << " characters";
        EXPECT_EQ(std::get<SettingError>(reading), tooLong) << text.size() << " characters";
    }
}

// Whatever was typed, a message quotes it on one short line.
TEST(SettingText, QuotesWhatWasTypedShortAndOnOneLine)
{
    struct Case {
        std::string text;
        SettingError error;
    };
    // One character, but two bytes in UTF-8. It tells a limit counted in characters from one
    // counted in bytes.
    const std::string ae = "\u00e4";
    std::string sixtyAe;
    // The fill constructor of std::string repeats a single char, so a character of two bytes has
    // to be appended in a loop.
    for (int i = 0; i < 60; ++i)
        sixtyAe += ae;
    const Case cases[] = {
        {std::string(100, 'x') + "=1", {Problem::UnknownKey, std::string(60, 'x') + "\u2026", ""}},
        {sixtyAe + ae + "=1", {Problem::UnknownKey, sixtyAe + "\u2026", ""}},
        {sixtyAe + "=1", {Problem::UnknownKey, sixtyAe, ""}},
        {"gr\u00f6\u00dfe=1", {Problem::UnknownKey, "gr\u00f6\u00dfe", ""}},
        // Control characters and bytes that are no UTF-8, as C escapes.
        {"b1=1\n2", {Problem::NotANumber, "b1", "1\\n2"}},
        {"b1\t1", {Problem::NotAPair, "", "b1\\t1"}},
        {"b1=1\x7f\x1b\r", {Problem::NotANumber, "b1", "1\\x7f\\x1b"}},
        {"b1=bild\xff\xc3", {Problem::NotANumber, "b1", "bild\\xff\\xc3"}},
        {"spread=" + std::string(70, '1'), {Problem::OutOfRange, "spread", std::string(60, '1') + "\u2026"}},
    };
    for (const Case& c : cases) {
        const SettingReading reading = ParseSetting(c.text);
        ASSERT_TRUE(std::holds_alternative<SettingError>(reading)) << c.text;
        // The shortening is part of the error itself, not of the message made from it later, so it
        // is the parser's result that is compared.
        EXPECT_EQ(std::get<SettingError>(reading), c.error) << c.text;
    }
}

// A single value, as the desktop's --b1, --spread, ... read them, and
// where each goes.
TEST(SettingText, ReadsSingleValuesAsInATextAndSetsOnlyTheirSlider)
{
    // 5.355 at 1000 positions to the unit is 5355. The result is a bare position, with no setting
    // around it.
    EXPECT_EQ(std::get<int>(ParseSettingValue(SettingKey::FieldB3, "5.355")), 5355);
    // 2 / 30 is 0.066..., which is 0.07 to two decimals.
    EXPECT_EQ(std::get<int>(ParseSettingValue(SettingKey::Dispersion, "0.07")), 2);
    // The caller passes the key as an enumerator, and the error still carries its written name.
    EXPECT_EQ(std::get<SettingError>(ParseSettingValue(SettingKey::TargetTop, "1,5")), (SettingError{Problem::NotANumber, "target", "1,5"}));
    EXPECT_EQ(std::get<SettingError>(ParseSettingValue(SettingKey::FieldB1, "")), (SettingError{Problem::EmptyValue, "b1", ""}));

    struct Case {
        SettingKey key;
        std::string_view name;
        SharedSetting setting; // with 222 set
    };
    // 222 differs from the start value of each slider, so a value that lands in the wrong field
    // shows twice: there and in the field that kept its start. For the speed step it lies beyond
    // 180, which works because setting a value checks no range.
    const Case cases[] = {
        {SettingKey::FieldB1, "b1", {222, 0, 0, 300, {}, {}, {}}},
        {SettingKey::FieldB3, "b3", {2011, 222, 0, 300, {}, {}, {}}},
        {SettingKey::Dispersion, "spread", {2011, 0, 222, 300, {}, {}, {}}},
        {SettingKey::TargetTop, "target", {2011, 0, 0, 222, {}, {}, {}}},
        {SettingKey::Task, "task", {2011, 0, 0, 300, 222, {}, {}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingKeyName(c.key), c.name);
        // The name and the key are looked up in both directions, so the two functions cannot drift
        // apart for these five.
        EXPECT_EQ(SettingKeyNamed(c.name), c.key) << c.name;
        EXPECT_EQ(With(c.key, 222), c.setting) << c.name;
    }
    // Names are matched in any case; an unknown one gives nullopt and no error.
    EXPECT_EQ(SettingKeyNamed("B1"), SettingKey::FieldB1);
    EXPECT_EQ(SettingKeyNamed("b2"), std::nullopt);
}

// One key's value exactly as it stands, as --lesson and --language give it.
TEST(SettingText, ReadsOneKeysValueExactly)
{
    // The other fields of the returned setting are not looked at here, just the one the key stands
    // for.
    EXPECT_EQ(std::get<SharedSetting>(ParseSettingPair(SettingKey::Lesson, "1142,2388")).lesson, (std::vector<int>{1142, 2388}));
    EXPECT_EQ(std::get<SharedSetting>(ParseSettingPair(SettingKey::Language, "en-GB")).language, Language::English);
    struct Case {
        SettingKey key;
        std::string value;
        SettingError error;
    };
    // The value is not treated as a text: nothing is trimmed, and '#' does not start a setting.
    // "en\n" would pass in ParseSetting after "lang=", where the newline at the end is dropped,
    // but is refused here. The 3000 characters exceed the limit for texts, yet the answer is an
    // unknown language, not a text that is too long.
    const Case cases[] = {
        {SettingKey::Language, "en\n", {Problem::UnknownLanguage, "lang", "en\\n"}},
        {SettingKey::Language, " fr", {Problem::UnknownLanguage, "lang", " fr"}},
        {SettingKey::Language, "fr#", {Problem::UnknownLanguage, "lang", "fr#"}},
        {SettingKey::Language, std::string(3000, 'x'), {Problem::UnknownLanguage, "lang", std::string(60, 'x') + "\u2026"}},
        {SettingKey::Lesson, "1142,,2388", {Problem::NotATaskList, "lesson", "1142,,2388"}},
        {SettingKey::Lesson, "1142\n", {Problem::NotATaskList, "lesson", "1142\\n"}},
        {SettingKey::Lesson, "", {Problem::EmptyValue, "lesson", ""}},
    };
    for (const Case& c : cases) {
        const SettingReading reading = ParseSettingPair(c.key, c.value);
        ASSERT_TRUE(std::holds_alternative<SettingError>(reading)) << c.value;
        EXPECT_EQ(std::get<SettingError>(reading), c.error) << c.value;
    }
}

// A link's language, right in itself, whatever else of it is wrong.
TEST(SettingText, FindsTheLanguageOfATextThatIsRefused)
{
    // Mistakes in other pairs are passed over, before or after the language, and so is a language
    // that is not known: "lang=xx&lang=it" gives Italian. Two rules of ParseSetting still hold:
    // with a '#' the part behind '?' does not count, and a text beyond the longest allowed is not
    // searched.
    const std::pair<std::string, std::optional<Language>> cases[] = {
        {"lang=uk&task=9999", Language::Ukrainian},
        {"lang=uk&b1=abc", Language::Ukrainian},
        {"b1=abc&lang=uk", Language::Ukrainian},
        {"xyz&LANG=fr-CA", Language::French},
        {"?lang=pl&b1=9", Language::Polish},
        {"https://host/#b1=9&amp;lang=tr", Language::Turkish},
        {"lang=xx&lang=it", Language::Italian},
        {"lang=ja&b1=9", std::nullopt},
        {"b1=9", std::nullopt},
        {"https://host/app/?lang=fr#b1=9", std::nullopt},
        {"lang=uk" + std::string(longestSettingText, '&'), std::nullopt},
    };
    for (const auto& [text, language] : cases)
        EXPECT_EQ(LanguageNamedIn(text), language) << text;
}

// Each message: the German line once its arguments are filled in, which
// also shows that every argument has its place in the text.
TEST(SettingText, MessagesNameTheProblemWithTheirArguments)
{
    // Puts the arguments into the text in place of %1, %2 and so on. What goes wrong is returned
    // as a text of its own, so that the comparison below fails and shows the reason.
    const auto filled = [](const SettingMessage& message) {
        std::string text = message.text;
        // Counts down from the last argument to index 0 without the unsigned index wrapping inside
        // the loop. Going from the highest number down also keeps %1 from matching the beginning
        // of a %10.
        for (std::size_t i = message.arguments.size(); i-- > 0;) {
            // Markers count from 1, the arguments from 0: argument 0 replaces %1.
            const std::string marker = '%' + std::to_string(i + 1);
            const std::size_t at = text.find(marker);
            if (at == std::string::npos)
                return "no " + marker + " in: " + text;
            // Replaces one occurrence; a marker used twice is caught by the search for '%' that
            // follows.
            text.replace(at, marker.size(), message.arguments[i]);
        }
        return text.find('%') == std::string::npos ? text : "a marker left in: " + text;
    };
    struct Case {
        std::string text;
        std::string message;
    };
    // The limits are written without trailing zeros, 3.6 and not 3.600, and with a point even in
    // the German text, as they would be typed into a setting. The parser refuses a task as out of
    // range below 1 and above 99999, but the message names 1000 to 3999, the numbers tasks have.
    const Case cases[] = {
        {std::string(longestSettingText + 1, 'x'), "Die Einstellung ist länger als 2000 Zeichen"},
        {"b1=1.2&spread", "„spread“ ist keine Angabe der Form Name=Wert"},
        {"xyz=1", "Unbekannte Einstellung „xyz“"},
        {"b1=1&b1=2", "Die Einstellung „b1“ ist zweimal angegeben"},
        {"target=", "Die Einstellung „target“ hat keinen Wert"},
        {"b1=1,2", "Der Wert „1,2“ für b1 ist keine Zahl"},
        {"b1=9", "b1 = 9 liegt nicht zwischen 0 und 3.6"},
        {"b3=-1", "b3 = -1 liegt nicht zwischen 0 und 8"},
        {"spread=7", "spread = 7 liegt nicht zwischen 0 und 6"},
        {"target=500", "target = 500 liegt nicht zwischen 200 und 400"},
        // A task's number out of range, in the words of any number that is no task's.
        {"task=0", "Aufgabe 0 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999."},
        {"task=100000", "Aufgabe 100000 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999."},
        {"b1=1.2345", "b1 = 1.2345 liegt zwischen zwei Stufen des Schiebereglers"},
    };
    for (const Case& c : cases) {
        const SettingReading reading = ParseSetting(c.text);
        ASSERT_TRUE(std::holds_alternative<SettingError>(reading)) << c.text;
        // The messages are made from real readings, not from errors built by hand, so the
        // arguments are the ones the parser hands over.
        EXPECT_EQ(filled(DescribeSettingError(std::get<SettingError>(reading))), c.message) << c.text;
    }
}

} // namespace
} // namespace bahnwender
