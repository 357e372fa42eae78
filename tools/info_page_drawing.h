// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace bahnwender::tools {

inline constexpr int infoPageWidth = 988;
inline constexpr int infoPageHeight = 597;

// The explanatory page the program shows on its overlay: the heading, two
// columns of justified German text and, at the bottom right, a diagram of the
// example beam run drawn over the scaled-down field map picture.
//
// Needs a QGuiApplication (for the fonts). Throws std::runtime_error when a
// font family is not installed or the text does not fit its columns, so that
// a changed text never yields a page with missing or cut-off lines.
QImage DrawInfoPage(const QImage& fieldMapPicture);

} // namespace bahnwender::tools
