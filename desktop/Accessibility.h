// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

#include <string_view>
#include <vector>

namespace bahnwender {
class WindowModel;
}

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

// Whether the layout table has a label's text be news: the status label and
// the result.
bool IsAnnounced(std::string_view label);

// Names and describes the window's controls as the model does, once they
// exist: a slider is named by its caption and described by its value in
// words; its caption says what it sets.
void NameForScreenReaders(QWidget& window, const bahnwender::WindowModel& model);

// A screen reader presents a change of the focused control's description
// (and not much else that changes elsewhere in a window). So the controls a
// run follows carry in their description what changes while they are used,
// a slider its value in words, and the last run's result; here those the
// model says changed get their new description.
void TellScreenReaders(QWidget& window, const bahnwender::WindowModel& model, const std::vector<std::string_view>& described);

// The info page's whole text, for those who cannot read it off its picture.
QString InfoPageText();

// A label whose text is news to a screen reader: the status label and the
// result. Made without a text, which comes after, so that its accessible
// interface is always the announcing one.
class AnnouncedLabel final : public QLabel {
public:
    explicit AnnouncedLabel(QWidget* parent) : QLabel(parent) {}
};
