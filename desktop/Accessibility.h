// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// What screen readers learn of the window, through Qt's accessibility
// bridge (AT-SPI on the Linux desktop). Qt's defaults describe a plain
// window as a filler and a framed panel as a frame; a screen reader then
// takes the innermost "frame" for the window and drops every focus change
// as coming from an inactive one. So here:
//   - the window is a frame named by its title;
//   - the panels are groupings;
//   - the sliders are sliders with their value in words, as the readout
//     beside them shows it ("B3 = 5,355", not "5355");
//   - the status label and the result are status bars whose name is their
//     text, announced as it changes.
// Call once, before the window is made.
void InstallAccessibleInterfaces();

// A label whose text is news to a screen reader: the status label and the
// result. Made without a text, which comes after, so that its accessible
// interface is always the announcing one.
class AnnouncedLabel final : public QLabel {
public:
    explicit AnnouncedLabel(QWidget* parent) : QLabel(parent) {}
};
