// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/end_to_end/x_session.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>

namespace {

// Large enough for the window at scale 2, unmaximised (no window manager runs).
const QString screenSize = QStringLiteral("2400x2900x24");

} // namespace

// Runs the program under test on a private Xvfb server and drives it with short-lived command-line
// tools. Start has to succeed before anything else: it sets display_, which the tools get as
// DISPLAY, and window_, which turns client points into screen points. Input and clipboard reads go
// through Tool, while Screenshot runs a process of its own because it needs raw bytes. The
// destructor ends the program and the server.
XSession::XSession(double scale, const QString& locale) : scale_(scale), locale_(locale) {}

// The program goes first, so it still has its display while it shuts down. Each process gets 5
// seconds to obey terminate and 5 more after kill, so the two take at most about 20 seconds.
XSession::~XSession()
{
    for (QProcess* process : {&program_, &server_}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

QString XSession::Start(const QString& program, const QStringList& arguments)
{
    // -displayfd: the server chooses a free display and writes its number.
    server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                                            screenSize, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server_.waitForStarted(10000))
        return QStringLiteral("cannot start Xvfb (package xvfb)");
    QElapsedTimer timer;
    timer.start();
    // Waits for a whole line, not just for some bytes: a number read before its newline could be
    // cut short, 12 as 1.
    while (!server_.canReadLine() && timer.elapsed() < 20000)
        server_.waitForReadyRead(500);
    const QString number = QString::fromLatin1(server_.readLine()).trimmed();
    if (number.isEmpty())
        return QStringLiteral("Xvfb did not report its display");
    display_ = QLatin1Char(':') + number;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    // Inherited, these two could steer Qt to another platform than the private X server.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale_));
    if (!locale_.isEmpty()) {
        environment.insert(QStringLiteral("LANG"), locale_);
        environment.insert(QStringLiteral("LC_ALL"), locale_);
        // LANGUAGE outranks LC_ALL where message languages are chosen, so the test's own value
        // must not reach the program.
        environment.insert(QStringLiteral("LANGUAGE"), QString());
    }
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(program, arguments);
    if (!program_.waitForStarted(10000))
        return QStringLiteral("cannot start ") + program;

    // --sync blocks until a window matches, and Tool's default limit of 20 seconds ends the wait
    // with an empty result. The search prints one id a line, of which the first is used.
    const QString id = Tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                                         QStringLiteral("--name"), QStringLiteral("^Bahnwender$")})
                           .section(QLatin1Char('\n'), 0, 0)
                           .trimmed();
    if (id.isEmpty())
        return QStringLiteral("the window did not appear");
    int x = -1, y = -1, width = 0, height = 0;
    // --shell prints one NAME=value a line, so WIDTH=840 yields 840. Width stays 0 unless its line
    // was read, which is how the check below notices a failure.
    for (const QString& line : Tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id}).split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("X=")))
            x = value.toInt();
        else if (line.startsWith(QLatin1String("Y=")))
            y = value.toInt();
        else if (line.startsWith(QLatin1String("WIDTH=")))
            width = value.toInt();
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            height = value.toInt();
    }
    if (width <= 0)
        return QStringLiteral("cannot read the window's geometry");
    window_ = QRect(x, y, width, height);
    QThread::msleep(300); // let the first paint reach the server
    return {};
}

void XSession::Click(QPoint clientPoint)
{
    // Client points are unscaled, the window's origin is in device pixels: at scale 2 with the
    // window at (10, 20), the point (30, 40) lands on (70, 100).
    const QPoint onScreen = window_.topLeft() + clientPoint * scale_;
    Tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(onScreen.x()), QString::number(onScreen.y()),
                                     QStringLiteral("click"), QStringLiteral("1")});
    // xdotool returns once the click is sent, not once it is handled, so the program gets time to
    // react.
    QThread::msleep(300);
}

void XSession::Press(QPoint clientPoint)
{
    // The server keeps the button down after xdotool has exited, so later MoveTo calls drag until
    // Release.
    MoveTo(clientPoint);
    Tool(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
}

void XSession::MoveTo(QPoint clientPoint)
{
    const QPoint onScreen = window_.topLeft() + clientPoint * scale_;
    Tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(onScreen.x()), QString::number(onScreen.y())});
}

void XSession::Release()
{
    Tool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
}

void XSession::Key(const QString& keys)
{
    Tool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    QThread::msleep(200);
}

QString XSession::Clipboard() const
{
    return Tool(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")}, 5000);
}

QImage XSession::Screenshot() const
{
    // PNG bytes would not survive Tool's decoding to text. A failed capture leaves no data and
    // gives a null image.
    QProcess import;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    import.setProcessEnvironment(environment);
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    import.waitForFinished(30000);
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

bool XSession::WaitForExit(int milliseconds)
{
    return program_.waitForFinished(milliseconds);
}

QString XSession::Tool(const QString& tool, const QStringList& arguments, int timeoutMs) const
{
    // A tool that cannot start, runs out of time or prints nothing gives an empty string in each
    // case, and its exit code is not looked at.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}
