// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet and the teacher's solutions as the page's print view: the
// browser's print dialog prints them, or saves them as a PDF. What a sheet
// says is the core's (the bridge's "worksheet" question, in the page's
// language); this module lays it out on A4 pages upright, a task never
// split across two pages, and hands it to the print dialog. While it is
// printed the window is not: page.css prints the sheet alone while the
// document is marked html.printing-sheet.
import { make, tableParts } from "./dom.mjs";

// A table of the sheet: its headers, then its rows, every cell text.
function sheetTable({ headers, rows }) {
    const table = make("table", "sheet-table");
    table.append(...tableParts(headers, rows));
    return table;
}

function paragraph(text, className) {
    const element = make("p", className);
    element.textContent = text;
    return element;
}

// The sheet's head: its title, the lines the student fills in, the
// lesson's link and, when the page has one for it, its QR code; then a
// section for each task: its words (which name its number), its picture,
// the lines under it (a solution), its table.
// picture(task): a canvas of the task's picture, or null; qrCode: a
// canvas of the link's code, or null.
export function fillSheet(element, sheet, { picture = () => null, qrCode = null } = {}) {
    const head = make("header", "sheet-head");
    const title = make("h1");
    title.textContent = sheet.title;
    head.append(title, ...sheet.lines.map(line => paragraph(line, "sheet-line")));
    if (sheet.link) {
        const link = make("div", "sheet-link");
        link.append(paragraph(`${sheet.linkCaption} ${sheet.link}`, "sheet-address"));
        if (qrCode)
            link.append(qrCode);
        head.append(link);
    }
    const tasks = sheet.tasks.map(task => {
        const section = make("section", "sheet-task");
        section.append(paragraph(task.words, "sheet-words"));
        const shown = picture(task);
        if (shown)
            section.append(shown);
        for (const line of task.lines ?? [])
            section.append(paragraph(line, "sheet-words"));
        if (task.table)
            section.append(sheetTable(task.table));
        return section;
    });
    element.replaceChildren(head, ...tasks);
}

// The sheet, printed alone: the window comes back when the print dialog
// closes, printed or not.
export function printSheet() {
    const root = document.documentElement;
    root.classList.add("printing-sheet");
    window.addEventListener("afterprint", () => root.classList.remove("printing-sheet"), { once: true });
    window.print();
}
