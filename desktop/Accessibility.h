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
//   - the panels are groupings; the info page's panel is named, so that a
//     screen reader reads its text as the focus moves onto the page;
//   - the sliders are spin boxes whose text is their value in words, as the
//     readout beside them shows it ("B3 = 5,355", not "5355");
//   - the status label is a status bar whose name is its text;
//   - the result is a notification, spoken whenever a run ends.
// Orca 43 on Qt 6.4 speaks no other way of telling these: it reads a
// slider's value only as a number, which Qt gives it in thousandths, and it
// says nothing of a changed name or description after a key (Qt's bridge
// sends the object where Orca expects the new text), nor of a status bar or
// an alert. A spin box's text it reads on every change, a notification as
// it is shown.
// Call once, before the window is made.
void InstallAccessibleInterfaces();

// Whether the layout table has a label's text be news: the status label and
// the result.
bool IsAnnounced(std::string_view label);

// Names and describes the window's controls as the model does, once they
// exist: a slider is named by its caption and described by its value in
// words; its caption says what it sets.
void NameForScreenReaders(QWidget& window, const bahnwender::WindowModel& model);

// Gives the controls the model says changed their new description.
void TellScreenReaders(QWidget& window, const bahnwender::WindowModel& model, const std::vector<std::string_view>& described);

// The info page's whole text, for those who cannot read it off its picture.
QString InfoPageText();

// A label whose text is news: its name is its text. Made without a text,
// which comes after, so that its accessible interface is always this one.
class AnnouncedLabel : public QLabel {
public:
    explicit AnnouncedLabel(QWidget* parent) : QLabel(parent) {}
};

// News that screen readers speak as it comes: the result of a run, and
// what a task says (its description, a check's feedback, the solution
// shown), which the label does not show: its own text stays the result.
class SpokenLabel final : public AnnouncedLabel {
public:
    using AnnouncedLabel::AnnouncedLabel;

    // Has the text spoken, also when it is the same as before: each run a
    // button asked for is news. Texts told one after another before the
    // program waits again are spoken once, the last.
    void Announce(const QString& text);
    // What a screen reader is told the label says: the last announcement,
    // until the label shows another text than it showed then.
    QString SpokenText() const { return text() == shownWhenAnnounced_ ? announced_ : text(); }

private:
    bool pending_ = false;
    QString announced_;
    QString shownWhenAnnounced_;
};
