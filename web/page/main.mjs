// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: load the core (its WebAssembly compiling since the page was
// read), choose the language, build the window's first part from the core's
// layout table with the field map the core has compiled in, and show it;
// the rest of the window follows once that is on the screen. Nothing is
// traced until the first action.
//
// The page marks its progress for the start-up benchmark
// (bench/web/startup_bench.mjs): "bahnwender-core" once the core runs,
// "bahnwender-ready" once the window is shown and its controls work,
// "bahnwender-complete" once the rest is built too (body[data-ready]).
import { clearAddress, searchIsPlatforms, settingInAddress } from "./address.mjs";
import { loadCore } from "./core.mjs";
import { endProgram } from "./end_screen.mjs";
import { connectToPlatform } from "./learning_platform.mjs";
import { keepForOffline } from "./offline.mjs";
import { keepPageMarkup } from "./scorm_package.mjs";
import { setUpTexts, useLanguage } from "./texts.mjs";
import { fitToViewport } from "./viewport.mjs";
import { TForm1 } from "./window_view.mjs";

// Resolves once the browser has put what is built so far on the screen: the
// frame is drawn after the animation frame's callbacks, the task after it.
// A hidden page draws no frames and waits for nothing.
function afterNextFrame() {
    if (document.hidden)
        return Promise.resolve();
    return new Promise(resolve => requestAnimationFrame(() => setTimeout(resolve)));
}

// The window shown now; none while the end screen is.
let shownWindow = null;

// The one name the page gives the browser's window: through it the tests
// and the benchmark reach the window.
Object.defineProperty(window, "bahnwender", {
    value: Object.freeze({ get form() { return shownWindow; } }),
});

async function main() {
    // Before any of the window is built, for a learning platform's package.
    const pageMarkup = keepPageMarkup(document);
    // A learning platform that launched the page hears of its lesson.
    const platform = connectToPlatform(window);
    if (platform)
        searchIsPlatforms();
    const core = await loadCore();
    performance.mark("bahnwender-core");
    let { language, decimalSeparator, layout } = await setUpTexts(core, settingInAddress());
    const [, , paintWidth, paintHeight] = layout.paintArea;
    const fieldMap = core.pixels("Image1", paintWidth, paintHeight);
    // The info page's diagram, drawn when the info page is first shown.
    let exampleTraces = null;
    const exampleTracesOnce = () => (exampleTraces ??= core.call("exampleTraces"));
    const speak = () => {
        document.documentElement.lang = language;
        document.title = layout.window.title;
    };
    speak();

    // A window of the model, at the setting in the address unless it is
    // shown anew, with the lesson a learning platform launched the page
    // with; "start again" after "Ende" starts from the start values, the
    // platform's session over.
    const showWindow = (model, openAddress, platformOfWindow) => {
        const form = new TForm1({
            layout, model, fieldMap, exampleTraces: exampleTracesOnce, openAddress, platform: platformOfWindow, pageMarkup,
            onClose: () => {
                platform?.finish();
                form.teardown();
                shownWindow = null;
                endProgram(form.element, layout, () => startProgram(true));
            },
            // After the action that asked for it: a window being built may ask.
            onLanguage: code => queueMicrotask(() => switchLanguage(form, code)),
        });
        shownWindow = form;
        return form;
    };
    const startProgram = (again = false) => {
        if (again)
            clearAddress();
        const form = showWindow(core.createModel(decimalSeparator), true, again ? null : platform);
        document.body.append(form.element);
        fitToViewport(form.element, layout.window, form.signal);
        form.focusFirst();
        return afterNextFrame().then(() => form.buildRest());
    };
    // Another language, at once: its catalogue to the core, the model's
    // texts said again in it, and the window shown anew on the same model,
    // with the setting, a task or lesson, the bands and the page open as
    // they were.
    const switchLanguage = async (form, code) => {
        if (code === language) {
            // A link's language, already spoken: it is chosen, and shared.
            form.model.act("LanguageChanged", { text: code, first: 1 });
            form.followSetting();
            return;
        }
        await useLanguage(core, code);
        if (shownWindow !== form)
            return;
        // What was wrong with a link, said again in its language.
        const { problem } = form.model.act("LanguageChanged", { text: code, first: 1 });
        language = code;
        layout = core.call("layout");
        speak();
        form.detach();
        const shown = showWindow(form.model, false, form.platform);
        form.element.replaceWith(shown.element);
        fitToViewport(shown.element, layout.window, shown.signal);
        shown.showNote(problem);
        shown.buildRest();
        shown.focusMenu();
    };
    const built = startProgram();
    performance.mark("bahnwender-ready");
    await built;
    performance.mark("bahnwender-complete");
    document.body.dataset.ready = "true";
    keepForOffline();
}

main();
