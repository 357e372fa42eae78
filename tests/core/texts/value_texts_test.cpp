// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers and values in words, the same in every edition and every process
// locale; and the choice of language from the user's list.
#include "core/texts/language.h"
#include "core/texts/value_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bahnwender {
namespace {

// Holds the texts for numbers, values, languages and plural counts against expected results,
// mostly in tables. The tests share no state: what they need they build themselves. SourceTexts
// gives the German source texts unchanged, which is why German stands in the expectations; a
// Catalogue holds translations and falls back to the source. Where a test loops over a table, the
// case's input goes into the failure message, since the check itself is the same for the whole
// table.
TEST(FixedNumber, RoundsToTheDigitsWithTheGivenSeparator)
{
    // 1 / 30.0 is 0.0333..., so one digit leaves 0,0. Missing digits are filled with zeros, 8.0 to
    // 8.000, and with no digits the separator goes too: 300 stays 300.
    const struct {
        double value;
        int digits;
        const char* separator;
        const char* expected;
    } cases[] = {
        {4.0, 1, ",", "4,0"},         {4.0, 1, ".", "4.0"},       {1 / 30.0, 1, ",", "0,0"},
        {0.1, 1, ",", "0,1"},         {2.011, 3, ",", "2,011"},   {0.0, 3, ",", "0,000"},
        {8.0, 3, ".", "8.000"},       {1.0005, 3, ".", "1.000"} /* 1.0005 is just below in binary */,
        {6.0, 1, "\u066B", "6\u066B0"} /* a separator of more than one byte */, {300, 0, ",", "300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedNumber(c.value, c.digits, c.separator), c.expected) << c.value << " with " << c.digits << " digits";
}

TEST(Arg, FillsEveryPlaceholderInOnePass)
{
    EXPECT_EQ(Arg("B1 = %1, B2 = %2", {"1,0", "\u22121,0"}), "B1 = 1,0, B2 = \u22121,0");
    // The number after the percent sign picks the value, not its place in the text: %2 comes first
    // here and takes the second value, 3.
    EXPECT_EQ(Arg("%2 of %1", {"5", "3"}), "3 of 5");
    EXPECT_EQ(Arg("%1 %", {"4,0"}), "4,0 %") << "a percent sign without a digit stays";
    // One value is given, so the %2 at the end has none and stays. The %2 at the start is the
    // value of %1, put in as plain text.
    EXPECT_EQ(Arg("%1 and %2", {"%2"}), "%2 and %2") << "a value is never filled again";
    EXPECT_EQ(Arg("100%", {}), "100%");
}

TEST(ValueTexts, ReadoutsOfTheSlidersExtremes)
{
    SourceTexts german;
    const ValueTexts texts(german, ",");
    EXPECT_EQ(texts.FieldB1Readout(0), "B1 = 0,000, B2 = 0,000") << "no minus before zero";
    // Positions count thousandths, so 3600 reads 3,600. B2 is B1 with its sign turned, and the
    // minus is U+2212, not the hyphen.
    EXPECT_EQ(texts.FieldB1Readout(3600), "B1 = 3,600, B2 = \u22123,600");
    EXPECT_EQ(texts.FieldB3Readout(8000), "B3 = 8,000");
    EXPECT_EQ(texts.DispersionText(0), "monoenergetisch");
    // Thirty positions make one per cent: 180 / 30 gives 6,0 %.
    EXPECT_EQ(texts.DispersionText(180), "Geschwindigkeitsdispersion: 6,0 %");
    EXPECT_EQ(texts.DispersionReadout(0), "Geschwindigkeitsdispersion: 0,0 %") << "the readout keeps its wording at 0";
    EXPECT_EQ(texts.TargetReadout(400), "Oberkante des Targets: 400 px");
    EXPECT_EQ(texts.ResultText(3), "Im Target: 3 von 5 Elektronen");
}

TEST(ChooseLanguage, TheFirstOfTheUsersListThatTheProgramSpeaks)
{
    // The list is read in order and the first language known wins. Case does not count, and what
    // follows -, _ or @ is dropped, so fr_CA is fr. When nothing fits, German is the answer, as
    // for an empty list.
    const struct {
        std::vector<std::string> languages;
        Language expected;
    } cases[] = {
        {{"en-GB", "de"}, Language::English},
        {{"de-DE", "en"}, Language::German},
        {{"fr_CA", "pl"}, Language::French},
        {{"uk_UA", "de"}, Language::Ukrainian},
        {{"ja", "it"}, Language::Italian} /* passed over: a language it does not speak */,
        {{"ja"}, Language::German},
        {{"fr-FR", "fr", "en-US"}, Language::French},
        {{"es-419", "en"}, Language::Spanish},
        {{"tr-TR"}, Language::Turkish},
        {{"PL"}, Language::Polish},
        {{"EN"}, Language::English},
        {{}, Language::German},
        {{"C"}, Language::German},
        {{"C.UTF-8", "POSIX"}, Language::German},
        {{"english"}, Language::German} /* a language code, not a word */,
        {{"ene", "de"}, Language::German} /* not a prefix match */,
        {{"uk@latin"}, Language::Ukrainian},
    };
    for (const auto& c : cases) {
        std::string list;
        for (const std::string& language : c.languages)
            list += language + " ";
        EXPECT_EQ(ChooseLanguage(c.languages), c.expected) << list;
    }
    EXPECT_STREQ(LanguageCode(Language::English), "en");
    EXPECT_STREQ(LanguageCode(Language::German), "de");
    EXPECT_STREQ(LanguageCode(Language::Ukrainian), "uk");
    // The program's own table, not the member of a case: a row added there is checked here as
    // well.
    for (const LanguageInfo& info : languages)
        EXPECT_EQ(LanguageOfTag(info.code), info.language) << info.code;
}

// The forms as Qt's translators choose them (the desktop's tests hold the
// two against each other for every count up to 1000).
TEST(PluralForm, OneFormPerCountAsEachLanguageCountsThem)
{
    // Pairs of a count and the index of its form. Polish 22 takes form 1, but 12 and 21 take form
    // 2; Ukrainian 21 goes with 1, while 11 and 111 do not.
    const struct {
        Language language;
        std::vector<std::pair<long long, int>> forms;
    } cases[] = {
        {Language::German, {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
        {Language::English, {{0, 1}, {1, 0}, {11, 1}}},
        {Language::French, {{0, 0}, {1, 0}, {2, 1}, {100, 1}}},
        {Language::Spanish, {{1, 0}, {5, 1}}},
        {Language::Italian, {{1, 0}, {0, 1}}},
        {Language::Turkish, {{0, 0}, {1, 0}, {5, 0}}},
        {Language::Polish, {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {12, 2}, {14, 2}, {21, 2}, {22, 1}, {112, 2}, {122, 1}, {0, 2}}},
        {Language::Ukrainian, {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {24, 1}, {12, 2}, {5, 2}, {111, 2}, {101, 0}, {0, 2}}},
    };
    for (const auto& c : cases)
        for (const auto& [count, form] : c.forms) {
            EXPECT_EQ(PluralForm(c.language, count), form) << LanguageCode(c.language) << " " << count;
            EXPECT_LT(form, InfoOf(c.language).pluralForms);
        }
}

TEST(PluralForm, ACatalogueSaysTheFormForTheCount)
{
    Catalogue polish(Language::Polish);
    // The German source is the key, within the context Task, and the forms stand in the order
    // PluralForm numbers them: 3 gives form 1, 5 gives form 2.
    polish.AddForms("Task", "%n Prüfungen", {"%n próba", "%n próby", "%n prób"});
    EXPECT_EQ(polish.TranslateCount("Task", "%n Prüfungen", 1), "1 próba");
    EXPECT_EQ(polish.TranslateCount("Task", "%n Prüfungen", 3), "3 próby");
    EXPECT_EQ(polish.TranslateCount("Task", "%n Prüfungen", 5), "5 prób");
    EXPECT_EQ(polish.TranslateCount("Task", "%n Bereiche", 2), "2 Bereiche") << "none there: the source, counted";
    const SourceTexts german;
    EXPECT_EQ(german.TranslateCount("Task", "nach %n Prüfungen", 4), "nach 4 Prüfungen");
}

} // namespace
} // namespace bahnwender
