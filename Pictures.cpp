/*
 * Decodes the embedded picture afresh on every call.
 */
#include "Pictures.h"

namespace pictures {

QImage FieldMap()
{
    // Qt pads rows to four bytes: 990 pixels take 2972, not 2970.
    return QImage(QStringLiteral(":/fieldmap.png")).convertToFormat(QImage::Format_RGB888);
}

} // namespace pictures
