// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/physics/picture_view.h"
#include "core/base/run_settings.h"

namespace bahnwender {

// The column rule: which magnet's field acts in column px. It does not look
// at the picture. Columns up to 460 and the single column 760 belong to the
// first magnet (-B1), 461 to 759 to the second (+B1), 761 on to the third
// (-B3). A positive field turns a particle counter-clockwise as seen.
inline double ZoneField(int px, double B1, double B3)
{
    double field = -B1;
    if (460 < px && px < 760)
        field = B1;
    if (px > 760)
        field = -B3;
    return field;
}

// Where a magnetic field acts: every pixel of the field map picture that is
// not exactly white. The picture is the one the user sees under the traces,
// so the drawn magnets and the felt field coincide.
class FieldMap {
public:
    explicit FieldMap(PictureView picture) : picture_(picture) {}

    // Outside the picture the pixel reads as an invalid colour, which is not
    // white: the tracer can reach column 990 and row 420, and there the
    // particle feels the field of the column's magnet.
    bool IsFieldPixel(int px, int py) const
    {
        if (px < 0 || py < 0 || px >= picture_.width || py >= picture_.height)
            return true;
        const std::uint8_t* rgb = picture_.PixelAt(px, py);
        return (rgb[0] & rgb[1] & rgb[2]) != 0xFF;
    }

    // The field acting at a pixel: its column's where the picture marks a
    // magnet, else none. The tracer asks this once per step, with B1 and B3
    // divided out of the settings once per run.
    double FieldAt(int px, int py, double B1, double B3) const
    {
        return IsFieldPixel(px, py) ? ZoneField(px, B1, B3) : 0.0;
    }

    double FieldAt(int px, int py, const RunSettings& settings) const
    {
        return FieldAt(px, py, settings.B1(), settings.B3());
    }

private:
    PictureView picture_;
};

} // namespace bahnwender
