#include "desktop/TracePaintBox.h"

#include <QPaintEvent>
#include <QPainter>

using bahnwender::PixelLayer;

TracePaintBox::TracePaintBox(QWidget* parent)
    : QWidget(parent)
    , view_(layer_.Rgba(), PixelLayer::width, PixelLayer::height, PixelLayer::bytesPerLine,
            QImage::Format_RGBA8888_Premultiplied)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TracePaintBox::ShowRun()
{
    const bahnwender::PixelRect changed = layer_.TakeChangedArea();
    if (!changed.IsEmpty())
        repaint(changed.left, changed.top, changed.width, changed.height);
}

void TracePaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), view_, area);
}
