// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real (virtual) X server: clicks with xdotool, judges
// screenshots. Set BAHNWENDER_SCREENSHOT_DIR to keep the screenshots.
#include "desktop/Pictures.h"
#include "tests/support/blue_pixels.h"
#include "tests/end_to_end/x_session.h"

#include <QDir>
#include <QProcess>
#include <QTest>

namespace {

using blue_pixels::CountBlue;
using blue_pixels::traceBlue;

// Client coordinates of what the tests click and look at.
constexpr QPoint exampleButton{8 + 696 + 41, 576 + 24 + 12};
constexpr QPoint endButton{8 + 888 + 41, 576 + 24 + 12};
constexpr QPoint infoButton{8 + 792 + 41, 576 + 24 + 12};
constexpr QPoint backButton{8 + 448 + 52, 8 + 624 + 12};
const QRect infoPicture(8 + 2, 8 + 8, 988, 597);
const QRect paintArea(8, 8, 990, 420);
const QRect windowContent(0, 0, 1009, 681); // everything the window draws, with a margin

QString ProgramPath()
{
    return qEnvironmentVariable("BAHNWENDER_PROGRAM");
}

QRect Scaled(QRect clientArea, const XSession& session)
{
    const double s = session.Scale();
    return QRect(session.WindowArea().topLeft() + clientArea.topLeft() * s, clientArea.size() * s);
}

QImage PaintAreaOf(const QImage& screenshot, const XSession& session)
{
    return screenshot.copy(Scaled(paintArea, session));
}

void KeepScreenshot(const QImage& screenshot, const XSession& session, const QString& name)
{
    const QString folder = qEnvironmentVariable("BAHNWENDER_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(screenshot.copy(Scaled(windowContent, session)).save(QDir(folder).filePath(name)));
}

// The paint area after "Beispiel", in device pixels.
QImage ExampleOnScreen(XSession& session)
{
    session.Click(exampleButton);
    const QImage screenshot = session.Screenshot();
    KeepScreenshot(screenshot, session, session.Scale() == 1.0 ? QStringLiteral("main-window.png")
                                                              : QStringLiteral("main-window-scale-%1.png").arg(session.Scale()));
    return PaintAreaOf(screenshot, session);
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QFile::exists(ProgramPath()), "BAHNWENDER_PROGRAM names the program"); }

    void withoutADisplayTheProgramSaysSoAndStops()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        program.setProcessEnvironment(environment);
        program.start(ProgramPath(), {});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(program.exitCode() != 0);
        const QString message = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(message.count(QLatin1Char('\n')), 1);
        QVERIFY2(message.contains(QLatin1String("DISPLAY")), qPrintable(message));
    }

    void exampleBringsTheTracesIntoTheTarget()
    {
        XSession session;
        const QString problem = session.Start(ProgramPath());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(CountBlue(PaintAreaOf(session.Screenshot(), session), QRect(0, 0, 990, 420)), 0);

        const QImage shown = ExampleOnScreen(session);
        // The traces end in the first row of the target's hit band (row 293
        // of the paint area), near its middle, and nothing blue is below it.
        const int inBand = CountBlue(shown, QRect(880, 293, 60, 1));
        QVERIFY2(inBand > 0, "traces reach the target");
        QCOMPARE(CountBlue(shown, QRect(867, 294, 97, 126)), 0);
        QVERIFY(CountBlue(shown, QRect(0, 0, 990, 420)) > 1000);
        QCOMPARE(CountBlue(shown, QRect(0, 419, 990, 1)) + CountBlue(shown, QRect(989, 0, 1, 420)) + CountBlue(shown, QRect(0, 0, 990, 1)), 0);
    }

    // In English the window is the same, and draws the same traces.
    void inEnglishTheExampleDrawsTheSameTraces()
    {
        XSession german(1.0, QStringLiteral("de_DE.UTF-8"));
        QString problem = german.Start(ProgramPath());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        german.Click(exampleButton);
        const QImage inGerman = PaintAreaOf(german.Screenshot(), german);

        XSession english(1.0, QStringLiteral("en_GB.UTF-8"));
        problem = english.Start(ProgramPath());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        english.Click(exampleButton);
        const QImage screenshot = english.Screenshot();
        KeepScreenshot(screenshot, english, QStringLiteral("main-window-en.png"));
        const QImage inEnglish = PaintAreaOf(screenshot, english);
        int mismatched = 0;
        for (int y = 0; y < inGerman.height(); ++y)
            for (int x = 0; x < inGerman.width(); ++x)
                mismatched += (inGerman.pixel(x, y) == traceBlue) != (inEnglish.pixel(x, y) == traceBlue);
        QVERIFY(CountBlue(inEnglish) > 1000);
        QCOMPARE(mismatched, 0);
    }

    // Enlarged for a projector, the window shows the same traces, each pixel
    // as a 2 x 2 block.
    void atScaleTwoTheTracesAreWhereTheyAreAtScaleOne()
    {
        XSession normal;
        QString problem = normal.Start(ProgramPath());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QImage small = ExampleOnScreen(normal);

        XSession enlarged(2.0);
        problem = enlarged.Start(ProgramPath());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(enlarged.WindowArea().size(), normal.WindowArea().size() * 2);
        const QImage large = ExampleOnScreen(enlarged);
        QCOMPARE(large.size(), small.size() * 2);

        int blue = 0, mismatched = 0;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x) {
                const bool isBlue = small.pixel(x, y) == traceBlue;
                blue += isBlue;
                for (int k = 0; k < 4; ++k)
                    mismatched += (large.pixel(2 * x + k % 2, 2 * y + k / 2) == traceBlue) != isBlue;
            }
        QVERIFY(blue > 1000);
        QCOMPARE(mismatched, 0);
        // The pictures are whole: the field map's far corner and the target.
        QCOMPARE(large.pixel(2 * 989, 2 * 419), qRgb(255, 255, 255));
        QCOMPARE(large.pixel(2 * (875 - 8 + 48) + 1, 2 * (300 - 8 + 6) + 1), qRgb(64, 128, 128));
    }

    void infoShowsThePageAndBackBringsTheTracesBack()
    {
        XSession session;
        const QString problem = session.Start(ProgramPath());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QImage traces = ExampleOnScreen(session);

        session.Click(infoButton);
        const QImage screenshot = session.Screenshot();
        KeepScreenshot(screenshot, session, QStringLiteral("info-page.png"));
        const QImage shown = screenshot.copy(Scaled(infoPicture, session));
        const QImage page = pictures::Info(Language::German).convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                differing += shown.pixel(x, y) != page.pixel(x, y);
        QCOMPARE(differing, 0);

        session.Click(backButton);
        QCOMPARE(PaintAreaOf(session.Screenshot(), session), traces);
    }

    void endClosesTheProgramWithStatusZero()
    {
        XSession session;
        const QString problem = session.Start(ProgramPath());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        session.Click(endButton);
        QVERIFY(session.WaitForExit(10000));
        QCOMPARE(session.ExitStatus(), QProcess::NormalExit);
        QCOMPARE(session.ExitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
