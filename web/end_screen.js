// SPDX-License-Identifier: GPL-3.0-or-later
// "Ende" in a browser. A page may close itself only when the browser lets it
// (when a script opened it, or it has no history to go back to); otherwise
// the page shows that the program has ended, with a way to start it again
// from the start values.
"use strict";

function EndProgram(form) {
    window.close();
    if (window.closed)
        return;
    ShowEndScreen(form);
}

function ShowEndScreen(form) {
    // Qt's lupdate files these texts under this file's name, "end_screen".
    const qsTr = text => form.catalogue.Translate("end_screen", text);
    const screen = document.createElement("main");
    screen.id = "EndScreen";
    const message = document.createElement("p");
    message.textContent = qsTr("Das Programm ist beendet.");
    const again = document.createElement("button");
    again.type = "button";
    again.id = "Restart";
    again.className = "button";
    again.textContent = qsTr("Neu starten");
    again.addEventListener("click", () => {
        screen.remove();
        StartProgram();
    });
    screen.append(message, again);
    form.element.replaceWith(screen);
    again.focus();
}
