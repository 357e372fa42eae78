// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

// The real program on an X server of its own: Xvfb picks a free display,
// xdotool finds the window and clicks, ImageMagick's import takes the
// screenshots. Everything is stopped by process id when the session ends.
class XSession {
public:
    // scale: Qt's scale factor for the program (QT_SCALE_FACTOR); locale:
    // the program's LANG and LC_ALL, or empty for those of the test.
    explicit XSession(double scale = 1.0, const QString& locale = {});
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Empty on success, else what went wrong.
    QString Start(const QString& program, const QStringList& arguments = {});

    // Clicks at a point given in the window's own (unscaled) client coordinates.
    void Click(QPoint clientPoint);
    // A drag: the button pressed at a point, the pointer moved with it held
    // (one motion event a call), the button released.
    void Press(QPoint clientPoint);
    void MoveTo(QPoint clientPoint);
    void Release();
    // Keys as xdotool names them, for example "ctrl+b", to the window that
    // has the keyboard focus.
    void Key(const QString& keys);
    // The text on the X clipboard; empty when there is none.
    QString Clipboard() const;
    QImage Screenshot() const;
    // The window's client area in a screenshot, in device pixels.
    QRect WindowArea() const { return window_; }
    double Scale() const { return scale_; }

    // Waits for the program to end; false when it does not within the time.
    bool WaitForExit(int milliseconds);
    int ExitCode() const { return program_.exitCode(); }
    QProcess::ExitStatus ExitStatus() const { return program_.exitStatus(); }

private:
    QString Tool(const QString& tool, const QStringList& arguments, int timeoutMs = 20000) const;

    double scale_;
    QString locale_;
    QString display_;
    QProcess server_;
    QProcess program_;
    QRect window_;
};
