// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/info_diagram.h"

#include "core/physics/beam_tracer.h"
#include "core/physics/trace_recorder.h"
#include "core/base/run_settings.h"

namespace bahnwender {

// Runs the example settings into a recorder instead of a canvas, then thins each recorded trace
// into a polyline.
std::vector<std::vector<Pixel>> DiagramTraces(const FieldMap& fieldMap)
{
    TraceRecorder recorder;
    RunBeams(exampleSettings, fieldMap, recorder);
    std::vector<std::vector<Pixel>> polylines;
    for (const std::vector<Pixel>& trace : recorder.traces) {
        std::vector<Pixel>& polyline = polylines.emplace_back();
        // Compares with the last kept pixel only, so one returned to later stays: A A B A becomes
        // A B A.
        for (const Pixel pixel : trace)
            if (polyline.empty() || polyline.back() != pixel) // a step on the same pixel adds nothing
                polyline.push_back(pixel);
    }
    return polylines;
}

} // namespace bahnwender
