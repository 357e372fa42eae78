// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line says of a mistake, whatever was typed: one line,
// a value's control characters escaped and a long one cut, a file name
// taken exactly as the system gave it or refused, and a refused setting
// said in the language it names.
#include "desktop/CommandLine.h"
#include "desktop/StartTexts.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(CommandLine::Problem)

namespace {

using Request = CommandLine::Request;
using Problem = CommandLine::Problem;

} // namespace

class CommandLineMessagesTest : public QObject {
    Q_OBJECT

private slots:
    // A value is quoted on one line: control characters escaped, a long
    // one cut; a long --lesson or --language named as what it is.
    void valuesQuotedOnOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("german");

        const QString sixty(60, QLatin1Char('x'));
        const QString long_(100'000, QLatin1Char('x'));
        QTest::newRow("a line break in a zoom") << QStringList{"--zoom", "1\n2"}
                                                << "bahnwender: --zoom braucht eine Zahl von 0.5 bis 4, zum Beispiel 1.5 oder 1,5, nicht „1\\n2“";
        QTest::newRow("a line break in a task") << QStringList{"--task", "1142\n"}
                                                << "bahnwender: Aufgabe 1142\\n gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999.";
        QTest::newRow("a tab and an escape") << QStringList{"--hits", "b1\t\x1b"}
                                             << "bahnwender: unerwartetes Argument „b1\\t\\x1b“ (bahnwender --help zeigt alle Optionen)";
        QTest::newRow("a line break in a language") << QStringList{"--language", "en\n"}
                                                     << "bahnwender: Die Sprache „en\\n“ gibt es nicht; es gibt de, en, es, fr, it, pl, tr, uk";
        QTest::newRow("a long unknown option") << QStringList{"--" + long_}
                                               << "bahnwender: unbekannte Option „--" + QString(58, QLatin1Char('x')) + "…“ (bahnwender --help zeigt alle Optionen)";
        QTest::newRow("a long task") << QStringList{"--task", long_}
                                     << "bahnwender: Aufgabe " + sixty + "… gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999.";
        QTest::newRow("a long language") << QStringList{"--language", long_}
                                         << "bahnwender: Die Sprache „" + sixty + "…“ gibt es nicht; es gibt de, en, es, fr, it, pl, tr, uk";
        QTest::newRow("a long lesson") << QStringList{"--lesson=" + long_}
                                       << "bahnwender: Die Lektion „" + sixty + "…“ ist keine Liste von 1 bis 10 Aufgabennummern mit Kommas dazwischen";
        QTest::newRow("a task out of a link's range") << QStringList{"--setting", "task=100000"}
                                                      << "bahnwender: Aufgabe 100000 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999.";
        QTest::newRow("two printers") << QStringList{"--readings", "--hits", "b1"}
                                      << "bahnwender: --readings und --hits lassen sich nicht zusammen angeben: beide schreiben auf die Standardausgabe";
        QTest::newRow("a file name forgotten") << QStringList{"--picture", "--map", "m.png"} << "bahnwender: --picture braucht einen Dateinamen";
    }
    void valuesQuotedOnOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, german);

        const CommandLine commandLine = ParseCommandLine(arguments);
        QCOMPARE(commandLine.request, Request::Error);
        QCOMPARE(StartTexts(Language::German).Problem(commandLine), german);
        QVERIFY(!StartTexts(Language::English).Problem(commandLine).contains(QLatin1Char('\n')));
    }

    // A setting refused is said in the language it names, where that part
    // of it is right, as the web page says it.
    void aRefusedSettingsLanguageIsKept()
    {
        QCOMPARE(ParseCommandLine({"--setting", "lang=uk&task=9999"}).language, std::optional(Language::Ukrainian));
        QCOMPARE(ParseCommandLine({"--setting", "b1=abc&LANG=en-GB"}).language, std::optional(Language::English));
        QCOMPARE(ParseCommandLine({"--setting", "lang=ja&b1=abc"}).language, std::nullopt);
    }

    // A file name is taken exactly as the system gave it, or refused: one
    // that is no text in its encoding would be written under another name.
    void inexactFileNamesRefused_data()
    {
        QTest::addColumn<QList<QByteArray>>("given");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QString>("named");

        QTest::newRow("--picture NAME") << QList<QByteArray>{"--picture", "bild\xff.png"} << Problem::InexactFileName << "bild\\xff.png";
        QTest::newRow("--map=NAME") << QList<QByteArray>{"--b1", "1", "--map=karte\xc3.png"} << Problem::InexactFileName << "karte\\xc3.png";
        QTest::newRow("a name in UTF-8") << QList<QByteArray>{"--picture", "Bild größer.png"} << Problem::None << "";
        QTest::newRow("a bad byte in another value") << QList<QByteArray>{"--picture", "p.png", "--hits", "b\xff"} << Problem::UnexpectedArgument
                                                     << "b\uFFFD";
    }
    void inexactFileNamesRefused()
    {
        QFETCH(QList<QByteArray>, given);
        QFETCH(Problem, problem);
        QFETCH(QString, named);

        QStringList arguments;
        for (const QByteArray& argument : given)
            arguments << QString::fromUtf8(argument);
        const CommandLine commandLine = ParseCommandLine(arguments, given);
        QCOMPARE(commandLine.problem, problem);
        QCOMPARE(commandLine.argument, named);
        if (problem == Problem::InexactFileName)
            QCOMPARE(StartTexts(Language::German).Problem(commandLine),
                     "bahnwender: Der Dateiname „" + named + "“ ist in der Zeichenkodierung des Systems nicht gültig");
    }

};

QTEST_GUILESS_MAIN(CommandLineMessagesTest)
#include "command_line_messages_test.moc"
