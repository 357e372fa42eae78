// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/ZoomedWidget.h"

#include <QImage>

// A picture at its natural size times the zoom, every picture pixel a crisp
// block of screen pixels (nearest neighbour, never smoothed), so that the
// field map's pixels and the traces' pixels over them stay in register.
class PixelPicture : public ZoomedWidget {
public:
    PixelPicture(const QImage& picture, QWidget* parent);

    // New pixels, of the same design size: the model drew the picture anew.
    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_; // 32-bit, the format the painter scales fastest
};
