// SPDX-License-Identifier: GPL-3.0-or-later
// "Ende" in a browser. A page may close itself only when the browser lets it
// (when a script opened it, or it has no history to go back to); otherwise
// the page shows that the program has ended, with a way to start it again
// from the start values.
import { make } from "./dom.mjs";

// The window's element gives way to the end screen when the page stays
// open, in the layout table's texts; restart builds a new window.
export function endProgram(windowElement, layout, restart) {
    window.close();
    if (window.closed)
        return;
    const screen = make("main");
    screen.id = "EndScreen";
    const message = make("p");
    message.textContent = layout.endScreen.ended;
    const again = make("button", "button");
    again.type = "button";
    again.id = "Restart";
    again.textContent = layout.endScreen.restart;
    again.addEventListener("click", () => {
        screen.remove();
        restart();
    });
    screen.append(message, again);
    windowElement.replaceWith(screen);
    again.focus();
}
