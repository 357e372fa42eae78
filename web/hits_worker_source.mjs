// SPDX-License-Identifier: GPL-3.0-or-later
// The hit counts' worker's code, as hits.mjs imports it: a classic script
// (make_page.mjs bundles hits_worker.mjs on its own) that the page carries
// as text in an element of its own, with the page's copy of the core's
// WebAssembly put in where the worker's code holds its place.
import { coreElementId, coreWasmPlaceholder, workerElementId } from "./core_wasm.mjs";

const code = document.getElementById(workerElementId).textContent;
export default code.replace(coreWasmPlaceholder, () => document.getElementById(coreElementId).textContent);
