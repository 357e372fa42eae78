// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/physics/field_map.h"
#include "core/base/paint_area.h"

#include <cstdint>
#include <vector>

namespace bahnwender {

// What a pixel means to a step, in one byte: which field acts there, whether
// a trace that reaches it stops, and how far it is to the nearest pixel that
// differs in either. The zone bits sit at the top of the byte so that the
// AVX2 kernel finds them in the sign bit of a gathered 64-bit word (see
// hit_kernel_avx2.cpp).
namespace pixel_code {
inline constexpr std::uint8_t zoneA = 0x80;
inline constexpr std::uint8_t zoneB = 0x40;
inline constexpr std::uint8_t stop = 0x20;
// The Chebyshev distance (the larger of the column and the row difference)
// to the nearest pixel whose zone or stop bit differs, 31 meaning 31 or more;
// beyond the bitmap every pixel differs. 0 on stop pixels.
inline constexpr std::uint8_t distanceMask = 0x1F;
inline constexpr int farthest = 31;

inline constexpr std::uint8_t noField = 0;
inline constexpr std::uint8_t firstMagnet = zoneA;          // -B1
inline constexpr std::uint8_t secondMagnet = zoneB;         // +B1
inline constexpr std::uint8_t thirdMagnet = zoneA | zoneB;  // -B3
inline constexpr std::uint8_t zoneMask = zoneA | zoneB;

// The field a zone code stands for: the values ZoneField gives, bit for bit.
inline double FieldOf(std::uint8_t code, double B1, double B3)
{
    switch (code & zoneMask) {
    case firstMagnet: return -B1;
    case secondMagnet: return B1;
    case thirdMagnet: return -B3;
    default: return 0.0;
    }
}

inline int DistanceOf(std::uint8_t code)
{
    return code & distanceMask;
}
} // namespace pixel_code

// The field map as the steps read it: for every pixel a trace can stand on,
// whether a field acts there and which magnet's, one byte each instead of a
// picture's three. Same answers as FieldMap::IsFieldPixel and ZoneField.
//
// A trace only reads pixels in columns 0 to 990 and rows 0 to 420 (it ends
// once it stands outside columns 1 to 990 or rows 1 to 420). The bitmap
// covers one more column and row, 991 and 421, and marks the ring of columns
// 0 and 991 and rows 0 and 421 as stop pixels: a kernel that clamps a pixel
// into the bitmap finds every pixel outside the paint area on the ring.
// Before its first byte lies a padding, for the kernels that read eight
// bytes ending at a pixel.
class FieldBitmap {
public:
    static constexpr int columns = paintArea::width + 2; // 0 to 991
    static constexpr int rows = paintArea::height + 2;   // 0 to 421
    static constexpr int stride = 1024;                  // bytes from a row to the next
    static constexpr int padding = 8;                    // bytes before column 0 of row 0

    explicit FieldBitmap(const FieldMap& fieldMap);

    // Inside the bitmap's columns and rows only.
    std::uint8_t Code(int px, int py) const { return codes_[Index(px, py)]; }
    bool IsFieldPixel(int px, int py) const { return (Code(px, py) & pixel_code::zoneMask) != 0; }

    static std::size_t Index(int px, int py) { return padding + std::size_t(py) * stride + std::size_t(px); }
    const std::vector<std::uint8_t>& Bytes() const { return codes_; }
    // The byte of pixel (0, 0).
    const std::uint8_t* Origin() const { return codes_.data() + padding; }

private:
    std::vector<std::uint8_t> codes_;
};

// Sets the distance bits of every code of a bitmap's bytes from the zone and
// stop bits.
void SetDistances(std::vector<std::uint8_t>& bytes);

} // namespace bahnwender
