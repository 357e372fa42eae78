// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/TargetShape.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

TargetShape::TargetShape(QColor fill, QWidget* parent) : ZoomedWidget(parent), fill_(fill)
{
}

void TargetShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // The outline is one design pixel wide: as many screen pixels as the zoom
    // makes of it, at least one.
    const int outline = std::max(1, static_cast<int>(std::lround(Zoom())));
    painter.fillRect(rect().adjusted(outline, outline, -outline, -outline), fill_);
}
