// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/MapPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Translates between the pixels of a magnified picture and its cells, one cell for each pixel of
// the unscaled image. Painting turns the cursor cell into widget coordinates, and a click goes the
// other way through CellAt; both flip the rows. Keys move the cursor through SetCursor, which
// reports it to moved_, while a click or Enter hands a cell to chosen_ and leaves the cursor where
// it is.
MapPicture::MapPicture(const QImage& picture, QWidget* parent)
    : PixelPicture(picture, parent)
    , cells_(picture.size())
{
    setFocusPolicy(Qt::StrongFocus);
}

void MapPicture::SetCursor(QPoint cell)
{
    // Keys may ask for cells beyond the edge: Shift and Left from column 4 asks for -6 and lands
    // on 0.
    cursor_ = QPoint(std::clamp(cell.x(), 0, cells_.width() - 1), std::clamp(cell.y(), 0, cells_.height() - 1));
    update();
    if (moved_)
        moved_(cursor_);
}

// The frame is three cells wider than the cell, so that it shows at zoom 1
// around a single pixel, in black and white to show on every colour.
void MapPicture::paintEvent(QPaintEvent* event)
{
    PixelPicture::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    const double zoom = Zoom();
    // Row 0 is the bottom one: of 200 rows it is painted at 199 from the top.
    const int top = cells_.height() - 1 - cursor_.y();
    const QRectF cell(cursor_.x() * zoom, top * zoom, zoom, zoom);
    const double margin = 2 * zoom;
    const QRectF frame = cell.adjusted(-margin, -margin, margin, margin);
    // The wide white line goes first, so that the thin black one leaves white showing on both
    // sides.
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame);
}

QPoint MapPicture::CellAt(QPointF position) const
{
    const double zoom = Zoom() > 0 ? Zoom() : 1.0;
    // Rounding down, not towards zero, keeps a point just left of the picture at column -1, which
    // the click's range check then refuses.
    const int column = int(std::floor(position.x() / zoom));
    const int fromTop = int(std::floor(position.y() / zoom));
    return QPoint(column, cells_.height() - 1 - fromTop);
}

void MapPicture::mousePressEvent(QMouseEvent* event)
{
    const QPoint cell = CellAt(event->position());
    if (event->button() != Qt::LeftButton || cell.x() < 0 || cell.y() < 0 || cell.x() >= cells_.width() || cell.y() >= cells_.height()) {
        PixelPicture::mousePressEvent(event);
        return;
    }
    if (chosen_)
        chosen_(cell);
}

// Page Up and Page Down, and Shift with an arrow, move ten cells: the map
// has hundreds of them.
void MapPicture::keyPressEvent(QKeyEvent* event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Left: SetCursor(cursor_ + QPoint(-step, 0)); break;
    case Qt::Key_Right: SetCursor(cursor_ + QPoint(step, 0)); break;
    case Qt::Key_Up: SetCursor(cursor_ + QPoint(0, step)); break;
    case Qt::Key_Down: SetCursor(cursor_ + QPoint(0, -step)); break;
    case Qt::Key_PageUp: SetCursor(cursor_ + QPoint(0, 10)); break;
    case Qt::Key_PageDown: SetCursor(cursor_ + QPoint(0, -10)); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (chosen_)
            chosen_(cursor_);
        break;
    // Returns before accept(), so that the base class decides about other keys.
    default: PixelPicture::keyPressEvent(event); return;
    }
    event->accept();
}
