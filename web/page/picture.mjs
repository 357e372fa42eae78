// SPDX-License-Identifier: GPL-3.0-or-later
// The picture that leaves the page: the paint area as shown (field map,
// target, status label, traces) with a caption strip below, as PNG, copied
// to the clipboard or saved as a file.
import { make } from "./dom.mjs";

const captionHeight = 32;
const captionFont = '"Liberation Sans", Arimo, Arial, Helvetica, sans-serif';

// The paint area's picture over the caption strip, on a new canvas.
export function composePicture(paintPicture, caption) {
    const canvas = make("canvas");
    canvas.width = paintPicture.width;
    canvas.height = paintPicture.height + captionHeight;
    const context = canvas.getContext("2d");
    context.drawImage(paintPicture, 0, 0);
    context.fillStyle = "white";
    context.fillRect(0, paintPicture.height, canvas.width, captionHeight);
    context.fillStyle = "rgb(20, 20, 20)";
    context.textBaseline = "middle";
    // A long caption in a smaller font rather than cut off.
    for (let size = 15; size >= 8; --size) {
        context.font = `${size}px ${captionFont}`;
        if (context.measureText(caption).width <= canvas.width - 16)
            break;
    }
    context.fillText(caption, 8, paintPicture.height + captionHeight / 2);
    return canvas;
}

export function pngOf(canvas) {
    return new Promise((resolve, reject) =>
        canvas.toBlob(blob => (blob ? resolve(blob) : reject(new Error("no PNG"))), "image/png"));
}

export async function copyPicture(canvas) {
    // The clipboard takes the blob's promise, so that the copy still counts
    // as the user's own action while the PNG is made.
    await navigator.clipboard.write([new ClipboardItem({ "image/png": pngOf(canvas) })]);
}

export async function savePicture(canvas, fileName) {
    const url = URL.createObjectURL(await pngOf(canvas));
    const link = make("a");
    link.href = url;
    link.download = fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
}
