// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bahnwender {

// The target's rectangle in client coordinates of the main window (the paint
// area begins at (8, 8) there). Only its top ever changes.
struct TargetBounds {
    int left = 875;
    int top = 300;
    int width = 97;
    int height = 12;
};

// What one beam run is given: the slider positions as the controls hold them
// (integers; each physical value is the position divided by 1000) and where
// the target stands.
struct RunSettings {
    int fieldB1Position = 2011;   // B1 = position / 1000; the first magnet gets -B1, the second +B1
    int fieldB3Position = 0;      // B3 = position / 1000; the third magnet gets -B3
    int dispersionPosition = 0;   // dispersion step c = position / 1000
    TargetBounds target;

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

// The settings the example button loads, with the target where it stands:
// all five traces end in it, at any height.
inline constexpr RunSettings exampleSettings{1363, 5355, 120, {}};

} // namespace bahnwender
