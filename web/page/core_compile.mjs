// SPDX-License-Identifier: GPL-3.0-or-later
// Bundled into a classic script that runs as soon as the browser has read
// the core's WebAssembly, before it parses the page's modules: the compile
// runs on the browser's own threads meanwhile. The promise stays on the
// element, where pageCore (core_wasm.mjs) takes it; the page adds no global.
import { compileCore, coreElementId } from "./core_wasm.mjs";

const element = document.getElementById(coreElementId);
element.compiled = compileCore(element.textContent);
