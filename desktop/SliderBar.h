// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>
#include <QString>
#include <QScrollBar>
#include <QWheelEvent>

// A scroll bar used as a slider. Keys move it the way a classic scroll bar
// moves in either orientation: Left and Up towards the minimum, Right and Down
// towards the maximum, by the small change; Page Up and Page Down by the large
// change, with Shift by the jump (a tenth of the range, the sliders' table
// has it); Home and End to the ends. (Qt's scroll bars invert the horizontal
// arrow keys, which makes Right move the thumb left.) One notch of the mouse
// wheel moves it by the large change: by small changes a wheel would need
// more than a thousand notches to cross the field sliders.
class SliderBar final : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    // The value in words, as the readout beside the slider shows it; what a
    // screen reader says instead of the bare position.
    const QString& ValueText() const { return valueText_; }
    void SetValueText(const QString& text) { valueText_ = text; }
    void SetJump(int positions) { jump_ = positions; }
    int Jump() const { return jump_; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
        case Qt::Key_Right:
        case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
        case Qt::Key_PageUp:
            if (event->modifiers() & Qt::ShiftModifier)
                setValue(value() - jump_); // clamped to the range
            else
                triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            if (event->modifiers() & Qt::ShiftModifier)
                setValue(value() + jump_);
            else
                triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_Home: triggerAction(SliderToMinimum); break;
        case Qt::Key_End: triggerAction(SliderToMaximum); break;
        default: QScrollBar::keyPressEvent(event); return;
        }
        event->accept();
    }

    // Turning the wheel away from the user moves towards the minimum, as it
    // scrolls a page up. A notch is 120 eighths of a degree; touchpads send
    // smaller steps, which add up.
    void wheelEvent(QWheelEvent* event) override
    {
        if (event->modifiers() & Qt::ControlModifier) {
            event->ignore(); // Ctrl with the wheel zooms the window
            return;
        }
        const QPoint delta = event->angleDelta();
        wheelTurned_ += std::abs(delta.y()) >= std::abs(delta.x()) ? delta.y() : delta.x();
        for (; wheelTurned_ >= notch; wheelTurned_ -= notch)
            triggerAction(SliderPageStepSub);
        for (; wheelTurned_ <= -notch; wheelTurned_ += notch)
            triggerAction(SliderPageStepAdd);
        event->accept();
    }

private:
    static constexpr int notch = 120;
    int wheelTurned_ = 0;
    int jump_ = 1;
    QString valueText_;
};
