// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/language.h"

#include <cctype>

namespace bahnwender {

Language ChooseLanguage(std::span<const std::string> uiLanguages)
{
    for (const std::string& language : uiLanguages) {
        // The language itself, before a region or script: "en" of "en-GB".
        std::string code = language.substr(0, language.find_first_of("-_"));
        for (char& ch : code)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (code == "de")
            return Language::German;
        if (code == "en")
            return Language::English;
    }
    return Language::German;
}

const char* LanguageCode(Language language)
{
    return language == Language::English ? "en" : "de";
}

} // namespace bahnwender
