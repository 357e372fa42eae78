// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as read before the application exists, and the texts
// printed then, in both languages.
#include "desktop/CommandLine.h"
#include "desktop/StartTexts.h"
#include "desktop/ProgramInfo.h"

#include <QRegularExpression>
#include <QTest>

#include <optional>

// Hands argument lists to ParseCommandLine, compares the fields of the CommandLine it returns, and
// passes refused ones on to StartTexts to check the line a user would read. Tables are filled by
// the slots ending in _data; Qt Test then runs the slot of the same name once per row, and QFETCH
// picks the row's values up by column name. Rows share no state, so each can be read alone. The
// metatype declarations let these enum types travel through the tables' columns, and they have to
// stand outside any namespace and after the headers that define the types.
Q_DECLARE_METATYPE(CommandLine::Request)
Q_DECLARE_METATYPE(CommandLine::Problem)
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(bahnwender::SettingProblem)

namespace {

using Request = CommandLine::Request;
using Problem = CommandLine::Problem;

// No zoom given, in the table's zoom column.
constexpr double noZoom = 0;

// The setting a command line names, as its text; empty for none.
QString SettingText(const CommandLine& commandLine)
{
    // The setting is compared as written text, so one column covers all its values. The optional
    // is tested first because dereferencing an empty one is undefined; the null string returned
    // instead equals an empty one in a QString comparison.
    return commandLine.setting ? QString::fromStdString(bahnwender::WriteSetting(*commandLine.setting)) : QString();
}

} // namespace

