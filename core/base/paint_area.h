// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace bahnwender {

// The region of the window in which the field map picture and the traces lie
// on top of each other. Pixel (px, py) counts from its top left corner, px to
// the right, py downwards; picture pixel (px, py) is paint-area pixel (px, py).
namespace paintArea {
inline constexpr int left = 8; // in client coordinates of the main window
inline constexpr int top = 8;
inline constexpr int width = 990;
inline constexpr int height = 420;
} // namespace paintArea

struct Pixel {
    int px = 0;
    int py = 0;
    friend bool operator==(Pixel, Pixel) = default;
};

// Every trace starts here; it is also the origin of the simulation units.
inline constexpr Pixel launchPixel{8, 160};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb traceBlue{0, 0, 255};

} // namespace bahnwender
