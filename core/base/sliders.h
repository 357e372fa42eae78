// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

// The four sliders: what each sets, its positions, where it starts and how
// far a step moves it, and what "Beispiel" sets them to. Written once, here
// at the bottom of the core: the run settings, the texts, the hit counts,
// the setting text, the window's layout table and the web page (through the
// layout's JSON) all read it.
namespace bahnwender {

// What a slider sets.
enum class Quantity { FieldB1, Dispersion, TargetTop, FieldB3 };

// A slider's positions are whole numbers from minimum to maximum. The
// fields are position / 1000 in the program's relative units (B2 is -B1),
// the speed step is position / 1000 of the base speed, the target's top is
// the position in pixels of the window.
struct SliderSpec {
    const char* name; // the slider's control in the window's layout table
    Quantity quantity;
    int minimum = 0;
    int maximum = 0;
    int start = 0;
    int smallChange = 1; // an arrow, an arrow key
    int largeChange = 1; // a click beside the thumb, Page Up or Page Down
    // Shift with Page Up or Page Down: a tenth of the range, so that the
    // keys alone cross a field slider in ten presses, where the large
    // change takes hundreds (B3's 8000 positions in steps of 10).
    int jumpChange = 1;
    bool vertical = false; // its minimum at the top end

    constexpr int Positions() const { return maximum - minimum + 1; }
};

// In this order wherever something is kept for each slider (a task's
// locked sliders, the window model's positions and readouts).
inline constexpr SliderSpec sliders[] = {
    {"ScrollBar1", Quantity::FieldB1, 0, 3600, 2011, 1, 10, 360, false},
    {"ScrollBar2", Quantity::Dispersion, 0, 180, 0, 3, 3, 18, false},
    {"ScrollBar5", Quantity::FieldB3, 0, 8000, 0, 1, 10, 800, false},
    {"ScrollBar3", Quantity::TargetTop, 200, 400, 300, 1, 1, 20, true},
};
inline constexpr std::size_t sliderCount = std::size(sliders);

// A jump is a tenth of the range and a whole number of small changes: the
// spread's positions stay on its steps of 0.1 %.
static_assert([] {
    for (const SliderSpec& slider : sliders)
        if (slider.jumpChange * 10 != slider.maximum - slider.minimum || slider.jumpChange % slider.smallChange != 0)
            return false;
    return true;
}());

// The slider's row above; sliderCount for a name that is no slider's.
constexpr std::size_t SliderIndex(std::string_view name)
{
    for (std::size_t i = 0; i < sliderCount; ++i)
        if (name == sliders[i].name)
            return i;
    return sliderCount;
}

constexpr std::size_t SliderIndex(Quantity quantity)
{
    for (std::size_t i = 0; i < sliderCount; ++i)
        if (sliders[i].quantity == quantity)
            return i;
    return sliderCount;
}

// The slider of that name; nullptr for any other control.
constexpr const SliderSpec* SliderNamed(std::string_view name)
{
    const std::size_t i = SliderIndex(name);
    return i < sliderCount ? &sliders[i] : nullptr;
}

// The slider that sets it.
constexpr const SliderSpec& SliderFor(Quantity quantity)
{
    return sliders[SliderIndex(quantity)];
}

// What "Beispiel" sets, in this order; it leaves the target where it is.
// With these positions all five traces end in the target, at any height.
struct SliderPosition {
    Quantity quantity;
    int position;
};
inline constexpr SliderPosition examplePositions[] = {
    {Quantity::FieldB1, 1363}, {Quantity::FieldB3, 5355}, {Quantity::Dispersion, 120}};

} // namespace bahnwender
