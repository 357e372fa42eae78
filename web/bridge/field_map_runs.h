// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace bahnwender::web {

// The field map picture compiled into the WebAssembly core, written from
// assets/fieldmap.png at build time (web/field_map_source.mjs): its colours
// as RGB triples, and its pixels, row after row, as runs of one colour, each
// a colour index and a length in 7-bit groups, low group first.
extern const int fieldMapRunsWidth;
extern const int fieldMapRunsHeight;
extern const std::uint8_t fieldMapPalette[];
extern const std::uint8_t fieldMapRuns[];
extern const std::size_t fieldMapRunsSize;

// The picture as a canvas's RGBA pixels (opaque) into `rgba`, 4 * width *
// height bytes, 4-byte aligned.
void ExpandFieldMapRunsRgba(std::uint8_t* rgba);

} // namespace bahnwender::web
