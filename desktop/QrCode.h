// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <optional>
#include <string>
#include <vector>

// A link as a QR code, encoded by libqrencode at error correction level M
// (a smudged projector or a tilted tablet still reads it), drawn dark on
// white with the quiet zone of four modules a reader needs around it.
struct QrModules {
    int width = 0;          // modules across, without the quiet zone
    std::vector<bool> dark; // row after row
};

// None for a text no QR code can hold.
std::optional<QrModules> EncodeQr(const std::string& text);

// The code, quiet zone included, as large as whole modules fit into the
// box, centred in it, on white.
void PaintQr(QPainter& painter, const QRect& box, const QrModules& code);

// The code as a picture of at least `smallestSide` pixels a side, whole
// modules each, quiet zone included.
QImage QrPicture(const QrModules& code, int smallestSide);
