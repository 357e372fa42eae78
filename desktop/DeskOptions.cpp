// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DeskOptions.h"

#include "desktop/FileWriting.h"
#include "desktop/Language.h"
#include "desktop/Pictures.h"
#include "desktop/QrCode.h"
#include "desktop/QtTranslator.h"
#include "desktop/UiFonts.h"
#include "desktop/WorksheetFiles.h"

#include "core/lessons/task_listing.h"
#include "core/texts/translatable.h"
#include "core/window/desk_layout.h"
#include "core/window/handout_page.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QSettings>

#include <cstdio>
#include <cstdlib>

namespace {

// Handles the options that list tasks, write a link as a QR picture, or write worksheets and
// solutions. TakeDeskOptions must run first: it takes these options out of the arguments and keeps
// the first mistake as an untranslated text. RunDeskOptions then checks what only the whole
// command line can tell, makes the smallest application that will do, and either reports the
// problem or runs one of ListTasks, WriteQr and WriteSheets. Its result is an exit code, or none
// when there is nothing here to do.
constexpr const char* badLevel = QT_TRANSLATE_NOOP("DeskOptions", "--tasks erwartet eine Stufe, 1, 2 oder 3, nicht %1.");
// The limits are spelt out in the text, while TakeDeskOptions checks against fewestListed and
// mostListed: whoever changes those changes this text and its translations too.
constexpr const char* badCount = QT_TRANSLATE_NOOP("DeskOptions", "--count erwartet eine Zahl von 1 bis 1000, nicht %1.");
constexpr const char* badSeed = QT_TRANSLATE_NOOP("DeskOptions", "--seed erwartet eine ganze Zahl ab 0, nicht %1.");
constexpr const char* missingValue = QT_TRANSLATE_NOOP("DeskOptions", "%1 erwartet einen Wert.");
constexpr const char* badAddress = QT_TRANSLATE_NOOP("DeskOptions", "--web-address erwartet eine http- oder https-Adresse von höchstens 400 Zeichen, nicht %1.");
constexpr const char* sheetWithoutTasks = QT_TRANSLATE_NOOP("DeskOptions", "%1 braucht eine Lektion (--lesson) oder eine Aufgabe (--task).");
constexpr const char* noFolder = QT_TRANSLATE_NOOP("DeskOptions", "Der Ordner von %1 existiert nicht.");

void Print(const QString& line)
{
    // Messages go to standard error, in the locale's encoding.
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

std::optional<std::uint64_t> Whole(const QString& text, std::uint64_t largest)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    // Qt itself would read "+3" as 3, so the sign is refused here. A number too big for 64 bits
    // already fails in toULongLong, which is why a limit of UINT64_MAX still catches overflow.
    if (!ok || text.startsWith(QLatin1Char('+')) || value > largest)
        return std::nullopt;
    return value;
}

// The tasks a sheet is for: --lesson's, else --task's (as single options or in --setting).
std::vector<int> SheetNumbers(const CommandLine& commandLine)
{
    if (!commandLine.lesson.empty())
        return commandLine.lesson;
    // Must come before the setting: ParseCommandLine merges --task into it, and there a lesson is
    // looked at first. With a setting text naming lesson 3,4 and --task 7, the sheet is for 7
    // alone.
    if (commandLine.task)
        return {*commandLine.task};
    if (commandLine.setting) {
        if (!commandLine.setting->lesson.empty())
            return commandLine.setting->lesson;
        if (commandLine.setting->task)
            return {*commandLine.setting->task};
    }
    // Empty means no tasks were named; RunDeskOptions refuses a sheet then.
    return {};
}

int ListTasks(const DeskOptions& options)
{
    const QImage picture = pictures::FieldMap();
    // constBits() points into picture without copying, so picture stays alive beside the map. The
    // bytes per line are passed on because QImage pads each row to a multiple of four bytes: a row
    // of 10 bytes takes 12.
    const bahnwender::FieldMap fieldMap({picture.width(), picture.height(), picture.bytesPerLine(), picture.constBits()});
    const bahnwender::FieldBitmap bitmap(fieldMap);
    const QtTranslator translator;
    const std::string separator = QLocale().decimalPoint().toStdString();
    // Needs tasksLevel to be set; RunDeskOptions calls this only then, and TakeDeskOptions has let
    // through only 1 to 3.
    const auto level = bahnwender::tasks::Level(*options.tasksLevel);
    // A number for which PoseTask gives no task is passed over without a message, so fewer lines
    // may come out than were drawn.
    for (const int number : bahnwender::tasks::DrawNumbers(level, options.count, options.seed))
        if (const std::optional<bahnwender::tasks::Task> task = bahnwender::tasks::PoseTask(number, bitmap))
            PrintOut(bahnwender::tasks::ListingLine(*task, translator, separator) + '\n');
    return EXIT_SUCCESS;
}

// The code over the link in the program's font, wrapped to the code's
// width, dark on white: for a slide or a letter.
QImage QrWithLink(const QrModules& code, const QString& link)
{
    const QImage square = QrPicture(code, bahnwender::layout::minimumQrSize);
    const QFont font = UiFont(16, QFont::Normal);
    const int margin = 16;
    // The picture's height depends on how the link wraps, so the text is measured first, on a
    // throwaway image of the same format.
    QImage measure(1, 1, QImage::Format_RGB32);
    QPainter measuring(&measure);
    measuring.setFont(font);
    // The height of 10000 is only ample room to wrap in; the width decides. A square 300 wide
    // leaves 300 - 2 * 16 = 268 for the text.
    const QRect text = measuring.boundingRect(QRect(0, 0, square.width() - 2 * margin, 10000),
                                              Qt::TextWrapAnywhere | Qt::AlignHCenter, link);
    measuring.end();
    // The extra margin is the space below the text: a square 300 high and a text 40 high make 356.
    QImage picture(square.width(), square.height() + text.height() + margin, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, square);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Font, width and flags must be those of the measuring above, or the link could wrap into more
    // lines than the picture has room for.
    painter.drawText(QRect(margin, square.height(), square.width() - 2 * margin, text.height()),
                     Qt::TextWrapAnywhere | Qt::AlignHCenter, link);
    return picture;
}

int WriteQr(const DeskOptions& options, const CommandLine& commandLine)
{
    const QtTranslator translator;
    // Without any setting the default one is handed out.
    const bahnwender::SharedSetting setting = commandLine.setting.value_or(bahnwender::SharedSetting{});
    const bahnwender::handoutPage::Content content = bahnwender::handoutPage::ContentFor(
        bahnwender::handoutPage::HandedOutText(setting), WebAddress(options).toStdString(), translator);
    // EncodeQr is not asked when the content has no code.
    const std::optional<QrModules> code = content.code.empty() ? std::nullopt : EncodeQr(content.code);
    if (!code) {
        Print(QString::fromStdString(content.message));
        return EXIT_FAILURE;
    }
    if (const std::optional<WriteFailure> failure = WritePng(options.qr, QrWithLink(*code, QString::fromStdString(content.link)))) {
        // The texts for an unwritten picture are translated under the context "CommandLine", not
        // this file's own.
        Print(PictureNotWrittenText(*failure, [](const char* source) { return Translated("CommandLine", source); }));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int WriteSheets(const DeskOptions& options, const CommandLine& commandLine)
{
    const std::vector<int> numbers = SheetNumbers(commandLine);
    const QImage picture = pictures::FieldMap();
    const bahnwender::FieldMap fieldMap({picture.width(), picture.height(), picture.bytesPerLine(), picture.constBits()});
    const bahnwender::FieldBitmap bitmap(fieldMap);
    // The worksheet comes first, then the solutions, and one without a file name is skipped. If
    // the solutions fail, a worksheet already written stays.
    for (const bool solutions : {false, true}) {
        const QString& file = solutions ? options.solutions : options.worksheet;
        if (file.isEmpty())
            continue;
        if (const std::optional<WriteFailure> failure = WriteSheet(file, numbers, solutions, WebAddress(options), bitmap)) {
            Print(SheetNotWrittenText(*failure));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

} // namespace

DeskOptions TakeDeskOptions(QStringList& arguments, QList<QByteArray>& asGiven)
{
    DeskOptions options;
    QStringList rest;
    QList<QByteArray> restAsGiven;
    // Only the first problem is kept. The loop goes on after it, so that the remaining arguments
    // are still sorted.
    const auto fail = [&options](const char* problem, const QString& argument) {
        if (!options.problem) {
            options.problem = problem;
            options.argument = QuotedArgument(argument);
        }
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        // Whole names only: "--count=5" is not taken here and stays among the arguments.
        const bool ours = option == QLatin1String("--tasks") || option == QLatin1String("--count") ||
                          option == QLatin1String("--seed") || option == QLatin1String("--qr") ||
                          option == QLatin1String("--worksheet") || option == QLatin1String("--solutions") ||
                          option == QLatin1String("--web-address");
        if (!ours) {
            // The bytes move together with their argument: ParseCommandLine compares the two lists
            // index by index, and lists out of step would make it refuse good file names. asGiven
            // may be empty or shorter.
            rest << option;
            if (i < asGiven.size())
                restAsGiven << asGiven[i];
            continue;
        }
        // A forgotten value does not take the next option as its value.
        if (i + 1 >= arguments.size() || IsProgramOption(arguments[i + 1]) || arguments[i + 1].isEmpty()) {
            // The next argument is not consumed, so it is read as an option in its own right.
            fail(missingValue, option);
            continue;
        }
        // Steps over the value too, so that it does not turn up in rest as an unexpected argument.
        const QString value = arguments[++i];
        if (option == QLatin1String("--tasks")) {
            // Whole checks only the upper limit: "4" gives nothing, while "0" comes through and is
            // refused by the line below.
            const std::optional<std::uint64_t> level = Whole(value, 3);
            if (!level || *level < 1)
                fail(badLevel, value);
            else
                options.tasksLevel = int(*level);
        } else if (option == QLatin1String("--count")) {
            const std::optional<std::uint64_t> count = Whole(value, bahnwender::tasks::mostListed);
            if (!count || *count < std::uint64_t(bahnwender::tasks::fewestListed))
                fail(badCount, value);
            else
                options.count = int(*count);
        } else if (option == QLatin1String("--seed")) {
            const std::optional<std::uint64_t> seed = Whole(value, UINT64_MAX);
            if (!seed)
                fail(badSeed, value);
            else
                options.seed = *seed, options.seedGiven = true;
        } else if (option == QLatin1String("--web-address")) {
            if (!bahnwender::handoutPage::IsWebAddress(value.toStdString()))
                fail(badAddress, value);
            else
                options.webAddress = value;
        } else {
            (option == QLatin1String("--qr") ? options.qr
             : option == QLatin1String("--worksheet") ? options.worksheet
                                                       : options.solutions) = value;
        }
    }
    // Only after the loop, in which option refers into the old list.
    arguments = rest;
    asGiven = restAsGiven;
    return options;
}

QString WebAddress(const DeskOptions& options)
{
    if (options.webAddress)
        return *options.webAddress;
    // On Linux the native format is an INI file named .conf (IniFormat
    // would look for bahnwender.ini), in the first of XDG_CONFIG_DIRS.
    const QSettings system(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("bahnwender"),
                           QStringLiteral("bahnwender"));
    // A missing entry reads as an empty string.
    const QString configured = system.value(QStringLiteral("web-address")).toString().trimmed();
    // A configured address that does not pass is treated as none, without a message; one given as
    // an option was checked in TakeDeskOptions.
    return bahnwender::handoutPage::IsWebAddress(configured.toStdString()) ? configured : QString();
}

std::optional<int> RunDeskOptions(int argc, char** argv, const DeskOptions& options, const CommandLine& commandLine,
                                  bahnwender::Language language)
{
    const bool sheets = !options.worksheet.isEmpty() || !options.solutions.isEmpty();
    // The checks below run only while no problem is known, so a mistake in an option's value is
    // reported before a missing task, and that before a missing folder.
    const char* problem = options.problem;
    QString argument = options.argument;
    if (!problem && sheets && SheetNumbers(commandLine).empty())
        problem = sheetWithoutTasks, argument = options.worksheet.isEmpty() ? QStringLiteral("--solutions")
                                                                             : QStringLiteral("--worksheet");
    // Checked before anything is drawn. A bare name such as "a.png" counts from the current
    // folder.
    for (const QString* file : {&options.qr, &options.worksheet, &options.solutions})
        if (!problem && !file->isEmpty() && !QFileInfo(*file).absoluteDir().exists())
            problem = noFolder, argument = QuotedArgument(*file);
    // None tells the caller to carry on with its own work.
    if (!problem && !options.WritesOrPrints())
        return std::nullopt;
    if (problem || options.tasksLevel) {
        // A listing or a message is only text, so the core application is enough and no display is
        // needed.
        const QCoreApplication application(argc, argv);
        // Translations need the application to exist. instance() is used because application
        // itself is const.
        InstallTranslations(*QCoreApplication::instance(), language);
        if (!problem)
            return ListTasks(options);
        // Translated only now, as problem holds the source text.
        Print(Translated("DeskOptions", problem).arg(argument));
        return EXIT_FAILURE;
    }
    // Pictures and PDFs need fonts and painting, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !commandLine.platformChosen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform in this constructor, so the variable has to be set before it. A
    // platform the user named, in the environment or with -platform, is kept.
    QApplication application(argc, argv);
    InstallTranslations(application, language);
    // After the application, which Qt's font database needs, and before anything is painted with
    // UiFont.
    LoadBundledFonts();
    if (!options.qr.isEmpty())
        return WriteQr(options, commandLine);
    return WriteSheets(options, commandLine);
}
