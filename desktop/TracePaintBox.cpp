// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/TracePaintBox.h"

#include "desktop/ZoomedPainting.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

using bahnwender::PixelLayer;

TracePaintBox::TracePaintBox(QWidget* parent)
    : ZoomedWidget(parent)
    , view_(layer_.Rgba(), PixelLayer::width, PixelLayer::height, PixelLayer::bytesPerLine,
            QImage::Format_RGBA8888_Premultiplied)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TracePaintBox::ShowRun()
{
    const bahnwender::Rect changed = layer_.TakeChangedArea();
    if (changed.IsEmpty())
        return;
    // The design pixels' screen blocks, rounded outwards.
    const double z = Zoom();
    const int left = static_cast<int>(std::floor(changed.left * z));
    const int top = static_cast<int>(std::floor(changed.top * z));
    const int right = static_cast<int>(std::ceil((changed.left + changed.width) * z));
    const int bottom = static_cast<int>(std::ceil((changed.top + changed.height) * z));
    repaint(left, top, right - left, bottom - top);
}

void TracePaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    DrawZoomed(painter, view_, event->rect(), Zoom());
}
