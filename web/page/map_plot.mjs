// SPDX-License-Identifier: GPL-3.0-or-later
// The map's plot as the core describes it (core/window/map_plot.h, the
// "mapPlot" question): its axes, ticks and values, the legend and the
// setting's values, drawn in the plot's own pixels behind the map's cells,
// as the desktop program draws the same description.
import { css } from "./dom.mjs";

const fontFamily = '"Liberation Sans", Arimo, Arial, Helvetica, sans-serif';

// The height of a line of text at a font's pixel height, as the window's
// labels have it.
function lineHeight(font) {
    return Math.round(font.pixelHeight * 1.15);
}

export function drawMapPlot(canvas, plot) {
    const context = canvas.getContext("2d");
    context.fillStyle = css(plot.background);
    context.fillRect(0, 0, plot.width, plot.height);
    for (const { box: [left, top, width, height], fill } of plot.boxes) {
        context.fillStyle = css(fill);
        context.fillRect(left, top, width, height);
    }
    // The lines are along the axes: each a row or a column of whole pixels,
    // both ends included.
    for (const { from: [x1, y1], to: [x2, y2], colour } of plot.lines) {
        context.fillStyle = css(colour);
        context.fillRect(Math.min(x1, x2), Math.min(y1, y2), Math.abs(x2 - x1) + 1, Math.abs(y2 - y1) + 1);
    }
    context.textBaseline = "middle";
    for (const text of plot.texts) {
        context.font = `${text.font.bold ? "bold " : ""}${text.font.pixelHeight}px ${fontFamily}`;
        const width = Math.ceil(context.measureText(text.text).width);
        const height = lineHeight(text.font);
        const [x, y] = text.anchor;
        const left = text.across === "centre" ? x - Math.floor(width / 2) : text.across === "right" ? x - width : x;
        const top = text.up === "middle" ? y - Math.floor(height / 2) : text.up === "bottom" ? y - height : y;
        if (text.boxed) {
            context.fillStyle = css(plot.background);
            context.fillRect(left - 3, top - 1, width + 5, height + 1);
            context.strokeStyle = css(text.colour);
            context.lineWidth = 1;
            context.strokeRect(left - 2.5, top - 0.5, width + 4, height);
        }
        context.fillStyle = css(text.colour);
        context.fillText(text.text, left, top + height / 2);
    }
}
