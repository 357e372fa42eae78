// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/paint_area.h"
#include "core/texts/translator.h"
#include "core/window/window_model.h"

#include <string>
#include <vector>

// What the web page takes from the core, as JSON text: the page builds its
// window from the same layout table, sliders' table, menu and texts as the
// desktop program, and shows what each action of the window model changed.
// Plain C++, so that the browser tests can ask the native core for the very
// same documents (tests/web/native_reference.cpp).
namespace bahnwender::web {

// Everything the page builds its window from, with every text in the
// translator's language:
//   {"language": the texts' language's code,
//    "window": {title, clientWidth, clientHeight, colour, panelColour, targetColour},
//    "fonts": {window, caption, status, button, credit, readout, result: {pixelHeight, bold}},
//    "paintArea": box,
//    "controls": [{name, parent, kind, box, caption (text or null), tabOrder,
//                  slider (sliders only): {quantity, minimum, maximum, start, smallChange, largeChange, jumpChange, vertical}}],
//    "tabOrder": [control], "announcedLabels": [label], "spokenLabel": label,
//    "sliderCaptions", "sliderReadouts", "sliderSettings": {slider: caption, readout, quantity},
//    "descriptions": [{control, name (text or null), description}],
//    "menu": [{action, text, keys: {letter, shift} or null, keysText, argument, separatorBefore, checkable,
//              languages (the languages' list only): [{code, name in itself}]}],
//    "menuButton", "pages": [panel], "pageBacks": {panel: button}, "bandControls": [control],
//    "sliderBands": {slider: band}, "mapPicture", "readingsGrid", "taskStrip": {panel, task, feedback, check, solution, end},
//    "lessonBar": {panel, progress, next, page, table, total, copy}, "taskEntry": {page, caption, edit, problem, ok, longest},
//    "notice": {label, seconds},
//    "endScreen": {ended, restart}, "platform": {notReported, newLesson},
//    "infoPage": {heading, paragraphs, diagramCaption, diagramCrop},
//    "captionStrip": {margin, background, text, font}: under a picture that leaves the page (handout.h),
//    "exampleSettings": {fieldB1Position, fieldB3Position, dispersionPosition, target}}
// Boxes are [left, top, width, height]; colours [red, green, blue].
std::string LayoutJson(const Translator& translator, Language language);

// What an action of the window model changed, with what the page is to
// show now, by the controls' names:
//   {"moved": {slider: position}, "values": {slider: value in words, when it changed},
//    "texts": {label: text}, "shown": [control], "hidden": [control],
//    "disabled": [control], "enabled": [control], "taskOpen": bool,
//    "target": box or null, "traces": box or null, "focus": control or "",
//    "close": bool, "runs": count, "pictures": [picture],
//    "announcement": text for screen readers or "", "bandsWanted": bool, "mapWanted": bool,
//    "described": {control: description}, "menu": [{enabled, checked}] or null,
//    "copyText": text or "", "picture": "copy", "save" or "",
//    "lessonPackage": a lesson's numbers ("1142,2388,3640") to save as a package, or "", "problem": text or "",
//    "notice": a line that goes by itself, or "", "lesson": bool (the lesson's record changed),
//    "language": the code of a language to switch to, or "",
//    "composer": bool (the composer's lists changed), "worksheet": [task] to print a sheet of,
//    "solutions": bool (the teacher's sheet of their solutions rather than the worksheet)}
// Texts are in the model's language. Made after every action, so it holds
// only what changed.
std::string ChangesJson(const WindowModel& model, const WindowChanges& changes);

// A lesson's record, what a learning platform reports of it:
//   {"numbers": [task], "current": index, "finished": bool,
//    "tasks": [{number, solved, checks, hint, solutionShown, response, ended}]}
// response: the student's setting text when the task ended ("" before);
// null without a lesson.
std::string LessonJson(const Lesson* lesson);

// Each polyline as a flat list of pixels [px, py, px, py, ...].
std::string TracesJson(const std::vector<std::vector<Pixel>>& polylines);

// What a worker is to count: {generation, b1, b3, dispersion, targetTop, b1Band, b3Band}.
std::string HitJobJson(const HitJob& job);

// The map's plot (map_plot.h): {width, height, background, cells,
// boxes: [{box, fill}], lines: [{from: [px, py], to: [px, py], colour}],
// texts: [{text, anchor: [px, py], across: "left"|"centre"|"right",
// up: "top"|"middle"|"bottom", font: {pixelHeight, bold}, colour, boxed}]}.
std::string MapPlotJson(const mapPlot::Plot& plot);

} // namespace bahnwender::web
