// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "simulation/paint_area.h"

#include <string>
#include <vector>

// What the web page takes from the core, as JSON text: the page builds its
// window from the same layout table and texts as the desktop program, and
// draws the info page's diagram from the core's own run. Plain C++, so that
// the tests can ask the native core for the very same document.
namespace bahnwender::web {

// The layout table, every window text with the scope it is translated
// under, and the info page. Texts are German; the page looks up their
// translation in the catalogue.
std::string LayoutJson();

// Each polyline as a flat list of pixels [px, py, px, py, ...].
std::string TracesJson(const std::vector<std::vector<Pixel>>& polylines);

} // namespace bahnwender::web
