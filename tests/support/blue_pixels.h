// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

// Traces are drawn in pure blue, without smoothing, so they are found by
// exact colour in anything the window shows.
namespace blue_pixels {

inline constexpr QRgb traceBlue = 0xFF0000FF;

inline int CountBlue(const QImage& image, QRect area)
{
    int count = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == traceBlue;
    return count;
}

inline int CountBlue(const QImage& image)
{
    return CountBlue(image, image.rect());
}

} // namespace blue_pixels
