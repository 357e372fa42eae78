// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/TracePaintBox.h"

#include "desktop/ZoomedPainting.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

using bahnwender::PixelLayer;

TracePaintBox::TracePaintBox(const PixelLayer& layer, QWidget* parent)
    : ZoomedWidget(parent)
    , view_(layer.Rgba(), PixelLayer::width, PixelLayer::height, PixelLayer::bytesPerLine,
            QImage::Format_RGBA8888_Premultiplied)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TracePaintBox::ShowChanged(bahnwender::Rect area)
{
    if (area.IsEmpty())
        return;
    // The design pixels' screen blocks, rounded outwards.
    const double z = Zoom();
    const int left = static_cast<int>(std::floor(area.left * z));
    const int top = static_cast<int>(std::floor(area.top * z));
    const int right = static_cast<int>(std::ceil((area.left + area.width) * z));
    const int bottom = static_cast<int>(std::ceil((area.top + area.height) * z));
    // At once, not at the next turn of the event loop: a dragged thumb
    // reports many positions in a row, and each run's traces should show.
    repaint(left, top, right - left, bottom - top);
}

void TracePaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    DrawZoomed(painter, view_, event->rect(), Zoom());
}
