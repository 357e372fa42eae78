// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/PixelPicture.h"

#include "desktop/ZoomedPainting.h"

#include <QPaintEvent>
#include <QPainter>

PixelPicture::PixelPicture(const QImage& picture, QWidget* parent)
    : ZoomedWidget(parent)
    , picture_(picture.convertToFormat(QImage::Format_RGB32))
{
}

void PixelPicture::SetPicture(const QImage& picture)
{
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    update();
}

void PixelPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    DrawZoomed(painter, picture_, event->rect(), Zoom());
}
