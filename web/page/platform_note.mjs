// SPDX-License-Identifier: GPL-3.0-or-later
// One line over the top of the picture for what a student launched by a
// learning platform must know about the platform: that the results do not
// reach it now, or that a new lesson begins. It stays: it is true for as
// long as the page is open. Screen readers are told of it as it appears.
import { make } from "./dom.mjs";

export function showPlatformNote(formElement, text) {
    let note = formElement.querySelector("#PlatformNote");
    if (!note) {
        note = make("div", "platform-note");
        note.id = "PlatformNote";
        note.setAttribute("role", "status");
        // Over the picture and the target, under the panels and the pages
        // laid over the window, which come later.
        formElement.querySelector("#Shape1").after(note);
    }
    note.textContent = text;
}
