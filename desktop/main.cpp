// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, the application, the one window, the event loop.
#include "desktop/CommandLine.h"
#include "desktop/Language.h"
#include "desktop/NoDisplayGuard.h"
#include "desktop/StartTexts.h"
#include "desktop/Unit1.h"
#include "desktop/ProgramInfo.h"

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
    form.SetZoom(commandLine.zoom); // none: fit to the window
    form.showMaximized();
    return QApplication::exec();
}
