// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/UiFonts.h"

#include <QFontDatabase>

// Builds the interface's font by family name and pixel height, and registers the bundled files
// with Qt.
QFont UiFont(int pixelHeight, QFont::Weight weight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    return font;
}

void LoadBundledFonts()
{
    // A local static is initialised once, so later calls do not register the files again.
    static const bool loaded = [] {
        for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return true;
    }();
    (void)loaded;
}
