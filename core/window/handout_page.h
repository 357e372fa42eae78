// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lessons/setting_text.h"
#include "core/texts/translator.h"

#include <string>
#include <string_view>

// "An die Klasse geben": the link a class is to open, in large type and as
// a QR code for the tablets' cameras. Only an address a student's tablet
// can open goes into a code: a web server's. Where there is none the page
// says in one line why, and shows the setting's text to type instead.
namespace bahnwender::handoutPage {

// The longest web address taken: room for any school's server and path,
// and a QR code of it still scans from the back of a room.
inline constexpr std::size_t longestAddress = 400;

// Whether an address is one to hand out: http or https, a host, no
// spaces or control characters, at most longestAddress characters.
bool IsWebAddress(std::string_view address);

struct Content {
    std::string link;    // in large type: the address with the setting, or the setting's text
    std::string code;    // what the QR code holds; empty: no code
    std::string message; // one line why there is no code; empty with a code
};

// The setting a class is given, as text: "lesson=1142,2388,3640" for a
// lesson (from its first task), "task=1142" for a task (the number alone
// decides its givens), else the sliders as they stand; with the language
// a teacher chose.
std::string HandedOutText(const SharedSetting& current);

// For a setting's text (HandedOutText) and the address of the web
// edition: the desktop has only the one its administrator configured
// (empty for none); the page has its own, which may be a file's.
Content ContentFor(std::string_view settingText, std::string_view address, const Translator& translator);

} // namespace bahnwender::handoutPage
