// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hits/field_bitmap.h"


namespace bahnwender {

namespace {

constexpr int columns = FieldBitmap::columns, rows = FieldBitmap::rows;

// What the distances tell apart: the zone, or stop for every stop pixel.
std::uint8_t KindOf(std::uint8_t code)
{
    return (code & pixel_code::stop) ? pixel_code::stop : code & pixel_code::zoneMask;
}

} // namespace

// A pixel with a neighbour (of the eight) of another kind, or on the
// bitmap's edge, has distance 1. Any other pixel's nearest pixel of another
// kind lies next to the nearest such boundary pixel, which is of its own kind
// (along the way there the kind cannot change before it): its distance is 1
// more than the boundary's. So one Chebyshev distance transform to the
// boundary pixels, in two passes over the rows, down and up.
void SetDistances(std::vector<std::uint8_t>& bytes)
{
    constexpr std::uint8_t cap = pixel_code::farthest;
    const auto kind = [&bytes](int px, int py) { return KindOf(bytes[FieldBitmap::Index(px, py)]); };
    std::vector<std::uint8_t> d(std::size_t(columns) * rows);
    const auto at = [&d](int px, int py) -> std::uint8_t& { return d[std::size_t(py) * columns + px]; };
    for (int py = 0; py < rows; ++py)
        for (int px = 0; px < columns; ++px) {
            bool boundary = px == 0 || py == 0 || px == columns - 1 || py == rows - 1;
            for (int dy = -1; dy <= 1 && !boundary; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    boundary |= kind(px + dx, py + dy) != kind(px, py);
            at(px, py) = boundary ? 1 : cap;
        }
    const auto relax = [](std::uint8_t& to, std::uint8_t from) {
        if (from + 1 < to)
            to = std::uint8_t(from + 1);
    };
    for (int py = 1; py < rows; ++py)
        for (int px = 1; px + 1 < columns; ++px) {
            std::uint8_t& here = at(px, py);
            relax(here, at(px - 1, py));
            relax(here, at(px - 1, py - 1));
            relax(here, at(px, py - 1));
            relax(here, at(px + 1, py - 1));
        }
    for (int py = rows - 2; py >= 0; --py)
        for (int px = columns - 2; px >= 1; --px) {
            std::uint8_t& here = at(px, py);
            relax(here, at(px + 1, py));
            relax(here, at(px + 1, py + 1));
            relax(here, at(px, py + 1));
            relax(here, at(px - 1, py + 1));
        }
    for (int py = 0; py < rows; ++py)
        for (int px = 0; px < columns; ++px) {
            std::uint8_t& code = bytes[FieldBitmap::Index(px, py)];
            const std::uint8_t distance = (code & pixel_code::stop) ? 0 : at(px, py);
            code = std::uint8_t((code & ~pixel_code::distanceMask) | distance);
        }
}

FieldBitmap::FieldBitmap(const FieldMap& fieldMap) : codes_(padding + std::size_t(rows) * stride + padding, 0)
{
    // ZoneField's column rule, as a code: which magnet's field acts in the column.
    const auto zoneOf = [](int px) {
        const double field = ZoneField(px, 1.0, 2.0);
        return field == 1.0 ? pixel_code::secondMagnet : field == -1.0 ? pixel_code::firstMagnet : pixel_code::thirdMagnet;
    };
    for (int py = 0; py < rows; ++py)
        for (int px = 0; px < columns; ++px) {
            std::uint8_t code = fieldMap.IsFieldPixel(px, py) ? zoneOf(px) : pixel_code::noField;
            if (px == 0 || px == columns - 1 || py == 0 || py == rows - 1)
                code |= pixel_code::stop;
            codes_[Index(px, py)] = code;
        }
    SetDistances(codes_);
}

} // namespace bahnwender
