// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Zoom.h"

#include <algorithm>
#include <iterator>

namespace zoom {

double Fit(QSize design, QSize available)
{
    double fitting = 1.0;
    // A layout of 1000 x 700 in 1920 x 1080 gets 1.5 (1500 x 1050), as 2.0 would be too wide.
    for (double step : steps)
        if (step > fitting && Scaled(design.width(), step) <= available.width()
            && Scaled(design.height(), step) <= available.height())
            fitting = step;
    return fitting;
}

double Step(double current, int direction)
{
    if (direction > 0) {
        // The tolerance makes a value that is nearly a step count as that step. From 1.25 this
        // finds 1.5; from 1.1 it finds 1.25, and downwards 1.0.
        const auto next = std::upper_bound(std::begin(steps), std::end(steps), current + 1e-9);
        return next == std::end(steps) ? steps[std::size(steps) - 1] : *next;
    }
    const auto next = std::lower_bound(std::begin(steps), std::end(steps), current - 1e-9);
    return next == std::begin(steps) ? steps[0] : *(next - 1);
}

} // namespace zoom
