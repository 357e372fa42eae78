// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls at start-up and what each action does,
// judged from what the window shows.
#include "desktop/TargetShape.h"
#include "desktop/TracePaintBox.h"
#include "desktop/Unit1.h"
#include "tests/desktop/beam_runs.h"
#include "tests/desktop/shown_window.h"
#include "tests/desktop/window_pixels.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <functional>
#include <memory>

using namespace window_pixels;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The counter watches from outside as an event filter, so the widget needs no subclass. Qt
    // removes the filter when the counter is destroyed, which lets a test keep it on its stack.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    // Starts at zero when the counter is made, so paints from showing the window beforehand are
    // left out.
    int count = 0;

protected:
    // Sees each event before the widget does. Returning false passes it on; returning true would
    // swallow the paint and leave the widget blank.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for anything else.
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// One row of the table at the end of the class. The window is handed to the function as an
// argument because the table is static while the window is made anew for each row.
struct Action {
    const char* name;
    std::function<void(TForm1&)> perform;
    int runs;               // beam runs it makes
};

} // namespace

// QTest calls init() and cleanup() around each data row of each test, so a test starts from a
// fresh window at its start settings and may leave that window in whatever state it likes.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Owned here and replaced in MakeWindow(). A control pointer fetched earlier dangles after
    // that, so fetch controls again once the window has been remade.
    std::unique_ptr<TForm1> form;

    // The window shows the info picture where the page lies, also over the
    // paint area.
    void ExpectInfoPageShown()
    {
        // Both pictures are brought to RGB32 so that pixel() gives comparable values whatever
        // format the resource or the grab came in.
        const QImage page = QImage(QStringLiteral(":/info.png")).convertToFormat(QImage::Format_RGB32);
        // Also catches a picture that failed to load: its size would be empty and the loops below
        // would then compare nothing and pass.
        QCOMPARE(page.size(), QSize(988, 597));
        // The origin is the overlay's corner plus the picture's place on it: 8 + 2 = 10 across and
        // 8 + 8 = 16 down, the geometries checked in infoLaysThePageOverEverything. Move either of
        // them and this rectangle must move too.
        const QImage shown = form->Control("ClientArea")->grab(QRect(10, 16, 988, 597)).toImage().convertToFormat(QImage::Format_RGB32);
        // Differences are summed rather than checked pixel by pixel, so a failure tells how much
        // of the page is wrong, not just that the first pixel was.
        int differing = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                differing += shown.pixel(x, y) != page.pixel(x, y);
        QCOMPARE(differing, 0);
    }

    // Finds a control that must exist, so callers can use the result without a check.
    template <typename T>
    T* Control(const char* name) const
    {
        T* control = form->Control<T>(name);
        // A QVERIFY cannot stand here, as it leaves by a return without a value and this function
        // returns a pointer. qFatal ends the whole program instead, naming the control.
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    // The window as designed, pixel for pixel, in the locale as it stands:
    // the window takes its decimal separator when it is made.
    void MakeWindow()
    {
        // The new window is built before the assignment destroys the old one, so for a moment two
        // can exist when a test calls this again after init().
        form = ShownWindow();
        QVERIFY(form);
        form->activateWindow();
    }

private slots:
    void init()
    {
        // Must come before MakeWindow(), and is set for each row because
        // statusLabelShowsTheDispersion changes the default locale and does not put it back.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        MakeWindow();
    }
    // Destroys the window while the application object still exists; a widget must not outlive it.
    void cleanup() { form.reset(); }

    void controlsHaveTheirPlaceAndSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parentName");
        // Relative to the parent, not the window. Button1 at (600, 24) on Panel2, itself at (8,
        // 576), therefore lies at (608, 600) on the client area.
        QTest::addColumn<QRect>("geometry");
        const struct {
            const char* name;
            const char* parent;
            QRect geometry;
        } table[] = {
            // The window's own controls lie on its client area.
            {"Image1", "ClientArea", {8, 8, 990, 420}},       {"PaintBox1", "ClientArea", {8, 8, 990, 420}},
            {"Shape1", "ClientArea", {875, 300, 97, 12}},     {"Label5", "ClientArea", {16, 176, 104, 16}},
            {"Panel1", "ClientArea", {8, 432, 993, 137}},     {"Panel2", "ClientArea", {8, 576, 993, 73}},
            {"Label1", "Panel1", {16, 16, 126, 16}},     {"ScrollBar1", "Panel1", {16, 40, 233, 12}},
            {"Label2", "Panel1", {312, 56, 220, 16}},    {"ScrollBar2", "Panel1", {312, 80, 233, 12}},
            {"Label3", "Panel1", {16, 80, 100, 16}},     {"ScrollBar5", "Panel1", {16, 104, 233, 12}},
            {"Label4", "Panel1", {776, 16, 145, 16}},    {"ScrollBar3", "Panel1", {936, 16, 12, 113}},
            {"Button1", "Panel2", {600, 24, 83, 25}},    {"Button4", "Panel2", {696, 24, 83, 25}},
            {"Button2", "Panel2", {792, 24, 83, 25}},    {"Button3", "Panel2", {888, 24, 83, 25}},
        };
        for (const auto& row : table)
            QTest::newRow(row.name) << row.name << row.parent << row.geometry;
    }
    void controlsHaveTheirPlaceAndSize()
    {
        QFETCH(QString, name);
        QFETCH(QString, parentName);
        QFETCH(QRect, geometry);
        // A missing control fails only its own row here, whereas Control() would end the program
        // and with it the remaining rows.
        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parentName);
        QCOMPARE(control->geometry(), geometry);
        // At a fixed zoom nothing follows the window's size.
        form->resize(1400, 900);
        QCOMPARE(control->geometry(), geometry);
    }

    void windowAndTextsAreAsDesigned()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Bahnwender"));
        QCOMPARE(form->palette().color(QPalette::Window), QColor(65, 65, 65));
        QCOMPARE(Control<QFrame>("Panel1")->palette().color(QPalette::Window), QColor(60, 60, 60));
        QCOMPARE(Control<QFrame>("Panel2")->palette().color(QPalette::Window), QColor(60, 60, 60));
        const struct {
            const char* name;
            const char* text;
        } captions[] = {{"Label1", "Magnetfeld B1, B2"}, {"Label2", "Dispersion der Geschwindigkeit"}, {"Label3", "Magnetfeld B3"},
                        {"Label4", "Position des Targets"}, {"Label5", "monoenergetisch"}};
        for (const auto& c : captions)
            QCOMPARE(Control<QLabel>(c.name)->text(), QString::fromUtf8(c.text));
        for (const char* label : {"Label1", "Label2", "Label3", "Label4"}) {
            // pixelSize() gives -1 for a font set in points, so this also requires that the size
            // was set in pixels.
            QCOMPARE(Control<QLabel>(label)->font().pixelSize(), 13);
            QVERIFY(Control<QLabel>(label)->font().bold());
            QCOMPARE(Control<QLabel>(label)->palette().color(QPalette::WindowText), QColor(Qt::white));
        }
        const struct {
            const char* name;
            const char* caption;
        } buttons[] = {{"Button1", "Start"}, {"Button4", "Beispiel"}, {"Button2", "Info"}, {"Button3", "Ende"}};
        for (const auto& b : buttons) {
            QCOMPARE(Control<QPushButton>(b.name)->text(), QString::fromUtf8(b.caption));
            QCOMPARE(Control<QPushButton>(b.name)->font().pixelSize(), 13);
            QVERIFY(Control<QPushButton>(b.name)->font().bold());
        }
        auto* status = Control<QLabel>("Label5");
        QCOMPARE(status->font().pixelSize(), 13);
        QVERIFY(!status->font().bold());
        QCOMPARE(status->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form->font().pixelSize(), 11);
    }

    void slidersStartAtTheirPositions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("smallChange");
        QTest::addColumn<int>("largeChange");
        // The step of 1 and the page of 10 are what focusAndTabOrder relies on when it goes from
        // 2011 to 2012 and then 2022.
        QTest::newRow("B1") << "ScrollBar1" << int(Qt::Horizontal) << 0 << 3600 << 2011 << 1 << 10;
        // Thirty positions make one percent of dispersion, so a step of 3 is 0.1 % and the end at
        // 180 is 6.0 %; compare the texts in statusLabelShowsTheDispersion_data.
        QTest::newRow("dispersion") << "ScrollBar2" << int(Qt::Horizontal) << 0 << 180 << 0 << 3 << 3;
        // The value is the target's top edge in client area coordinates, which is why the range
        // does not begin at 0.
        QTest::newRow("target") << "ScrollBar3" << int(Qt::Vertical) << 200 << 400 << 300 << 1 << 1;
        QTest::newRow("B3") << "ScrollBar5" << int(Qt::Horizontal) << 0 << 8000 << 0 << 1 << 10;
    }
    void slidersStartAtTheirPositions()
    {
        QFETCH(QString, name);
        QFETCH(int, orientation);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, start);
        QFETCH(int, smallChange);
        QFETCH(int, largeChange);
        auto* slider = form->findChild<QScrollBar*>(name);
        QVERIFY(slider);
        QCOMPARE(int(slider->orientation()), orientation);
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->maximum(), maximum);
        QCOMPARE(slider->value(), start);
        QCOMPARE(slider->singleStep(), smallChange);
        QCOMPARE(slider->pageStep(), largeChange);
        QVERIFY(!slider->invertedAppearance()); // the vertical one has 200 at its top end
    }

    void startsWithThePictureAndTheTargetOnly()
    {
        // The status label stays hidden until the first run, as does any blue in the paint area.
        QVERIFY(!Control<QLabel>("Label5")->isVisible());
        QVERIFY(Control<QWidget>("Shape1")->isVisible());
        QCOMPARE(Control<QWidget>("Shape1")->y(), 300);
        const QImage shown = PaintArea(*form);
        QCOMPARE(CountBlue(shown), 0);
        const QImage picture = QImage(QStringLiteral(":/fieldmap.png")).convertToFormat(QImage::Format_RGB32);
        // The paint area begins at (8, 8) on the client area, so 8 is taken off to get from window
        // coordinates to pixels of the grabbed picture. The same subtraction appears in the later
        // tests.
        const QRect target(875 - 8, 300 - 8, 97, 12);
        // One pixel in nine is compared, in steps of 3 both ways. The target's rectangle is left
        // out because the target covers the picture there.
        for (int y = 0; y < picture.height(); y += 3)
            for (int x = 0; x < picture.width(); x += 3)
                if (!target.contains(x, y))
                    QVERIFY2(shown.pixel(x, y) == picture.pixel(x, y), qPrintable(QStringLiteral("paint area pixel (%1, %2)").arg(x).arg(y)));
        // The centre shows the target's fill, the corner below its black outline.
        QCOMPARE(shown.pixel(target.center()), qRgb(64, 128, 128));
        QCOMPARE(shown.pixel(target.topLeft()), qRgb(0, 0, 0));
    }

    void focusAndTabOrder()
    {
        // Without an active window QApplication::focusWidget() is null, and the key clicks below
        // would have no widget to go to.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), Control<QWidget>("ScrollBar1"));
        QStringList order;
        // The name is noted before each Tab, so nine rounds collect nine names and the ninth Tab
        // must wrap round to the first slider.
        for (int i = 0; i < 9; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar5", "Button1", "Button3", "Button2", "Button4", "Button6"}));
        // The hidden pages' controls are not in the way.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ScrollBar1"));
        // A focused slider answers the keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(Control<QScrollBar>("ScrollBar1")->value(), 2012);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QCOMPARE(Control<QScrollBar>("ScrollBar1")->value(), 2022);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(Control<QScrollBar>("ScrollBar1")->value(), 2021);
        // The target's slider: Down moves the thumb, and the target, down.
        auto* target = Control<QScrollBar>("ScrollBar3");
        // Moving the focus by hand leaves the first slider at 2021; the keys below go to the
        // target's slider alone.
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Down);
        QCOMPARE(target->value(), 301);
        QTest::keyClick(target, Qt::Key_Up);
        QTest::keyClick(target, Qt::Key_Up);
        // One Down and two Ups from 300: 301, 300, 299.
        QCOMPARE(target->value(), 299);
        QTest::keyClick(target, Qt::Key_End);
        QCOMPARE(target->value(), 400);
        // The target's top edge equals the slider's value, with no offset between them.
        QCOMPARE(Control<QWidget>("Shape1")->y(), 400);
    }

    void actionsRunTheBeamAndShowIt_data()
    {
        // The row carries an index because a data column needs a type known to Qt's meta-object
        // system, which Action, with its std::function, is not.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(actions)); ++i)
            QTest::newRow(actions[i].name) << i;
    }
    void actionsRunTheBeamAndShowIt()
    {
        QFETCH(int, index);
        const Action& action = actions[index];
        // Made before the action, so that runs started inside it are counted.
        BeamRuns runs(*form);
        action.perform(*form);
        // An exact count: a run too many, such as one for each intermediate update, fails as much
        // as a missing one.
        QCOMPARE(runs.count(), action.runs);
        auto* result = Control<QLabel>("Label7");
        QVERIFY(result->isVisible());
        if (action.runs > 0) {
            QVERIFY(Control<QLabel>("Label5")->isVisible());
            // The threshold tells drawn traces from a few stray pixels; it is not a measured
            // length.
            QVERIFY(CountBlue(PaintArea(*form)) > 300);
            // After every run the result in words, left of the buttons.
            QVERIFY2(result->text().startsWith(QLatin1String("Im Target: ")), qPrintable(result->text()));
            QCOMPARE(result->text(), QString::fromStdString(form->Model().Text("Label7")));
        } else {
            // Setting a QScrollBar to the value it already has emits no valueChanged, so no run
            // follows and the window still looks as it did at start-up.
            QVERIFY(!Control<QLabel>("Label5")->isVisible());
            QCOMPARE(CountBlue(PaintArea(*form)), 0);
            QCOMPARE(result->text(), QString()); // nothing to say before the first run
        }
    }

    void sliderChangesRepaintAtOnce()
    {
        PaintCounter paints(Control<QWidget>("PaintBox1"));
        // No event processing may be added between this line and the check. An update() would only
        // queue the paint for the event loop; the count rises here only if the paint happens
        // within setValue().
        Control<QScrollBar>("ScrollBar5")->setValue(4000);
        QVERIFY2(paints.count > 0, "the traces are on the screen before control returns to the event loop");
    }

    void draggingAThumbRedrawsForEveryPosition()
    {
        auto* slider = Control<QScrollBar>("ScrollBar5");
        // The spy and the run counter both start before the press, so their totals can be compared
        // one to one.
        QSignalSpy positions(slider, &QScrollBar::valueChanged);
        BeamRuns runs(*form);
        // Filled by hand because QScrollBar::initStyleOption() is protected. The style needs
        // range, value and steps to work out where the thumb lies.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = Qt::Horizontal;
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->value();
        option.sliderValue = slider->value();
        option.singleStep = slider->singleStep();
        option.pageStep = slider->pageStep();
        // Asking the style keeps the press on the thumb whatever style is in use; a press beside
        // it would page or jump instead of starting a drag.
        const QRect thumb = slider->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, slider);
        QTest::mousePress(slider, Qt::LeftButton, {}, thumb.center());
        // Fifteen moves, from 4 to 60 pixels in steps of 4.
        for (int dx = 4; dx <= 60; dx += 4) {
            // The event names the left button as held, since a scroll bar ignores moves without it
            // during a drag. sendEvent() delivers at once, so one move is finished before the next
            // is made.
            QMouseEvent move(QEvent::MouseMove, QPointF(thumb.center() + QPoint(dx, 0)), slider->mapToGlobal(QPointF(thumb.center() + QPoint(dx, 0))),
                             Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(slider, &move);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, thumb.center() + QPoint(60, 0));
        // Ten of the fifteen moves must change the value, which leaves room for styles whose thumb
        // reacts more coarsely.
        QVERIFY(positions.count() >= 10);
        // One run for each change of value; dropping or merging positions during a drag would make
        // the counts differ.
        QCOMPARE(runs.count(), positions.count());
        QVERIFY(slider->value() > 0);
    }

    void targetFollowsItsSlider_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("top end") << 200;
        QTest::newRow("middle") << 321;
        QTest::newRow("bottom end") << 400;
    }
    void targetFollowsItsSlider()
    {
        QFETCH(int, position);
        Control<QScrollBar>("ScrollBar3")->setValue(position);
        QCOMPARE(Control<QWidget>("Shape1")->geometry(), QRect(875, position, 97, 12));
        const QImage shown = PaintArea(*form);
        // The middle of the target: 48 of its 97 columns and 6 of its 12 rows in. For position 321
        // that is pixel (915, 319).
        QCOMPARE(shown.pixel(875 - 8 + 48, position - 8 + 6), qRgb(64, 128, 128));
        // Where the target stood at the start the white of the picture must be back. The three
        // positions keep clear of that spot, as the target is only 12 rows tall.
        if (position != 300)
            QCOMPARE(shown.pixel(875 - 8 + 20, 300 - 8 + 6), qRgb(255, 255, 255));
    }

    void exampleFocusesAllTracesOnTheTarget_data()
    {
        QTest::addColumn<int>("targetTop");
        QTest::newRow("top 200") << 200;
        QTest::newRow("top 300") << 300;
        QTest::newRow("top 400") << 400;
    }
    void exampleFocusesAllTracesOnTheTarget()
    {
        QFETCH(int, targetTop);
        // Comes before the counter, since moving the target makes a run of its own for 200 and
        // 400, and none for 300, where the slider already stands.
        Control<QScrollBar>("ScrollBar3")->setValue(targetTop);
        BeamRuns runs(*form);
        QTest::mouseClick(Control<QPushButton>("Button4"), Qt::LeftButton);
        // B1, B3 and the dispersion each leave their start value and make a run, and the example
        // adds one itself: 3 + 1 = 4.
        QCOMPARE(runs.count(), 4);
        // The dispersion stands at 120, and 120 / 30 = 4.0, written with the German comma.
        QCOMPARE(Control<QLabel>("Label5")->text(), QStringLiteral("Geschwindigkeitsdispersion: 4,0 %"));
        // The thumbs follow the settings the example made.
        QCOMPARE(Control<QScrollBar>("ScrollBar1")->value(), 1363);
        QCOMPARE(Control<QScrollBar>("ScrollBar5")->value(), 5355);
        QCOMPARE(Control<QScrollBar>("ScrollBar2")->value(), 120);
        QCOMPARE(Control<QScrollBar>("ScrollBar3")->value(), targetTop); // the example leaves the target alone
        QCOMPARE(Control<QLabel>("Label7")->text(), QStringLiteral("Im Target: 5 von 5 Elektronen"));

        const QImage shown = PaintArea(*form);
        const QRect ends = TraceEndsInBand(shown, targetTop);
        QVERIFY2(!ends.isEmpty(), "traces reach the target's band");
        QVERIFY2(ends.left() >= 880 && ends.right() <= 940, qPrintable(QStringLiteral("traces end in columns %1 to %2").arg(ends.left()).arg(ends.right())));
        QCOMPARE(CountBlue(shown, QRect(875 - 8, targetTop - 6, 97, 420)), 0); // no trace goes on past the band's first row
        QCOMPARE(BlueOnBorder(shown), 0);

        runs.clear();
        QTest::mouseClick(Control<QPushButton>("Button4"), Qt::LeftButton);
        // The three sliders already stand at the example's values and so stay silent; only the
        // example's own run is left.
        QCOMPARE(runs.count(), 1);
    }

    void aRunWipesThePreviousTraces()
    {
        auto* start = Control<QPushButton>("Button1");
        start->click();
        const QImage first = PaintArea(*form);
        start->click();
        // The whole picture is compared, so traces drawn a second time over the first would show
        // even where they only darken an edge.
        QCOMPARE(PaintArea(*form), first); // Start twice: the same traces, once

        // The start settings' beam leaves through the bottom edge; without
        // fields it goes straight up and nothing of the old trace remains.
        QVERIFY(CountBlue(first, QRect(500, 380, 200, 40)) > 0);
        // The dispersion and B3 are still at 0 from the start, so this leaves the beam without any
        // field.
        Control<QScrollBar>("ScrollBar1")->setValue(0);
        const QImage second = PaintArea(*form);
        // The lower part of the area, where the first beam left through the bottom edge, must be
        // clear; the next line looks for the new beam in the top five rows.
        QCOMPARE(CountBlue(second, QRect(0, 200, 990, 220)), 0);
        QVERIFY(CountBlue(second, QRect(380, 0, 20, 5)) > 0);
    }

    void tracesSurviveRepaints()
    {
        Control<QPushButton>("Button4")->click();
        const QImage before = PaintArea(*form);
        form->showMinimized();
        QApplication::processEvents();
        form->showNormal();
        // A window not yet exposed may not have been painted, so the comparison waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // repaint() paints at once, so the picture below comes from a new paint event rather than
        // from one still queued.
        Control<QWidget>("PaintBox1")->repaint();
        QCOMPARE(PaintArea(*form), before);
    }

    void statusLabelShowsTheDispersion_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        const QLocale german(QLocale::German, QLocale::Germany), english(QLocale::English, QLocale::UnitedStates);
        const QString words = QStringLiteral("Geschwindigkeitsdispersion: ");
        QTest::newRow("de 0") << german << 0 << "monoenergetisch";
        // Position 1 is 0.03 %, which rounds to 0.0 but is not zero: the word for a single energy
        // belongs to position 0 alone.
        QTest::newRow("de 1") << german << 1 << words + "0,0 %";
        QTest::newRow("de 3") << german << 3 << words + "0,1 %";
        QTest::newRow("de 120") << german << 120 << words + "4,0 %";
        QTest::newRow("de 180") << german << 180 << words + "6,0 %";
        // The words stay German in this locale; only the decimal separator changes.
        QTest::newRow("en 0") << english << 0 << "monoenergetisch";
        QTest::newRow("en 1") << english << 1 << words + "0.0 %";
        QTest::newRow("en 3") << english << 3 << words + "0.1 %";
        QTest::newRow("en 120") << english << 120 << words + "4.0 %";
        QTest::newRow("en 180") << english << 180 << words + "6.0 %";
    }
    void statusLabelShowsTheDispersion()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, position);
        QFETCH(QString, text);
        QLocale::setDefault(locale);
        // init() has already made a window with the German separator, so the new locale needs a
        // second one.
        MakeWindow();
        auto* slider = Control<QScrollBar>("ScrollBar2");
        // The slider starts at 0, so setting 0 directly would change nothing, make no run and
        // leave the label hidden. For the other positions this first step is the one without
        // effect.
        slider->setValue(position == 0 ? 90 : 0); // come from elsewhere so that the position changes
        slider->setValue(position);
        auto* status = Control<QLabel>("Label5");
        QCOMPARE(status->text(), text);
        QVERIFY(status->isVisible());
        QVERIFY2(status->width() >= status->sizeHint().width(), "the label sizes itself to its text");
    }

    void infoLaysThePageOverEverything()
    {
        auto* overlay = Control<QFrame>("Panel3");
        QVERIFY(!overlay->isVisible());
        QCOMPARE(overlay->geometry(), QRect(8, 8, 993, 665));
        // Relative to the overlay. ExpectInfoPageShown() grabs at the sum of the two offsets.
        QCOMPARE(Control<QWidget>("Image2")->geometry(), QRect(2, 8, 988, 597));
        QCOMPARE(Control<QLabel>("Label6")->geometry(), QRect(864, 640, 119, 13));
        QCOMPARE(Control<QPushButton>("Button5")->geometry(), QRect(448, 624, 105, 25));
        QCOMPARE(Control<QPushButton>("Button5")->text(), QStringLiteral("Zurück"));
        QVERIFY(Control<QLabel>("Label6")->text().contains(QLatin1String("Bahnwender")));

        BeamRuns runs(*form);
        QTest::mouseClick(Control<QPushButton>("Button2"), Qt::LeftButton);
        QVERIFY(overlay->isVisible());
        // The geometries are compared as they stand, which means something only while the overlay
        // and these controls share a parent.
        for (const char* covered : {"Image1", "PaintBox1", "Panel1", "Panel2"})
            QVERIFY2(overlay->geometry().contains(Control<QWidget>(covered)->geometry()), covered);
        // Opening the page must not run the beam, so the status label stays hidden as well.
        QCOMPARE(runs.count(), 0);
        QVERIFY(!Control<QLabel>("Label5")->isVisible());
        QCOMPARE(QApplication::focusWidget(), Control<QWidget>("Button5"));
        ExpectInfoPageShown();

        // Info again while shown changes nothing.
        Control<QPushButton>("Button2")->click();
        QVERIFY(overlay->isVisible());
        QCOMPARE(runs.count(), 0);
        ExpectInfoPageShown();
    }

    void noTraceIsDrawnOverThePage()
    {
        Control<QPushButton>("Button2")->click();
        Control<QPushButton>("Button4")->click(); // runs, under the page
        // The target is moved too, from 300 to 250, so this also shows that neither the target nor
        // a repaint of it comes through the page.
        Control<QScrollBar>("ScrollBar3")->setValue(250);
        ExpectInfoPageShown();
    }

    void backShowsTheCurrentTracesAgain_data()
    {
        QTest::addColumn<bool>("runBefore");
        QTest::newRow("after a run") << true;
        QTest::newRow("without any run before") << false;
    }
    void backShowsTheCurrentTracesAgain()
    {
        QFETCH(bool, runBefore);
        if (runBefore)
            Control<QPushButton>("Button4")->click();
        Control<QPushButton>("Button2")->click();
        // Made after the example and the opening of the page, so that only the run made by going
        // back is counted.
        BeamRuns runs(*form);
        QTest::mouseClick(Control<QPushButton>("Button5"), Qt::LeftButton);
        QCOMPARE(runs.count(), 1);
        QVERIFY(!Control<QFrame>("Panel3")->isVisible());
        // Without a run before, the one made by going back is the first, and it is what brings the
        // label up.
        QVERIFY(Control<QLabel>("Label5")->isVisible());
        const QImage shown = PaintArea(*form);
        QVERIFY(CountBlue(shown) > 300);
        if (runBefore) {
            // The example leaves the target alone, so its band is still at the start position of
            // 300.
            const QRect ends = TraceEndsInBand(shown, 300);
            QVERIFY(!ends.isEmpty());
        } else {
            QVERIFY(CountBlue(shown, QRect(500, 380, 200, 40)) > 0); // start settings: out at the bottom
        }
    }

    void endClosesTheWindow()
    {
        QTest::mouseClick(Control<QPushButton>("Button3"), Qt::LeftButton);
        // The test still owns the closed window, so it can be asked here; cleanup() destroys it.
        QVERIFY(!form->isVisible());
    }

