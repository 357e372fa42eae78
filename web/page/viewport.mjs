// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the browser's viewport. With a mouse or a trackpad, the
// window keeps its layout and is scaled as a whole to fit the viewport,
// with its aspect kept, also below its size where the viewport is small (a
// learning platform's frame, 500 pixels high in Moodle): the whole window
// in view, nothing to scroll to. Pixels stay crisp (see page.css). Where
// the main pointer is a finger (a phone, a tablet), the page arranges
// itself for fingers instead (finger_layout.mjs).
import { arrangeForFingers, leaveFingerLayout } from "./finger_layout.mjs";

// Smaller than this the designed window's 13 pixel text could not be read
// at all: a viewport smaller still scrolls.
const smallestDesignScale = 0.5;

// The browser's own zoom (Ctrl+Plus) since the page opened. Zooming changes
// the device pixel ratio and keeps the viewport's size in device pixels;
// moving the window to a screen of another pixel ratio keeps its size in
// CSS pixels instead, and is no zoom.
class BrowserZoom {
    constructor() {
        this.factor = 1;
        this.last = BrowserZoom.now();
    }

    static now() {
        return { ratio: window.devicePixelRatio, deviceWidth: window.innerWidth * window.devicePixelRatio };
    }

    update() {
        const now = BrowserZoom.now();
        // innerWidth is whole CSS pixels: a zoom may round the device width
        // by up to a CSS pixel either way.
        if (now.ratio !== this.last.ratio && Math.abs(now.deviceWidth - this.last.deviceWidth) <= now.ratio + this.last.ratio)
            this.factor *= now.ratio / this.last.ratio;
        this.last = now;
        return this.factor;
    }
}

// The paint area's place and size in the window, from its canvas as the
// window view placed it: the finger layout shows it on its own.
function paintAreaOf(element) {
    const canvas = element.querySelector("#PaintBox1");
    return { left: parseFloat(canvas.style.left), top: parseFloat(canvas.style.top), width: canvas.width, height: canvas.height };
}

// Fits the element now and whenever the viewport changes, until the signal
// aborts. Every fit measures the viewport as it is then: a phone turned
// round tells of it by several events, the first of them often before the
// viewport has its new size.
export function fitToViewport(element, { clientWidth: width, clientHeight: height }, signal) {
    const zoom = new BrowserZoom();
    const coarsePointer = window.matchMedia("(pointer: coarse)");
    const paintArea = paintAreaOf(element);
    const root = document.documentElement;
    const fit = () => {
        if (!element.isConnected)
            return;
        // The designed window is scaled against the viewport as it was at
        // the page's first zoom, so that the browser's zoom enlarges it as
        // it enlarges any page, with scrolling where it then needs it.
        const factor = zoom.update();
        const scale = Math.max(smallestDesignScale, Math.min(window.innerWidth * factor / width, window.innerHeight * factor / height));
        if (coarsePointer.matches) {
            root.classList.remove("scrolls");
            arrangeForFingers(element, paintArea);
            return;
        }
        leaveFingerLayout(element);
        element.style.transform = `scale(${scale})`;
        element.style.left = Math.max(0, (window.innerWidth - width * scale) / 2) + "px";
        element.style.top = Math.max(0, (window.innerHeight - height * scale) / 2) + "px";
        root.classList.toggle("scrolls", width * scale > window.innerWidth + 0.5 || height * scale > window.innerHeight + 0.5);
    };
    fit();
    const fitNowAndOnceSettled = () => {
        fit();
        requestAnimationFrame(fit);
    };
    window.addEventListener("resize", fit, { signal });
    window.addEventListener("orientationchange", fitNowAndOnceSettled, { signal });
    coarsePointer.addEventListener("change", fit, { signal });
    // The visual viewport changes with a pinch too, which leaves the layout
    // viewport, and so the fit, as it is.
    window.visualViewport?.addEventListener("resize", fit, { signal });
    // The end screen keeps the layout the window had.
    signal.addEventListener("abort", () => root.classList.remove("scrolls"));
}
