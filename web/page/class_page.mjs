// SPDX-License-Identifier: GPL-3.0-or-later
// "An die Klasse geben": the lesson's, task's or setting's link over the
// picture, in large type and as a QR code for the class's tablets to scan
// from the projector. The model says what the link is and what the code
// holds: a page opened from a file has no address a tablet could open, so
// it gets no code, and one line says why. The encoder is loaded when the
// page first shows a code, not while the window starts.
import { setFont } from "./dom.mjs";

let encoder = null;
function qrCodeModule() {
    return (encoder ??= import("./qr_code.mjs"));
}

// The page's controls from the layout table; show(code) draws the code
// the model holds ("" for none) and resolves once it is drawn.
export function createHandoutPage(controls) {
    const roles = controls.layout.handout;
    const page = controls.makePage(roles.page);
    const heading = controls.makeHeading("handoutHeading", page);
    const canvas = controls.makePicture(roles.code);
    const [left, top, width] = controls.design[roles.code].box;
    const link = controls.makeLabel(roles.link, "label wrapped handout-link");
    setFont(link, controls.layout.handoutLinkFont);
    const message = controls.makeLabel(roles.message, "label wrapped");
    page.append(heading, canvas, link, message, controls.makeButton(roles.back, undefined, "HandoutBack"));
    let drawn = Promise.resolve();
    // Only the last code asked for is drawn, however the loading goes.
    let asked = 0;
    return {
        show(code) {
            const turn = ++asked;
            canvas.hidden = true;
            if (code === "")
                return (drawn = Promise.resolve());
            drawn = qrCodeModule().then(({ drawQrCode }) => {
                if (turn !== asked || !drawQrCode(canvas, code, width))
                    return;
                // Centred in its box, whatever whole number of pixels its modules took.
                canvas.style.left = left + (width - parseFloat(canvas.style.width)) / 2 + "px";
                canvas.style.top = top + "px";
                canvas.hidden = false;
            });
            return drawn;
        },
        // Resolves once the last code asked for is drawn.
        drawn: () => drawn,
    };
}
