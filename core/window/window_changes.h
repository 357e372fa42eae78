// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace bahnwender {

// What one action of the window model changed, for a front end to show.
// Controls are named as in the layout table (window_layout.h); the names
// are the table's own strings, which outlive the changes.
struct WindowChanges {
    std::vector<std::string_view> moved;     // sliders the model set: their thumbs follow
    std::vector<std::string_view> texts;     // labels with a new text: status, result, readouts
    std::vector<std::string_view> shown;     // controls that appeared
    std::vector<std::string_view> hidden;    // controls that went
    std::vector<std::string_view> described; // controls whose description for screen readers changed
    // Sliders and buttons that stopped or started taking input: a task's
    // given sliders are locked, and "Beispiel" would overwrite them. A view
    // greys them out (and a screen reader says they are unavailable); the
    // model refuses their input anyway.
    std::vector<std::string_view> disabled;
    std::vector<std::string_view> enabled;
    // The menu's items took or lost input, or one's check mark changed: a
    // view shows WindowModel::MenuState() anew.
    bool menu = false;
    bool targetMoved = false;
    Rect traces;            // the area of the traces' layer that changed; empty: none
    std::string_view focus; // the control that takes the keyboard focus; empty: it stays
    bool close = false;     // the window closes, which ends the program
    // The hit bands or the map are out of date: the view asks for a new
    // computation (WindowModel::BandJob, MapJob), off its user-interface
    // thread, and hands the result back (BandsReady, MapReady).
    bool bandsWanted = false;
    bool mapWanted = false;
    std::vector<std::string_view> pictures; // pictures with new pixels (WindowModel::Pixels)
    int runs = 0;           // beam runs made
    // What a screen reader says once, without moving the focus: the result
    // after every button or key that made a run, also when it is the same
    // as before (it answers the user's question), once however many runs
    // the action made. Empty: nothing.
    std::string announcement;
    // What was wrong with what the user gave (a setting's text): one line
    // that a view shows where the input was, and a screen reader hears.
    // Empty: nothing was wrong.
    std::string problem;
    // A line the view shows under the result (layout::noticeLabel) and
    // takes away by itself after a few seconds; a screen reader hears it
    // as the announcement. Empty: nothing.
    std::string notice;
    // A task of a lesson began or ended, or the lesson did: what a view or
    // a learning platform reads of the lesson (WindowModel::CurrentLesson)
    // has changed.
    bool lesson = false;
    // The window is to speak another language (its code): a view installs
    // its translations, then tells the model (WindowModel::LanguageChanged).
    std::string language;
    // What leaves the window: text for the clipboard (the readings' table,
    // the setting to share), the picture copied or saved. A view carries it
    // out; the model knows no clipboard and no file.
    std::string copyText;
    // A lesson's numbers ("1142,2388,3640") to save as a learning
    // platform's package of the page; empty: nothing to save.
    std::string lessonPackage;
    // The composer's lists changed (WindowModel::ListLines): a view shows
    // them anew, keeping the line chosen in each where it can.
    bool composer = false;
    // A worksheet's tasks ("Arbeitsblatt speichern …" or "… drucken"): the
    // lesson's, or the open task's; a view writes or prints the sheets.
    std::vector<int> worksheet;
    // The teacher's sheet of their solutions rather than the worksheet.
    bool solutions = false;
    enum class Picture { None, Copy, Save };
    Picture picture = Picture::None;

    static bool Has(const std::vector<std::string_view>& names, std::string_view name);
    static void Add(std::vector<std::string_view>& names, std::string_view name);
};

} // namespace bahnwender
