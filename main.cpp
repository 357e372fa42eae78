// Start-up: the application, the one window, the event loop.
#include "desktop/Language.h"
#include "desktop/Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

namespace {

bool HasEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Without a display Qt would abort with a long platform message; say plainly
// what is missing instead. A platform chosen explicitly (offscreen, vnc, ...)
// is left to Qt.
bool DisplayAvailable()
{
    return HasEnv("DISPLAY") || HasEnv("WAYLAND_DISPLAY") || HasEnv("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv)
{
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "Bahnwender: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n");
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bahnwender"));
    QApplication::setDesktopFileName(QStringLiteral("bahnwender"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bahnwender.png")));
    InstallTranslations(application, ChooseLanguage(QLocale::system().uiLanguages()));

    TForm1 form;
    Form1 = &form;
    form.showMaximized();
    return QApplication::exec();
}
