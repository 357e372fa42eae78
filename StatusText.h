#pragma once

#include <QLocale>
#include <QString>

// The status label's text for a position of the dispersion slider: the
// speed step in percent of the base speed, 100 c / 3 with c = position / 1000,
// with one digit after the locale's decimal separator.
inline QString DispersionText(int dispersionPosition, const QLocale& locale)
{
    if (dispersionPosition == 0)
        return QStringLiteral("monoenergetisch");
    const double dispersionStep = dispersionPosition / 1000.0;
    return QStringLiteral("Geschwindigkeitsdispersion: ") + locale.toString(100 * dispersionStep / 3, 'f', 1) + QStringLiteral(" %");
}
