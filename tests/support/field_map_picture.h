#pragma once

#include "picture_view.h"

#include <QImage>

namespace bahnwender::testing {

// The field map picture as the program carries it, kept in 24-bit RGB so
// that a PictureView can point into it.
class FieldMapPicture {
public:
    FieldMapPicture();

    const QImage& image() const { return image_; }
    PictureView view() const;

private:
    QImage image_;
};

} // namespace bahnwender::testing