private:
    // The expected runs follow from the start values: 99999 is clamped to 3600, one change from
    // 2011 and so one run, while 2011 itself gives none. A changed start value means new numbers
    // here. The functions use findChild because Control() needs a test object, which a static
    // table does not have.
    static inline const Action actions[] = {
        {"Start", [](TForm1& f) { f.findChild<QPushButton*>("Button1")->click(); }, 1},
        {"B1 slider", [](TForm1& f) { f.findChild<QScrollBar*>("ScrollBar1")->setValue(1500); }, 1},
        {"dispersion slider", [](TForm1& f) { f.findChild<QScrollBar*>("ScrollBar2")->setValue(60); }, 1},
        {"target slider", [](TForm1& f) { f.findChild<QScrollBar*>("ScrollBar3")->setValue(250); }, 1},
        {"B3 slider", [](TForm1& f) { f.findChild<QScrollBar*>("ScrollBar5")->setValue(3000); }, 1},
        {"slider clamped to its end", [](TForm1& f) { f.findChild<QScrollBar*>("ScrollBar1")->setValue(99999); }, 1},
        {"slider set to where it stands", [](TForm1& f) { f.findChild<QScrollBar*>("ScrollBar1")->setValue(2011); }, 0},
        {"dispersion slider already at 0", [](TForm1& f) { f.findChild<QScrollBar*>("ScrollBar2")->setValue(0); }, 0},
        {"example from the start settings", [](TForm1& f) { f.findChild<QPushButton*>("Button4")->click(); }, 4},
        {"example with B3 already at its value", [](TForm1& f) {
             f.findChild<QScrollBar*>("ScrollBar5")->setValue(5355); // one run
             f.findChild<QPushButton*>("Button4")->click();          // B1, dispersion, and its own
         }, 4},
    };
};

// Makes the QApplication and runs the private slots, taking those that end in _data as the source
// of rows for their namesakes. The moc file is included below because the Q_OBJECT class is
// defined in a source file, not a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
