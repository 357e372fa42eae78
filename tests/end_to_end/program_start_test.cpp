// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started from a command line without any display: help,
// version and mistakes on the command line need none; without a display
// that answers it says so in one line; Qt's offscreen platform needs none.
#include "desktop/ProgramInfo.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns an empty string when the variable is unset, so the file check in initTestCase fails
// before a test tries to start anything.
QString ProgramPath()
{
    return qEnvironmentVariable("BAHNWENDER_PROGRAM");
}

// An X display number nothing listens on: no socket, no lock file.
QString SilentDisplay()
{
    // Both traces must be missing: a server may hold only the lock file or only the socket. The
    // search starts at 987 and gives up after 1099.
    for (int number = 987; number < 1100; ++number)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    // An empty result means every number tried was taken. initTestCase turns that into a failure,
    // so the rows can rely on "@silent" becoming something like ":987".
    return {};
}

// The system's environment without any display, platform or language, plus
// the given "NAME=value" settings; "@silent" in a value stands for
// SilentDisplay().
QProcessEnvironment Environment(const QStringList& settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whatever the calling desktop sets here would decide the outcome: a live DISPLAY would let
    // the program open its window, and an inherited LANGUAGE or LC_ALL would take precedence over
    // the LANG a row sets.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    // Splits at the first "=" only, so a value may itself contain "=". "DISPLAY=@silent" gives the
    // name DISPLAY and the value ":987" if that number is free. When a name occurs twice, the
    // later setting wins.
    for (const QString& setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1).replace(QLatin1String("@silent"), SilentDisplay()));
    return environment;
}

// The arguments' counterpart to the replacement in Environment(), needed for the row that passes
// the display as "-display @silent". It works on its own copy of the list.
QStringList WithSilentDisplay(QStringList arguments)
{
    arguments.replaceInStrings(QStringLiteral("@silent"), SilentDisplay());
    return arguments;
}

// LANG alone is enough, since Environment() has removed the variables that would override it.
const QStringList german{QStringLiteral("LANG=de_DE.UTF-8")};
const QStringList english{QStringLiteral("LANGUAGE=en"), QStringLiteral("LANG=en_US.UTF-8")};

// Lets a row write german + "DISPLAY=@silent", and chain further settings. The list comes in by
// value, so the shared constants german and english stay as they are.
QStringList operator+(QStringList list, const QString& more)
{
    list << more;
    return list;
}

} // namespace

