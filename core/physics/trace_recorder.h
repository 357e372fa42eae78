// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/physics/drawing_surface.h"

#include <vector>

namespace bahnwender {

// Remembers a run's traces as paths: each trace is the pixel of its move-to
// followed by the pixel of every line-to, one per step of the tracer (also
// when the pixel did not change), so a trace of n steps holds n + 1 pixels.
// For whatever needs the paths rather than the pixels on the screen: the
// info page's diagram, the tests, the benchmarks.
class TraceRecorder final : public DrawingSurface {
public:
    void Repaint() override
    {
        traces.clear();
        ++repaints;
    }
    void SetPen(Rgb colour, int width) override
    {
        penColour = colour;
        penWidth = width;
    }
    void MoveTo(Pixel to) override { traces.push_back({to}); }
    void LineTo(Pixel to) override
    {
        if (traces.empty()) // a line without a move-to starts where the pen stands
            traces.push_back({Pixel{}});
        traces.back().push_back(to);
    }

    static int Steps(const std::vector<Pixel>& trace) { return static_cast<int>(trace.size()) - 1; }

    std::vector<std::vector<Pixel>> traces;
    int repaints = 0;
    Rgb penColour;
    int penWidth = 0;
};

} // namespace bahnwender
