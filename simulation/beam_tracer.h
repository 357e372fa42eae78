#pragma once

#include "drawing_surface.h"
#include "field_map.h"
#include "paint_area.h"
#include "run_settings.h"

namespace bahnwender {

// A trace also ends after this many steps. With the real field map and any
// slider setting a trace ends by itself within a few thousand steps; the limit
// only guarantees that no setting, and no other picture, can hang a run.
inline constexpr int maxStepsPerTrace = 100'000;

// Simulation units -> paint-area pixel: 100 pixels to one unit, origin at the
// launch pixel, y upwards. Halfway values round to the even neighbour.
Pixel ToPixel(double x, double y);

// True when the pixel lies strictly inside the target's hit band.
bool TargetHit(Pixel pixel, const TargetBounds& target);

// One beam run: shows the bare picture, then draws the five traces one after
// the other, from the slowest particle to the fastest.
void RunBeams(const RunSettings& settings, const FieldMap& fieldMap, DrawingSurface& surface);

} // namespace bahnwender
