// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/rect.h"
#include "core/base/sliders.h"

namespace bahnwender {

// The target's rectangle in client coordinates of the main window (the paint
// area begins at (8, 8) there), as the window starts. Only its top ever
// changes, with its slider; TargetAt gives the target with another top.
inline constexpr Rect targetAtStart{875, SliderFor(Quantity::TargetTop).start, 97, 12};
constexpr Rect TargetAt(int top)
{
    return {targetAtStart.left, top, targetAtStart.width, targetAtStart.height};
}

// What one beam run is given: the slider positions as the controls hold them
// (integers; each physical value is the position divided by 1000) and where
// the target stands. Starts as the window does.
struct RunSettings {
private:
    template <class Settings>
    static constexpr auto& PositionIn(Settings& settings, Quantity quantity)
    {
        switch (quantity) {
        case Quantity::FieldB1: return settings.fieldB1Position;
        case Quantity::FieldB3: return settings.fieldB3Position;
        case Quantity::Dispersion: return settings.dispersionPosition;
        case Quantity::TargetTop: break;
        }
        return settings.target.top;
    }

public:
    int fieldB1Position = SliderFor(Quantity::FieldB1).start; // B1 = position / 1000; the first magnet gets -B1, the second +B1
    int fieldB3Position = SliderFor(Quantity::FieldB3).start; // B3 = position / 1000; the third magnet gets -B3
    int dispersionPosition = SliderFor(Quantity::Dispersion).start; // dispersion step c = position / 1000
    Rect target = targetAtStart;

    double B1() const { return fieldB1Position / 1000.0; }
    double B3() const { return fieldB3Position / 1000.0; }
    double DispersionStep() const { return dispersionPosition / 1000.0; }

    // Where the slider that sets the quantity shows in a run's settings:
    // the target's slider sets the target's top.
    constexpr int& PositionOf(Quantity quantity) { return PositionIn(*this, quantity); }
    constexpr const int& PositionOf(Quantity quantity) const { return PositionIn(*this, quantity); }
};

// The example's run settings, with the target at its start.
inline constexpr RunSettings exampleSettings = [] {
    RunSettings settings;
    for (const SliderPosition& example : examplePositions)
        settings.PositionOf(example.quantity) = example.position;
    return settings;
}();

// The speed step between neighbouring particles in percent of the base
// speed, 100 c / 3: what the status label shows.
inline double DispersionPercent(int dispersionPosition)
{
    const double dispersionStep = dispersionPosition / 1000.0;
    return 100 * dispersionStep / 3;
}

} // namespace bahnwender
