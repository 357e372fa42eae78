#pragma once

#include <QFont>

// The window's sans-serif font at a height in pixels. Liberation Sans has the
// metrics of the classic Windows sans-serif the layout was made for.
inline QFont UiFont(int pixelHeight, QFont::Weight weight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    return font;
}
