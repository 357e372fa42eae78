// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowKeys.h"

#include "core/window/window_layout.h"
#include "desktop/FocusRing.h"
#include "desktop/ZoomArea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

// Sends Escape to the callback it is given, lets Return and Enter press the layout's push buttons,
// and keeps a ring around the widget that has the focus. The constructor does the wiring: a
// shortcut for Escape, this object as event filter on the buttons, and connections that pass zoom
// and focus changes to the ring. Moving the focus within a page is a static function that uses
// none of this state.
WindowKeys::WindowKeys(QWidget& window, ZoomArea& zoomArea, std::function<void()> escape)
    : QObject(&window)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    connect(shortcut, &QShortcut::activated, this, std::move(escape));
    // The buttons must already exist under their layout names when this runs, because the lookup's
    // result is used at once.
    for (const bahnwender::layout::Control& control : bahnwender::layout::controls)
        if (control.kind == bahnwender::layout::Kind::Button)
            window.findChild<QPushButton*>(QString::fromLatin1(control.name))->installEventFilter(this);
    ring_ = new FocusRing(&window);
    // The signal reports only later changes, so the current zoom is handed over once here.
    ring_->SetZoom(zoomArea.Zoom());
    connect(&zoomArea, &ZoomArea::zoomChanged, ring_, &FocusRing::SetZoom);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The ring can be destroyed together with a parent widget; the QPointer is then null.
        if (ring_)
            ring_->Surround(now);
    });
}

WindowKeys::~WindowKeys()
{
    // The ring lies on whichever control's parent had the focus last, which
    // need not be inside the window any more; it goes with the keys.
    disconnect(qApp, nullptr, this, nullptr);
    delete ring_;
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && (key == Qt::Key_Return || key == Qt::Key_Enter) && button->hasFocus()) {
            // Returning true ends the event here, so the button does not handle the same key press
            // again.
            button->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowKeys::FocusNextOnPage(QWidget& page, bool next)
{
    QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : &page;
    QWidget* candidate = from;
    // The focus chain is circular: coming back to the start means no other control qualifies, and
    // the focus stays put. The step limit ends the walk even if the start is not met again.
    for (int steps = 0; steps < 1000; ++steps) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == from)
            return;
        if (page.isAncestorOf(candidate) && candidate->isVisibleTo(&page) && candidate->isEnabled()
            && (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}
