// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/texts/translator.h"

#include <QCoreApplication>
#include <QString>

#include <string>

// A text of the program in the user's language: the translation the
// application's installed translators have for it (see Language.h), or the
// German it is written in.
inline QString Translated(const char* scope, const char* source)
{
    return QCoreApplication::translate(scope, source);
}

// The same translators for the texts the core writes: readouts, status,
// result and what screen readers are told.
class QtTranslator final : public bahnwender::Translator {
public:
    std::string Translate(const char* scope, const char* source) const override
    {
        return source ? Translated(scope, source).toStdString() : std::string();
    }
    // Qt fills in "%n" itself.
    std::string TranslateCount(const char* scope, const char* source, long long count) const override
    {
        return source ? QCoreApplication::translate(scope, source, nullptr, int(count)).toStdString() : std::string();
    }
};
