// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/PixelPicture.h"

#include "desktop/ZoomedPainting.h"

#include <QPaintEvent>
#include <QPainter>

// Paints one picture at the window's zoom, held either as pixels or as a function that yields
// them. The first paint after a source is set calls it, keeps the result and drops the source, so
// later paints reuse the pixels.
PixelPicture::PixelPicture(const QImage& picture, QWidget* parent)
    : ZoomedWidget(parent)
    , picture_(picture.convertToFormat(QImage::Format_RGB32))
{
}

PixelPicture::PixelPicture(Source source, QWidget* parent) : ZoomedWidget(parent), source_(std::move(source)) {}

void PixelPicture::SetPicture(const QImage& picture)
{
    // A source still pending would replace these pixels at the next paint.
    source_ = nullptr;
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    update();
}

void PixelPicture::SetSource(Source source)
{
    source_ = std::move(source);
    picture_ = QImage();
    update();
}

void PixelPicture::paintEvent(QPaintEvent* event)
{
    if (source_) {
        picture_ = source_().convertToFormat(QImage::Format_RGB32);
        source_ = nullptr;
    }
    QPainter painter(this);
    DrawZoomed(painter, picture_, event->rect(), Zoom());
}
