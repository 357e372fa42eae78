// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real (virtual) X server: clicks with xdotool, judges
// screenshots. Set BAHNWENDER_SCREENSHOT_DIR to keep the screenshots.
#include "desktop/Pictures.h"
#include "core/physics/beam_tracer.h"
#include "core/hits/hit_counts.h"
#include "core/hits/hit_pictures.h"
#include "core/lessons/setting_text.h"
#include "tests/support/discard.h"
#include "tests/support/blue_pixels.h"
#include "tests/end_to_end/x_session.h"
#include "core/texts/language.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QProcess>
#include <QTest>

#include <atomic>
#include <optional>
#include <variant>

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
// The hit bands under the B1 and the B3 slider (on the slider panel at
// (8, 432)), and the middle of B1's slider.
const QRect band1(8 + 41, 432 + 54, 183, 6);
const QRect band3(8 + 41, 432 + 118, 183, 6);
constexpr int slider1Middle = 432 + 40 + 6;

QString ProgramPath()
{
    return qEnvironmentVariable("BAHNWENDER_PROGRAM");
}

QRect Scaled(QRect clientArea, const XSession& session)
{
    const double s = session.Scale();
    return QRect(session.WindowArea().topLeft() + clientArea.topLeft() * s, clientArea.size() * s);
}

// A screenshot carries the colour space of the PNG it came as, which
// QImage's == compares too: here only the pixels count.
bool SamePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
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

    // In every language the window is the same, and draws the same traces:
    // English as the user's language, the others as --language names them.
    void inEveryLanguageTheExampleDrawsTheSameTraces()
    {
        XSession german(1.0, QStringLiteral("de_DE.UTF-8"));
        QString problem = german.Start(ProgramPath());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        german.Click(exampleButton);
        const QImage inGerman = PaintAreaOf(german.Screenshot(), german);

        for (const bahnwender::LanguageInfo& language : bahnwender::languages) {
            if (language.language == bahnwender::Language::German)
                continue;
            const bool english = language.language == bahnwender::Language::English;
            XSession translated(1.0, QStringLiteral("en_GB.UTF-8"));
            problem = english ? translated.Start(ProgramPath())
                              : translated.Start(ProgramPath(), {QStringLiteral("--language"), QLatin1String(language.code)});
            QVERIFY2(problem.isEmpty(), qPrintable(language.code + QLatin1String(": ") + problem));
            translated.Click(exampleButton);
            const QImage screenshot = translated.Screenshot();
            KeepScreenshot(screenshot, translated, QStringLiteral("main-window-%1.png").arg(QLatin1String(language.code)));
            const QImage shown = PaintAreaOf(screenshot, translated);
            int mismatched = 0;
            for (int y = 0; y < inGerman.height(); ++y)
                for (int x = 0; x < inGerman.width(); ++x)
                    mismatched += (inGerman.pixel(x, y) == traceBlue) != (shown.pixel(x, y) == traceBlue);
            QVERIFY2(CountBlue(shown) > 1000, language.code);
            QVERIFY2(mismatched == 0, language.code);
        }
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

    // The bands shown and B1's thumb dragged: wherever the drag pauses, the
    // B3 band on the screen is the one full runs give for the B1 it passed
    // (read back from the shared setting on the X clipboard).
    void draggedB1KeepsTheB3BandInStepWithFullRuns()
    {
        XSession session;
        const QString problem = session.Start(ProgramPath());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        session.Click(exampleButton);
        session.Key(QStringLiteral("ctrl+b"));

        const QImage fieldPicture = pictures::FieldMap();
        const bahnwender::FieldMap fieldMap(bahnwender::PictureView{fieldPicture.width(), fieldPicture.height(),
                                                                   int(fieldPicture.bytesPerLine()), fieldPicture.constBits()});
        const bahnwender::FieldBitmap bitmap(fieldMap);
        const auto expectedBand = [&](const bahnwender::SharedSetting& setting) {
            bahnwender::RunSettings settings;
            settings.fieldB1Position = setting.fieldB1Position;
            settings.fieldB3Position = setting.fieldB3Position;
            settings.dispersionPosition = setting.dispersionPosition;
            settings.target = bahnwender::TargetAt(setting.targetTop);
            const std::atomic<bool> never{false};
            const auto counts = bahnwender::ComputeBand(settings, bitmap, bahnwender::Slider::B3, never);
            // Each count checked against a full run at a few positions.
            for (int b3 : {0, 3000, 4500, 5355, 6000, 8000}) {
                bahnwender::RunSettings at = settings;
                at.fieldB3Position = b3;
                Discard surface;
                if (int((*counts)[std::size_t(b3)]) != bahnwender::RunBeams(at, fieldMap, surface).OnTarget())
                    return QImage();
            }
            const std::vector<std::uint8_t> rgba = bahnwender::hits::BandPixels(*counts, band3.width(), band3.height());
            return QImage(rgba.data(), band3.width(), band3.height(), band3.width() * 4, QImage::Format_RGBA8888)
                .convertToFormat(QImage::Format_RGB32);
        };
        // The setting the window holds, from "Einstellung teilen".
        const auto shared = [&session]() -> std::optional<bahnwender::SharedSetting> {
            session.Key(QStringLiteral("ctrl+shift+c"));
            const QString line = session.Clipboard();
            const qsizetype at = line.lastIndexOf(QLatin1String("b1="));
            if (at < 0)
                return std::nullopt;
            const auto parsed = bahnwender::ParseSetting(line.mid(at).trimmed().toStdString());
            if (!std::holds_alternative<bahnwender::SharedSetting>(parsed))
                return std::nullopt;
            return std::get<bahnwender::SharedSetting>(parsed);
        };
        const auto settled = [&session](const QImage& expected) {
            QElapsedTimer waited;
            waited.start();
            QImage shown;
            do {
                shown = session.Screenshot().copy(Scaled(band3, session));
                if (SamePixels(shown, expected))
                    break;
                QThread::msleep(100);
            } while (waited.elapsed() < 30000);
            return shown;
        };

        // B1's thumb at the example's 1,363 of 0 to 3,600, along the band
        // under it, which spans the thumb's travel.
        const QPoint thumb(band1.left() + 1363 * (band1.width() - 1) / 3600, slider1Middle);
        session.Press(thumb);
        // A pixel of the track is some 17 positions: the legs stay where the
        // B3 band has fives, and changes from leg to leg.
        int previousB1 = 1363;
        QImage previousBand;
        for (int leg = 1; leg <= 3; ++leg) {
            for (int step = 1; step <= 2; ++step)
                session.MoveTo(thumb + QPoint(2 * (leg - 1) + step, 0));
            const std::optional<bahnwender::SharedSetting> setting = shared();
            QVERIFY2(setting, "the shared setting on the clipboard");
            QVERIFY2(setting->fieldB1Position > previousB1,
                     qPrintable(QStringLiteral("the drag moved B1 on from %1 (now %2)").arg(previousB1).arg(setting->fieldB1Position)));
            previousB1 = setting->fieldB1Position;
            const QImage expected = expectedBand(*setting);
            QVERIFY2(!expected.isNull(), "the counts equal full runs");
            QVERIFY2(!SamePixels(expected, previousBand), "the band changes from leg to leg");
            previousBand = expected;
            QVERIFY2(SamePixels(settled(expected), expected),
                     qPrintable(QStringLiteral("the B3 band of B1 = %1 shown while the thumb is held there").arg(previousB1)));
        }
        session.Release();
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
