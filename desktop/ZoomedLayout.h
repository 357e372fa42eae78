// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/window/window_layout.h"

#include <QHash>

class QLabel;
class QWidget;

// Keeps every control at its design place and size times the window's zoom,
// and its font at its design height times the zoom. The design boxes stay
// the truth: each zoom places the controls anew from them, never from the
// rounded places of the zoom before.
class ZoomedLayout {
public:
    using Box = bahnwender::Rect;

    // From now on `control` lies at `design` times the zoom. With a font
    // height, its font's pixel size follows the zoom too (0: the font is
    // inherited).
    void Add(QWidget* control, Box design, int fontPixelHeight = 0);
    // A control whose font follows the zoom but whose place is not its own
    // to keep (the window itself).
    void AddFont(QWidget* control, int fontPixelHeight);

    void MoveTo(QWidget* control, int designLeft, int designTop);
    // From now on `control` lies at `design` times the zoom.
    void Reshape(QWidget* control, Box design);

    double Zoom() const { return zoom_; }
    void Apply(double zoom);
    // A label that sizes itself to its text from now on (after its text
    // changed): only its place stays as designed.
    void SizeToText(QLabel* label);

private:
    struct Entry {
        Box design;
        int fontPixelHeight = 0;
        bool placed = true;
        bool sizedToText = false;
    };

    void Place(QWidget* control, const Entry& entry) const;

    QHash<const QWidget*, Entry> entries_;
    QList<QWidget*> order_; // placed in the order they were added
    double zoom_ = 1.0;
};
