// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/pixel_layer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace bahnwender {

PixelLayer::PixelLayer()
    : pixels_(std::size_t(width) * height, 0)
    // A pixel is recorded at most once per run, so the list never outgrows
    // the layer; SetPixel writes its entry before it knows whether the pixel
    // was new, so one slot more takes that write when every pixel is set.
    , setPixels_(new std::uint32_t[std::size_t(width) * height + 1])
{
}

void PixelLayer::Repaint()
{
    wipedArea_ = United(wipedArea_, DrawnArea());
    for (std::size_t i = 0; i < setCount_; ++i)
        pixels_[std::size_t(RowOf(setPixels_[i])) * width + ColumnOf(setPixels_[i])] = 0;
    setCount_ = 0;
}

void PixelLayer::SetPen(Rgb colour, int width)
{
    const std::uint8_t rgba[4] = {colour.red, colour.green, colour.blue, 0xFF};
    std::memcpy(&penColour_, rgba, sizeof penColour_); // the bytes in this order, whatever the machine's endianness
    penWidth_ = std::max(1, width);
}

void PixelLayer::MoveTo(Pixel to)
{
    pen_ = to;
    Plot(to.px, to.py);
}

inline void PixelLayer::Plot(int px, int py)
{
    if (penWidth_ == 1) {
        SetPixel(px, py);
        return;
    }
    // A wider pen covers a w x w square around the pixel.
    const int first = -(penWidth_ - 1) / 2;
    for (int row = py + first; row < py + first + penWidth_; ++row)
        for (int column = px + first; column < px + first + penWidth_; ++column)
            SetPixel(column, row);
}

inline void PixelLayer::SetPixel(int px, int py)
{
    if (px < 0 || py < 0 || px >= width || py >= height)
        return;
    const std::size_t index = std::size_t(py) * width + px;
    // Recorded only when it was still transparent; counted without a branch.
    setPixels_[setCount_] = Packed(px, py);
    setCount_ += pixels_[index] == 0;
    pixels_[index] = penColour_;
}

// A step of the tracer moves about 0.6 pixel: the new pixel is nearly always
// the pen's own or a neighbour, and then setting it is the whole line. Setting
// it even when it is already set keeps this path free of hard-to-predict
// branches. Longer lines take Bresenham's way.
inline void PixelLayer::Line(Pixel to)
{
    int x = pen_.px, y = pen_.py;
    const int dx = std::abs(to.px - x), dy = std::abs(to.py - y);
    pen_ = to;
    if (dx <= 1 && dy <= 1) {
        Plot(to.px, to.py);
        return;
    }
    const int sx = x < to.px ? 1 : -1, sy = y < to.py ? 1 : -1;
    int error = dx - dy;
    while (x != to.px || y != to.py) {
        const int twice = 2 * error;
        if (twice >= -dy) {
            error -= dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
        Plot(x, y);
    }
}

void PixelLayer::LineTo(Pixel to)
{
    Line(to);
}

// A run's trace in one pass: with the one-pixel pen nearly every step sets
// one pixel next to the last, and the pass keeps the pen, the pixels and
// the count of set pixels at hand rather than in the layer between steps.
void PixelLayer::LinesThrough(std::span<const Pixel> path)
{
    if (penWidth_ != 1) {
        for (const Pixel to : path)
            Line(to);
        return;
    }
    std::uint32_t* const pixels = pixels_.data();
    std::uint32_t* const setPixels = setPixels_.get();
    const std::uint32_t colour = penColour_;
    std::size_t setCount = setCount_;
    Pixel pen = pen_;
    for (const Pixel to : path) {
        if (std::abs(to.px - pen.px) > 1 || std::abs(to.py - pen.py) > 1) {
            pen_ = pen, setCount_ = setCount;
            Line(to);
            pen = to, setCount = setCount_;
            continue;
        }
        pen = to;
        if (unsigned(to.px) >= unsigned(width) || unsigned(to.py) >= unsigned(height))
            continue;
        // As SetPixel.
        const std::size_t index = std::size_t(to.py) * width + std::size_t(to.px);
        setPixels[setCount] = Packed(to.px, to.py);
        setCount += pixels[index] == 0;
        pixels[index] = colour;
    }
    pen_ = pen, setCount_ = setCount;
}

bool PixelLayer::IsSet(int px, int py) const
{
    if (px < 0 || py < 0 || px >= width || py >= height)
        return false;
    return pixels_[std::size_t(py) * width + px] != 0;
}

// Worked out once per run from the set pixels rather than kept up to date
// at every step.
Rect PixelLayer::DrawnArea() const
{
    if (setCount_ == 0)
        return {};
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (std::size_t i = 0; i < setCount_; ++i) {
        const int column = ColumnOf(setPixels_[i]), row = RowOf(setPixels_[i]);
        left = std::min(left, column), right = std::max(right, column);
        top = std::min(top, row), bottom = std::max(bottom, row);
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

Rect PixelLayer::TakeChangedArea()
{
    const Rect changed = United(wipedArea_, DrawnArea());
    wipedArea_ = {};
    return changed;
}

} // namespace bahnwender