// Qt Test finds the tests through the meta-object, so a new one must be a private slot. A slot
// with the suffix _data is not run as a test of its own but before its namesake.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Rows for lines that are accepted and name no setting. The lists start with the first option,
    // without the program's name.
    void parsed_data()
    {
        // The values streamed into a row fill the columns from left to right, so this order and
        // the rows must change together. A value's type must match its column's too; a plain
        // string literal is turned into a QString by Qt Test.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("platformChosen");
        QTest::addColumn<QString>("display");

        QTest::newRow("nothing") << QStringList{} << Request::Run << noZoom << false << QString();
        QTest::newRow("--help") << QStringList{"--help"} << Request::Help << noZoom << false << QString();
        QTest::newRow("-h") << QStringList{"-h"} << Request::Help << noZoom << false << QString();
        QTest::newRow("--version") << QStringList{"--version"} << Request::Version << noZoom << false << QString();
        // Two things are held here: "xcb" is taken as the value of -platform, and -reverse takes
        // none, or it would swallow --help. What was read before --help stays in the result, so
        // platformChosen is true although the request is Help.
        QTest::newRow("help after Qt's options") << QStringList{"-platform", "xcb", "-reverse", "--help"} << Request::Help << noZoom << true << QString();
        // Reading from the left, the first thing that decides wins: --help comes before the
        // unknown option, so the request is Help. The same two arguments the other way round are
        // an error in rejected_data.
        QTest::newRow("help before an unknown option") << QStringList{"--help", "--bogus"} << Request::Help << noZoom << false << QString();

        QTest::newRow("--zoom 2") << QStringList{"--zoom", "2"} << Request::Run << 2.0 << false << QString();
        QTest::newRow("--zoom=1.5") << QStringList{"--zoom=1.5"} << Request::Run << 1.5 << false << QString();
        // Both ends of the range belong to it: 0.5 and 4 are accepted, while 0.49 and 4.01 are
        // refused in rejected_data.
        QTest::newRow("smallest") << QStringList{"--zoom", "0.5"} << Request::Run << 0.5 << false << QString();
        QTest::newRow("largest") << QStringList{"--zoom=4"} << Request::Run << 4.0 << false << QString();
        QTest::newRow("the last zoom counts") << QStringList{"--zoom=2", "--zoom", "1.25"} << Request::Run << 1.25 << false << QString();
        QTest::newRow("decimal comma") << QStringList{"--zoom", "1,5"} << Request::Run << 1.5 << false << QString();
        QTest::newRow("decimal comma after '='") << QStringList{"--zoom=0,75"} << Request::Run << 0.75 << false << QString();

        // Qt's own options stay for QApplication, with their values.
        QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << Request::Run << noZoom << true << QString();
        QTest::newRow("--platform offscreen") << QStringList{"--platform", "offscreen"} << Request::Run << noZoom << true << QString();
        // A display is kept as text for the caller, but it does not count as choosing a platform,
        // so platformChosen stays false.
        QTest::newRow("-display") << QStringList{"-display", ":3"} << Request::Run << noZoom << false << QStringLiteral(":3");
        // Here the form with '=' is accepted after a single dash, which is not so for -platform:
        // rejected_data expects -platform=offscreen to be an unknown option.
        QTest::newRow("style, both forms") << QStringList{"-style", "Fusion", "-style=Windows", "--style", "Fusion"} << Request::Run << noZoom << false << QString();
        QTest::newRow("style sheet, both forms") << QStringList{"-stylesheet", "a.qss", "-stylesheet=b.qss"} << Request::Run << noZoom << false << QString();
        QTest::newRow("window options") << QStringList{"-qwindowgeometry", "640x480+0+0", "-qwindowtitle", "T", "-qwindowicon", "i.png", "-geometry", "800x600"}
                                        << Request::Run << noZoom << false << QString();
        QTest::newRow("options without a value") << QStringList{"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-testability"} << Request::Run << noZoom
                                                 << false << QString();
        QTest::newRow("platform details") << QStringList{"-platformtheme", "gtk3", "-platformpluginpath", "/p", "-plugin", "evdevtouch", "-name", "n", "-visual", "33"}
                                          << Request::Run << noZoom << false << QString();
        // A Qt option takes the next argument whatever it looks like: "--version" becomes the
        // window title, so the request stays Run and the --zoom 3 behind it is still read. The
        // program's own options are stricter: --zoom followed by --help is a missing value.
        QTest::newRow("a value that looks like an option") << QStringList{"-qwindowtitle", "--version", "--zoom", "3"} << Request::Run << 3.0 << false << QString();
        QTest::newRow("zoom among Qt's options") << QStringList{"-platform", "offscreen", "--zoom=2.5", "-reverse"} << Request::Run << 2.5 << true << QString();
    }
    void parsed()
    {
        // QFETCH declares a local variable named like the column; name and type must both match
        // what parsed_data added, which is checked when the test runs and not by the compiler.
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(double, zoom);
        QFETCH(bool, platformChosen);
        QFETCH(QString, display);

        const CommandLine commandLine = ParseCommandLine(arguments);
        QCOMPARE(commandLine.request, request);
        QCOMPARE(commandLine.problem, Problem::None);
        // The table cannot hold an empty optional in a double column, so 0 stands for it. That
        // clashes with no real row, since a zoom of 0 is refused as BadZoom.
        QCOMPARE(commandLine.zoom, zoom == noZoom ? std::nullopt : std::optional<double>(zoom));
        QCOMPARE(commandLine.platformChosen, platformChosen);
        QCOMPARE(commandLine.display, display);
        // A zoom or a Qt option alone must not create a setting; an unwanted one would show up
        // here as a text of start values.
        QCOMPARE(SettingText(commandLine), QString());
    }

    // The sliders' start: from --setting's text, a web address holding it,
    // and the single values, which win over the text wherever they stand.
    void settingParsed_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Written in a fixed order with every slider, so values not given appear with their start:
        // b1 2.011, b3 0, spread 0 and target 300. A task, lesson or language follows when there
        // is one.
        QTest::addColumn<QString>("setting"); // as written
        QTest::addColumn<double>("zoom");

        // Serves as input and as expected result, so the --setting rows also show that reading and
        // writing the text again changes nothing.
        const QString example = QStringLiteral("b1=1.363&b3=5.355&spread=4.0&target=300");
        QTest::newRow("--b1") << QStringList{"--b1", "1.363"} << "b1=1.363&b3=0.000&spread=0.0&target=300" << noZoom;
        QTest::newRow("--b1 with a decimal comma") << QStringList{"--b1", "1,363"} << "b1=1.363&b3=0.000&spread=0.0&target=300" << noZoom;
        QTest::newRow("all four, with '='") << QStringList{"--b1=1,363", "--b3=5.355", "--spread=4,0", "--target=300"} << example << noZoom;
        // The spread is normally written with one decimal, as in 4.0; 0.03 has to keep its second
        // one, or the written text would say 0.0.
        QTest::newRow("a small spread") << QStringList{"--spread", "0,03"} << "b1=2.011&b3=0.000&spread=0.03&target=300" << noZoom;
        QTest::newRow("--setting") << QStringList{"--setting", example} << example << noZoom;
        QTest::newRow("--setting=") << QStringList{"--setting=" + example} << example << noZoom;
        // An empty text is a valid setting in which nothing differs from the start, not the
        // absence of a setting. A single value left empty, as in --target=, is an error instead.
        QTest::newRow("an empty --setting: the start") << QStringList{"--setting", ""} << "b1=2.011&b3=0.000&spread=0.0&target=300" << noZoom;
        // What counts is the text behind the '#'; the address before it is dropped, whether it is
        // a web address or, as in the next row, a file's.
        QTest::newRow("a web address") << QStringList{"--setting", "https://host/app/#spread=2.0&target=210"} << "b1=2.011&b3=0.000&spread=2.0&target=210" << noZoom;
        QTest::newRow("a file's address with a task") << QStringList{"--setting=file:///home/lehrer/bahnwender.html#b3=4.4&task=1142"}
                                                      << "b1=2.011&b3=4.400&spread=0.0&target=300&task=1142" << noZoom;
        // The single value replaces just its own key: b1 becomes 1 while b3 keeps the 1 from the
        // text.
        QTest::newRow("a single value after --setting wins") << QStringList{"--setting", "b1=2&b3=1", "--b1", "1"} << "b1=1.000&b3=1.000&spread=0.0&target=300" << noZoom;
        // Same result as the row above with the order reversed. Applying the options simply as
        // they are read would let the later text overwrite --b1 and give b1=2.000.
        QTest::newRow("a single value before --setting wins") << QStringList{"--b1", "1", "--setting", "b1=2&b3=1"} << "b1=1.000&b3=1.000&spread=0.0&target=300" << noZoom;
        QTest::newRow("the last value counts") << QStringList{"--target", "210", "--target=220"} << "b1=2.011&b3=0.000&spread=0.0&target=220" << noZoom;
        // A later --setting replaces the earlier one as a whole and is not merged with it: b1=1 is
        // gone, so b1 is back at its start of 2.011.
        QTest::newRow("the last --setting counts") << QStringList{"--setting", "b1=1", "--setting", "b3=1"} << "b1=2.011&b3=1.000&spread=0.0&target=300" << noZoom;
        QTest::newRow("among Qt's options and --zoom") << QStringList{"-platform", "offscreen", "--target", "210", "--zoom", "1,5", "-reverse"}
                                                        << "b1=2.011&b3=0.000&spread=0.0&target=210" << 1.5;
        // A task's number poses the task; the sliders it leaves free start
        // where the other values put them.
        QTest::newRow("--task") << QStringList{"--task", "1142"} << "b1=2.011&b3=0.000&spread=0.0&target=300&task=1142" << noZoom;
        QTest::newRow("--task= with a free slider") << QStringList{"--task=2388", "--b3", "4,4"} << "b1=2.011&b3=4.400&spread=0.0&target=300&task=2388"
                                                    << noZoom;
        // The text's task 1000 gives way to 3999, but its b1=1 stays.
        QTest::newRow("--task wins over the text's") << QStringList{"--setting", "b1=1&task=1000", "--task", "3999"}
                                                     << "b1=1.000&b3=0.000&spread=0.0&target=300&task=3999" << noZoom;
        QTest::newRow("the last --task counts") << QStringList{"--task", "1000", "--task=3000"} << "b1=2.011&b3=0.000&spread=0.0&target=300&task=3000" << noZoom;
        // A lesson: its tasks in their order, from --lesson or a teacher's link.
        QTest::newRow("--lesson") << QStringList{"--lesson", "1142,2388,3640"}
                                  << "b1=2.011&b3=0.000&spread=0.0&target=300&lesson=1142,2388,3640" << noZoom;
        // The lesson keeps the link's order, 3999 before 1000, and is not sorted. The link's
        // language is kept as well and written after the lesson.
        QTest::newRow("a link's lesson") << QStringList{"--setting", "https://host/app/#lesson=3999,1000&lang=fr"}
                                         << "b1=2.011&b3=0.000&spread=0.0&target=300&lesson=3999,1000&lang=fr" << noZoom;
        QTest::newRow("--lesson wins over the text's") << QStringList{"--setting", "lesson=1000&b1=1", "--lesson=2000,2001"}
                                                       << "b1=1.000&b3=0.000&spread=0.0&target=300&lesson=2000,2001" << noZoom;
    }
    void settingParsed()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, setting);
        QFETCH(double, zoom);

        const CommandLine commandLine = ParseCommandLine(arguments);
        QCOMPARE(commandLine.request, Request::Run);
        // A line that wrongly yields no setting gives an empty text here and so fails as a
        // readable comparison.
        QCOMPARE(SettingText(commandLine), setting);
        QCOMPARE(commandLine.zoom, zoom == noZoom ? std::nullopt : std::optional<double>(zoom));
    }

    // Each row holds one refused line. When the fault lies in the option itself, the last column
    // names the option; when it lies in a value, it holds the value as typed.
    void rejected_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QString>("named"); // the argument the message names

        QTest::newRow("unknown long option") << QStringList{"--bogus"} << Problem::UnknownOption << "--bogus";
        QTest::newRow("unknown short option") << QStringList{"-x"} << Problem::UnknownOption << "-x";
        QTest::newRow("unknown after good ones") << QStringList{"--zoom", "2", "-reverse", "--full-screen"} << Problem::UnknownOption << "--full-screen";
        QTest::newRow("unknown before --help") << QStringList{"--bogus", "--help"} << Problem::UnknownOption << "--bogus";
        // An argument with '=' that matches no option is named whole, value included.
        QTest::newRow("Qt option with '=' Qt does not read") << QStringList{"-platform=offscreen"} << Problem::UnknownOption << "-platform=offscreen";
        // The program's long options need two dashes. The "2" behind it is never reported as an
        // unexpected argument, because the first mistake is the one kept.
        QTest::newRow("single-dash zoom") << QStringList{"-zoom", "2"} << Problem::UnknownOption << "-zoom";
        QTest::newRow("-help is not -h") << QStringList{"-help"} << Problem::UnknownOption << "-help";
        QTest::newRow("a file") << QStringList{"beam.txt"} << Problem::UnexpectedArgument << "beam.txt";
        // A dash or two with nothing behind them name no option, so they count as stray arguments
        // like a file name does.
        QTest::newRow("a lone dash") << QStringList{"-"} << Problem::UnexpectedArgument << "-";
        QTest::newRow("a lone double dash") << QStringList{"--"} << Problem::UnexpectedArgument << "--";

        QTest::newRow("--zoom without a value") << QStringList{"--zoom"} << Problem::MissingValue << "--zoom";
        QTest::newRow("-platform without a value") << QStringList{"-platform"} << Problem::MissingValue << "-platform";
        QTest::newRow("-style without a value") << QStringList{"-reverse", "-style"} << Problem::MissingValue << "-style";
        QTest::newRow("--b1 without a value") << QStringList{"--b1"} << Problem::MissingValue << "--b1";
        QTest::newRow("--setting without a value") << QStringList{"--target", "210", "--setting"} << Problem::MissingValue << "--setting";
        // Options that take a file have a problem of their own, so that the message can ask for a
        // file name and not just for a value.
        QTest::newRow("--picture without a file") << QStringList{"--b1", "1.2", "--picture"} << Problem::MissingFileName << "--picture";
        QTest::newRow("--readings takes no value") << QStringList{"--readings=yes"} << Problem::UnknownOption << "--readings=yes";
        // A value forgotten: the next option is not taken for it.
        QTest::newRow("--picture before an option") << QStringList{"--picture", "--readings"} << Problem::MissingFileName << "--picture";
        QTest::newRow("--map before an option with '='") << QStringList{"--map", "--b1=2"} << Problem::MissingFileName << "--map";
        // The --help is neither swallowed as the zoom nor obeyed: the missing value comes first
        // from the left and decides the result.
        QTest::newRow("--zoom before --help") << QStringList{"--zoom", "--help"} << Problem::MissingValue << "--zoom";
        QTest::newRow("--setting before -h") << QStringList{"--setting", "-h"} << Problem::MissingValue << "--setting";
        // An empty name is treated like a missing one, both as a separate argument and after '='.
        // Other options differ: --zoom= is a bad zoom with an empty value, not a missing one.
        QTest::newRow("an empty picture name") << QStringList{"--picture", ""} << Problem::MissingFileName << "--picture";
        QTest::newRow("an empty map name after '='") << QStringList{"--map="} << Problem::MissingFileName << "--map";
        // Two outputs to standard output: named, the first given first.
        QTest::newRow("hits and readings") << QStringList{"--hits", "b1", "--readings"} << Problem::CannotGoTogether << "--hits";
        QTest::newRow("describe and readings") << QStringList{"--task", "1142", "--describe", "--readings"} << Problem::CannotGoTogether
                                               << "--describe";
        // --map and --picture write to files and do not clash with a printer. The clash is between
        // --readings and --hits, and the one given first is named although a file option stands
        // before it.
        QTest::newRow("two printers among files") << QStringList{"--map", "m.png", "--readings", "--picture", "p.png", "--hits=b3"}
                                                  << Problem::CannotGoTogether << "--readings";
        QTest::newRow("single-dash b1") << QStringList{"-b1", "1"} << Problem::UnknownOption << "-b1";
        QTest::newRow("upper-case B1") << QStringList{"--B1", "1"} << Problem::UnknownOption << "--B1";
        // The name must match up to the '='; beginning like --b1 is not enough.
        QTest::newRow("more after the name") << QStringList{"--b1x=1"} << Problem::UnknownOption << "--b1x=1";

        // The rows 999 and 4000 lie just outside the valid numbers 1000 to 3999.
        QTest::newRow("task below") << QStringList{"--task", "999"} << Problem::BadTask << "999";
        QTest::newRow("task above") << QStringList{"--task=4000"} << Problem::BadTask << "4000";
        // A setting's task=, from a teacher's link, is held to the same numbers.
        QTest::newRow("a setting's task that is none") << QStringList{"--setting", "https://host/app/#b3=4.4&task=3"} << Problem::BadTask << "3";
        // Too large for a 32-bit int, whose maximum is 2147483647. It must be refused with its
        // digits unchanged, not wrapped round into some other number.
        QTest::newRow("task far above") << QStringList{"--task", "99999999999"} << Problem::BadTask << "99999999999";
        QTest::newRow("task not a number") << QStringList{"--task", "12a4"} << Problem::BadTask << "12a4";
        // A task is digits alone: +1142 and 1142.0 are refused although their value, 1142, is a
        // task's number.
        QTest::newRow("task with a sign") << QStringList{"--task", "+1142"} << Problem::BadTask << "+1142";
        QTest::newRow("task with decimals") << QStringList{"--task", "1142.0"} << Problem::BadTask << "1142.0";
        QTest::newRow("task empty after '='") << QStringList{"--task="} << Problem::BadTask << "";
        QTest::newRow("--task without a value") << QStringList{"--b1", "1", "--task"} << Problem::MissingValue << "--task";
        // Whether a task is missing can be told just once the whole line is read, since --describe
        // may stand before --task, as it does in taskDescribedOrRejected.
        QTest::newRow("--describe without a task") << QStringList{"--describe", "--b1", "1"} << Problem::DescribeWithoutTask << "--describe";
        QTest::newRow("--describe takes no value") << QStringList{"--describe=1142"} << Problem::UnknownOption << "--describe=1142";
        QTest::newRow("a bad task before --help") << QStringList{"--task", "5", "--help"} << Problem::BadTask << "5";
        // The list is well formed, so the message names the one wrong number, 999. A list whose
        // form is wrong, as two rows below, is quoted whole as a bad setting.
        QTest::newRow("a lesson's task that is none") << QStringList{"--lesson", "1142,999,2388"} << Problem::BadTask << "999";
        QTest::newRow("a link's lesson with a task that is none") << QStringList{"--setting", "lesson=1142,4000"} << Problem::BadTask << "4000";
        QTest::newRow("a lesson with separators twice") << QStringList{"--lesson", "1142,,2388"} << Problem::BadSetting << "1142,,2388";
        // Ten tasks are the limit. The numbers 1 to 11 are no tasks either, yet the expected
        // problem is BadSetting: the form of the list is judged before its numbers.
        QTest::newRow("a lesson of eleven") << QStringList{"--lesson=1,2,3,4,5,6,7,8,9,10,11"} << Problem::BadSetting
                                            << "1,2,3,4,5,6,7,8,9,10,11";
        QTest::newRow("an empty lesson") << QStringList{"--lesson="} << Problem::BadSetting << "";

        QTest::newRow("zoom too large") << QStringList{"--zoom", "4.01"} << Problem::BadZoom << "4.01";
        QTest::newRow("zoom too small") << QStringList{"--zoom=0.49"} << Problem::BadZoom << "0.49";
        QTest::newRow("zoom zero") << QStringList{"--zoom=0"} << Problem::BadZoom << "0";
        // A value that starts with a dash but is no option is still taken as the value. So this is
        // a bad zoom, not a missing one, and a check for a leading dash alone would be wrong.
        QTest::newRow("zoom negative") << QStringList{"--zoom", "-2"} << Problem::BadZoom << "-2";
        QTest::newRow("two decimal commas") << QStringList{"--zoom", "1,5,0"} << Problem::BadZoom << "1,5,0";
        QTest::newRow("comma and point") << QStringList{"--zoom", "1.000,5"} << Problem::BadZoom << "1.000,5";
        // Read as 4.5, which is above 4, but named with the comma the user typed.
        QTest::newRow("comma too large") << QStringList{"--zoom", "4,5"} << Problem::BadZoom << "4,5";
        QTest::newRow("a word") << QStringList{"--zoom", "groß"} << Problem::BadZoom << "groß";
        QTest::newRow("a unit after it") << QStringList{"--zoom=2x"} << Problem::BadZoom << "2x";
        QTest::newRow("a space before it") << QStringList{"--zoom", " 2"} << Problem::BadZoom << " 2";
        QTest::newRow("empty after '='") << QStringList{"--zoom="} << Problem::BadZoom << "";
        QTest::newRow("not a number") << QStringList{"--zoom", "nan"} << Problem::BadZoom << "nan";
        QTest::newRow("infinite") << QStringList{"--zoom", "inf"} << Problem::BadZoom << "inf";
    }
    void rejected()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Problem, problem);
        QFETCH(QString, named);

        const CommandLine commandLine = ParseCommandLine(arguments);
        QCOMPARE(commandLine.request, Request::Error);
        QCOMPARE(commandLine.problem, problem);
        QCOMPARE(commandLine.argument, named);

        // One line, in either language, naming what is wrong.
        for (Language language : {Language::German, Language::English}) {
            const QString line = StartTexts(language).Problem(commandLine);
            QVERIFY2(line.startsWith(QLatin1String("bahnwender: ")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1Char('\n')), qPrintable(line));
            // The text is searched for as typed, so rows here need short values without control
            // characters: messages cut a value after 60 characters and escape line breaks. For
            // rows with an empty name this check holds for any line, leaving the prefix and the
            // single line to be tested.
            QVERIFY2(line.contains(named), qPrintable(line));
        }
    }

    // A mistake in a value names the value and what is wrong with it, in the
    // setting's own words, as the web page says it; nothing is set.
    void settingRejected_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bahnwender::SettingProblem>("problem");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");

        using bahnwender::SettingProblem;
        QTest::newRow("--b1 out of range") << QStringList{"--b1", "9"} << SettingProblem::OutOfRange << "bahnwender: b1 = 9 liegt nicht zwischen 0 und 3.6"
                                           << "bahnwender: b1 = 9 is not between 0 and 3.6";
        QTest::newRow("--target below") << QStringList{"--target=199"} << SettingProblem::OutOfRange << "bahnwender: target = 199 liegt nicht zwischen 200 und 400"
                                        << "bahnwender: target = 199 is not between 200 and 400";
        // For a single value the decimal comma becomes a point before the setting is checked, so
        // the message says 1.2345. The value two rows below, with a point and a comma, is quoted
        // as typed.
        QTest::newRow("--b3 between two steps") << QStringList{"--b3", "1,2345"} << SettingProblem::BetweenPositions
                                                << "bahnwender: b3 = 1.2345 liegt zwischen zwei Stufen des Schiebereglers"
                                                << "bahnwender: b3 = 1.2345 lies between two steps of the slider";
        QTest::newRow("--spread not a number") << QStringList{"--spread", "viel"} << SettingProblem::NotANumber << "bahnwender: Der Wert „viel“ für spread ist keine Zahl"
                                               << "bahnwender: The value 'viel' for spread is not a number";
        QTest::newRow("a comma and a point") << QStringList{"--b1", "1.000,5"} << SettingProblem::NotANumber << "bahnwender: Der Wert „1.000,5“ für b1 ist keine Zahl"
                                             << "bahnwender: The value '1.000,5' for b1 is not a number";
        QTest::newRow("--target=") << QStringList{"--target="} << SettingProblem::EmptyValue << "bahnwender: Die Einstellung „target“ hat keinen Wert"
                                   << "bahnwender: The setting 'target' has no value";
        QTest::newRow("unknown key") << QStringList{"--setting", "b1=1&xyz=2"} << SettingProblem::UnknownKey << "bahnwender: Unbekannte Einstellung „xyz“"
                                     << "bahnwender: Unknown setting 'xyz'";
        // Within one text a repeated key is a mistake, unlike a repeated option, where the last
        // one counts.
        QTest::newRow("key twice") << QStringList{"--setting=b1=1&b1=2"} << SettingProblem::RepeatedKey << "bahnwender: Die Einstellung „b1“ ist zweimal angegeben"
                                   << "bahnwender: The setting 'b1' is given twice";
        QTest::newRow("no '='") << QStringList{"--setting", "b1"} << SettingProblem::NotAPair << "bahnwender: „b1“ ist keine Angabe der Form Name=Wert"
                                << "bahnwender: 'b1' is not of the form name=value";
        // Inside a setting's text the comma is not a decimal sign, though --b1 1,2 given as an
        // option is.
        QTest::newRow("a decimal comma in the text") << QStringList{"--setting", "https://host/#b1=1,2"} << SettingProblem::NotANumber
                                                     << "bahnwender: Der Wert „1,2“ für b1 ist keine Zahl" << "bahnwender: The value '1,2' for b1 is not a number";
        // The text has no '=' either, but its length is judged first: 3000 characters against a
        // limit of 2000. The message does not quote it.
        QTest::newRow("too long") << QStringList{"--setting", QString(3000, QLatin1Char('x'))} << SettingProblem::TooLong
                                  << "bahnwender: Die Einstellung ist länger als 2000 Zeichen" << "bahnwender: The setting is longer than 2000 characters";
        // Filling a message by chained calls of QString::arg would take the %1 and %2 inside the
        // value for places still to be filled; they must come out unchanged.
        QTest::newRow("a quoted %2 stays") << QStringList{"--spread", "%2%1"} << SettingProblem::NotANumber << "bahnwender: Der Wert „%2%1“ für spread ist keine Zahl"
                                           << "bahnwender: The value '%2%1' for spread is not a number";
        // The text's b1=9 is refused although --b1 1 would have replaced it, so the text has to be
        // valid in itself. The later bad b3 and --help change nothing, as the first mistake stays.
        QTest::newRow("the first mistake, before --help") << QStringList{"--b1", "1", "--setting", "b1=9", "--b3", "x", "--help"} << SettingProblem::OutOfRange
                                                          << "bahnwender: b1 = 9 liegt nicht zwischen 0 und 3.6" << "bahnwender: b1 = 9 is not between 0 and 3.6";
    }
    void settingRejected()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bahnwender::SettingProblem, problem);
        QFETCH(QString, german);
        QFETCH(QString, english);

        const CommandLine commandLine = ParseCommandLine(arguments);
        QCOMPARE(commandLine.request, Request::Error);
        QCOMPARE(commandLine.problem, Problem::BadSetting);
        // QVERIFY leaves the slot when it fails, so the next line never dereferences an empty
        // settingError.
        QVERIFY(commandLine.settingError);
        QCOMPARE(commandLine.settingError->problem, problem);
        // Valid values read before the mistake must not leave a half-filled setting behind.
        QVERIFY(!commandLine.setting);
        QCOMPARE(StartTexts(Language::German).Problem(commandLine), german);
        QCOMPARE(StartTexts(Language::English).Problem(commandLine), english);
    }

    // Each text in the user's language: the German source, or the English
    // catalogue's translation of it.
    void textsInTheUsersLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("usageStart");
        QTest::addColumn<QString>("unknownOption");
        QTest::addColumn<QString>("noDisplaySet");
        QTest::addColumn<QString>("noAnswer");

        QTest::newRow("German") << Language::German << "Aufruf: bahnwender [OPTION …]\n"
                                << "bahnwender: unbekannte Option „--bogus“ (bahnwender --help zeigt alle Optionen)"
                                << "Bahnwender: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)."
                                << "Bahnwender: keine grafische Anzeige gefunden (keine Antwort von DISPLAY=:987).";
        QTest::newRow("English") << Language::English << "Usage: bahnwender [OPTION …]\n"
                                 << "bahnwender: unknown option '--bogus' (bahnwender --help lists all options)"
                                 << "Bahnwender: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set)."
                                 << "Bahnwender: no graphical display found (no answer from DISPLAY=:987).";
    }
    void textsInTheUsersLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, usageStart);
        QFETCH(QString, unknownOption);
        QFETCH(QString, noDisplaySet);
        QFETCH(QString, noAnswer);

        const StartTexts texts(language);
        const QString usage = texts.Usage();
        // Just the first line is compared, so the option descriptions can be reworded without
        // touching this test.
        QVERIFY2(usage.startsWith(usageStart), qPrintable(usage));
        for (const char* option : {"--b1", "--b3", "--spread", "--target", "--setting", "--picture", "--readings", "--task", "--describe", "--zoom",
                                   "--help", "--version", "-platform"})
            QVERIFY2(usage.contains(QLatin1String(option)), option);
        QVERIFY2(!usage.endsWith(QLatin1Char('\n')), "the printer adds the last line break");
        QCOMPARE(texts.Problem(ParseCommandLine({"--bogus"})), unknownOption);
        QCOMPARE(texts.NoDisplaySet(), noDisplaySet);
        // The caller passes the variable with its value, and the text repeats it as given.
        QCOMPARE(texts.NoDisplayAnswers(QStringLiteral("DISPLAY=:987")), noAnswer);
    }

    // What the window is asked to hand out instead of opening, with the
    // setting it is made at.
    void handoutsParsed_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("readings");
        QTest::addColumn<QString>("setting"); // as written; empty: none

        QTest::newRow("neither") << QStringList{"--b1", "1.2"} << QString() << false << "b1=1.200&b3=0.000&spread=0.0&target=300";
        QTest::newRow("picture") << QStringList{"--b1", "1.2", "--b3", "4.4", "--spread", "2.0", "--picture", "sheet.png"} << "sheet.png" << false
                                 << "b1=1.200&b3=4.400&spread=2.0&target=300";
        // The space belongs to the file name. No slider, task or lesson is given, so no setting
        // exists and the last column is empty.
        QTest::newRow("picture=") << QStringList{"--picture=Blatt 1.png"} << "Blatt 1.png" << false << QString();
        QTest::newRow("readings before the setting") << QStringList{"--readings", "--setting", "b1=1.363&b3=5.355&spread=4.0"} << QString() << true
                                                     << "b1=1.363&b3=5.355&spread=4.0&target=300";
        QTest::newRow("the last picture counts") << QStringList{"--picture", "a.png", "--picture", "b.png", "--readings"} << "b.png" << true << QString();
        QTest::newRow("readings twice are one") << QStringList{"--readings", "--picture=p.png", "--readings"} << "p.png" << true << QString();
    }
    void handoutsParsed()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, picture);
        QFETCH(bool, readings);
        QFETCH(QString, setting);

        const CommandLine commandLine = ParseCommandLine(arguments);
        QCOMPARE(commandLine.request, Request::Run);
        QCOMPARE(commandLine.picture, picture);
        QCOMPARE(commandLine.readings, readings);
        // Compared before the text, so that asking for a picture or the readings is not mistaken
        // for giving a setting.
        QCOMPARE(commandLine.setting.has_value(), !setting.isEmpty());
        if (commandLine.setting)
            QCOMPARE(QString::fromStdString(bahnwender::WriteSetting(*commandLine.setting)), setting);
    }

    // --describe asks for the task's words instead of a window; a number
    // that is no task's is named in the core's own words, as a link's is.
    void taskDescribedOrRejected()
    {
        const CommandLine describe = ParseCommandLine({"--describe", "--task=3640", "--zoom", "2"});
        // Describing is a flag on an ordinary Run request, and a zoom beside it is accepted.
        QCOMPARE(describe.request, Request::Run);
        QVERIFY(describe.describe);
        QCOMPARE(describe.task, std::optional<int>(3640));
        QVERIFY(!ParseCommandLine({"--task", "3640"}).describe);

        const CommandLine wrong = ParseCommandLine({"--task", "42"});
        // A refused number reaches neither the setting nor the task field, so a caller cannot pose
        // it by accident.
        QVERIFY(!wrong.setting);
        QVERIFY(!wrong.task);
        QCOMPARE(StartTexts(Language::German).Problem(wrong),
                 QStringLiteral("bahnwender: Aufgabe 42 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999."));
        QCOMPARE(StartTexts(Language::English).Problem(wrong),
                 QStringLiteral("bahnwender: There is no task 42; the tasks are numbered 1000 to 3999."));
    }

    void versionComesFromTheProject()
    {
        QCOMPARE(StartTexts::Version(), QStringLiteral("bahnwender ") + QLatin1String(bahnwenderVersion));
        // Three groups of digits joined by points, such as 1.2.3, with nothing before or after; a
        // suffix would fail.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+$")).match(QLatin1String(bahnwenderVersion)).hasMatch(), bahnwenderVersion);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The generated file is included
// after it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
