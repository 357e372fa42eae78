// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <string>
#include <vector>

Language UserLanguage()
{
    std::vector<std::string> uiLanguages;
    for (const QString& language : QLocale::system().uiLanguages())
        uiLanguages.push_back(language.toStdString());
    return bahnwender::ChooseLanguage(uiLanguages);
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
