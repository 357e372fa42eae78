// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bahnwender {

// The languages the program speaks: German, its own, and those it has a
// catalogue for (translations/bahnwender_<code>.ts).
enum class Language { German, English, French, Spanish, Italian, Polish, Turkish, Ukrainian };

struct LanguageInfo {
    Language language;
    const char* code;             // as a document's language is tagged: "de", "fr"
    const char* name;             // in itself, as a menu of languages names it: "Français"
    int pluralForms;              // how many forms a counted text has (PluralForm)
};

// In the order a menu of languages lists them: German first, then by code.
// The one list of the languages: the build reads their codes from these
// rows, one a line (CMakeLists.txt), for the catalogues, the info pages and
// the page's languages.
inline constexpr LanguageInfo languages[] = {
    {Language::German, "de", "Deutsch", 2},
    {Language::English, "en", "English", 2},
    {Language::Spanish, "es", "Español", 2},
    {Language::French, "fr", "Français", 2},
    {Language::Italian, "it", "Italiano", 2},
    {Language::Polish, "pl", "Polski", 3},
    {Language::Turkish, "tr", "Türkçe", 1},
    {Language::Ukrainian, "uk", "Українська", 3},
};

const LanguageInfo& InfoOf(Language language);

// The language a tag names, whatever region or script follows it and in
// whatever case: "fr", "fr-CA", "fr_CA", "FR" are French; none for a
// language the program does not speak, or no language tag at all.
std::optional<Language> LanguageOfTag(std::string_view tag);

// The first of the user's interface languages, in the order the system or
// the browser lists them ("fr-CA", "de_DE", "ja", ...), that the program
// speaks; German when it speaks none of them, as under the C or POSIX
// locale.
Language ChooseLanguage(std::span<const std::string> uiLanguages);

// "de", "en", ...
const char* LanguageCode(Language language);

// Which of a counted text's forms (0 to pluralForms - 1) a count takes in
// the language: the rules Qt's translators follow, so that both editions
// say "1 Prüfung", "2 Prüfungen", "5 prób" alike.
int PluralForm(Language language, long long count);

} // namespace bahnwender
