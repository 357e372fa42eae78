// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lessons/setting_text.h"
#include "core/texts/translator.h"
#include "core/window/window_layout.h"
#include "core/window/window_model.h"

#include <string>

// What leaves the window for a worksheet, a chat or a learning platform: a
// line that names the setting in words and as text, the caption under a
// saved picture, the picture's file name, and what is wrong with a setting
// that could not be opened. The same in both editions.
namespace bahnwender {

// The four sliders' values in words, as their readouts and the status line
// say them, in the model's language.
std::string SettingInWords(const WindowModel& model);

// The picture that leaves the window ("Bild kopieren", "Bild speichern",
// --picture, a print): the paint area as shown, at its design size
// whatever the zoom, over a strip with its caption (PictureCaption) in the
// window's font, wrapped to the strip's width less a margin each side; the
// strip is as high as the caption's lines and a margin above and below.
namespace captionStrip {
inline constexpr int margin = 8; // pixels
inline constexpr Rgb background{255, 255, 255};
inline constexpr Rgb text{32, 32, 32};
inline constexpr layout::Font font = layout::windowFont;
} // namespace captionStrip

// "<values in words>. Einstellung: b1=...&b3=...&spread=...&target=..."
std::string ShareLine(const WindowModel& model);

// The page's address to share, for a setting text: a web server's address
// with the setting after '#' in place of whatever the address had there; a
// page opened from a file by its file name alone, as
// "bahnwender.html#b1=...", since the path to it on one computer means
// nothing on another (each student opens their own copy).
std::string PageAddressWith(std::string_view pageAddress, std::string_view settingText);

// Under a saved picture: the values in words and how many electrons reach
// the target with them.
std::string PictureCaption(const WindowModel& model);

// Under the map's plot written to a file (--map): what it shows, and the
// spread and the target it was counted for.
std::string MapCaption(const WindowModel& model);

// A file name made from the setting, with nothing a file system or a
// download could object to: "bahnwender_b1-1.363_b3-5.355_spread-4.0_target-300.png".
std::string PictureFileName(const SharedSetting& setting);

// What is wrong with a setting's text, in the translator's language.
std::string SettingErrorText(const SettingError& error, const Translator& translator);

} // namespace bahnwender
