// SPDX-License-Identifier: GPL-3.0-or-later
// The hit counts' worker's code, as hits.mjs imports it: a classic script
// (make_page.mjs bundles hits_worker.mjs on its own) that the page carries
// as text in an element of its own, with the page's copy of the core's
// WebAssembly put in where the worker's code holds its place. Put together
// when the first worker starts, not as the page starts: a string of some
// 200 KB that a window without bands or map never needs.
import { coreElementId, coreWasmPlaceholder, workerElementId } from "./core_wasm.mjs";

export default function workerSource() {
    const code = document.getElementById(workerElementId).textContent;
    return code.replace(coreWasmPlaceholder, () => document.getElementById(coreElementId).textContent);
}
