// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace bahnwender::tools {

inline constexpr int fieldMapWidth = 990;
inline constexpr int fieldMapHeight = 420;

// The field map picture: white background, three grey magnets with a dark,
// smoothed outline, and the red launch pixel. Rows of 24-bit RGB, tightly
// packed (3 * width bytes per row), row 0 at the top.
std::vector<std::uint8_t> DrawFieldMap();

} // namespace bahnwender::tools
