// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the web edition is ready after it is opened from file:// in
// headless chromium: each load in a fresh browser context, as a student's
// first visit is, with Start clicked in the first task after the page marks
// itself ready (performance.mark "bahnwender-ready": the window shown, its
// controls live). Prints the median and range of the time to the first
// traces, and its parts: the load event, the core ready, the window ready,
// and the rest of the window built afterwards (body[data-ready]); and, for
// the browser's own share of it, the load events of an empty page and of a
// page of the same bytes that runs and shows nothing: what reading a page
// of this size takes before any of its work. The goals: the first traces,
// the part of them after the load event, and the first traces against the
// inert page's load.
//
//   BAHNWENDER_WEB_PAGE=build-web/bahnwender.html node startup_bench.mjs
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { designedViewport, LaunchChromium, Median, PageUrl, VerdictLine } from "./bench_support.mjs";

const loads = 10;
const firstTracesGoal = 150; // ms from opening, median
const afterLoadEventGoal = firstTracesGoal / 3;
// The first traces against the load of the same bytes with no script run:
// what the page's own work adds to reading it, measured in one run.
const readyToInertGoal = 1.3;

// Runs in the page before its own scripts: when the page marks itself ready,
// Start is clicked in the next task, as a quick user's click would be, and
// the moment its traces are on the canvas is marked. Once the page is
// complete it says so on the console: the benchmark waits for that without
// running anything in the page (the scripts playwright injects, compiled
// into the page on their first use, would take the page's thread while it
// starts).
function ClickStartWhenReady() {
    const mark = performance.mark.bind(performance);
    performance.mark = (name, ...rest) => {
        const entry = mark(name, ...rest);
        if (name === "bahnwender-ready")
            setTimeout(() => {
                document.getElementById("Button1").click();
                mark("bench-first-traces");
            });
        if (name === "bahnwender-complete")
            setTimeout(() => console.log("bench: complete"));
        return entry;
    };
}

// The page's own text as the text of one element the browser only reads:
// the same bytes, nothing run or shown.
function InertCopy(page) {
    return "<!DOCTYPE html><title>inert</title><script type=\"text/plain\">" +
        page.replace(/<\/script/gi, "<\\/script") + "</script>";
}

// The browser's own share: a page's load event, from file:// in a fresh
// context as the page's loads, in milliseconds.
async function PlainPageLoad(browser, url) {
    const context = await browser.newContext({ locale: "de-DE", viewport: designedViewport, deviceScaleFactor: 1 });
    try {
        const page = await context.newPage();
        await page.goto(url, { waitUntil: "load" });
        return await page.evaluate(() => performance.getEntriesByType("navigation")[0].loadEventStart);
    } finally {
        await context.close();
    }
}

// One load's times in milliseconds from the start of navigation.
async function OneLoad(browser) {
    const context = await browser.newContext({ locale: "de-DE", viewport: designedViewport, deviceScaleFactor: 1 });
    try {
        const page = await context.newPage();
        await page.addInitScript(ClickStartWhenReady);
        const complete = page.waitForEvent("console", { predicate: message => message.text() === "bench: complete",
                                                        timeout: 60000 });
        await page.goto(PageUrl(), { waitUntil: "commit" });
        await complete;
        return await page.evaluate(() => {
            const at = name => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
            const traced = document.getElementById("PaintBox1").getContext("2d")
                .getImageData(0, 0, 990, 420).data.some(byte => byte !== 0);
            return {
                loadEvent: performance.getEntriesByType("navigation")[0].loadEventStart,
                core: at("bahnwender-core"),
                ready: at("bahnwender-ready"),
                firstTraces: traced ? at("bench-first-traces") : NaN,
                complete: at("bahnwender-complete"),
            };
        });
    } finally {
        await context.close();
    }
}

const browser = await LaunchChromium();
try {
    await OneLoad(browser); // the page's file into the system's cache
    const folder = mkdtempSync(join(tmpdir(), "bahnwender-bench-"));
    const emptyPage = join(folder, "empty.html");
    writeFileSync(emptyPage, "<!DOCTYPE html><title>empty</title>");
    const inertPage = join(folder, "inert.html");
    writeFileSync(inertPage, InertCopy(readFileSync(fileURLToPath(PageUrl()), "utf8")));
    // Loads of the page and of the plain pages take turns, so that all
    // see the machine alike.
    const samples = [], emptyLoads = [], inertLoads = [];
    for (let i = 0; i < loads; ++i) {
        samples.push(await OneLoad(browser));
        emptyLoads.push(await PlainPageLoad(browser, pathToFileURL(emptyPage).href));
        inertLoads.push(await PlainPageLoad(browser, pathToFileURL(inertPage).href));
    }
    rmSync(folder, { recursive: true, force: true });
    if (samples.some(sample => Number.isNaN(sample.firstTraces)))
        throw new Error("Start drew no traces");

    const figure = value => Number.isNaN(value) ? "   -  " : `${value.toFixed(0).padStart(4)} ms`;
    const row = (label, values) => {
        const present = values.filter(value => !Number.isNaN(value));
        const range = present.length ? `${figure(Math.min(...present))} – ${figure(Math.max(...present))}` : "";
        console.log(`  ${label.padEnd(38)}median ${figure(present.length ? Median(present) : NaN)}   range ${range}`);
    };
    const parts = name => samples.map(sample => sample[name]);
    const afterLoad = samples.map(sample => sample.firstTraces - sample.loadEvent);
    console.log(`Web edition opened from file:// in headless chromium, ${loads} loads, from the start of navigation:`);
    row("an empty page's load event", emptyLoads);
    row("the same bytes, inert: load event", inertLoads);
    row("load event", parts("loadEvent"));
    row("core ready", parts("core"));
    row("window ready (bahnwender-ready)", parts("ready"));
    row("first traces (Start clicked at ready)", parts("firstTraces"));
    row("  of which after the load event", afterLoad);
    row("the rest of the window built", parts("complete"));
    const firstTraces = Median(parts("firstTraces"));
    const afterLoadMedian = Median(afterLoad);
    const ms = value => `${value.toFixed(0)} ms`;
    console.log(VerdictLine("web page opened to its first traces, median", firstTraces, firstTracesGoal, ms));
    console.log(VerdictLine("web first traces after the load event, median", afterLoadMedian, afterLoadEventGoal, ms));
    console.log(VerdictLine("web page ready (first traces) / the same bytes inert, medians", firstTraces / Median(inertLoads),
                            readyToInertGoal, value => value.toFixed(2)));
} finally {
    await browser.close();
}
