// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// The picture that leaves the window for a worksheet: the paint area as it
// is shown, at its design size, with a white strip below it that says in
// dark text which setting it shows.
QImage WithCaptionStrip(const QImage& paintArea, const QString& caption, const QFont& font);
