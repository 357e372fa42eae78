#pragma once

#include <QLocale>
#include <QString>

// Texts that put the sliders' positions into words, with the decimal
// separator of the user's locale. Each physical value is position / 1000.

// The speed step in percent of the base speed: 100 c / 3 with
// c = position / 1000, one digit after the separator.
inline QString DispersionPercent(int dispersionPosition, const QLocale& locale)
{
    const double dispersionStep = dispersionPosition / 1000.0;
    return locale.toString(100 * dispersionStep / 3, 'f', 1);
}

// The status label's text.
inline QString DispersionText(int dispersionPosition, const QLocale& locale)
{
    if (dispersionPosition == 0)
        return QStringLiteral("monoenergetisch");
    return QStringLiteral("Geschwindigkeitsdispersion: ") + DispersionPercent(dispersionPosition, locale) + QStringLiteral(" %");
}

// Readouts shown as the sliders' tooltips. The fields are in the program's
// relative units; the first two magnets have the same strength with opposite
// sense of turning.
inline QString FieldB1Readout(int position, const QLocale& locale)
{
    const QString strength = locale.toString(position / 1000.0, 'f', 3);
    const QString opposite = position == 0 ? strength : QStringLiteral("\u2212") + strength;
    return QStringLiteral("B1 = ") + strength + QStringLiteral(", B2 = ") + opposite;
}

inline QString FieldB3Readout(int position, const QLocale& locale)
{
    return QStringLiteral("B3 = ") + locale.toString(position / 1000.0, 'f', 3);
}

inline QString DispersionReadout(int position, const QLocale& locale)
{
    return QStringLiteral("Geschwindigkeitsdispersion: ") + DispersionPercent(position, locale) + QStringLiteral(" %");
}

// The target's upper edge, in rows of the window (200 at the top end).
inline QString TargetReadout(int position)
{
    return QStringLiteral("Oberkante des Targets: %1 px").arg(position);
}
