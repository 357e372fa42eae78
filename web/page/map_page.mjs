// SPDX-License-Identifier: GPL-3.0-or-later
// The map of the field settings as a pointer and the keyboard use it: a
// click chooses the cell under the pointer; the arrow keys move a cursor
// cell (with Shift ten cells at a time), whose B1 and B3 are said politely,
// and Return chooses it.
import { make } from "./dom.mjs";

export class MapCursor {
    // canvas: the map, one pixel a cell, row 0 (the smallest B3) at the
    // bottom; valuesOf(column, row) the cell's B1 and B3 in words;
    // choose(column, row) with row from the bottom.
    constructor(canvas, valuesOf, choose, signal) {
        this.canvas = canvas;
        this.valuesOf = valuesOf;
        this.columns = canvas.width;
        this.rows = canvas.height;
        this.column = 0;
        this.row = 0;
        canvas.tabIndex = 0;
        this.element = make("div", "map-cursor");
        this.element.id = "MapCursor";
        this.element.setAttribute("aria-hidden", "true");
        this.text = make("div", "visually-hidden");
        this.text.id = "MapCursorText";
        this.text.setAttribute("aria-live", "polite");
        canvas.addEventListener("click", event => {
            const box = canvas.getBoundingClientRect();
            const column = Math.floor((event.clientX - box.left) / box.width * this.columns);
            const fromTop = Math.floor((event.clientY - box.top) / box.height * this.rows);
            choose(Math.min(this.columns - 1, Math.max(0, column)),
                   this.rows - 1 - Math.min(this.rows - 1, Math.max(0, fromTop)));
        }, { signal });
        canvas.addEventListener("keydown", event => {
            const step = event.shiftKey ? 10 : 1;
            const moves = {
                ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, step], ArrowDown: [0, -step],
            };
            if (moves[event.key]) {
                event.preventDefault();
                const [across, up] = moves[event.key];
                this.moveTo(this.column + across, this.row + up);
            } else if (event.key === "Enter") {
                event.preventDefault();
                choose(this.column, this.row);
            }
        }, { signal });
    }

    // The cursor on a cell, row from the bottom, kept inside the map.
    moveTo(column, row) {
        this.column = Math.min(this.columns - 1, Math.max(0, column));
        this.row = Math.min(this.rows - 1, Math.max(0, row));
        const size = 9;
        Object.assign(this.element.style, {
            left: this.canvas.offsetLeft + this.column - (size >> 1) + "px",
            top: this.canvas.offsetTop + (this.rows - 1 - this.row) - (size >> 1) + "px",
            width: size + "px",
            height: size + "px",
        });
        this.text.textContent = this.valuesOf(this.column, this.row);
    }
}
