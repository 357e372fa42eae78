// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

namespace bahnwender {

// The program speaks German, its own language, or English.
enum class Language { German, English };

// English when English comes before German among the user's interface
// languages, in the order the system or the browser lists them ("en-GB",
// "de_DE", "fr", ...); otherwise German, also when neither is among them, as
// under the C or POSIX locale.
Language ChooseLanguage(std::span<const std::string> uiLanguages);

// "de" or "en", as a document's language is tagged.
const char* LanguageCode(Language language);

} // namespace bahnwender
