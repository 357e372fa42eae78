// SPDX-License-Identifier: GPL-3.0-or-later
// What leaves the page for a worksheet, a chat or a learning platform: the
// paint area as shown (field map, target, status label, traces) over a
// strip with its caption, as PNG, copied to the clipboard or saved as a
// file; text for the clipboard (the readings, the setting to share); a
// lesson as a learning platform's package of the page; and the sheet a
// print shows. The core says what leaves and when (the changes' copyText,
// picture and lessonPackage), and what the caption says and how its strip
// is laid out (layout.captionStrip); this module carries it out.
import { css, make } from "./dom.mjs";
import { fillReadings, readingsCaption } from "./readings_page.mjs";
import { packageFileName, scormPackage } from "./scorm_package.mjs";
import { fillSheet, printSheet } from "./worksheet_print.mjs";

// The caption's words in lines no wider than the width, each line as many
// words as fit, as the desktop's word wrap takes them; a word wider than
// the width has a line of its own. A line break in the caption is kept.
function wrapWords(context, text, width) {
    const lines = [];
    for (const paragraph of text.split("\n")) {
        let line = "";
        for (const word of paragraph.split(" ")) {
            const longer = line === "" ? word : line + " " + word;
            if (line !== "" && context.measureText(longer).width > width) {
                lines.push(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.push(line);
    }
    return lines;
}

// The paint area's picture over the caption strip, on a new canvas: the
// caption in the strip's font (the window's), wrapped to the picture's
// width less a margin each side; the strip as high as the caption's lines
// and a margin above and below. A line is as high as the font's ascent and
// descent, each rounded up to a whole pixel, as the desktop's font engine
// rounds them. fontFamily: the page's font stack.
export function withCaptionStrip(paintPicture, caption, strip, fontFamily) {
    const canvas = make("canvas");
    const context = canvas.getContext("2d");
    const font = `${strip.font.bold ? "bold" : "normal"} ${strip.font.pixelHeight}px ${fontFamily}`;
    context.font = font;
    const textWidth = paintPicture.width - 2 * strip.margin;
    const lines = wrapWords(context, caption, textWidth);
    const metrics = context.measureText(caption);
    const ascent = Math.ceil(metrics.fontBoundingBoxAscent);
    const lineHeight = ascent + Math.ceil(metrics.fontBoundingBoxDescent);

    canvas.width = paintPicture.width;
    canvas.height = paintPicture.height + lines.length * lineHeight + 2 * strip.margin;
    // A canvas given its size has its context's state reset.
    context.fillStyle = css(strip.background);
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.drawImage(paintPicture, 0, 0);
    context.font = font;
    context.fillStyle = css(strip.text);
    context.textBaseline = "alphabetic";
    lines.forEach((line, index) =>
        context.fillText(line, strip.margin, paintPicture.height + strip.margin + index * lineHeight + ascent));
    return canvas;
}

function pngOf(canvas) {
    return new Promise((resolve, reject) =>
        canvas.toBlob(blob => (blob ? resolve(blob) : reject(new Error("no PNG"))), "image/png"));
}

// The browser saves the blob as a file of that name, where it saves what
// is downloaded.
function download(blob, fileName) {
    const url = URL.createObjectURL(blob);
    const link = make("a");
    link.href = url;
    link.download = fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
}

export class Handout {
    // controls: the window's (window_controls.mjs); ask(name): the model's
    // questions; buildRest(): builds the rest of the window, the print
    // sheet with it; pageMarkup(): the page's own markup (scorm_package.mjs).
    // Listens until the signal aborts.
    constructor({ layout, controls, ask, buildRest, pageMarkup, signal }) {
        this.layout = layout;
        this.controls = controls;
        this.ask = ask;
        this.buildRest = buildRest;
        this.pageMarkup = pageMarkup;
        this.signal = signal;
        // A print shows the current readings.
        window.addEventListener("beforeprint", () => this.fillPrintSheet(), { signal });
        // The browser's "save image" and "copy image" take the picture on top.
        controls.paintPicture.addEventListener("contextmenu", () => this.composePaintPicture(), { signal });
    }

    // What the changes say leaves the window: text for the clipboard, the
    // picture copied or saved, a lesson's package saved.
    carryOut({ copyText, picture, lessonPackage }) {
        if (copyText)
            navigator.clipboard.writeText(copyText).catch(() => {});
        if (picture === "copy")
            this.copyPicture();
        else if (picture === "save")
            this.savePicture();
        if (lessonPackage && this.pageMarkup)
            this.savePackage(lessonPackage.split(",").map(Number));
    }

    // Field map, target, status label and traces, stacked as the controls
    // are; the traces' pixels are copied as they are. Drawn when the
    // picture leaves the page, not at every action: a drag's runs need
    // only the shown controls, and a new page draws one canvas less.
    composePaintPicture() {
        const { built, paintPicture, design, targetBox } = this.controls;
        const context = paintPicture.getContext("2d");
        const [areaLeft, areaTop] = this.layout.paintArea;
        context.drawImage(built.Image1, 0, 0);
        const [left, top, width, height] = targetBox;
        context.fillStyle = "black";
        context.fillRect(left - areaLeft, top - areaTop, width, height);
        context.fillStyle = css(this.layout.window.targetColour);
        context.fillRect(left - areaLeft + 1, top - areaTop + 1, width - 2, height - 2);
        const status = built.Label5;
        if (!status.hidden) {
            const [labelLeft, labelTop, , labelHeight] = design.Label5.box;
            const x = labelLeft - areaLeft;
            const y = labelTop - areaTop;
            context.fillStyle = "white";
            context.fillRect(x, y, status.offsetWidth, labelHeight);
            context.fillStyle = "black";
            const style = getComputedStyle(status);
            context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
            context.textBaseline = "middle";
            context.fillText(status.textContent, x, y + labelHeight / 2);
        }
        context.drawImage(built.PaintBox1, 0, 0);
    }

    picture() {
        this.composePaintPicture();
        return withCaptionStrip(this.controls.paintPicture, this.ask("pictureCaption"), this.layout.captionStrip,
                                getComputedStyle(this.controls.element).fontFamily);
    }

    copyPicture() {
        // The clipboard takes the blob's promise, so that the copy still
        // counts as the user's own action while the PNG is made.
        return navigator.clipboard.write([new ClipboardItem({ "image/png": pngOf(this.picture()) })]).catch(() => {});
    }

    async savePicture() {
        const canvas = this.picture();
        const fileName = this.ask("pictureFileName");
        download(await pngOf(canvas), fileName);
    }

    // The lesson's task numbers (the core has checked them) with the page,
    // as a zip the browser saves.
    savePackage(numbers) {
        const bytes = scormPackage(numbers, this.pageMarkup());
        download(new Blob([bytes], { type: "application/zip" }), packageFileName(numbers));
    }

    // The worksheet of those tasks (or the teacher's sheet of their
    // solutions), in the print dialog: its link with the page's address,
    // and that link's QR code when the page was served.
    async printWorksheet(numbers, solutions = false) {
        const sheet = this.ask("worksheet", { numbers, solutions: solutions ? 1 : 0, text: location.href });
        if (!sheet)
            return;
        let qrCode = null;
        if (sheet.code) {
            const { drawQrCode } = await import("./qr_code.mjs");
            qrCode = make("canvas");
            if (!drawQrCode(qrCode, sheet.code))
                qrCode = null;
        }
        this.worksheet ??= document.body.appendChild(make("div", "print-worksheet"));
        this.worksheet.id = "PrintWorksheet";
        fillSheet(this.worksheet, sheet, { qrCode });
        printSheet();
    }

    // The paint area's picture, its caption and the readings, as a print
    // shows them.
    fillPrintSheet() {
        this.buildRest();
        this.composePaintPicture();
        const caption = make("p", "print-caption");
        caption.textContent = this.ask("pictureCaption");
        const table = make("table", "readings");
        fillReadings(table, readingsCaption(this.layout), this.ask("readingsTable"));
        this.controls.printSheet.replaceChildren(caption, table);
    }

    // The print sheet is filled a moment after the last change: a drag's
    // many runs need only the last one's readings.
    printSheetOutdated() {
        clearTimeout(this.printSheetTimer);
        this.printSheetTimer = setTimeout(() => {
            if (!this.signal.aborted)
                this.fillPrintSheet();
        }, 200);
    }
}
