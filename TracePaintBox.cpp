#include "TracePaintBox.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

using bahnwender::Pixel;

TracePaintBox::TracePaintBox(QWidget* parent)
    : QWidget(parent)
    , layer_(bahnwender::paintArea::width, bahnwender::paintArea::height, QImage::Format_ARGB32_Premultiplied)
{
    layer_.fill(Qt::transparent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TracePaintBox::Repaint()
{
    // Wiping only what the traces touched keeps a run cheap.
    for (int row = drawnArea_.top(); row <= drawnArea_.bottom(); ++row)
        std::fill_n(reinterpret_cast<QRgb*>(layer_.scanLine(row)) + drawnArea_.left(), drawnArea_.width(), QRgb(0));
    clearedArea_ |= drawnArea_;
    drawnArea_ = QRect();
}

void TracePaintBox::SetPen(bahnwender::Rgb colour, int width)
{
    penColour_ = qRgb(colour.red, colour.green, colour.blue);
    penWidth_ = std::max(1, width);
}

void TracePaintBox::MoveTo(Pixel to)
{
    pen_ = to;
}

// Bresenham's line, end pixel included. A step of the tracer moves about
// 0.6 pixel, so most lines are one or two pixels long.
void TracePaintBox::LineTo(Pixel to)
{
    int x = pen_.px, y = pen_.py;
    const int dx = std::abs(to.px - x), sx = x < to.px ? 1 : -1;
    const int dy = -std::abs(to.py - y), sy = y < to.py ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Plot(x, y);
        if (x == to.px && y == to.py)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    pen_ = to;
}

void TracePaintBox::Plot(int px, int py)
{
    // A pen of width w covers a w x w square around the pixel.
    const int first = -(penWidth_ - 1) / 2;
    for (int row = py + first; row < py + first + penWidth_; ++row) {
        if (row < 0 || row >= layer_.height())
            continue;
        auto* line = reinterpret_cast<QRgb*>(layer_.scanLine(row));
        for (int column = px + first; column < px + first + penWidth_; ++column)
            if (column >= 0 && column < layer_.width())
                line[column] = penColour_;
    }
    // Lines outside the paint area are clipped, so they never widen it.
    drawnArea_ |= QRect(px + first, py + first, penWidth_, penWidth_) & layer_.rect();
}

void TracePaintBox::ShowRun()
{
    const QRect changed = clearedArea_ | drawnArea_;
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
