#include "field_map_picture.h"

#include "Pictures.h"

#include <stdexcept>

namespace bahnwender::testing {

FieldMapPicture::FieldMapPicture() : image_(pictures::FieldMap())
{
    if (image_.isNull())
        throw std::runtime_error("the field map picture is missing from the resources");
}

PictureView FieldMapPicture::view() const
{
    return {image_.width(), image_.height(), image_.bytesPerLine(), image_.constBits()};
}

} // namespace bahnwender::testing
