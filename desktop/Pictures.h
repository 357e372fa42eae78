// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/Language.h"

#include <QImage>

// The pictures the program carries as resources.
namespace pictures {

// The field map: 990 x 420, converted to 24-bit RGB rows so that the field
// map lookup can read it directly.
QImage FieldMap();

// The explanatory page of the info overlay, in the language: 988 x 597.
QImage Info(Language language);

} // namespace pictures