// Qt Test runs initTestCase first, then calls each _data slot once and the slot of the same name
// once per row. endsAtOnce covers starts that must end by themselves with exact output,
// runsOnTheOffscreenPlatform those that must keep running.
class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip the other tests, so a wrong path is
        // reported once and not in every row.
        QVERIFY2(QFile::exists(ProgramPath()), "BAHNWENDER_PROGRAM names the program");
        QVERIFY2(!SilentDisplay().isEmpty(), "a free X display number");
    }

    // What the program prints and its exit status; the expected outputs are
    // regular expressions for the whole of each stream.
    void endsAtOnce_data()
    {
        // The column names and types must match the QFETCH lines in endsAtOnce(), and each row
        // must fill the columns in this order.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("error");

        // Escaped because the dots of a version number would otherwise match any character.
        const QString version = QStringLiteral("bahnwender ") + QRegularExpression::escape(QLatin1String(bahnwenderVersion)) + QLatin1Char('\n');
        // The ".*" runs across line ends here, as endsAtOnce() lets the dot match newlines. The
        // pattern therefore also fixes an order: --zoom is described before --version.
        QTest::newRow("help, German") << QStringList{"--help"} << german << 0 << "Aufruf: bahnwender .*--zoom .*--version .*\n" << "";
        QTest::newRow("help, English") << QStringList{"-h"} << english << 0 << "Usage: bahnwender .*--zoom .*--version .*\n" << "";
        QTest::newRow("help among Qt's options") << QStringList{"-platform", "offscreen", "-style", "Fusion", "--help"} << german << 0
                                                 << "Aufruf: bahnwender .*\n" << "";
        QTest::newRow("version") << QStringList{"--version"} << german << 0 << version << "";
        QTest::newRow("version with a display that does not answer") << QStringList{"--version"} << german + "DISPLAY=@silent" << 0 << version << "";

        // "[^\n]*" and not ".*", which would let a second line of complaint pass.
        QTest::newRow("unknown option, German") << QStringList{"--bogus"} << german << 1 << "" << "bahnwender: unbekannte Option „--bogus“[^\n]*\n";
        // Qt's -reverse is let through, and the complaint has to name the option after it.
        QTest::newRow("unknown option, English") << QStringList{"-reverse", "--full-screen"} << english << 1 << ""
                                                 << "bahnwender: unknown option '--full-screen'[^\n]*\n";
        // The unknown option wins over the --help that follows: exit status 1, and no help on
        // standard output.
        QTest::newRow("unknown option before --help") << QStringList{"--bogus", "--help"} << english << 1 << "" << "bahnwender: unknown option '--bogus'[^\n]*\n";
        QTest::newRow("zoom too large") << QStringList{"--zoom", "9"} << german << 1 << "" << "bahnwender: --zoom [^\n]*„9“\n";
        QTest::newRow("zoom with two commas, English") << QStringList{"--zoom=1,5,0"} << english << 1 << "" << "bahnwender: --zoom [^\n]*'1,5,0'\n";
        QTest::newRow("zoom without a value") << QStringList{"--zoom"} << german << 1 << "" << "bahnwender: Option „--zoom“ braucht einen Wert\n";
        QTest::newRow("b1 out of range") << QStringList{"--b1", "9"} << german << 1 << "" << "bahnwender: b1 = 9 liegt nicht zwischen 0 und 3\\.6\n";
        // The setting is given as a whole address. The known key b1=1.2 raises no complaint, and
        // the unknown key is reported rather than the display that does not answer.
        QTest::newRow("a setting's unknown key, English, with a display")
            << QStringList{"--setting", "https://host/app/#b1=1.2&xyz=1"} << english + "DISPLAY=@silent" << 1 << ""
            << "bahnwender: Unknown setting 'xyz'\n";
        QTest::newRow("a file name") << QStringList{"beam.txt"} << german + "DISPLAY=@silent" << 1 << ""
                                     << "bahnwender: unerwartetes Argument „beam.txt“[^\n]*\n";

        // A teacher previews a task: its words in the user's language and
        // decimal separator, then its givens as a setting; no display needed.
        QTest::newRow("a task described, German")
            << QStringList{"--task", "1142", "--describe"} << german << 0
            << "Aufgabe 1142\\. Gegeben sind B1 = 1,068, B2 = −1,068, Geschwindigkeitsdispersion: 2,8 % und Oberkante des Targets: 333 px\\. "
               "Stelle B3 so ein, dass alle fünf Elektronen im Target ankommen\\.\n"
               "task=1142&b1=1\\.068&spread=2\\.8&target=333\n"
            << "";
        // The reverse order of the options and the "--task=" form must work like "--task 1142
        // --describe". The words follow the language, but the setting line keeps its decimal point
        // in German too.
        QTest::newRow("a task described, English, with a display that does not answer")
            << QStringList{"--describe", "--task=2388"} << english + "DISPLAY=@silent" << 0
            << "Task 2388\\. Given are Speed dispersion: 4\\.0 % and Top edge of the target: 223 px\\. "
               "Set B1 and B3 so that all five electrons reach the target\\.\n"
               "task=2388&spread=4\\.0&target=223\n"
            << "";
        QTest::newRow("no such task, German") << QStringList{"--task", "42"} << german << 1 << ""
                                              << "bahnwender: Aufgabe 42 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999\\.\n";
        // 4000 is the first number above the range, and 999 in the lesson row below is the last
        // one under it.
        QTest::newRow("no such task, English, described") << QStringList{"--task", "4000", "--describe"} << english + "DISPLAY=@silent" << 1 << ""
                                                          << "bahnwender: There is no task 4000; the tasks are numbered 1000 to 3999\\.\n";
        QTest::newRow("a lesson with a task that is none") << QStringList{"--lesson", "1142,999"} << german << 1 << ""
                                                           << "bahnwender: Aufgabe 999 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999\\.\n";
        QTest::newRow("a lesson with separators twice, English") << QStringList{"--lesson=1142,,2388"} << english << 1 << ""
                                                                 << "bahnwender: The lesson '1142,,2388' is not a list of 1 to 10 task numbers with commas between them\n";
        QTest::newRow("--describe without a task") << QStringList{"--describe"} << german << 1 << ""
                                                   << "bahnwender: --describe beschreibt eine Aufgabe und braucht dazu --task NUMMER\n";

        QTest::newRow("no display set, German") << QStringList{} << german << 1 << ""
                                                << "Bahnwender: keine grafische Anzeige gefunden \\(weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt\\)\\.\n";
        QTest::newRow("no display set, English") << QStringList{"--zoom", "2"} << english << 1 << ""
                                                 << "Bahnwender: no graphical display found \\(neither DISPLAY nor WAYLAND_DISPLAY is set\\)\\.\n";
        // The number is matched as "[0-9]+" because SilentDisplay() picks it only when the row
        // runs.
        QTest::newRow("DISPLAY does not answer, German") << QStringList{} << german + "DISPLAY=@silent" << 1 << ""
                                                         << "Bahnwender: keine grafische Anzeige gefunden \\(keine Antwort von DISPLAY=:[0-9]+\\)\\.\n";
        QTest::newRow("DISPLAY does not answer, English, with Qt's options")
            << QStringList{"-style", "Fusion", "-reverse"} << english + "DISPLAY=@silent" << 1 << ""
            << "Bahnwender: no graphical display found \\(no answer from DISPLAY=:[0-9]+\\)\\.\n";
        // The message has to name the option the display came from, not the DISPLAY variable.
        QTest::newRow("-display does not answer") << QStringList{"-display", "@silent"} << german << 1 << ""
                                                  << "Bahnwender: keine grafische Anzeige gefunden \\(keine Antwort von -display :[0-9]+\\)\\.\n";
        // Qt tries Wayland first here, where the Wayland library writes
        // its own complaints past Qt (or, without Qt's Wayland plugin, X11).
        QTest::newRow("Wayland does not answer") << QStringList{} << german + "WAYLAND_DISPLAY=bahnwender-none" + "XDG_SESSION_TYPE=wayland" << 1 << ""
                                                 << "Bahnwender: keine grafische Anzeige gefunden \\(keine Antwort von WAYLAND_DISPLAY=bahnwender-none\\)\\.\n";
    }
    void endsAtOnce()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, error);

        QTemporaryDir runtime; // a private XDG_RUNTIME_DIR, so that Wayland looks nowhere else
        QVERIFY(runtime.isValid());
        QProcess program;
        // The inner parentheses matter: without them the operator+ above would append
        // "XDG_RUNTIME_DIR=" and the path as two separate settings.
        program.setProcessEnvironment(Environment(environment + (QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path())));
        program.start(ProgramPath(), WithSilentDisplay(arguments));
        // If the program opens a window or hangs, this fails after 30 seconds, and QProcess's
        // destructor kills the process.
        QVERIFY(program.waitForFinished(30000));
        const QString printed = QString::fromUtf8(program.readAllStandardOutput());
        const QString complained = QString::fromUtf8(program.readAllStandardError());
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        // Anchoring makes the pattern cover the whole stream, so an empty expectation matches only
        // an empty stream, and a stray warning on standard error fails the row.
        const auto whole = [](const QString& pattern) {
            return QRegularExpression(QRegularExpression::anchoredPattern(pattern), QRegularExpression::DotMatchesEverythingOption);
        };
        QVERIFY2(whole(out).match(printed).hasMatch(), qPrintable(QStringLiteral("standard output:\n") + printed));
        QVERIFY2(whole(error).match(complained).hasMatch(), qPrintable(QStringLiteral("standard error:\n") + complained));
    }

    // Qt's own options pass on to QApplication: on the offscreen platform the
    // window opens without any display. The program runs until it is told
    // to stop; it must still be running, not have ended on its own.
    void runsOnTheOffscreenPlatform_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");

        QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << german;
        QTest::newRow("--platform and more of Qt's options")
            << QStringList{"--platform", "offscreen", "-style", "Fusion", "-reverse", "-qwindowgeometry", "640x480+0+0", "--zoom", "2"} << english;
        QTest::newRow("QT_QPA_PLATFORM=offscreen") << QStringList{} << german + "QT_QPA_PLATFORM=offscreen";
        // One comma is a decimal separator, so "1,5" is accepted here, while "1,5,0" is refused in
        // endsAtOnce. The 1,363 for b1 lies within its range of 0 to 3.6.
        QTest::newRow("a setting and a zoom with decimal commas")
            << QStringList{"-platform", "offscreen", "--zoom", "1,5", "--b1", "1,363", "--setting", "https://host/app/#spread=4.0&target=250"} << german;
    }
    void runsOnTheOffscreenPlatform()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);

        QProcess program;
        program.setProcessEnvironment(Environment(environment));
        // The arguments go in unchanged, without WithSilentDisplay(), so "@silent" would not be
        // replaced in this test's arguments.
        program.start(ProgramPath(), arguments);
        QVERIFY(program.waitForStarted(10000));
        // Running into the timeout is the good outcome here, so each passing row takes at least
        // these 3 seconds.
        const bool endedByItself = program.waitForFinished(3000);
        const QString complained = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(!endedByItself, qPrintable(QStringLiteral("ended with status %1:\n%2").arg(program.exitCode()).arg(complained)));
        // The complaints about the display start with "Bahnwender", those about the command line
        // with "bahnwender:". Other output, such as Qt's own warnings, is tolerated here, unlike
        // in endsAtOnce().
        QVERIFY2(!complained.contains(QLatin1String("Bahnwender")) && !complained.contains(QLatin1String("bahnwender:")), qPrintable(complained));
        // On Unix this sends SIGTERM. Only the end of the process is checked afterwards, not its
        // status, since a process ended by a signal does not count as a normal exit.
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }
};

// The guiless main creates only a QCoreApplication, so the test itself runs without a display as
// well.
QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
