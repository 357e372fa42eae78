// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/QrCode.h"

#include "core/window/desk_layout.h"

#include <qrencode.h>

#include <memory>

namespace {

// Turns a text into a grid of dark and light modules and draws it, quiet zone included, at a whole
// number of pixels a module. Painting fits the grid into a given box; the picture function first
// sizes an image to suit and then paints through the same code.
constexpr int quietZone = bahnwender::layout::qrQuietZone;

int ModulesAcross(const QrModules& code)
{
    return code.width + 2 * quietZone;
}

} // namespace

std::optional<QrModules> EncodeQr(const std::string& text)
{
    // Byte mode keeps the address exactly as written (case and all).
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(
        QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
    // libqrencode returns null when it fails, for example on a text too long for the largest
    // symbol.
    if (!encoded)
        return std::nullopt;
    QrModules code;
    code.width = encoded->width;
    code.dark.resize(std::size_t(code.width) * std::size_t(code.width));
    for (std::size_t i = 0; i < code.dark.size(); ++i)
        code.dark[i] = (encoded->data[i] & 1) != 0; // the lowest bit: a dark module
    return code;
}

void PaintQr(QPainter& painter, const QRect& box, const QrModules& code)
{
    painter.fillRect(box, Qt::white);
    const int across = ModulesAcross(code);
    // Rounded down so that the code fits: 25 modules and the quiet zone make 33 across, so a
    // 200-pixel box gives 6 pixels a module, 198 in all.
    const int module = std::max(1, std::min(box.width(), box.height()) / across);
    const QPoint origin = box.center() - QPoint(across * module / 2, across * module / 2) +
                          QPoint(quietZone * module, quietZone * module);
    for (int row = 0; row < code.width; ++row)
        for (int column = 0; column < code.width; ++column)
            if (code.dark[std::size_t(row) * std::size_t(code.width) + std::size_t(column)])
                painter.fillRect(origin.x() + column * module, origin.y() + row * module, module, module, Qt::black);
}

QImage QrPicture(const QrModules& code, int smallestSide)
{
    const int across = ModulesAcross(code);
    // Rounded up so that the side does not fall short: 33 across and 200 pixels asked give 232 /
    // 33 = 7, a side of 231.
    const int module = std::max(1, (smallestSide + across - 1) / across);
    QImage picture(across * module, across * module, QImage::Format_RGB32);
    QPainter painter(&picture);
    PaintQr(painter, picture.rect(), code);
    return picture;
}
