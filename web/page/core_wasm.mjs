// SPDX-License-Identifier: GPL-3.0-or-later
// The core's WebAssembly, which the page carries deflated, as base64 text
// (make_page.mjs), inflated by the browser's own DecompressionStream and
// compiled by the browser on threads of its own as the bytes come. The
// page starts this while the browser still reads the page's modules
// (core_compile.mjs); a worker's core starts it when the worker does.

function bytesOf(base64) {
    // The browser's own base64 decoder where it has one: a few milliseconds
    // sooner than a string's characters one by one.
    if (typeof Uint8Array.fromBase64 === "function")
        return Uint8Array.fromBase64(base64);
    return Uint8Array.from(atob(base64), ch => ch.charCodeAt(0));
}

function inflated(deflated) {
    const stream = new Blob([deflated]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
    return new Response(stream, { headers: { "Content-Type": "application/wasm" } });
}

export function compileCore(base64) {
    const deflated = bytesOf(base64);
    return WebAssembly.compileStreaming(inflated(deflated))
        // Where a browser will not compile from a stream, the bytes whole.
        .catch(() => inflated(deflated).arrayBuffer().then(bytes => WebAssembly.compile(bytes)));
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
