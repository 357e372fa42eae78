// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/texts/language.h"

class QCoreApplication;
class QTranslator;

// The program's languages are the core's: German, its own, and those it
// has a catalogue for.
using Language = bahnwender::Language;

// The language the user gets: the core's choice from the interface languages
// the system lists (QLocale::system().uiLanguages(): "en-GB", "de", ...).
Language UserLanguage();

// Loads the program's own catalogue for the language into the translator;
// false where it has none.
// For the texts printed before the application exists (the command line's),
// when there is no application yet to install a translator into.
bool LoadProgramCatalogue(QTranslator& translator, Language language);

// Installs the program's translation for the language, and Qt's own (so
// that a scroll bar's context menu speaks the same language as the window),
// in place of those installed before: a student may switch at once. The
// translators live as long as the application, or until the next switch.
void InstallTranslations(QCoreApplication& application, Language language);

// The language last installed; German until then.
Language CurrentLanguage();
