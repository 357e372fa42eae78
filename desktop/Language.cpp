// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

Language ChooseLanguage(const QStringList& uiLanguages)
{
    for (const QString& language : uiLanguages) {
        const QString code = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (code == QLatin1String("de"))
            return Language::German;
        if (code == QLatin1String("en"))
            return Language::English;
    }
    return Language::German;
}

namespace {

Language current = Language::German;

void Install(QCoreApplication& application, const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator; // missing: the texts stay as written in the source
}

} // namespace

Language CurrentLanguage()
{
    return current;
}

void InstallTranslations(QCoreApplication& application, Language language)
{
    current = language;
    // German is the program's source language, English Qt's: each side
    // needs a catalogue only for the other language.
    if (language == Language::English)
        Install(application, QStringLiteral("bahnwender_en"), QStringLiteral(":/i18n"));
    else
        Install(application, QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool LoadProgramCatalogue(QTranslator& translator, Language language)
{
    // The catalogue InstallTranslations installs for English.
    return language == Language::English && translator.load(QStringLiteral("bahnwender_en"), QStringLiteral(":/i18n"));
}
