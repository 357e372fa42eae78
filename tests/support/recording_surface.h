#pragma once

#include "drawing_surface.h"

#include <string>
#include <vector>

namespace bahnwender::testing {

// Remembers what a beam run drew: the calls in order, and each trace as the
// pixels from its move-to through all its line-tos.
class RecordingSurface final : public DrawingSurface {
public:
    void Repaint() override
    {
        calls.push_back("Repaint");
        traces.clear();
    }
    void SetPen(Rgb colour, int width) override
    {
        calls.push_back("SetPen");
        penColour = colour;
        penWidth = width;
    }
    void MoveTo(Pixel to) override
    {
        calls.push_back("MoveTo");
        traces.push_back({to});
    }
    void LineTo(Pixel to) override
    {
        if (calls.empty() || calls.back() != "LineTo")
            calls.push_back("LineTo");
        traces.back().push_back(to);
    }

    // Calls in order; a run of line-tos is recorded once.
    std::vector<std::string> calls;
    std::vector<std::vector<Pixel>> traces;
    Rgb penColour;
    int penWidth = 0;
};

} // namespace bahnwender::testing
