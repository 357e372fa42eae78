// SPDX-License-Identifier: GPL-3.0-or-later
// The window from the keyboard alone: the info page keeps Tab to itself and
// closes with Escape, Return and Enter press buttons, and the focused
// control always wears a mark that stands out from what lies around it.
#include "desktop/PixelPicture.h"
#include "desktop/Unit1.h"
#include "tests/desktop/beam_runs.h"
#include "tests/desktop/shown_window.h"
#include "tests/desktop/window_pixels.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(QRgb colour)
{
    // Undoes the sRGB curve for one 0 to 255 channel, as contrast is defined on linear light.
    // Values up to 10 take the straight branch; 60 gives 0.235 and comes out at about 0.045.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so a grey has the luminance of its single channel and white has 1.
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // Lighter over darker, so the order of the arguments doesn't matter and the result runs from 1
    // (equal) to 21 (black and white). White on the panel's grey 60 gives 1.05 / 0.095, about 11.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The best contrast any pixel of the ring around `control` has against the
// colour the control's surroundings had without the ring.
double FocusMarkContrast(QWidget* control, QRgb surroundings)
{
    QWidget* parent = control->parentWidget();
    // Grabbed from the parent, since a mark drawn outside the control's own rectangle would be
    // missing from a grab of the control itself.
    const QImage shown = parent->grab(control->geometry().adjusted(-6, -6, 6, 6)).toImage();
    // Only the outer 4 of the 6 added pixels are looked at. For a control 100 wide the picture is
    // 112 wide, and columns 0 to 3 and 108 to 111 count, so the control's edge can't pass for a
    // mark.
    double best = 1.0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (x < 4 || y < 4 || x >= shown.width() - 4 || y >= shown.height() - 4) // around, not on the control
                best = std::max(best, Contrast(shown.pixel(x, y), surroundings));
    return best;
}

} // namespace

// Qt Test calls init and cleanup around each test function and each of its data rows, so every row
// starts with a new window and no focus or page left over.
class KeyboardTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Waits until the window is active, because QApplication::focusWidget() is null without an
        // active window and the tests send keys to it.
        form = ShownWindow(WaitUntil::Active);
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    void tabStaysOnTheInfoPage()
    {
        QTest::keyClick(form->Control<QPushButton>("Button2"), Qt::Key_Space);
        QVERIFY(form->Control<QFrame>("Panel3")->isVisible());
        QCOMPARE(QApplication::focusWidget(), form->Control<QPushButton>("Button5"));
        QStringList forwards, backwards;
        for (int i = 0; i < 6; ++i) {
            // Each key goes to whichever control has the focus by then, so the walk continues from
            // the last stop. It starts on Button5, and six steps round two controls end there
            // again, which is why both directions expect the same list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forwards << QApplication::focusWidget()->objectName();
        }
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backwards << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(forwards, (QStringList{"Image2", "Button5", "Image2", "Button5", "Image2", "Button5"}));
        QCOMPARE(backwards, (QStringList{"Image2", "Button5", "Image2", "Button5", "Image2", "Button5"}));
    }

    void escapeClosesThePageAsBackDoes()
    {
        form->Control<QPushButton>("Button2")->click();
        // Made after the page is open, so that only runs caused by closing it are counted.
        BeamRuns runs(*form);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!form->Control<QFrame>("Panel3")->isVisible());
        QCOMPARE(runs.count(), 1);
        QCOMPARE(QApplication::focusWidget(), form->Control<QPushButton>("Button2"));
        QVERIFY(window_pixels::CountBlue(window_pixels::PaintArea(*form)) > 300);
        // Without the page, Escape does nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(runs.count(), 1);
    }

    void returnAndEnterPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void returnAndEnterPressTheFocusedButton()
    {
        QFETCH(int, key);
        form->Control<QPushButton>("Button4")->setFocus();
        // The spy must exist before the key is sent, or the click would go unrecorded.
        QSignalSpy example(form->Control<QPushButton>("Button4"), &QPushButton::clicked);
        QTest::keyClick(form->Control<QPushButton>("Button4"), Qt::Key(key));
        QCOMPARE(example.count(), 1);
        // Shows that the click also took effect: the example has moved the B3 bar.
        QCOMPARE(form->Control<QScrollBar>("ScrollBar5")->value(), 5355);
        form->Control<QPushButton>("Button2")->setFocus();
        QTest::keyClick(form->Control<QPushButton>("Button2"), Qt::Key(key));
        QVERIFY(form->Control<QFrame>("Panel3")->isVisible());
        QTest::keyClick(form->Control<QPushButton>("Button5"), Qt::Key(key));
        QVERIFY(!form->Control<QFrame>("Panel3")->isVisible());
    }

    void theFocusedControlWearsAMarkThatStandsOut_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRgb>("surroundings");
        const QRgb panel = qRgb(60, 60, 60);
        for (const char* name : {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar5", "Button1", "Button4", "Button2", "Button3"})
            QTest::newRow(name) << name << panel;
    }
    void theFocusedControlWearsAMarkThatStandsOut()
    {
        QFETCH(QString, control);
        QFETCH(QRgb, surroundings);
        // Looked up as a plain QWidget, since the rows name both scroll bars and buttons. The
        // focus is then first put on some other control.
        auto* widget = form->findChild<QWidget*>(control);
        (control == QLatin1String("Button3") ? static_cast<QWidget*>(form->Control<QScrollBar>("ScrollBar1")) : form->Control<QPushButton>("Button3"))->setFocus();
        QApplication::processEvents();
        // Also proves the colour given for the surroundings: a bright neighbour within the ring
        // would fail here instead of passing for the mark below.
        QVERIFY(FocusMarkContrast(widget, surroundings) < 1.5); // nothing marked before it has the focus
        widget->setFocus();
        QApplication::processEvents();
        QVERIFY(FocusMarkContrast(widget, surroundings) >= 3.0);
        form->SetZoom(2.0); // the mark follows the zoom
        // The control's geometry is read anew on each call, so this measures round its enlarged
        // rectangle.
        QVERIFY(FocusMarkContrast(widget, surroundings) >= 3.0);
    }

    void onTheWhitePageTheMarkStandsOutToo()
    {
        form->Control<QPushButton>("Button2")->click();
        form->Control("Image2")->setFocus();
        QApplication::processEvents();
        // Below the page picture lies the dark panel; above it, at its top
        // edge, the page's white.
        QVERIFY(FocusMarkContrast(form->Control("Image2"), qRgb(255, 255, 255)) >= 3.0);
        // While the picture has the focus the button must be unmarked, so the mark found below can
        // only have come with the focus.
        QVERIFY(FocusMarkContrast(form->Control<QPushButton>("Button5"), qRgb(60, 60, 60)) < 1.5);
        form->Control<QPushButton>("Button5")->setFocus();
        QApplication::processEvents();
        QVERIFY(FocusMarkContrast(form->Control<QPushButton>("Button5"), qRgb(60, 60, 60)) >= 3.0);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
