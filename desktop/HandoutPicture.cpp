// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/HandoutPicture.h"

#include "core/window/handout.h"
#include "desktop/ControlBuilder.h"

#include <QFontMetrics>
#include <QPainter>

namespace strip = bahnwender::captionStrip;

// Measures the wrapped caption first, since its height decides how tall the picture must be; the
// 10000 only leaves room for any number of lines. With a margin of 8 and text 30 high, the strip
// adds 46 pixels. Measuring and drawing need the same font, width and flags.
QImage WithCaptionStrip(const QImage& paintArea, const QString& caption, const QFont& font)
{
    const int margin = strip::margin;
    const int width = paintArea.width();
    const QRect textArea = QFontMetrics(font).boundingRect(QRect(margin, 0, width - 2 * margin, 10000), Qt::TextWordWrap, caption);
    const int stripHeight = textArea.height() + 2 * margin;
    QImage picture(width, paintArea.height() + stripHeight, QImage::Format_RGB32);
    picture.fill(ToQColor(strip::background));
    QPainter painter(&picture);
    painter.drawImage(0, 0, paintArea);
    painter.setFont(font);
    painter.setPen(ToQColor(strip::text));
    painter.drawText(QRect(margin, paintArea.height() + margin, width - 2 * margin, textArea.height()), Qt::TextWordWrap, caption);
    return picture;
}
