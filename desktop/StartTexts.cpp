// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/StartTexts.h"

#include "desktop/ProgramInfo.h"

#include <QCoreApplication>

namespace {

// The command name, as typed: the texts speak of the command, not the window.
const QString command = QStringLiteral("bahnwender");

} // namespace

StartTexts::StartTexts(Language language) : translated_(LoadProgramCatalogue(catalogue_, language)) {}

QString StartTexts::Translate(const char* sourceText) const
{
    const QString translation = translated_ ? catalogue_.translate("CommandLine", sourceText) : QString();
    return translation.isEmpty() ? QString::fromUtf8(sourceText) : translation;
}

QString StartTexts::Usage() const
{
    // The columns line up in the translation too; Qt's options pass on to Qt.
    return Translate(QT_TRANSLATE_NOOP("CommandLine",
                                       "Aufruf: %1 [OPTION …]\n"
                                       "Zeigt, wie drei Sektormagnete unterschiedlich schnelle Elektronen\n"
                                       "wieder auf ein Target bündeln.\n"
                                       "\n"
                                       "  --zoom FAKTOR   zeigt das ganze Fenster in dieser Größe, von 0.5 bis 4\n"
                                       "                  (mit Dezimalpunkt, zum Beispiel 1.5); ohne die Option\n"
                                       "                  passt sich das Fenster dem Bildschirm an\n"
                                       "  -h, --help      zeigt diese Hilfe\n"
                                       "  --version       zeigt die Versionsnummer\n"
                                       "\n"
                                       "Dazu Qts eigene Optionen, zum Beispiel -platform NAME, -style NAME,\n"
                                       "-reverse. Mehr dazu: man %1"))
        .arg(command);
}

QString StartTexts::Version()
{
    return command + QLatin1Char(' ') + QLatin1String(bahnwenderVersion);
}

QString StartTexts::Problem(const CommandLine& commandLine) const
{
    const char* text = nullptr;
    switch (commandLine.problem) {
    case CommandLine::Problem::UnknownOption:
        text = QT_TRANSLATE_NOOP("CommandLine", "%1: unbekannte Option „%2“ (%1 --help zeigt alle Optionen)");
        break;
    case CommandLine::Problem::MissingValue:
        text = QT_TRANSLATE_NOOP("CommandLine", "%1: Option „%2“ braucht einen Wert");
        break;
    case CommandLine::Problem::BadZoom:
        text = QT_TRANSLATE_NOOP("CommandLine", "%1: --zoom braucht eine Zahl von 0.5 bis 4 mit Dezimalpunkt, zum Beispiel 1.5, nicht „%2“");
        break;
    case CommandLine::Problem::UnexpectedArgument:
        text = QT_TRANSLATE_NOOP("CommandLine", "%1: unerwartetes Argument „%2“ (%1 --help zeigt alle Optionen)");
        break;
    case CommandLine::Problem::None:
        return {};
    }
    return Translate(text).arg(command, commandLine.argument);
}

QString StartTexts::NoDisplaySet() const
{
    return Translate(QT_TRANSLATE_NOOP("CommandLine",
                                       "Bahnwender: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)."));
}

QString StartTexts::NoDisplayAnswers(const QString& display) const
{
    return Translate(QT_TRANSLATE_NOOP("CommandLine", "Bahnwender: keine grafische Anzeige gefunden (keine Antwort von %1).")).arg(display);
}
