// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The window's sans-serif font at a height in pixels. Liberation Sans has the
// metrics of the classic Windows sans-serif the layout was made for; the
// program carries it, so captions never fall back to a wider font and get
// cut off.
QFont UiFont(int pixelHeight, QFont::Weight weight);

// Makes the fonts the program carries known to Qt; once is enough.
void LoadBundledFonts();
