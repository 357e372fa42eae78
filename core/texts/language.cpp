// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/language.h"

#include <cctype>

namespace bahnwender {

// Turns language tags into one of the program's languages and chooses plural forms. ChooseLanguage
// hands tags to LanguageOfTag in order until one matches; that lookup and InfoOf search the
// languages table. PluralForm works by arithmetic alone, so its results must stay below the row's
// pluralForms.
const LanguageInfo& InfoOf(Language language)
{
    for (const LanguageInfo& info : languages)
        if (info.language == language)
            return info;
    return languages[0];
}

std::optional<Language> LanguageOfTag(std::string_view tag)
{
    // The language itself, before a region or script: "fr" of "fr-CA".
    std::string code(tag.substr(0, tag.find_first_of("-_.@")));
    // tolower needs the unsigned char: a negative plain char other than EOF would be undefined.
    for (char& ch : code)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const LanguageInfo& info : languages)
        if (code == info.code)
            return info.language;
    return std::nullopt;
}

Language ChooseLanguage(std::span<const std::string> uiLanguages)
{
    for (const std::string& tag : uiLanguages)
        if (const std::optional<Language> language = LanguageOfTag(tag))
            return *language;
    return Language::German;
}

const char* LanguageCode(Language language)
{
    return InfoOf(language).code;
}

int PluralForm(Language language, long long count)
{
    // With the sign kept, -3 % 10 would be -3 and miss the digit tests.
    const long long n = count < 0 ? -count : count;
    const long long lastDigit = n % 10, lastTwo = n % 100;
    switch (language) {
    case Language::Turkish:
        return 0; // a noun after a number stays singular: "5 elektron"
    case Language::French:
        return n <= 1 ? 0 : 1; // 0 and 1 are singular
    case Language::Polish:
        if (n == 1)
            return 0;
        // 22 takes form 1, but 12 to 14 take form 2, as do 5 and 21.
        return lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14) ? 1 : 2;
    case Language::Ukrainian:
        // Unlike in Polish, 21 takes form 0 here; 11 goes on to form 2.
        if (lastDigit == 1 && lastTwo != 11)
            return 0;
        return lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14) ? 1 : 2;
    case Language::German:
    case Language::English:
    case Language::Spanish:
    case Language::Italian:
        break;
    }
    return n == 1 ? 0 : 1;
}

} // namespace bahnwender
