// SPDX-License-Identifier: GPL-3.0-or-later
// The core's WebAssembly, which the page carries as base64 text
// (make_page.mjs), compiled by the browser on threads of its own. The page
// starts this while the browser still reads the page's modules
// (core_compile.mjs); a worker's core starts it when the worker does.
const dataUrlPrefix = "data:application/wasm;base64,";

export function compileCore(base64) {
    // The browser's own base64 decoder: a fetch of a data: URL of this size
    // takes a starting page some 50 ms longer, through the browser's
    // network service and back.
    if (typeof Uint8Array.fromBase64 === "function")
        return WebAssembly.compile(Uint8Array.fromBase64(base64));
    return WebAssembly.compileStreaming(fetch(dataUrlPrefix + base64))
        // Where a browser will not stream from a data: URL, the bytes by hand.
        .catch(() => WebAssembly.compile(Uint8Array.from(atob(base64), ch => ch.charCodeAt(0))));
}

// The elements in which the page carries the core's WebAssembly and the
// hit counts' worker's code (make_page.mjs). The workers get the page's
// compiled core in a message (hits.mjs): compiled once, by the page.
export const coreElementId = "coreWasm";
export const workerElementId = "hitsWorker";

// The page's core, compiled or being compiled since the page was read.
export function pageCore() {
    const element = document.getElementById(coreElementId);
    return element.compiled ?? compileCore(element.textContent);
}
