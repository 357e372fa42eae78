// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Pictures.h"

namespace pictures {

QImage FieldMap()
{
    return QImage(QStringLiteral(":/fieldmap.png")).convertToFormat(QImage::Format_RGB888);
}

QImage Info(Language language)
{
    return QImage(language == Language::English ? QStringLiteral(":/info_en.png") : QStringLiteral(":/info.png"));
}

} // namespace pictures
