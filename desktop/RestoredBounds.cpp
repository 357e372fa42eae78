// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/RestoredBounds.h"

#include <algorithm>

QRect RestoredBoundsOnScreen(const QRect& designed, const QRect& available, const QMargins& frame)
{
    const int width = std::min(designed.width(), available.width() - frame.left() - frame.right());
    const int height = std::min(designed.height(), available.height() - frame.top() - frame.bottom());
    // QRect's right and bottom are its last pixels; the bounds end one past.
    const int left = std::clamp(designed.left(), available.left() + frame.left(), available.right() + 1 - frame.right() - width);
    const int top = std::clamp(designed.top(), available.top() + frame.top(), available.bottom() + 1 - frame.bottom() - height);
    return QRect(left, top, width, height);
}
