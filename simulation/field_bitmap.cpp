// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/field_bitmap.h"

namespace bahnwender {

FieldBitmap::FieldBitmap(const FieldMap& fieldMap) : codes_(padding + std::size_t(rows) * stride + padding, 0)
{
    // ZoneField's column rule, as a code: which magnet's field acts in the column.
    const auto zoneOf = [](int px) {
        const double field = ZoneField(px, 1.0, 2.0);
        return field == 1.0 ? pixel_code::secondMagnet : field == -1.0 ? pixel_code::firstMagnet : pixel_code::thirdMagnet;
    };
    for (int py = 0; py < rows; ++py)
        for (int px = 0; px < columns; ++px)
            if (fieldMap.IsFieldPixel(px, py))
                codes_[Index(px, py)] = zoneOf(px);
}

} // namespace bahnwender
