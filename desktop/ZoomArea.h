// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/ZoomedLayout.h"

#include <QScrollArea>

#include <optional>

// The window's content at its zoom: a client area that holds the controls,
// inside a scroll area without a frame. Where the scroll area is large
// enough it is invisible and the client area's pixels are the window's;
// where even zoom 1 does not fit, the content scrolls, and a control reached
// with the keyboard scrolls into view.
//
// Without a fixed zoom the largest zoom step at which the whole content fits
// is taken, again whenever the area is resized. Ctrl+Plus and Ctrl+Minus (or
// Ctrl with the mouse wheel anywhere in the window) step the zoom; Ctrl+0
// fits it to the window again.
class ZoomArea final : public QScrollArea {
    Q_OBJECT

public:
    explicit ZoomArea(QWidget* window);
    ~ZoomArea() override;

    // Where the controls lie, at their design places times the zoom.
    QWidget* ClientArea() const { return clientArea_; }
    ZoomedLayout& Layout() { return layout_; }

    // A fixed zoom, or none: fit to the window.
    void SetZoom(std::optional<double> zoom);
    // The next zoom step up (direction > 0) or down, fixed from then on.
    void StepZoom(int direction);
    double Zoom() const { return layout_.Zoom(); }

signals:
    void zoomChanged(double zoom);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Ctrl with the wheel over any control of the window zooms: the
    // application shows it here before the control gets it, since not every
    // control passes it on.
    class CtrlWheel final : public QObject {
    public:
        explicit CtrlWheel(ZoomArea& area);
        ~CtrlWheel() override;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        ZoomArea& area_;
        int turned_ = 0; // not yet taken, in eighths of a degree
    };

    void ApplyZoom(double zoom);
    void FitZoomToWindow();

    QWidget* clientArea_;
    ZoomedLayout layout_;
    std::optional<double> fixedZoom_; // none: fit to the window
    // Last, so that it goes first: no event reaches a half-destroyed area.
    CtrlWheel ctrlWheel_{*this};
};
