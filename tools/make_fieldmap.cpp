// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the field map picture: make_fieldmap <output.png>
#include "tools/fieldmap_drawing.h"

#include <QImage>

#include <cstdio>

// Draws the field map in memory and encodes it as PNG; exits with 2 on wrong usage, 1 on a failed
// write.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    using namespace bahnwender::tools;
    const std::vector<std::uint8_t> rgb = DrawFieldMap();
    // QImage borrows these bytes, so rgb must outlive it; the stride is explicit because QImage
    // otherwise assumes rows padded to 32 bits.
    const QImage picture(rgb.data(), fieldMapWidth, fieldMapHeight, fieldMapWidth * 3, QImage::Format_RGB888);
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
