// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class FocusRing;
class QWidget;
class ZoomArea;

// The window's keys beyond the menu's shortcuts (ExtrasMenu): Escape, which
// the model answers (it closes the page shown as its "Zurück" does, or ends
// an open task); Return and Enter, which press the focused button as the
// space bar does; and the ring the focused control wears, which shows on
// every background, at every zoom.
class WindowKeys final : public QObject {
public:
    // The window and its zoom area outlive the keys.
    WindowKeys(QWidget& window, ZoomArea& zoomArea, std::function<void()> escape);
    ~WindowKeys() override;

    // While a page is shown, Tab and Shift+Tab stay on what it shows: the
    // controls it covers are out of reach. Moves the focus to the next
    // control on the page.
    static void FocusNextOnPage(QWidget& page, bool next);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<FocusRing> ring_;
};
