// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/NoDisplayGuard.h"

#include <cstdlib>
#include <unistd.h>

namespace {

// Qt's message handler is a plain function: it finds the guard here. There
// is one guard at a time, around the one QApplication.
NoDisplayGuard* activeGuard = nullptr;

} // namespace

NoDisplayGuard::NoDisplayGuard(QString line) : line_(std::move(line))
{
    std::fflush(stderr);
    heldBack_ = std::tmpfile();
    if (heldBack_ != nullptr) {
        savedError_ = dup(STDERR_FILENO);
        if (savedError_ < 0 || dup2(fileno(heldBack_), STDERR_FILENO) < 0)
            Release(false);
    }
    activeGuard = this;
    previous_ = qInstallMessageHandler(&NoDisplayGuard::HandleMessage);
}

NoDisplayGuard::~NoDisplayGuard()
{
    qInstallMessageHandler(previous_);
    activeGuard = nullptr;
    Release(true);
}

void NoDisplayGuard::Release(bool writeHeldBack)
{
    std::fflush(stderr);
    if (savedError_ >= 0) {
        dup2(savedError_, STDERR_FILENO);
        close(savedError_);
        savedError_ = -1;
    }
    if (heldBack_ == nullptr)
        return;
    if (writeHeldBack) {
        std::rewind(heldBack_);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, heldBack_)) > 0;)
            std::fwrite(buffer, 1, n, stderr);
        std::fflush(stderr);
    }
    std::fclose(heldBack_);
    heldBack_ = nullptr;
}

void NoDisplayGuard::HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    NoDisplayGuard& guard = *activeGuard;
    if (type == QtFatalMsg) {
        // Qt's last word when no platform plugin could start (Qt 6: "This
        // application failed to start because no Qt platform plugin could
        // be initialized."). Nothing has been built that needs tearing down.
        if (message.contains(QLatin1String("platform plugin"))) {
            guard.Release(false);
            std::fputs(qPrintable(guard.line_ + QLatin1Char('\n')), stderr);
            std::fflush(stderr);
            std::_Exit(1);
        }
        guard.Release(true); // any other fatal error: all of it, and Qt aborts as always
    }
    if (guard.previous_ != nullptr)
        guard.previous_(type, context, message);
    else
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
}
