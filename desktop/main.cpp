// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, the application, the one window, the event loop.
#include "desktop/CommandLine.h"
#include "desktop/ControlBuilder.h"
#include "desktop/DeskOptions.h"
#include "desktop/FileWriting.h"
#include "desktop/HandoutPicture.h"
#include "desktop/Language.h"
#include "desktop/MapPlot.h"
#include "desktop/NoDisplayGuard.h"
#include "desktop/Pictures.h"
#include "desktop/QtTranslator.h"
#include "desktop/StartTexts.h"
#include "desktop/UiFonts.h"
#include "desktop/Unit1.h"
#include "desktop/ProgramInfo.h"

#include "core/physics/field_map.h"
#include "core/hits/hit_counts.h"
#include "core/hits/hit_pictures.h"
#include "core/lessons/readings.h"
#include "core/lessons/tasks.h"
#include "core/window/handout.h"
#include "core/window/window_model.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <string>
#include <cstdlib>
#include <optional>

namespace {

QString Env(const char* name)
{
    return qEnvironmentVariable(name);
}

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
}

void PrintLine(const QString& text)
{
    PrintOut((text + QLatin1Char('\n')).toLocal8Bit().toStdString());
}

// What a command that prints ends with: its status, unless its output did
// not all arrive, which is said in one line and fails it.
int Printed(int status, Language language)
{
    if (const std::optional<int> error = CloseStandardOutput()) {
        Print(stderr, StartTexts(language).OutputNotWritten(*error));
        return EXIT_FAILURE;
    }
    return status;
}

// The display Qt will try to open, as the user named it, for the message
// should it not answer.
QString NamedDisplay(const CommandLine& commandLine)
{
    if (!commandLine.display.isEmpty())
        return QStringLiteral("-display ") + commandLine.display;
    QStringList named;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (!Env(name).isEmpty())
            named << QLatin1String(name) + QLatin1Char('=') + Env(name);
    return named.join(QLatin1String(", "));
}

// The readings of a run at the setting, with a decimal point for files and
// scripts, the header in the user's language: no window, no display.
int PrintReadings(int argc, char** argv, const CommandLine& commandLine, Language language)
{
    QCoreApplication application(argc, argv);
    InstallTranslations(application, language);
    const QImage picture = pictures::FieldMap();
    const bahnwender::FieldMap fieldMap({picture.width(), picture.height(), picture.bytesPerLine(), picture.constBits()});
    const QtTranslator translator;
    bahnwender::WindowModel model(fieldMap, translator, ".");
    if (commandLine.setting)
        model.Open(*commandLine.setting);
    PrintOut(bahnwender::ReadingsTable(model.Readings(), translator, "."));
    return EXIT_SUCCESS;
}

// A model at the setting, for what is printed or written without a window.
struct WindowlessModel {
    // Numbers with a decimal point, for files and scripts, unless a picture
    // for people asks for the user's own separator.
    explicit WindowlessModel(const CommandLine& commandLine, const std::string& decimalSeparator = ".")
        : picture(pictures::FieldMap())
        , fieldMap({picture.width(), picture.height(), picture.bytesPerLine(), picture.constBits()})
        , model(fieldMap, translator, decimalSeparator)
    {
        if (commandLine.setting)
            model.Open(*commandLine.setting);
    }

    QImage picture;
    bahnwender::FieldMap fieldMap;
    QtTranslator translator;
    bahnwender::WindowModel model;
};

// Position, tab, count: what a script or a spreadsheet reads.
int PrintHits(int argc, char** argv, const CommandLine& commandLine)
{
    QCoreApplication application(argc, argv);
    const WindowlessModel windowless(commandLine);
    const std::atomic<bool> never{false};
    const auto slider = commandLine.hits == QLatin1String("b1") ? bahnwender::Slider::B1 : bahnwender::Slider::B3;
    const auto band = bahnwender::ComputeBand(windowless.model.ReadRunSettings(), windowless.model.HitBitmap(), slider, never);
    std::string lines;
    for (std::size_t position = 0; position < band->size(); ++position)
        lines += std::to_string(position) + '\t' + std::to_string(int((*band)[position])) + '\n';
    PrintOut(lines);
    return EXIT_SUCCESS;
}

