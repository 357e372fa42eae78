// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/StartTexts.h"

#include "desktop/ProgramInfo.h"
#include "core/lessons/setting_messages.h"
#include "core/lessons/tasks.h"
#include "core/texts/translator.h"

#include <QCoreApplication>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The command name, as typed: the texts speak of the command, not the window.
const QString command = QStringLiteral("bahnwender");

// The arguments go in in one pass, so that a "%2" someone typed stays as typed.
QString FilledIn(const QString& text, const std::vector<std::string>& arguments)
{
    // With the text "%1 %2" and the arguments "%2" and "x", one pass gives "%2 x". Chained arg()
    // calls would find the marker just inserted and give "x x".
    QStringList a;
    for (const std::string& argument : arguments)
        a << QString::fromStdString(argument);
    // The arg() used here takes its strings as separate parameters, hence one case for each count.
    // With no arguments, or with more than four, the text comes back with its markers untouched,
    // so a message with five needs a new case.
    switch (a.size()) {
    case 1:
        return text.arg(a[0]);
    case 2:
        return text.arg(a[0], a[1]);
    case 3:
        return text.arg(a[0], a[1], a[2]);
    case 4:
        return text.arg(a[0], a[1], a[2], a[3]);
    default:
        return text;
    }
}

// The start texts' catalogue for the core's own texts, which it translates
// through a Translator.
class StartTranslator final : public bahnwender::Translator {
public:
    // The function takes source, scope and count, while the Translator methods take the scope
    // first; the two overrides below swap them. The function may borrow the object that made it,
    // as the one in StartTexts::Problem does, and then this translator must not outlive that
    // object.
    explicit StartTranslator(std::function<QString(const char*, const char*, int)> translate) : translate_(std::move(translate)) {}
    std::string Translate(const char* scope, const char* source) const override
    {
        // The count of -1 asks for no plural form. A null source gives an empty string and does
        // not reach the lookup, which would compare and convert it as text.
        return source ? translate_(source, scope, -1).toStdString() : std::string();
    }
    std::string TranslateCount(const char* scope, const char* source, long long count) const override
    {
        // QTranslator::translate only picks the plural form and leaves "%n" in the text, unlike
        // QCoreApplication::translate, so the count goes to WithCount together with the text. The
        // form is chosen from the count as an int; WithCount gets it in full width.
        return source ? bahnwender::WithCount(translate_(source, scope, int(count)).toStdString(), count) : std::string();
    }

private:
    std::function<QString(const char*, const char*, int)> translate_;
};

} // namespace

// Members are initialised in the order of their declaration, so catalogue_ is already constructed
// when LoadProgramCatalogue is given it. Declaring translated_ before catalogue_ would break that.
StartTexts::StartTexts(Language language) : translated_(LoadProgramCatalogue(catalogue_, language)) {}

// QTranslator::translate gives an empty string for a text it does not hold, so a catalogue that
// did not load and a missing entry both end at the source text, read as UTF-8. The scope is part
// of the lookup: the right text under another scope is not found. In the fallback the count has no
// effect.
QString StartTexts::Translate(const char* sourceText, const char* scope, int count) const
{
    const QString translation = translated_ ? catalogue_.translate(scope, sourceText, nullptr, count) : QString();
    return translation.isEmpty() ? QString::fromUtf8(sourceText) : translation;
}

