// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/ZoomedWidget.h"
#include "core/physics/pixel_layer.h"
#include "core/base/rect.h"

#include <QImage>

// The paint box over the field map picture: a transparent widget that shows
// the layer beam runs draw into, at the window's zoom. The traces stay in
// their layer, so they survive any repaint (uncovering, restoring the
// window, zooming) until the next run replaces them.
class TracePaintBox final : public ZoomedWidget {
public:
    // The layer must outlive the paint box.
    TracePaintBox(const bahnwender::PixelLayer& layer, QWidget* parent);

    // Puts a change of the layer on the screen now: repaints the area (in
    // design pixels) that held the previous traces or holds the new ones,
    // and nothing else.
    void ShowChanged(bahnwender::Rect area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage view_; // the layer's pixels as they are, without a copy
};
