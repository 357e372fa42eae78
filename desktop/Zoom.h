// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// The zoom of the whole window: its layout, fonts, pictures and traces are
// drawn at this many screen pixels per design pixel. The simulation never
// sees it: traces are computed in design pixels and only shown larger.
namespace zoom {

inline constexpr double steps[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0};

// The largest step at which a layout of `design` size fits into `available`,
// never below 1: below that the window scrolls instead, so that text and
// controls stay at least as large as designed.
double Fit(QSize design, QSize available);

// The next step above (direction > 0) or below (direction < 0) `current`;
// at either end the end itself.
double Step(double current, int direction);

// A length in design pixels at the zoom, rounded to whole screen pixels.
// Edges are rounded, not sizes, so that neighbours stay neighbours.
inline int Scaled(int designPixels, double zoom)
{
    return static_cast<int>(designPixels * zoom + 0.5);
}

} // namespace zoom
