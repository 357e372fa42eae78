// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/physics/picture_view.h"

#include <cstdint>
#include <vector>

namespace bahnwender::testing {

// The field map picture, as the generator in tools/ draws it: the same
// pixels as the committed assets/fieldmap.png (the tools' tests check that),
// but without decoding a PNG, so that the core's tests need no Qt.
class FieldMapPicture {
public:
    FieldMapPicture();

    PictureView view() const;

private:
    std::vector<std::uint8_t> rgb_;
};

} // namespace bahnwender::testing
