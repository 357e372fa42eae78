// SPDX-License-Identifier: GPL-3.0-or-later
// One line over the top of the picture for what a student launched by a
// learning platform must know about the platform: that the results do not
// reach it now (notReported), or that a new lesson begins (newLesson), as
// the layout table's "platform" texts say it. It stays as long as the page
// is open, in whatever language the window is shown; screen readers are
// told of it as it appears.
import { make } from "./dom.mjs";

// The line's key while it is shown: a window shown anew in another
// language shows it again, in that language.
let shownKey = null;

export function showPlatformNote(formElement, layout, key = shownKey) {
    if (!key)
        return;
    shownKey = key;
    let note = formElement.querySelector("#PlatformNote");
    if (!note) {
        note = make("div", "platform-note");
        note.id = "PlatformNote";
        note.setAttribute("role", "status");
        // Over the picture and the target, under the panels and the pages
        // laid over the window, which come later.
        formElement.querySelector("#Shape1").after(note);
    }
    note.textContent = layout.platform[key];
}
