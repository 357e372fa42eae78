// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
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
std::vector<QPointer<QTranslator>> installed;

QString ProgramCatalogue(Language language)
{
    return QStringLiteral("bahnwender_") + QLatin1String(bahnwender::LanguageCode(language));
}

void Install(QCoreApplication& application, const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
        installed.emplace_back(translator);
    } else {
        delete translator; // missing: the texts stay as written in the source
    }
}

} // namespace

Language CurrentLanguage()
{
    return current;
}

void InstallTranslations(QCoreApplication& application, Language language)
{
    for (const QPointer<QTranslator>& translator : installed)
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    installed.clear();
    current = language;
    // The program's catalogue; German, the language its texts are written
    // in, has one for the forms of its counted texts only. Qt's own texts
    // (a scroll bar's context menu, the file dialog) are English, and speak
    // the window's language from Qt's catalogues where Debian has them
    // (qt6-translations-l10n).
    Install(application, ProgramCatalogue(language), QStringLiteral(":/i18n"));
    if (language != Language::English)
        Install(application, QStringLiteral("qtbase_") + QLatin1String(bahnwender::LanguageCode(language)),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool LoadProgramCatalogue(QTranslator& translator, Language language)
{
    return translator.load(ProgramCatalogue(language), QStringLiteral(":/i18n"));
}
