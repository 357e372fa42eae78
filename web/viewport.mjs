// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps its layout and is scaled as a whole to fit the browser's
// viewport, with its aspect kept; pixels stay crisp (see page.css).

// Fits the element now and whenever the viewport changes, until the signal
// aborts.
export function fitToViewport(element, { clientWidth: width, clientHeight: height }, signal) {
    const fit = () => {
        const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
        element.style.transform = `scale(${scale})`;
        element.style.left = Math.max(0, (window.innerWidth - width * scale) / 2) + "px";
        element.style.top = Math.max(0, (window.innerHeight - height * scale) / 2) + "px";
    };
    fit();
    window.addEventListener("resize", fit, { signal });
}
