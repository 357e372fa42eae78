#include "desktop/Pictures.h"

namespace pictures {

QImage FieldMap()
{
    return QImage(QStringLiteral(":/fieldmap.png")).convertToFormat(QImage::Format_RGB888);
}

QImage Info()
{
    return QImage(QStringLiteral(":/info.png"));
}

} // namespace pictures
