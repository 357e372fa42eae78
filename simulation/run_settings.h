// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "simulation/rect.h"

namespace bahnwender {

// The target's rectangle in client coordinates of the main window (the paint
// area begins at (8, 8) there), as the window starts. Only its top ever
// changes; TargetAt gives the target with another top.
inline constexpr Rect targetAtStart{875, 300, 97, 12};
constexpr Rect TargetAt(int top)
{
    return {targetAtStart.left, top, targetAtStart.width, targetAtStart.height};
}

// What one beam run is given: the slider positions as the controls hold them
// (integers; each physical value is the position divided by 1000) and where
// the target stands.
struct RunSettings {
    int fieldB1Position = 2011;   // B1 = position / 1000; the first magnet gets -B1, the second +B1
    int fieldB3Position = 0;      // B3 = position / 1000; the third magnet gets -B3
    int dispersionPosition = 0;   // dispersion step c = position / 1000
    Rect target = targetAtStart;

    double B1() const { return fieldB1Position / 1000.0; }
    double B3() const { return fieldB3Position / 1000.0; }
    double DispersionStep() const { return dispersionPosition / 1000.0; }
};

// The speed step between neighbouring particles in percent of the base
// speed, 100 c / 3: what the status label shows.
inline double DispersionPercent(int dispersionPosition)
{
    const double dispersionStep = dispersionPosition / 1000.0;
    return 100 * dispersionStep / 3;
}

} // namespace bahnwender
