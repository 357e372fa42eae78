// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/physics/field_map.h"
#include "core/base/paint_area.h"

#include <vector>

namespace bahnwender {

// The info page's diagram shows the example run: its five traces as
// polylines in paint-area pixels, each from the launch pixel to where the
// trace ended, leaving out the steps that stay on their pixel. The desktop's
// info picture and the web page's diagram are both drawn from these.
std::vector<std::vector<Pixel>> DiagramTraces(const FieldMap& fieldMap);

} // namespace bahnwender
