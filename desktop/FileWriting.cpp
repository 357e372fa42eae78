// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FileWriting.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {

constexpr const char* pictureNotWritten = QT_TRANSLATE_NOOP("CommandLine", "Das Bild lässt sich nicht nach %1 schreiben: %2.");
constexpr const char* noSuchFolder = QT_TRANSLATE_NOOP("CommandLine", "den Ordner %1 gibt es nicht");
constexpr const char* outputNotWritten = QT_TRANSLATE_NOOP("CommandLine", "Die Standardausgabe lässt sich nicht schreiben: %1.");

// Qt's and libpng's own words for a failed write would come as further
// lines on standard error, beside the one the caller prints: while the
// file is written they go nowhere.
class QtKeepsQuiet {
public:
    QtKeepsQuiet() : before_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~QtKeepsQuiet() { qInstallMessageHandler(before_); }
    QtKeepsQuiet(const QtKeepsQuiet&) = delete;
    QtKeepsQuiet& operator=(const QtKeepsQuiet&) = delete;

private:
    QtMessageHandler before_;
};

// The system's words for an error number, in the user's language (the
// locale's LC_MESSAGES).
QString SystemReason(int error)
{
    char buffer[256];
    return QString::fromLocal8Bit(strerror_r(error, buffer, sizeof buffer));
}

// errno as a failed call left it. Qt says in its own words why a call
// failed, and a few of its checks fail without a system call at all: those
// get the system's nearest error number.
int ErrorAfter(int error, const QFileDevice& file, const QString& fileName)
{
    if (error != 0)
        return error;
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isWritable())
        return EACCES;
    return file.error() == QFileDevice::ResourceError ? ENOSPC : EIO;
}

WriteFailure Failure(const QString& fileName, int error)
{
    WriteFailure failure{fileName, error, {}};
    // The folder missing is said as such: "No such file or directory"
    // would leave open which of the two is missing.
    if (error == ENOENT) {
        const QString folder = QFileInfo(fileName).path();
        if (!QFileInfo(folder).isDir())
            failure.missingFolder = folder;
    }
    return failure;
}

// Written in one piece, without Qt's buffer, so that errno still holds what
// the failing system call left in it.
template <class File>
std::optional<WriteFailure> WriteAll(File& file, const QString& fileName, const QByteArray& bytes)
{
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure(fileName, ErrorAfter(errno, file, fileName));
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return Failure(fileName, ErrorAfter(errno, file, fileName));
    return std::nullopt;
}

} // namespace

std::optional<WriteFailure> WriteWhole(const QString& fileName, const QByteArray& bytes)
{
    const QtKeepsQuiet quiet;
    struct stat status {};
    const bool there = ::stat(QFile::encodeName(fileName).constData(), &status) == 0;
    if (there && S_ISDIR(status.st_mode))
        return Failure(fileName, EISDIR);
    // A name in /dev or /proc (/dev/stdout, /proc/self/fd/1) stands for a
    // device or a descriptor, even where it leads on to a regular file:
    // written through, as the shell's > would, never replaced.
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    const bool systemName = absolute.startsWith(QLatin1String("/dev/")) || absolute.startsWith(QLatin1String("/proc/"));
    if (systemName || (there && !S_ISREG(status.st_mode))) {
        // A device or a pipe: whatever it takes is gone once written, so
        // there is nothing to keep whole; only every error is told.
        QFile file(fileName);
        if (std::optional<WriteFailure> failed = WriteAll(file, fileName, bytes))
            return failed;
        errno = 0;
        file.close();
        if (file.error() != QFileDevice::NoError)
            return Failure(fileName, ErrorAfter(errno, file, fileName));
        return std::nullopt;
    }
    QSaveFile file(fileName);
    if (std::optional<WriteFailure> failed = WriteAll(file, fileName, bytes)) {
        file.cancelWriting();
        return failed;
    }
    // Synced, closed and renamed over the target only when all went well;
    // otherwise the temporary file is removed and the target stays as it was.
    errno = 0;
    if (!file.commit())
        return Failure(fileName, ErrorAfter(errno, file, fileName));
    return std::nullopt;
}

std::optional<WriteFailure> WritePng(const QString& fileName, const QImage& picture)
{
    // Made whole in memory first: the file is written in one piece, and
    // nothing half encoded ever reaches it.
    QByteArray png;
    {
        const QtKeepsQuiet quiet;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(picture))
            return WriteFailure{fileName, ENOMEM, {}};
    }
    return WriteWhole(fileName, png);
}

QString PictureNotWrittenText(const WriteFailure& failure, const TranslateText& translate)
{
    return NotWrittenText(failure, translate(pictureNotWritten), translate);
}

QString NotWrittenText(const WriteFailure& failure, const QString& sentence, const TranslateText& translate)
{
    const QString reason = failure.missingFolder.isEmpty()
        ? SystemReason(failure.error)
        : translate(noSuchFolder).arg(QDir::toNativeSeparators(failure.missingFolder));
    return sentence.arg(QDir::toNativeSeparators(failure.fileName), reason);
}

QString OutputNotWrittenText(int error, const TranslateText& translate)
{
    return translate(outputNotWritten).arg(SystemReason(error));
}

namespace {

int firstOutputError = 0; // of PrintOut, the first write that failed

} // namespace

void PrintOut(std::string_view text)
{
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && firstOutputError == 0)
        firstOutputError = errno != 0 ? errno : EIO;
}

std::optional<int> CloseStandardOutput()
{
    int error = firstOutputError;
    errno = 0;
    if (std::fflush(stdout) != 0 && error == 0)
        error = errno;
    if (std::ferror(stdout) && error == 0)
        error = errno != 0 ? errno : EIO;
    // Closed here, and its error taken, rather than at exit, where it would
    // go unnoticed (a file system that reports a full disk only at close).
    errno = 0;
    if (std::fclose(stdout) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
    if (error == 0 || error == EPIPE)
        return std::nullopt;
    return error;
}
