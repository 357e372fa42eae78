// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/ZoomedWidget.h"

#include <QImage>

#include <functional>

// A picture at its natural size times the zoom, every picture pixel a crisp
// block of screen pixels (nearest neighbour, never smoothed), so that the
// field map's pixels and the traces' pixels over them stay in register.
class PixelPicture : public ZoomedWidget {
public:
    PixelPicture(const QImage& picture, QWidget* parent);
    // A picture read only when it is first painted: the info page's, which
    // a start does not show, costs the start nothing.
    using Source = std::function<QImage()>;
    PixelPicture(Source source, QWidget* parent);

    // New pixels, of the same design size: the model drew the picture anew.
    void SetPicture(const QImage& picture);
    // New pixels read when next painted.
    void SetSource(Source source);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_; // 32-bit, the format the painter scales fastest
    Source source_;  // where picture_ comes from when next painted, if set
};
