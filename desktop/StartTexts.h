// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/CommandLine.h"
#include "desktop/FileWriting.h"
#include "desktop/Language.h"

#include <QString>
#include <QTranslator>

// What the program prints before its window exists, in the user's language:
// the usage, the version, what is wrong with the command line, and why no
// window can open. There is no application yet to install a translator into,
// so the texts are looked up in the program's catalogue directly. None ends
// with a line break; whoever prints one adds it.
class StartTexts {
public:
    explicit StartTexts(Language language);

    QString Usage() const;
    // "bahnwender <version>", the same in every language.
    static QString Version();
    // One line saying what is wrong with the command line.
    QString Problem(const CommandLine& commandLine) const;
    // One line each: neither DISPLAY nor WAYLAND_DISPLAY is set; or the
    // display named (for example "DISPLAY=:1") gives no answer.
    QString NoDisplaySet() const;
    QString NoDisplayAnswers(const QString& display) const;
    // One line each: the picture could not be written to its file, and
    // why; standard output could not be written (errno), and why.
    QString PictureNotWritten(const WriteFailure& failure) const;
    QString OutputNotWritten(int error) const;

private:
    // count: which of a counted text's forms; -1 for a text without one.
    QString Translate(const char* sourceText, const char* scope = "CommandLine", int count = -1) const;

    QTranslator catalogue_;
    bool translated_;
};
