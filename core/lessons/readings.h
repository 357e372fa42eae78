// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/physics/beam_tracer.h"
#include "core/physics/field_map.h"
#include "core/base/paint_area.h"
#include "core/base/run_settings.h"
#include "core/texts/translator.h"

#include <array>
#include <string>
#include <string_view>

namespace bahnwender {

// The edge of the paint area a trace left it over.
enum class Edge { None, Left, Right, Top, Bottom };

// What one electron of a run did: what a student writes down.
struct ElectronReading {
    int number = 0;              // 1 to 5, the slowest first
    double speedPercent = 0.0;   // speed relative to the middle electron's, in percent
    TraceEnd end = TraceEnd::Edge;
    Edge edge = Edge::None;      // over which edge, when it left the picture
    Pixel last;                  // the trace's last pixel, paint-area coordinates
    int steps = 0;               // steps of the tracer until it ended
};

using RunReadings = std::array<ElectronReading, particlesPerRun>;

// How an electron's trace ended, in words: "im Target", "über den unteren
// Rand", ..., in the translator's language.
std::string EndInWords(const ElectronReading& reading, const Translator& translator);

// Runs the beam with the settings and reads off every electron.
RunReadings ReadRun(const RunSettings& settings, const FieldMap& fieldMap);

// The readings as tab-separated text: a header line, then one line per
// electron, slowest first; numbers with the given decimal separator (a
// point for files and scripts, the user's own for pasting into a
// spreadsheet in the user's language). Words in the translator's language.
std::string ReadingsTable(const RunReadings& readings, const Translator& translator, std::string_view decimalSeparator);

} // namespace bahnwender
