// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A control that paints its design-size content itself, magnified by the
// window's zoom: the pictures, the traces, the target.
class ZoomedWidget : public QWidget {
public:
    using QWidget::QWidget;

    double Zoom() const { return zoom_; }
    void SetZoom(double zoom)
    {
        zoom_ = zoom;
        update();
    }

private:
    double zoom_ = 1.0;
};
