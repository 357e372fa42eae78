// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, the application, the one window, the event loop.
#include "desktop/CommandLine.h"
#include "desktop/Language.h"
#include "desktop/NoDisplayGuard.h"
#include "desktop/Pictures.h"
#include "desktop/QtTranslator.h"
#include "desktop/StartTexts.h"
#include "desktop/Unit1.h"
#include "desktop/ProgramInfo.h"

#include "simulation/field_map.h"
#include "simulation/readings.h"
#include "simulation/window_model.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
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
    std::fputs(bahnwender::ReadingsTable(model.Readings(), translator, ".").c_str(), stdout);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = ParseCommandLine(arguments);
    const Language language = UserLanguage();

    // What is printed before the window exists; its catalogue is not needed
    // once the application has its own translators.
    std::optional<NoDisplayGuard> guard;
    {
        const StartTexts texts(language);
        switch (commandLine.request) {
        case CommandLine::Request::Help:
            Print(stdout, texts.Usage());
            return EXIT_SUCCESS;
        case CommandLine::Request::Version:
            Print(stdout, StartTexts::Version());
            return EXIT_SUCCESS;
        case CommandLine::Request::Error:
            Print(stderr, texts.Problem(commandLine));
            return EXIT_FAILURE;
        case CommandLine::Request::Run:
            break;
        }
        if (commandLine.readings)
            return PrintReadings(argc, argv, commandLine, language);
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
    if (commandLine.setting)
        form.OpenSetting(*commandLine.setting);
    if (!commandLine.picture.isEmpty()) {
        if (form.SavePictureTo(commandLine.picture))
            return EXIT_SUCCESS;
        Print(stderr, StartTexts(language).PictureNotWritten(commandLine.picture));
        return EXIT_FAILURE;
    }
    form.SetZoom(commandLine.zoom); // none: fit to the window
    form.showMaximized();
    return QApplication::exec();
}
