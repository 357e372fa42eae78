// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lessons/readings.h"

#include "core/physics/trace_recorder.h"
#include "core/texts/translatable.h"
#include "core/texts/value_texts.h"

namespace bahnwender {

namespace {

// Column headers and the words of the table.
constexpr const char* electronHeader = QT_TRANSLATE_NOOP("Readings", "Elektron");
constexpr const char* speedHeader = QT_TRANSLATE_NOOP("Readings", "Geschwindigkeit gegenüber dem mittleren (%)");
constexpr const char* endHeader = QT_TRANSLATE_NOOP("Readings", "Ende");
constexpr const char* columnHeader = QT_TRANSLATE_NOOP("Readings", "Spalte (px)");
constexpr const char* rowHeader = QT_TRANSLATE_NOOP("Readings", "Zeile (px)");
constexpr const char* stepsHeader = QT_TRANSLATE_NOOP("Readings", "Schritte");

constexpr const char* inTarget = QT_TRANSLATE_NOOP("Readings", "im Target");
constexpr const char* overLeftEdge = QT_TRANSLATE_NOOP("Readings", "über den linken Rand");
constexpr const char* overRightEdge = QT_TRANSLATE_NOOP("Readings", "über den rechten Rand");
constexpr const char* overTopEdge = QT_TRANSLATE_NOOP("Readings", "über den oberen Rand");
constexpr const char* overBottomEdge = QT_TRANSLATE_NOOP("Readings", "über den unteren Rand");
constexpr const char* atStepLimit = QT_TRANSLATE_NOOP("Readings", "an der Schrittgrenze");

// The tracer stops a trace as soon as its pixel is past an edge; the
// stopping test reads the edges in this order.
Edge EdgeOf(Pixel last)
{
    // The paint area's pixels count from 1 to width and from 1 to height, both included. A pixel
    // past two edges at once gets the first one tested: (0, 0) is Left, not Top.
    if (last.px < 1)
        return Edge::Left;
    if (last.px > paintArea::width)
        return Edge::Right;
    if (last.py < 1)
        return Edge::Top;
    if (last.py > paintArea::height)
        return Edge::Bottom;
    return Edge::None;
}

// Picks the untranslated German text, which is also the key for the translator. The edge is read
// only when the trace ended at an edge; the other two ends decide the words alone.
const char* EndWords(const ElectronReading& reading)
{
    switch (reading.end) {
    case TraceEnd::Target: return inTarget;
    case TraceEnd::StepLimit: return atStepLimit;
    case TraceEnd::Edge: break;
    }
    switch (reading.edge) {
    case Edge::Left: return overLeftEdge;
    case Edge::Right: return overRightEdge;
    case Edge::Top: return overTopEdge;
    // Bottom and None leave the switch for the last return, so there are words for every value of
    // the enum.
    case Edge::Bottom:
    case Edge::None: break;
    }
    return overBottomEdge;
}

} // namespace

// The scope "Readings" has to match the one in the QT_TRANSLATE_NOOP marks above, or the lookup
// does not find the text.
std::string EndInWords(const ElectronReading& reading, const Translator& translator)
{
    return translator.Translate("Readings", EndWords(reading));
}

RunReadings ReadRun(const RunSettings& settings, const FieldMap& fieldMap)
{
    // The recorder is filled while RunBeams runs, so it is read only afterwards. Its traces and
    // the outcome's ends are matched by the same index.
    TraceRecorder recorder;
    const RunOutcome outcome = RunBeams(settings, fieldMap, recorder);
    RunReadings readings;
    for (int i = 0; i < particlesPerRun; ++i) {
        ElectronReading& reading = readings[i];
        const std::vector<Pixel>& trace = recorder.traces[i];
        // Numbers count from 1, so the middle electron is number 3, at i = 2. With a step of 1.5
        // percent, the five speeds are -3, -1.5, 0, 1.5 and 3.
        reading.number = i + 1;
        // Electron i is (i - 3) speed steps from the middle one.
        reading.speedPercent = (i + 1 - 3) * DispersionPercent(settings.dispersionPosition);
        reading.end = outcome.ends[i];
        // back() needs at least one pixel in the trace.
        reading.last = trace.back();
        reading.edge = reading.end == TraceEnd::Edge ? EdgeOf(reading.last) : Edge::None;
        reading.steps = TraceRecorder::Steps(trace);
    }
    return readings;
}

std::string ReadingsTable(const RunReadings& readings, const Translator& translator, std::string_view decimalSeparator)
{
    const auto tr = [&translator](const char* text) { return translator.Translate("Readings", text); };
    std::string table = tr(electronHeader) + '\t' + tr(speedHeader) + '\t' + tr(endHeader) + '\t' + tr(columnHeader)
        + '\t' + tr(rowHeader) + '\t' + tr(stepsHeader) + '\n';
    // Zero times a negative step gives -0.0, which compares equal to 0.0 and so is replaced too.
    // The fields below must keep the order of the headers above.
    for (const ElectronReading& r : readings) {
        // 0.0 rather than -0.0 for the middle electron.
        const double percent = r.speedPercent == 0.0 ? 0.0 : r.speedPercent;
        table += std::to_string(r.number) + '\t' + FixedNumber(percent, 1, decimalSeparator) + '\t' + EndInWords(r, translator)
            + '\t' + std::to_string(r.last.px) + '\t' + std::to_string(r.last.py) + '\t' + std::to_string(r.steps) + '\n';
    }
    return table;
}

} // namespace bahnwender
