// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lessons/setting_text.h"
#include "core/texts/translatable.h"

#include <string>
#include <vector>

namespace bahnwender {

// What is wrong with a setting's text, in German, marked for translation
// under "Setting". Each says only what is wrong, not what follows: the
// desktop program does not start, the web page opens at the start values,
// and each front end says so its own way. Values are quoted as written,
// with a decimal point, as the text must have them.
namespace texts {
inline constexpr const char* settingTooLong = QT_TRANSLATE_NOOP("Setting", "Die Einstellung ist länger als %1 Zeichen");
inline constexpr const char* settingNotAPair = QT_TRANSLATE_NOOP("Setting", "„%1“ ist keine Angabe der Form Name=Wert");
inline constexpr const char* settingUnknownKey = QT_TRANSLATE_NOOP("Setting", "Unbekannte Einstellung „%1“");
inline constexpr const char* settingRepeatedKey = QT_TRANSLATE_NOOP("Setting", "Die Einstellung „%1“ ist zweimal angegeben");
inline constexpr const char* settingEmptyValue = QT_TRANSLATE_NOOP("Setting", "Die Einstellung „%1“ hat keinen Wert");
inline constexpr const char* settingNotANumber = QT_TRANSLATE_NOOP("Setting", "Der Wert „%2“ für %1 ist keine Zahl");
inline constexpr const char* settingOutOfRange = QT_TRANSLATE_NOOP("Setting", "%1 = %2 liegt nicht zwischen %3 und %4");
inline constexpr const char* settingBetweenPositions = QT_TRANSLATE_NOOP("Setting", "%1 = %2 liegt zwischen zwei Stufen des Schiebereglers");
inline constexpr const char* settingNotATaskList = QT_TRANSLATE_NOOP("Setting", "Die Lektion „%1“ ist keine Liste von 1 bis %2 Aufgabennummern mit Kommas dazwischen");
// A task's number that is no task's, under "Task": the same words for a
// link's task=, the desktop's --task and a typed number.
inline constexpr const char* noSuchTask = QT_TRANSLATE_NOOP("Task", "Aufgabe %1 gibt es nicht; die Aufgaben haben die Nummern %2 bis %3.");
inline constexpr const char* settingUnknownLanguage = QT_TRANSLATE_NOOP("Setting", "Die Sprache „%1“ gibt es nicht; es gibt %2");
} // namespace texts

// A message: its German text, and what fills its %1, %2, ... in that order,
// and the scope its translation is under. A front end looks the text up in
// the user's language and fills it in one pass, so that a quoted "%2" stays
// as typed.
struct SettingMessage {
    const char* text;
    std::vector<std::string> arguments;
    const char* scope = "Setting";
};

SettingMessage DescribeSettingError(const SettingError& error);

} // namespace bahnwender
