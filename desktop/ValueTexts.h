// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "simulation/run_settings.h"
#include "simulation/ui_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// Texts that put the sliders' positions into words, in the user's language
// and with the decimal separator of the user's locale. Each physical value is
// position / 1000.

inline QString Translated(const char* scope, const char* text)
{
    return QCoreApplication::translate(scope, text);
}

inline QString DispersionReadout(int position, const QLocale& locale)
{
    const QString percent = locale.toString(bahnwender::DispersionPercent(position), 'f', 1);
    return Translated("Status", bahnwender::texts::speedDispersion).arg(percent);
}

// The status label's text.
inline QString DispersionText(int dispersionPosition, const QLocale& locale)
{
    if (dispersionPosition == 0)
        return Translated("Status", bahnwender::texts::monoenergetic);
    return DispersionReadout(dispersionPosition, locale);
}

// The fields are in the program's relative units; the first two magnets have
// the same strength with the opposite sense of turning.
inline QString FieldB1Readout(int position, const QLocale& locale)
{
    const QString strength = locale.toString(position / 1000.0, 'f', 3);
    const QString opposite = position == 0 ? strength : QStringLiteral("\u2212") + strength;
    return Translated("Readouts", bahnwender::texts::fieldB1Readout).arg(strength, opposite);
}

inline QString FieldB3Readout(int position, const QLocale& locale)
{
    return Translated("Readouts", bahnwender::texts::fieldB3Readout).arg(locale.toString(position / 1000.0, 'f', 3));
}

// The target's upper edge, in rows of the window (200 at the top end).
inline QString TargetReadout(int position)
{
    return Translated("Readouts", bahnwender::texts::targetReadout).arg(position);
}
