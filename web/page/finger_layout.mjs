// SPDX-License-Identifier: GPL-3.0-or-later
// The window arranged for fingers: the paint area across the top, below it
// each slider with its caption and readout across the whole width, then the
// result and the buttons; every target at least 44 CSS pixels square and no
// text below 14. The same elements as in the designed window: the style
// sheet's rules for html.finger rearrange them, and this module chooses
// what a style sheet cannot, the paint area's scale and place.

// The space around the content, in CSS pixels.
const margin = 8;
// The paint area takes at most this part of the viewport's height, so that
// the sliders and the result below it stay in view with it.
const paintShareOfHeight = 0.5;

// A length in CSS pixels moved onto the screen's pixel grid: the paint
// area's pixels then start on a device pixel.
function onDevicePixels(length, ratio) {
    return Math.round(length * ratio) / ratio;
}

// The paint area's scale in CSS pixels per core pixel: whole device pixels
// per core pixel where the width allows, so that each of the core's pixels
// is a crisp square of the screen's; on a screen too narrow even for one,
// as wide as there is room.
export function paintScale(room, viewportHeight, paintArea, ratio) {
    const across = Math.floor(room * ratio / paintArea.width);
    if (across < 1)
        return room / paintArea.width;
    const down = Math.floor(viewportHeight * paintShareOfHeight * ratio / paintArea.height);
    return Math.max(1, Math.min(across, down)) / ratio;
}

// The target's place in the designed window, as the window view sets it
// on its element, handed to place now and after every move, until the
// finger layout ends.
const targetFollowers = new WeakMap();

function followTarget(form, place) {
    targetFollowers.get(form)?.disconnect();
    const target = form.querySelector("#Shape1");
    const placeTarget = () => place(["left", "top"].map(side => parseFloat(target.style[side])));
    const follower = new MutationObserver(placeTarget);
    follower.observe(target, { attributes: true, attributeFilter: ["style"] });
    targetFollowers.set(form, follower);
    placeTarget();
}

// paintArea: the paint area's place in the designed window and its size in
// core pixels.
export function arrangeForFingers(form, paintArea) {
    const root = document.documentElement;
    root.classList.add("finger");
    form.style.transform = "";
    form.style.left = "";
    form.style.top = "";
    // The layout viewport without its scroll bar; a pinch zoom leaves it as
    // it is.
    const width = root.clientWidth;
    const ratio = window.devicePixelRatio;
    const scale = paintScale(width - 2 * margin, root.clientHeight, paintArea, ratio);
    const left = onDevicePixels((width - paintArea.width * scale) / 2, ratio);
    const top = onDevicePixels(margin, ratio);
    // The paint area's pictures take exactly this box, and the target,
    // which moves over them, its place on them.
    form.style.setProperty("--paint-left", left + "px");
    form.style.setProperty("--paint-top", top + "px");
    form.style.setProperty("--paint-width", paintArea.width * scale + "px");
    form.style.setProperty("--paint-height", paintArea.height * scale + "px");
    form.style.setProperty("--paint-bottom", top + paintArea.height * scale + "px");
    form.style.setProperty("--paint-scale", String(scale));
    followTarget(form, ([targetLeft, targetTop]) => {
        form.style.setProperty("--target-left", onDevicePixels(left + (targetLeft - paintArea.left) * scale, ratio) + "px");
        form.style.setProperty("--target-top", onDevicePixels(top + (targetTop - paintArea.top) * scale, ratio) + "px");
    });
    // The target's slider lies across in this layout.
    for (const bar of form.querySelectorAll(".scrollbar.vertical"))
        bar.setAttribute("aria-orientation", "horizontal");
}

export function leaveFingerLayout(form) {
    if (!document.documentElement.classList.contains("finger"))
        return;
    document.documentElement.classList.remove("finger");
    targetFollowers.get(form)?.disconnect();
    targetFollowers.delete(form);
    for (const name of ["--paint-left", "--paint-top", "--paint-width", "--paint-height", "--paint-bottom", "--paint-scale",
                        "--target-left", "--target-top"])
        form.style.removeProperty(name);
    for (const bar of form.querySelectorAll(".scrollbar.vertical"))
        bar.setAttribute("aria-orientation", "vertical");
}
