// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/window/map_plot.h"
#include "desktop/ZoomedWidget.h"

#include <QImage>

class QPainter;

// Draws the core's description of the map's plot (map_plot.h) in the
// plot's own pixels, with the window's fonts: the page's picture behind the
// map's cells, and --map's picture.
void PaintMapPlot(QPainter& painter, const bahnwender::mapPlot::Plot& plot);

// The whole plot at its design size with the map's cells in it.
QImage MapPlotPicture(const bahnwender::mapPlot::Plot& plot, const QImage& cells);

// The plot on the map page, magnified by the window's zoom as drawn lines
// and text, so that its values stay sharp.
class MapPlotView final : public ZoomedWidget {
public:
    explicit MapPlotView(QWidget* parent) : ZoomedWidget(parent) {}

    void SetPlot(bahnwender::mapPlot::Plot plot);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bahnwender::mapPlot::Plot plot_;
};
