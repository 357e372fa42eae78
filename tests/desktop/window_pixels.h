// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/Unit1.h"
#include "tests/support/blue_pixels.h"

#include <QImage>
#include <QRect>

// What the window shows, judged from its pixels.
namespace window_pixels {

using blue_pixels::CountBlue;
using blue_pixels::traceBlue;

// The paint area as the window draws it now: picture, target, status label
// and traces, in screen pixels of the client area (paint-area pixels at
// zoom 1), whether or not it is scrolled into view.
inline QImage PaintArea(TForm1& form)
{
    const double zoom = form.Zoom();
    const QRect area(qRound(8 * zoom), qRound(8 * zoom), qRound(998 * zoom) - qRound(8 * zoom), qRound(428 * zoom) - qRound(8 * zoom));
    return form.Control("ClientArea")->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Blue pixels on the paint area's border, away from the launch pixel: a trace
// that left the picture instead of ending in the target.
inline int BlueOnBorder(const QImage& image)
{
    const int right = image.width() - 1, bottom = image.height() - 1;
    return CountBlue(image, QRect(0, 0, image.width(), 1)) + CountBlue(image, QRect(0, bottom, image.width(), 1))
        + CountBlue(image, QRect(right, 0, 1, image.height())) + CountBlue(image, QRect(0, 0, 1, 150))
        + CountBlue(image, QRect(0, 170, 1, image.height()));
}

// Where the traces end in the target whose top (client coordinates) is
// `targetTop`: the blue pixels above the target in the first row of its hit
// band, which is paint-area row targetTop - 7.
inline QRect TraceEndsInBand(const QImage& image, int targetTop)
{
    const int row = targetTop - 7;
    QRect ends;
    for (int x = 875 - 8; x < 875 - 8 + 97; ++x)
        if (image.pixel(x, row) == traceBlue)
            ends |= QRect(x, row, 1, 1);
    return ends;
}

} // namespace window_pixels
