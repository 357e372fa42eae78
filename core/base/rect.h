// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bahnwender {

// A rectangle in whole pixels: a control's box in its parent, the target in
// the window, an area of the paint area. Empty when width or height is 0.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

// The smallest rectangle holding both.
constexpr Rect United(Rect a, Rect b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    const int left = a.left < b.left ? a.left : b.left;
    const int top = a.top < b.top ? a.top : b.top;
    const int aRight = a.left + a.width, bRight = b.left + b.width;
    const int aBottom = a.top + a.height, bBottom = b.top + b.height;
    return {left, top, (aRight > bRight ? aRight : bRight) - left, (aBottom > bBottom ? aBottom : bBottom) - top};
}

} // namespace bahnwender
