#include "field_map_picture.h"

#include <stdexcept>

namespace bahnwender::testing {

FieldMapPicture::FieldMapPicture() : FieldMapPicture(QStringLiteral(":/fieldmap.png")) {}

FieldMapPicture::FieldMapPicture(const QString& fileName)
    : image_(QImage(fileName).convertToFormat(QImage::Format_RGB888))
{
    if (image_.isNull())
        throw std::runtime_error("cannot load " + fileName.toStdString());
}

PictureView FieldMapPicture::view() const
{
    return {image_.width(), image_.height(), image_.bytesPerLine(), image_.constBits()};
}

} // namespace bahnwender::testing