// The whole usage is one catalogue entry, with its source text as the key: changing even a space
// here loses the translations until the catalogues are brought up to date. QT_TRANSLATE_NOOP only
// marks the literal for extraction, and its scope must match the default scope of Translate. The
// single arg() fills both places of %1, in the first line and in the last; any other percent sign
// followed by a digit would count as a marker too.
QString StartTexts::Usage() const
{
    // The columns line up in the translation too; Qt's options pass on to Qt.
    return Translate(QT_TRANSLATE_NOOP("CommandLine",
                                       "Aufruf: %1 [OPTION …]\n"
                                       "Zeigt, wie drei Sektormagnete unterschiedlich schnelle Elektronen\n"
                                       "wieder auf ein Target bündeln.\n"
                                       "\n"
                                       "  --b1 WERT          stellt das Magnetfeld B1, B2 ein, von 0 bis 3.6\n"
                                       "  --b3 WERT          stellt das Magnetfeld B3 ein, von 0 bis 8\n"
                                       "  --spread PROZENT   stellt die Geschwindigkeitsdispersion ein, von 0 bis 6\n"
                                       "  --target PIXEL     stellt die Oberkante des Targets ein, von 200 bis 400\n"
                                       "  --setting TEXT     stellt alle vier auf einmal ein, mit einem Text wie\n"
                                       "                     'b1=1.363&b3=5.355&spread=4.0&target=300' oder einer\n"
                                       "                     Adresse der Webausgabe, die ihn nach # trägt; was er\n"
                                       "                     nicht nennt, bleibt beim Startwert, und --b1 und die\n"
                                       "                     anderen einzelnen Werte gehen ihm vor\n"
                                       "  --picture DATEI    schreibt das Bild des Fensters mit der Einstellung\n"
                                       "                     und einer Bildunterschrift als PNG in die DATEI, ohne\n"
                                       "                     ein Fenster zu öffnen\n"
                                       "  --readings         gibt die Messwerte der fünf Elektronen als Tabelle\n"
                                       "                     mit Tabulatoren aus, ohne ein Fenster zu öffnen\n"
                                       "  --hits b1|b3       gibt für jede Stellung des Reglers B1 oder B3 aus, wie\n"
                                       "                     viele Elektronen das Target treffen: Stellung, Tabulator,\n"
                                       "                     Anzahl, ohne ein Fenster zu öffnen\n"
                                       "  --map DATEI        schreibt die Karte der Feldeinstellungen für die\n"
                                       "                     Dispersion und das Target der Einstellung als PNG in\n"
                                       "                     die DATEI, ohne ein Fenster zu öffnen\n"
                                       "  --task NUMMER      stellt die Aufgabe NUMMER, von 1000 bis 3999 (die erste\n"
                                       "                     Ziffer ist die Stufe): ihre Vorgaben sind eingestellt\n"
                                       "                     und gesperrt, die übrigen Regler beim Startwert\n"
                                       "  --describe         gibt mit --task die Aufgabe in Worten und ihre Vorgaben\n"
                                       "                     als Einstellung aus, ohne ein Fenster zu öffnen\n"
                                       "  --lesson LISTE     stellt eine Lektion aus 1 bis 10 Aufgaben, in dieser\n"
                                       "                     Reihenfolge, zum Beispiel 1142,2388,3640\n"
                                       "  --language CODE    spricht diese Sprache: de, en, es, fr, it, pl, tr oder\n"
                                       "                     uk; ohne die Option die erste Sprache des Benutzers\n"
                                       "  --zoom FAKTOR      zeigt das ganze Fenster in dieser Größe, von 0.5 bis 4;\n"
                                       "                     ohne die Option passt sich das Fenster dem Bildschirm an\n"
                                       "  -h, --help         zeigt diese Hilfe\n"
                                       "  --version          zeigt die Versionsnummer\n"
                                       "\n"
                                       "Zahlen mit Dezimalpunkt oder -komma (1.5 oder 1,5), im TEXT nur mit Punkt.\n"
                                       "Steht eine Option zweimal da, gilt die letzte.\n"
                                       "\n"
                                       "--picture und --map schreiben je ihre Datei, auch zusammen und mit einer\n"
                                       "der Ausgaben --readings, --hits oder --describe; von diesen dreien geht je\n"
                                       "Aufruf nur eine, denn sie schreiben alle auf die Standardausgabe.\n"
                                       "\n"
                                       "Dazu Qts eigene Optionen, zum Beispiel -platform NAME, -style NAME,\n"
                                       "-reverse. Mehr dazu: man %1"))
        .arg(command);
}

// Needs no catalogue, so it can be called without a StartTexts object.
QString StartTexts::Version()
{
    return command + QLatin1Char(' ') + QLatin1String(bahnwenderVersion);
}

