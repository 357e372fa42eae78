// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/HandoutPicture.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int margin = 8; // around the caption's text, in pixels

} // namespace

QImage WithCaptionStrip(const QImage& paintArea, const QString& caption, const QFont& font)
{
    const int width = paintArea.width();
    const QRect textArea = QFontMetrics(font).boundingRect(QRect(margin, 0, width - 2 * margin, 10000), Qt::TextWordWrap, caption);
    const int stripHeight = textArea.height() + 2 * margin;
    QImage picture(width, paintArea.height() + stripHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, paintArea);
    painter.setFont(font);
    painter.setPen(QColor(32, 32, 32));
    painter.drawText(QRect(margin, paintArea.height() + margin, width - 2 * margin, textArea.height()), Qt::TextWordWrap, caption);
    return picture;
}
