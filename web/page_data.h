// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "simulation/paint_area.h"
#include "simulation/window_model.h"

#include <string>
#include <string_view>
#include <vector>

// What the web page takes from the core, as JSON text: the page builds its
// window from the same layout table and texts as the desktop program, shows
// what each action of the window model changed, and draws the info page's
// diagram from the core's own run. Plain C++, so that the tests can ask the
// native core for the very same documents.
namespace bahnwender::web {

// The layout table, every window text with the scope it is translated
// under, and the info page. Texts are German; the page looks up their
// translation in the catalogue.
std::string LayoutJson();

// Each polyline as a flat list of pixels [px, py, px, py, ...].
std::string TracesJson(const std::vector<std::vector<Pixel>>& polylines);

// What an action of the window model changed, with what the page is to show
// now, by the controls' names (values: each slider's value in words, for
// screen readers, when it changed):
//   {"moved": {slider: position}, "values": {slider: value in words},
//    "texts": {label: text}, "shown": [control], "hidden": [control],
//    "disabled": [control], "enabled": [control] (sliders and buttons that
//    stopped or started taking input), "taskOpen": bool,
//    "target": [left, top, width, height] or null,
//    "traces": [left, top, width, height] or null, "focus": control or "",
//    "close": bool, "runs": count, "pictures": [picture],
//    "announcement": text for screen readers or ""}
// Texts are in the model's language. Made after every action, so it holds
// only what changed.
// A text as a JSON string, quotes included.
std::string JsonString(std::string_view text);

std::string ChangesJson(const WindowModel& model, const WindowChanges& changes);

} // namespace bahnwender::web
