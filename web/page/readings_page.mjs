// SPDX-License-Identifier: GPL-3.0-or-later
// The readings of a run as a real table, read by screen readers with its
// column headers: the core's tab-separated text (ReadingsTable), in the
// page's language and with its decimal separator, cell by cell.
import { make, tableParts } from "./dom.mjs";

// The table's caption for screen readers: what the menu calls the readings.
export function readingsCaption(layout) {
    return layout.menu.find(item => item.action === "ShowReadings").text;
}

// Fills the table from the text: the first line the headers, then a row
// for each electron.
export function fillReadings(table, captionText, tsv) {
    const [header, ...rows] = tsv.split("\n").filter(line => line !== "").map(line => line.split("\t"));
    const caption = make("caption", "visually-hidden");
    caption.textContent = captionText;
    const [head, body] = tableParts(header, rows);
    table.replaceChildren(caption, head, body);
}
