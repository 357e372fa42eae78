// SPDX-License-Identifier: GPL-3.0-or-later
// The Start action of the web edition in headless chromium, opened from
// file:// with the example settings: the window model's action in
// WebAssembly (the beam run, the result text, what changed as JSON) plus
// showing the changes, the traces' area put on the canvas. Beside it the
// model's action alone in WebAssembly and the beam run natively
// (bahnwender_bench), measured in this one invocation and printed side by
// side.
//
// On file:// the page's clock ticks in steps of 0.1 ms, so every sample
// times a batch of actions.
//
//   BAHNWENDER_WEB_PAGE=build-web/bahnwender.html \
//   BAHNWENDER_NATIVE_BENCH=build/bench/bahnwender_bench node start_action_bench.mjs
import { execFileSync } from "node:child_process";
import { LaunchChromium, OpenProgram, Summary, VerdictLine } from "./bench_support.mjs";

const startActionBudget = 1.0; // ms, median
const wasmToNativeBudget = 1.5; // best, every run
const batches = 40, actionsPerBatch = 50;

// Milliseconds per action in the page, over batches of actions.
// The browser first runs WebAssembly from a quick baseline compile and
// compiles the optimised code in the background: the warm-up gives that
// compiler pauses to finish in, so that the samples time what a user gets
// after a few moves of a slider.
async function TimeInPage(page, action) {
    const perAction = await page.evaluate(async ([action, batches, actionsPerBatch]) => {
        const form = bahnwender.form;
        const start = document.getElementById("Button1");
        const actions = {
            start: () => start.click(),
            model: () => form.model.act("Button1Click"),
        };
        const act = actions[action];
        const pause = () => new Promise(resolve => setTimeout(resolve, 20));
        for (let round = 0; round < 30; ++round) {
            for (let i = 0; i < actionsPerBatch; ++i)
                act();
            await pause();
        }
        const samples = [];
        for (let b = 0; b < batches; ++b) {
            const begin = performance.now();
            for (let i = 0; i < actionsPerBatch; ++i)
                act();
            samples.push((performance.now() - begin) / actionsPerBatch);
        }
        return samples;
    }, [action, batches, actionsPerBatch]);
    return Summary(perAction);
}

// bahnwender_bench's one beam run with the example settings, in
// milliseconds, over repetitions.
function NativeRun() {
    const bench = process.env.BAHNWENDER_NATIVE_BENCH;
    if (!bench)
        throw new Error("BAHNWENDER_NATIVE_BENCH must name build/bench/bahnwender_bench");
    const report = JSON.parse(execFileSync(bench, [
        "--benchmark_filter=^BM_RunBeams_Example$", "--benchmark_repetitions=20",
        "--benchmark_format=json", "--benchmark_min_time=0.05",
    ], { encoding: "utf8" }));
    const runs = report.benchmarks.filter(b => b.run_type === "iteration");
    const toMs = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[runs[0].time_unit];
    return Summary(runs.map(run => run.real_time * toMs));
}

const browser = await LaunchChromium();
try {
    const { page, context } = await OpenProgram(browser, "de-DE");
    await page.click("#Button4"); // the example settings
    const startAction = await TimeInPage(page, "start");
    const wasmModel = await TimeInPage(page, "model");
    await context.close();
    const nativeRun = NativeRun();
    const ratio = { median: wasmModel.median / nativeRun.median, best: wasmModel.best / nativeRun.best };

    const ms = value => `${value.toFixed(3)} ms`;
    const pair = summary => `median ${ms(summary.median)}, best ${ms(summary.best)}`;
    console.log("Web edition, example settings, headless chromium from file://");
    console.log(`  Start action (WebAssembly run + canvas update)  ${pair(startAction)}`);
    console.log(`  Start action of the model alone, WebAssembly    ${pair(wasmModel)}`);
    console.log(`  Beam run, native                                ${pair(nativeRun)}`);
    console.log(`  WebAssembly model / native run                  median ${ratio.median.toFixed(2)}, best ${ratio.best.toFixed(2)}`);
    console.log(VerdictLine("web Start action, median", startAction.median, startActionBudget, ms));
    console.log(VerdictLine("WebAssembly model / native run, best", ratio.best, wasmToNativeBudget, value => value.toFixed(2)));
} finally {
    await browser.close();
}
