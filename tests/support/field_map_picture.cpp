// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/field_map_picture.h"

#include "tools/fieldmap_drawing.h"

namespace bahnwender::testing {

// Draws the field map once, then lends its pixels as a view valid only while this object lives.
FieldMapPicture::FieldMapPicture() : rgb_(tools::DrawFieldMap())
{
}

PictureView FieldMapPicture::view() const
{
    return {tools::fieldMapWidth, tools::fieldMapHeight, 3 * tools::fieldMapWidth, rgb_.data()};
}

} // namespace bahnwender::testing
