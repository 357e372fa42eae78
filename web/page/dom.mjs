// SPDX-License-Identifier: GPL-3.0-or-later
// Elements placed as the layout table places controls: a box of
// [left, top, width, height] in the parent's pixels, colours as [r, g, b],
// fonts by pixel height and weight.

export function css(colour) {
    return `rgb(${colour.join(",")})`;
}

export function make(tag, className = "") {
    const element = document.createElement(tag);
    if (className)
        element.className = className;
    return element;
}

export function setBox(element, [left, top, width, height]) {
    element.classList.add("control");
    Object.assign(element.style, { left: left + "px", top: top + "px", width: width + "px", height: height + "px" });
    return element;
}

// Gives the element its control's name and its place and size from the
// layout table.
export function place(element, design) {
    element.id = design.name;
    return setBox(element, design.box);
}

export function setFont(element, font) {
    element.style.fontSize = font.pixelHeight + "px";
    element.style.fontWeight = font.bold ? "bold" : "normal";
}

// A table's head and body, every cell text: the headers as column headers,
// so that a screen reader names each cell by its column.
export function tableParts(headers, rows) {
    const headRow = make("tr");
    for (const text of headers) {
        const cell = make("th");
        cell.scope = "col";
        cell.textContent = text;
        headRow.append(cell);
    }
    const head = make("thead");
    head.append(headRow);
    const body = make("tbody");
    for (const row of rows) {
        const line = make("tr");
        for (const text of row) {
            const cell = make("td");
            cell.textContent = text;
            line.append(cell);
        }
        body.append(line);
    }
    return [head, body];
}
