// SPDX-License-Identifier: GPL-3.0-or-later
// "An die Klasse geben": the lesson's, task's or setting's link over the
// picture, in large type and as a QR code for the class's tablets to scan
// from the projector. The model says what the link is and whether it can
// be scanned at all (a page opened from a file has no address a tablet
// could open: then one line says so, and no code is drawn). The encoder is
// loaded when the page first shows a code, not while the window starts.

let encoder = null;
function qrCodeModule() {
    return (encoder ??= import("./qr_code.mjs"));
}

// Shows what the model's question "handout" answered: { link, code, note }
// (code: the text the QR code holds, "" for none; note: the one line
// shown instead, "" for none) on the page's parts: the link's label, the
// canvas, the note's label. Resolves once the code is drawn.
export async function showHandout({ link: linkLabel, canvas, note: noteLabel }, { link, code, note }, room) {
    linkLabel.textContent = link;
    noteLabel.textContent = note;
    noteLabel.hidden = note === "";
    canvas.hidden = true;
    if (code === "")
        return;
    const { drawQrCode } = await qrCodeModule();
    canvas.hidden = !drawQrCode(canvas, code, room);
}
