#pragma once

#include <QStringList>

class QCoreApplication;

// The program speaks German, its own language, or English.
enum class Language { German, English };

// English when English comes before German among the user's interface
// languages (for example QLocale::system().uiLanguages(): "en-GB", "de",
// ...); otherwise German, also when neither is among them, as under the C
// or POSIX locale.
Language ChooseLanguage(const QStringList& uiLanguages);

// Installs the program's translation for the language, and Qt's own (so
// that a scroll bar's context menu speaks the same language as the window).
// The translators live as long as the application.
void InstallTranslations(QCoreApplication& application, Language language);

// The language last installed; German until then.
Language CurrentLanguage();
