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

TEST(FixedNumber, RoundsToTheDigitsWithTheGivenSeparator)
{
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
    EXPECT_EQ(Arg("%2 of %1", {"5", "3"}), "3 of 5");
    EXPECT_EQ(Arg("%1 %", {"4,0"}), "4,0 %") << "a percent sign without a digit stays";
    EXPECT_EQ(Arg("%1 and %2", {"%2"}), "%2 and %2") << "a value is never filled again";
    EXPECT_EQ(Arg("100%", {}), "100%");
}

TEST(ValueTexts, ReadoutsOfTheSlidersExtremes)
{
    SourceTexts german;
    const ValueTexts texts(german, ",");
    EXPECT_EQ(texts.FieldB1Readout(0), "B1 = 0,000, B2 = 0,000") << "no minus before zero";
    EXPECT_EQ(texts.FieldB1Readout(3600), "B1 = 3,600, B2 = \u22123,600");
    EXPECT_EQ(texts.FieldB3Readout(8000), "B3 = 8,000");
    EXPECT_EQ(texts.DispersionText(0), "monoenergetisch");
    EXPECT_EQ(texts.DispersionText(180), "Geschwindigkeitsdispersion: 6,0 %");
    EXPECT_EQ(texts.DispersionReadout(0), "Geschwindigkeitsdispersion: 0,0 %") << "the readout keeps its wording at 0";
    EXPECT_EQ(texts.TargetReadout(400), "Oberkante des Targets: 400 px");
    EXPECT_EQ(texts.ResultText(3), "Im Target: 3 von 5 Elektronen");
}

TEST(ChooseLanguage, FirstOfGermanOrEnglishInTheUsersList)
{
    const struct {
        std::vector<std::string> languages;
        Language expected;
    } cases[] = {
        {{"en-GB", "de"}, Language::English},
        {{"de-DE", "en"}, Language::German},
        {{"fr", "en_US"}, Language::English},
        {{"fr-FR", "fr", "en-US"}, Language::English},
        {{"fr", "de-AT", "en"}, Language::German} /* the first of the two wins, wherever it stands */,
        {{"EN"}, Language::English},
        {{"fr", "it"}, Language::German},
        {{}, Language::German},
        {{"C"}, Language::German},
        {{"english"}, Language::German} /* a language code, not a word */,
        {{"ene", "de"}, Language::German} /* not a prefix match */,
    };
    for (const auto& c : cases) {
        std::string list;
        for (const std::string& language : c.languages)
            list += language + " ";
        EXPECT_EQ(ChooseLanguage(c.languages), c.expected) << list;
    }
    EXPECT_STREQ(LanguageCode(Language::English), "en");
    EXPECT_STREQ(LanguageCode(Language::German), "de");
}

} // namespace
} // namespace bahnwender
