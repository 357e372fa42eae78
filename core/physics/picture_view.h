// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace bahnwender {

// A picture whose pixels belong to the caller: rows of pixels that start
// with a byte each of red, green and blue, bytesPerPixel apart (3 for 24-bit
// RGB; 4 for a canvas's RGBA, whose fourth byte is not read), row 0 at the
// top, bytesPerLine apart. The view never copies or frees the pixels; they
// must outlive it.
struct PictureView {
    int width = 0;
    int height = 0;
    std::ptrdiff_t bytesPerLine = 0;
    const std::uint8_t* rgb = nullptr;
    int bytesPerPixel = 3;

    const std::uint8_t* PixelAt(int px, int py) const
    {
        return rgb + static_cast<std::ptrdiff_t>(py) * bytesPerLine + bytesPerPixel * static_cast<std::ptrdiff_t>(px);
    }
};

} // namespace bahnwender
