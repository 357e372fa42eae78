#pragma once

#include "drawing_surface.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <vector>

// The paint box over the field map picture: a transparent widget whose
// canvas is where a beam run draws. Lines go into a layer of their own, so
// the traces survive any repaint (uncovering, restoring the window) until
// the next run replaces them.
class TracePaintBox final : public QWidget, public bahnwender::DrawingSurface {
public:
    explicit TracePaintBox(QWidget* parent);

    // DrawingSurface
    void Repaint() override;
    void SetPen(bahnwender::Rgb colour, int width) override;
    void MoveTo(bahnwender::Pixel to) override;
    void LineTo(bahnwender::Pixel to) override;

    // Puts what the last run drew on the screen now: repaints the area that
    // held the previous traces or holds the new ones, and nothing else.
    void ShowRun();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int width = bahnwender::paintArea::width;
    static constexpr int height = bahnwender::paintArea::height;

    void Plot(int px, int py);
    void SetPixel(int px, int py);
    QRect DrawnArea() const;

    QImage layer_;         // transparent where no trace is
    QRgb* pixels_;         // the layer's pixels, row after row
    // A pixel's row and column in one number.
    static std::uint32_t Packed(int column, int row) { return std::uint32_t(row) << 16 | std::uint32_t(column); }
    static int RowOf(std::uint32_t packed) { return int(packed >> 16); }
    static int ColumnOf(std::uint32_t packed) { return int(packed & 0xFFFF); }

    std::vector<std::uint32_t> setPixels_; // the pixels the current traces set, to wipe just those
    std::size_t setCount_ = 0;
    QRgb penColour_ = qRgb(0, 0, 0);
    int penWidth_ = 1;
    bahnwender::Pixel pen_;
    QRect clearedArea_;               // what the previous run had drawn, now wiped
};
