// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the info page picture in one of the program's languages:
//   make_info <fieldmap.png> <output.png> [LANGUAGE CODE, de if none]
#include "desktop/Language.h"
#include "tools/info_page_drawing.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <fieldmap.png> <output.png> [de|en|es|fr|it|pl|tr|uk]\n", argv[0]);
        return 2;
    }
    const QString fieldMapFile = QString::fromLocal8Bit(argv[1]);
    const QString outputFile = QString::fromLocal8Bit(argv[2]);
    const std::optional<Language> language = bahnwender::LanguageOfTag(argc == 4 ? argv[3] : "de");
    if (!language) {
        std::fprintf(stderr, "%s: no language %s\n", argv[0], argv[3]);
        return 2;
    }

    // The fonts need a GUI application, but the picture is made in builds on
    // machines without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    InstallTranslations(application, *language);

    const QImage fieldMap(fieldMapFile);
    if (fieldMap.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        if (!bahnwender::tools::DrawInfoPage(fieldMap).save(outputFile, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
