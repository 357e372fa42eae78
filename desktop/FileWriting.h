// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>

// What the program writes, whole or not at all, and every failure told in
// one line with the system's reason: the pictures of --picture, --map and
// "Bild speichern", and standard output.

// Why a file was not written: the system's error number (errno), or that
// the file's folder does not exist.
struct WriteFailure {
    QString fileName;
    int error = 0;
    QString missingFolder; // as the file's name gives it; empty: the folder is there
};

// Writes the bytes to the file. A regular file, or a new one, is written to
// a temporary file beside it, which replaces it only once it is complete
// and closed without error: an existing file survives a failed write as it
// was. A file that is there and is no regular file (a device such as
// /dev/stdout, a named pipe) is written directly and never replaced:
// renaming a temporary file over it would replace the device node itself.
std::optional<WriteFailure> WriteWhole(const QString& fileName, const QByteArray& bytes);
// The picture as PNG, the same way. What Qt and libpng would print of a
// failure on their own is not printed: the caller says it in one line.
std::optional<WriteFailure> WritePng(const QString& fileName, const QImage& picture);

// The program's catalogue for the texts below, in the scope "CommandLine":
// the window translates with its installed translators, the command line
// before any application exists with its own (StartTexts).
using TranslateText = std::function<QString(const char* source)>;
// One sentence: the picture could not be written to the file, and why, in
// the program's language; the system's reason in the user's locale.
QString PictureNotWrittenText(const WriteFailure& failure, const TranslateText& translate);
// The same for another file: `sentence` with %1 for the file, %2 for why.
QString NotWrittenText(const WriteFailure& failure, const QString& sentence, const TranslateText& translate);
// One sentence: standard output could not be written, and why.
QString OutputNotWrittenText(int error, const TranslateText& translate);

// Standard output, as well-behaved command-line tools write it: PrintOut
// writes, and CloseStandardOutput, once all is printed, flushes and closes
// it and says whether everything arrived. Its answer is the error number of
// the first write that failed; none when all was written, and none when
// the reader went away before the end (EPIPE, with SIGPIPE ignored): a
// reader such as head that has read enough is no fault of ours.
void PrintOut(std::string_view text);
std::optional<int> CloseStandardOutput();