// The map's plot as its page shows it, in the user's language and with the
// user's decimal separator, as --picture writes the window's picture. Its
// words need fonts, hence an application with a screen, which needs none.
int WriteMap(int argc, char** argv, const CommandLine& commandLine, Language language)
{
    if (!commandLine.platformChosen && Env("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    InstallTranslations(application, language);
    LoadBundledFonts();
    const WindowlessModel windowless(commandLine, QLocale().decimalPoint().toStdString());
    const std::atomic<bool> never{false};
    const bahnwender::MapSize size{360, 400};
    const auto map = bahnwender::ComputeMap(windowless.model.ReadRunSettings(), windowless.model.HitBitmap(), size, never);
    const std::vector<std::uint8_t> pixels = bahnwender::hits::MapPixels(map->counts, map->columns, map->rows, windowless.model.MapCell());
    const QImage cells(pixels.data(), map->columns, map->rows, map->columns * 4, QImage::Format_RGBA8888);
    // The plot as the map page draws it, with a caption as --picture has.
    const QImage image = WithCaptionStrip(MapPlotPicture(windowless.model.MapPlot(), cells),
                                          QString::fromStdString(bahnwender::MapCaption(windowless.model)),
                                          UiFont(bahnwender::captionStrip::font.pixelHeight, QFont::Normal));
    if (const std::optional<WriteFailure> failure = WritePng(commandLine.map, image)) {
        Print(stderr, StartTexts(language).PictureNotWritten(*failure));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

// A task as a teacher previews it before giving its number to a class: in
// words, with the user's decimal separator as the window would show them,
// then its givens as the setting text that opens it. No window, no display.
int DescribeTask(int argc, char** argv, const CommandLine& commandLine, Language language)
{
    QCoreApplication application(argc, argv);
    InstallTranslations(application, language);
    const QImage picture = pictures::FieldMap();
    const bahnwender::FieldMap fieldMap({picture.width(), picture.height(), picture.bytesPerLine(), picture.constBits()});
    const bahnwender::FieldBitmap bitmap(fieldMap);
    const bahnwender::tasks::Task task = *bahnwender::tasks::PoseTask(*commandLine.task, bitmap);
    const QtTranslator translator;
    const std::string words = bahnwender::tasks::Describe(task, translator, QLocale().decimalPoint().toStdString());
    PrintOut(words + '\n' + bahnwender::tasks::GivensText(task) + '\n');
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    // The system's reason for a failed write ("Kein Speicherplatz mehr auf
    // dem Gerät") in the user's language, also before Qt sets the locale
    // (it does when the application is made): messages, and the character
    // set they are written in.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const DeskOptions desk = TakeDeskOptions(arguments); // the teacher's options, out of the rest's way
    const CommandLine commandLine = ParseCommandLine(arguments);
    // --language, else the setting's lang=, else the user's own.
    std::optional<Language> chosenLanguage = commandLine.language;
    if (!chosenLanguage && commandLine.setting)
        chosenLanguage = commandLine.setting->language;
    const Language language = chosenLanguage.value_or(UserLanguage());

    // What is printed before the window exists; its catalogue is not needed
    // once the application has its own translators.
    std::optional<NoDisplayGuard> guard;
    {
        const StartTexts texts(language);
        switch (commandLine.request) {
        case CommandLine::Request::Help:
            PrintLine(texts.Usage());
            return Printed(EXIT_SUCCESS, language);
        case CommandLine::Request::Version:
            PrintLine(StartTexts::Version());
            return Printed(EXIT_SUCCESS, language);
        case CommandLine::Request::Error:
            Print(stderr, texts.Problem(commandLine));
            return EXIT_FAILURE;
        case CommandLine::Request::Run:
            break;
        }
        if (const std::optional<int> status = RunDeskOptions(argc, argv, desk, commandLine, language))
            return desk.tasksLevel ? Printed(*status, language) : *status;
        if (commandLine.describe)
            return Printed(DescribeTask(argc, argv, commandLine, language), language);
        if (commandLine.readings)
            return Printed(PrintReadings(argc, argv, commandLine, language), language);
        if (!commandLine.hits.isEmpty())
            return Printed(PrintHits(argc, argv, commandLine), language);
        if (!commandLine.map.isEmpty())
            return WriteMap(argc, argv, commandLine, language);
        // A picture needs no screen: without a platform chosen, none is used.
        if (!commandLine.picture.isEmpty() && !commandLine.platformChosen && Env("QT_QPA_PLATFORM").isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");

        // Without a display Qt would abort with a long message; say in one
        // line what is missing instead. A platform chosen explicitly
        // (offscreen, vnc, ...) is left to Qt, failures and all.
        const bool platformChosen = commandLine.platformChosen || !Env("QT_QPA_PLATFORM").isEmpty();
        const QString display = NamedDisplay(commandLine);
        if (!platformChosen && display.isEmpty()) {
            Print(stderr, texts.NoDisplaySet());
            return EXIT_FAILURE;
        }
        if (!platformChosen)
            guard.emplace(texts.NoDisplayAnswers(display));
    }
    QApplication application(argc, argv);
    guard.reset();

    QApplication::setApplicationName(QStringLiteral("Bahnwender"));
    QApplication::setApplicationVersion(QLatin1String(bahnwenderVersion));
    QApplication::setDesktopFileName(QLatin1String(bahnwenderAppId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bahnwender.png")));
    InstallTranslations(application, language);

    TForm1 form;
    form.SetWebAddress(WebAddress(desk));
    if (chosenLanguage)
        form.SwitchLanguage(*chosenLanguage); // chosen: a setting shared from this window names it
    if (commandLine.setting)
        form.OpenSetting(*commandLine.setting);
    if (!commandLine.picture.isEmpty()) {
        if (const std::optional<WriteFailure> failure = form.SavePictureTo(commandLine.picture)) {
            Print(stderr, StartTexts(language).PictureNotWritten(*failure));
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    }
    form.SetZoom(commandLine.zoom); // none: fit to the window
    form.showMaximized();
    return QApplication::exec();
}
