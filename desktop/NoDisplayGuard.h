// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdio>

// QApplication's constructor opens the display. When none answers, Qt's
// platform plugin writes its warnings (and the Wayland library its own, past
// Qt), then Qt aborts with a five-line message and exit status 134. While a
// guard lives it holds back what goes to standard error; should Qt give up
// for want of a platform, only the guard's one line is printed and the
// program ends with status 1. When the guard ends, what it held back is
// written after all. Holding back the file descriptor, not only Qt's
// messages, keeps out the libraries' own lines too.
class NoDisplayGuard {
public:
    explicit NoDisplayGuard(QString line);
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;

private:
    static void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    // Standard error back where it was, with or without what was held back.
    void Release(bool writeHeldBack);

    QString line_;
    QtMessageHandler previous_ = nullptr;
    std::FILE* heldBack_ = nullptr;
    int savedError_ = -1;
};
