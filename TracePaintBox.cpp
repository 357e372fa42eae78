#include "TracePaintBox.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdlib>

using bahnwender::Pixel;

TracePaintBox::TracePaintBox(QWidget* parent)
    : QWidget(parent)
    , layer_(width, height, QImage::Format_ARGB32_Premultiplied)
{
    layer_.fill(Qt::transparent);
    // The layer is never shared, so its pixels stay where they are.
    pixels_ = reinterpret_cast<QRgb*>(layer_.bits());
    setPixels_.resize(std::size_t(width) * height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TracePaintBox::Repaint()
{
    clearedArea_ |= DrawnArea();
    for (std::size_t i = 0; i < setCount_; ++i)
        pixels_[RowOf(setPixels_[i]) * width + ColumnOf(setPixels_[i])] = 0;
    setCount_ = 0;
}

void TracePaintBox::SetPen(bahnwender::Rgb colour, int width)
{
    penColour_ = qRgb(colour.red, colour.green, colour.blue);
    penWidth_ = std::max(1, width);
}

void TracePaintBox::MoveTo(Pixel to)
{
    pen_ = to;
    Plot(to.px, to.py);
}

inline void TracePaintBox::Plot(int px, int py)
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

// Lines outside the paint area are clipped.
inline void TracePaintBox::SetPixel(int px, int py)
{
    if (px < 0 || py < 0 || px >= width || py >= height)
        return;
    const int index = py * width + px;
    // Recorded only when it was still transparent, so at most once per run
    // and the list never outgrows the layer; counted without a branch.
    setPixels_[setCount_] = Packed(px, py);
    setCount_ += pixels_[index] == 0;
    pixels_[index] = penColour_;
}

// A step of the tracer moves about 0.6 pixel: the new pixel is nearly always
// the pen's own or a neighbour, and then setting it is the whole line. Setting
// it even when it is already set keeps this path free of hard-to-predict
// branches. Longer lines take Bresenham's way.
void TracePaintBox::LineTo(Pixel to)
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

// Worked out once per run from the set pixels rather than kept up to date
// at every step.
QRect TracePaintBox::DrawnArea() const
{
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (std::size_t i = 0; i < setCount_; ++i) {
        const int column = ColumnOf(setPixels_[i]), row = RowOf(setPixels_[i]);
        left = std::min(left, column), right = std::max(right, column);
        top = std::min(top, row), bottom = std::max(bottom, row);
    }
    return setCount_ == 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void TracePaintBox::ShowRun()
{
    const QRect changed = clearedArea_ | DrawnArea();
    clearedArea_ = QRect();
    if (!changed.isEmpty())
        repaint(changed);
}

void TracePaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), layer_, area);
}