// A case either picks a text and breaks, and the last line then translates it and fills in the
// command as %1 and the quoted argument as %2, or it returns by itself because its arguments
// differ. A new problem needs a case of its own, since text starts out null.
QString StartTexts::Problem(const CommandLine& commandLine) const
{
    const char* text = nullptr;
    switch (commandLine.problem) {
    case CommandLine::Problem::UnknownOption:
        // The marker %1 stands twice, and arg() replaces both, so the command's name also appears
        // in the hint about --help.
        text = QT_TRANSLATE_NOOP("CommandLine", "%1: unbekannte Option „%2“ (%1 --help zeigt alle Optionen)");
        break;
    case CommandLine::Problem::MissingValue:
        text = QT_TRANSLATE_NOOP("CommandLine", "%1: Option „%2“ braucht einen Wert");
        break;
    case CommandLine::Problem::MissingFileName:
        text = QT_TRANSLATE_NOOP("CommandLine", "%1: %2 braucht einen Dateinamen");
        break;
    case CommandLine::Problem::InexactFileName:
        // Quoted already, from the bytes as given: not quoted twice.
        return Translate(QT_TRANSLATE_NOOP("CommandLine", "%1: Der Dateiname „%2“ ist in der Zeichenkodierung des Systems nicht gültig"))
            .arg(command, commandLine.argument);
    // Names two options, so the common return, with its one argument, does not serve here.
    case CommandLine::Problem::CannotGoTogether:
        return Translate(QT_TRANSLATE_NOOP("CommandLine",
                                           "%1: %2 und %3 lassen sich nicht zusammen angeben: beide schreiben auf die Standardausgabe"))
            .arg(command, commandLine.argument, commandLine.otherArgument);
    case CommandLine::Problem::BadZoom:
        text = QT_TRANSLATE_NOOP("CommandLine", "%1: --zoom braucht eine Zahl von 0.5 bis 4, zum Beispiel 1.5 oder 1,5, nicht „%2“");
        break;
    case CommandLine::Problem::UnexpectedArgument:
        text = QT_TRANSLATE_NOOP("CommandLine", "%1: unerwartetes Argument „%2“ (%1 --help zeigt alle Optionen)");
        break;
    // This problem requires settingError to be set, as it is dereferenced here. The message brings
    // its own scope for the lookup.
    case CommandLine::Problem::BadSetting: {
        // The setting's own message, as the web page shows it too.
        const bahnwender::SettingMessage message = bahnwender::DescribeSettingError(*commandLine.settingError);
        // The command's name is joined on in front, so the message's markers count from its own
        // first argument, and FilledIn copes with their varying number.
        return command + QLatin1String(": ") + FilledIn(Translate(message.text, message.scope), message.arguments);
    }
    // The lambda hands Translate the scope and count the core asks for, so a text missing from the
    // catalogue falls back to its source here as well.
    case CommandLine::Problem::BadTask: {
        // The core's own words, as the web page says them for a link.
        const StartTranslator translator(
            [this](const char* source, const char* scope, int count) { return Translate(source, scope, count); });
        // Kept in a variable because the string_view below points into its bytes; a view of a
        // temporary that ended with this statement would dangle.
        const QByteArray number = QuotedArgument(commandLine.argument).toUtf8();
        return command + QLatin1String(": ") +
            QString::fromStdString(bahnwender::tasks::NoSuchTask(std::string_view(number.constData(), number.size()), translator));
    }
    case CommandLine::Problem::DescribeWithoutTask:
        text = QT_TRANSLATE_NOOP("CommandLine", "%1: %2 beschreibt eine Aufgabe und braucht dazu --task NUMMER");
        break;
    // Returns a null QString before the last line could use text, which is still null here.
    case CommandLine::Problem::None:
        return {};
    }
    return Translate(text).arg(command, QuotedArgument(commandLine.argument));
}

// There is no marker to fill: the name is written into the text itself, where the command line's
// problems put in the command as %1.
QString StartTexts::NoDisplaySet() const
{
    return Translate(QT_TRANSLATE_NOOP("CommandLine",
                                       "Bahnwender: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)."));
}

// The display goes in as given: "DISPLAY=:1" makes the German text end in "(keine Antwort von
// DISPLAY=:1)."
QString StartTexts::NoDisplayAnswers(const QString& display) const
{
    return Translate(QT_TRANSLATE_NOOP("CommandLine", "Bahnwender: keine grafische Anzeige gefunden (keine Antwort von %1).")).arg(display);
}

// The window's words for the same failure, after the command's name.
QString StartTexts::PictureNotWritten(const WriteFailure& failure) const
{
    // The lambda passes on the source alone, so the lookup uses the scope "CommandLine" and no
    // count. The catalogue must hold these texts under that scope, or the source text is shown.
    return command + QLatin1String(": ") + PictureNotWrittenText(failure, [this](const char* source) { return Translate(source); });
}

// The error is an errno value, so the caller must save it right after the failed write, before
// another library call can overwrite it.
QString StartTexts::OutputNotWritten(int error) const
{
    return command + QLatin1String(": ") + OutputNotWrittenText(error, [this](const char* source) { return Translate(source); });
}
