// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: load the core, choose the language, let the browser decode the
// field map picture and hand its pixels to the core, then build the window
// from the core's layout table. Nothing is traced until the first action.
//
// The page marks its progress for the start-up benchmark
// (bench/web/startup_bench.mjs): "bahnwender-core" once the core runs,
// "bahnwender-ready" once the window is shown and its controls work,
// "bahnwender-complete" once all of it is built (body[data-ready]).
import { clearAddress } from "./address.mjs";
import { loadCore } from "./core.mjs";
import { endProgram } from "./end_screen.mjs";
import { setUpTexts } from "./texts.mjs";
import { fitToViewport } from "./viewport.mjs";
import { TForm1 } from "./window_view.mjs";

// What the page carries as JSON (web/make_page.mjs).
function pageData(id) {
    return JSON.parse(document.getElementById(id).textContent);
}

// The field map picture's pixels exactly as the PNG holds them: no colour
// management, so that white stays 255, 255, 255 and the field map the core
// reads is the picture the user sees.
async function decodeFieldMap(base64) {
    const bytes = Uint8Array.from(atob(base64), ch => ch.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }),
                                           { colorSpaceConversion: "none", premultiplyAlpha: "none" });
    const canvas = document.createElement("canvas");
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const context = canvas.getContext("2d", { willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    return context.getImageData(0, 0, bitmap.width, bitmap.height);
}

// The window shown now; none while the end screen is.
let shownWindow = null;

// The one name the page gives the browser's window: through it the tests
// and the benchmark reach the window.
Object.defineProperty(window, "bahnwender", {
    value: Object.freeze({ get form() { return shownWindow; } }),
});

async function main() {
    const core = await loadCore();
    performance.mark("bahnwender-core");
    const texts = setUpTexts(core, pageData("catalogue"));
    document.documentElement.lang = texts.language;
    const layout = core.layout();
    const fieldMap = await decodeFieldMap(pageData("fieldMapPng"));
    core.setFieldMap(fieldMap);
    const exampleTraces = core.exampleTraces();
    document.title = texts.tr(layout.window.title);

    // Builds the window at the setting in the address, or from the start
    // values; "start again" after "Ende" starts from the start values.
    const startProgram = (again = false) => {
        if (again)
            clearAddress();
        const form = new TForm1({
            layout, tr: texts.tr, model: core.createModel(texts.decimalSeparator), fieldMap, exampleTraces,
            decimalSeparator: texts.decimalSeparator,
            onClose: () => {
                form.teardown();
                shownWindow = null;
                endProgram(form.element, layout, texts.tr, () => startProgram(true));
            },
        });
        document.body.append(form.element);
        fitToViewport(form.element, layout.window, form.signal);
        shownWindow = form;
        form.focusFirst();
    };
    startProgram();
    performance.mark("bahnwender-ready");
    performance.mark("bahnwender-complete");
    document.body.dataset.ready = "true";
}

main();
