// SPDX-License-Identifier: GPL-3.0-or-later
// The hit bands and the map of the web edition in headless chromium, opened
// from file:// with the example settings: the time from a key's change of
// B1 to both bands drawn (the B3 band's 8001 settings counted again by the
// page's two workers; B1's own band does not change with B1), from a change
// of the spread to both drawn (all 3601 + 8001 settings counted again), and
// from opening the map after a change of the spread to its 360 x 400 cells
// drawn, beside one beam run of the window's model in the page; each with
// its verdict against its goal.
//
//   BAHNWENDER_WEB_PAGE=build-web/bahnwender.html node hits_bench.mjs
import { LaunchChromium, OpenProgram, Summary, VerdictLine } from "./bench_support.mjs";

const bandsGoal = 60; // ms, median, after a key of B1 or of the spread
const mapGoal = 1500;
const bandSamples = 20, mapSamples = 5;

// Milliseconds from an action to the worker's result drawn, per sample.
function TimeToDrawn(page, what, samples) {
    return page.evaluate(async ([what, samples]) => {
        const form = bahnwender.form;
        const drawn = () => new Promise(resolve => {
            const computed = form.hitsComputed;
            form.hitsComputed = result => {
                computed.call(form, result);
                delete form.hitsComputed;
                resolve(performance.now());
            };
        });
        // B1 moves only the B3 band; the spread moves both, and the map.
        const slider = document.getElementById(what === "bands" ? "ScrollBar1" : "ScrollBar2");
        const key = name => slider.dispatchEvent(new KeyboardEvent("keydown", { key: name, bubbles: true }));
        // The map is kept while its setting holds: each sample opens it
        // after the spread has moved, with the bands hidden, so that only
        // the map is counted.
        if (what === "map")
            form.act("ToggleBands");
        const times = [];
        for (let i = 0; i < samples; ++i) {
            if (what === "map")
                key(i % 2 ? "ArrowLeft" : "ArrowRight");
            const done = drawn();
            const begin = performance.now();
            if (what !== "map")
                key(i % 2 ? "ArrowLeft" : "ArrowRight");
            else
                form.act("ShowMap");
            times.push((await done) - begin);
            if (what === "map")
                form.act("Escape");
        }
        return times;
    }, [what, samples]);
}

// One Start action of the model in WebAssembly, in batches (the page's clock
// ticks in steps of 0.1 ms from file://).
function SingleRun(page) {
    return page.evaluate(() => {
        const model = bahnwender.form.model;
        for (let i = 0; i < 500; ++i)
            model.act("Button1Click");
        const samples = [];
        for (let b = 0; b < 20; ++b) {
            const begin = performance.now();
            for (let i = 0; i < 50; ++i)
                model.act("Button1Click");
            samples.push((performance.now() - begin) / 50);
        }
        return samples;
    });
}

const browser = await LaunchChromium();
try {
    const { page, context } = await OpenProgram(browser, "de-DE");
    await page.click("#Button4"); // the example settings
    await page.keyboard.press("Control+b");
    await page.waitForFunction(() => !bahnwender.form.hitWorkers.bands.busy, null, { timeout: 30000 });
    const bands = Summary(await TimeToDrawn(page, "bands", bandSamples));
    const both = Summary(await TimeToDrawn(page, "spread", bandSamples));
    const map = Summary(await TimeToDrawn(page, "map", mapSamples));
    const run = Summary(await SingleRun(page));
    await context.close();

    const ms = value => `${value.toFixed(value < 10 ? 3 : 1)} ms`;
    const pair = summary => `median ${ms(summary.median)}, best ${ms(summary.best)}`;
    console.log("Web edition, example settings, headless chromium from file://");
    console.log(`  B1 key to both bands drawn (workers)  ${pair(bands)}`);
    console.log(`    (B1's own band holds; the B3 band's 8001 settings counted again)`);
    console.log(`  Spread key to both bands drawn        ${pair(both)}`);
    console.log(`    (all 11602 settings counted again)`);
    console.log(`  Map opened to its cells drawn         ${pair(map)}`);
    console.log(`  One beam run (model's Start action)   ${pair(run)}`);
    console.log(`  Bands / one run                       ${(bands.median / run.median).toFixed(0)}; map / one run ${(map.median / run.median).toFixed(0)}`);
    console.log(VerdictLine("web B1 key to both bands drawn, median", bands.median, bandsGoal, ms));
    console.log(VerdictLine("web spread key to both bands drawn, median", both.median, bandsGoal, ms));
    console.log(VerdictLine("web map opened to its cells drawn, median", map.median, mapGoal, ms));
} finally {
    await browser.close();
}
