// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/window/window_model.h"
#include "web/bridge/json.h"

#include <string>
#include <string_view>
#include <vector>

// What the page takes from the core for the teacher's desk, as JSON text.
namespace bahnwender::web {

// Into the layout document: the composer's controls by their roles and the
// hand-out page's:
//   "composer": {page, levels: [{caption, list, add, others}], lessonCaption, lessonList, up, down, remove,
//                link, copyLink, command, copyCommand, notice, start, handout, back},
//   "handout": {page, code, link, message, back, smallestCode, quietZone},
//   "handoutLinkFont": {pixelHeight, bold}
void DeskLayoutJson(JsonWriter& json);

// The worksheet (or, with solutions, the teacher's sheet) of those tasks
// in the model's language, its link made with the page's address (a file's
// gives none):
//   {"title", "lines": [the line the student fills in], "linkCaption", "link", "code": what a QR code holds or "",
//    "tasks": [{"number", "words", "lines": [solution and ranges, or none], "table": {headers, rows} or null}]}
// null for a list with a number that is no task's.
std::string WorksheetJson(const WindowModel& model, const std::vector<int>& numbers, bool solutions,
                          std::string_view address);

} // namespace bahnwender::web
