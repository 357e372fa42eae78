// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>

// Where an un-maximised window goes: its designed bounds (the client area,
// without the frame), but never larger than the screen's available area
// less the frame, and moved so that the frame lies wholly on that area. So
// un-maximising never puts a control off the screen.
QRect RestoredBoundsOnScreen(const QRect& designed, const QRect& available, const QMargins& frame);
