// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Pictures.h"

namespace pictures {

// Decodes the program's pictures from its Qt resources on each call; the German info page is the
// one without a language code in its name.
QImage FieldMap()
{
    return QImage(QStringLiteral(":/fieldmap.png")).convertToFormat(QImage::Format_RGB888);
}

QImage Info(Language language)
{
    if (language == Language::German)
        return QImage(QStringLiteral(":/info.png"));
    return QImage(QStringLiteral(":/info_%1.png").arg(QLatin1String(bahnwender::LanguageCode(language))));
}

} // namespace pictures
