// SPDX-License-Identifier: GPL-3.0-or-later
// A link as a QR code on a canvas, for a class's tablets to scan from the
// projected page or a printed sheet. The encoding is uqr's (a maintained
// encoder, pinned in web/package-lock.json); this module only draws it:
// dark modules on white, with the quiet zone of four modules the standard
// asks for around it, every module the same whole number of pixels, so
// that a camera at the back of a classroom still finds its edges.
import { encode } from "uqr";

// Level M restores up to 15 % of the modules: a projector's glare, a
// fold in a sheet. Higher levels make the modules smaller for the same link.
const errorCorrection = "M";
const quietZone = 4; // modules on each side, as ISO/IEC 18004 asks
// The smallest the code is shown, in CSS pixels each way: large enough to
// scan from the back of a classroom when projected.
export const smallestSide = 300;

// Draws the link's code on the canvas, at least smallestSide CSS pixels
// each way and at most about `side` if that is larger, crisp on the
// screen's device pixels. False, and the canvas left empty, for a text too
// long for any QR code.
export function drawQrCode(canvas, text, side = smallestSide) {
    let code;
    try {
        code = encode(text, { ecc: errorCorrection, border: quietZone });
    } catch {
        canvas.width = 0;
        canvas.height = 0;
        return false;
    }
    const modules = code.size; // the quiet zone included
    const moduleSide = Math.max(Math.ceil(smallestSide / modules), Math.floor(side / modules)); // CSS pixels
    const devicePixels = Math.max(1, Math.ceil(moduleSide * (window.devicePixelRatio || 1)));
    canvas.width = modules * devicePixels;
    canvas.height = modules * devicePixels;
    canvas.style.width = modules * moduleSide + "px";
    canvas.style.height = modules * moduleSide + "px";
    const context = canvas.getContext("2d");
    context.fillStyle = "white";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = "black";
    code.data.forEach((row, y) => row.forEach((dark, x) => {
        if (dark)
            context.fillRect(x * devicePixels, y * devicePixels, devicePixels, devicePixels);
    }));
    return true;
}
