// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/physics/drawing_surface.h"
#include "core/base/paint_area.h"
#include "core/base/rect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bahnwender {

// The traces of a run as pixels over the paint area: a layer, transparent
// where no trace is, that a front end lays over the field map picture. Both
// front ends show exactly these pixels, so the desktop and the browser draw
// the same traces.
//
// Each pixel is four bytes, red, green, blue, alpha (premultiplied, and the
// pen is opaque), row 0 at the top: the byte order of a browser canvas's
// image data and of QImage::Format_RGBA8888_Premultiplied, so both use the
// bytes as they are. Lines leaving the paint area are clipped.
class PixelLayer final : public DrawingSurface {
public:
    static constexpr int width = paintArea::width;
    static constexpr int height = paintArea::height;
    static constexpr int bytesPerLine = 4 * width;

    PixelLayer();

    // DrawingSurface. Repaint wipes the previous run's traces.
    void Repaint() override;
    void SetPen(Rgb colour, int width) override;
    void MoveTo(Pixel to) override;
    void LineTo(Pixel to) override;
    void LinesThrough(std::span<const Pixel> path) override;

    const std::uint8_t* Rgba() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
    // True where a trace has set the pixel (px, py) since the last Repaint.
    bool IsSet(int px, int py) const;
    // How many pixels the traces have set since the last Repaint.
    std::size_t SetCount() const { return setCount_; }

    // The area that changed since the last call: what the wiped traces had
    // covered and what the new ones cover. A front end repaints just that.
    Rect TakeChangedArea();

private:
    void Line(Pixel to);
    void Plot(int px, int py);
    void SetPixel(int px, int py);
    Rect DrawnArea() const;

    // A pixel's row and column in one number.
    static std::uint32_t Packed(int column, int row) { return std::uint32_t(row) << 16 | std::uint32_t(column); }
    static int RowOf(std::uint32_t packed) { return int(packed >> 16); }
    static int ColumnOf(std::uint32_t packed) { return int(packed & 0xFFFF); }

    std::vector<std::uint32_t> pixels_;    // four bytes each, see above; 0 is transparent
    // The pixels the current traces set, to wipe just those. Never written
    // before it is read, so left unwritten until then: a new layer touches
    // only its pixels' memory (the web page makes one as it starts, where
    // the first touch of memory is slow).
    std::unique_ptr<std::uint32_t[]> setPixels_;
    std::size_t setCount_ = 0;
    std::uint32_t penColour_ = 0;
    int penWidth_ = 1;
    Pixel pen_;
    Rect wipedArea_; // what the previous run had drawn, wiped since the last TakeChangedArea
};

} // namespace bahnwender
