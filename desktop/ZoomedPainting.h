// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <cmath>

// The part of a design-size image that covers `screenArea` (screen pixels of
// the widget), drawn magnified by `zoom` with nearest-neighbour sampling.
// The picture and the traces' layer are both drawn this way over the same
// area, so each screen pixel shows the same design pixel of either.
inline void DrawZoomed(QPainter& painter, const QImage& image, QRect screenArea, double zoom)
{
    const int left = std::max(0, static_cast<int>(std::floor(screenArea.left() / zoom)));
    const int top = std::max(0, static_cast<int>(std::floor(screenArea.top() / zoom)));
    const int right = std::min(image.width(), static_cast<int>(std::ceil((screenArea.right() + 1) / zoom)));
    const int bottom = std::min(image.height(), static_cast<int>(std::ceil((screenArea.bottom() + 1) / zoom)));
    if (right <= left || bottom <= top)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(zoom, zoom);
    painter.drawImage(QPoint(left, top), image, QRect(left, top, right - left, bottom - top));
}
