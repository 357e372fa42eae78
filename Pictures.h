#pragma once

#include <QImage>

// The pictures the program carries as resources.
namespace pictures {

// The field map: 990 x 420, converted to 24-bit RGB rows so that the field
// map lookup can read it directly.
QImage FieldMap();

} // namespace pictures
