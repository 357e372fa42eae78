// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/ZoomedWidget.h"
#include "simulation/pixel_layer.h"

#include <QImage>

// The paint box over the field map picture: a transparent widget that shows
// the layer a beam run draws into, at the window's zoom. The traces stay in
// their layer, so they survive any repaint (uncovering, restoring the
// window, zooming) until the next run replaces them.
class TracePaintBox final : public ZoomedWidget {
public:
    explicit TracePaintBox(QWidget* parent);

    // Where a beam run draws, in design pixels.
    bahnwender::PixelLayer& Layer() { return layer_; }

    // Puts what the last run drew on the screen now: repaints the area that
    // held the previous traces or holds the new ones, and nothing else.
    void ShowRun();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bahnwender::PixelLayer layer_;
    QImage view_; // the layer's pixels as they are, without a copy
};
