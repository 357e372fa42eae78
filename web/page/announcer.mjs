// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says once, without moving the focus: the result after
// a run a key or a button started. Two polite live regions take turns, so
// that the same text as last time is news again, and the one not speaking
// is emptied, so that nothing is said twice.
import { make } from "./dom.mjs";

export class Announcer {
    constructor() {
        this.regions = [1, 2].map(n => {
            const region = make("div", "visually-hidden");
            region.id = "Announcement" + n;
            region.setAttribute("role", "status");
            region.setAttribute("aria-live", "polite");
            region.setAttribute("aria-atomic", "true");
            return region;
        });
        this.turn = 0;
    }

    get elements() {
        return this.regions;
    }

    say(text) {
        this.turn = 1 - this.turn;
        this.regions[1 - this.turn].textContent = "";
        this.regions[this.turn].textContent = text;
    }
}
