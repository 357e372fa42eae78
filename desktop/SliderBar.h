#pragma once

#include <QKeyEvent>
#include <QScrollBar>

// A scroll bar used as a slider. Keys move it the way a classic scroll bar
// moves in either orientation: Left and Up towards the minimum, Right and Down
// towards the maximum, by the small change; Page Up and Page Down by the large
// change; Home and End to the ends. (Qt's scroll bars invert the horizontal
// arrow keys, which makes Right move the thumb left.)
class SliderBar final : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
        case Qt::Key_Right:
        case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
        case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
        case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
        case Qt::Key_Home: triggerAction(SliderToMinimum); break;
        case Qt::Key_End: triggerAction(SliderToMaximum); break;
        default: QScrollBar::keyPressEvent(event); return;
        }
        event->accept();
    }
};
