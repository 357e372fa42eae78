// SPDX-License-Identifier: GPL-3.0-or-later
// The hit counts' worker: a core of its own counts a piece of a band or the
// whole map for each message the page posts, and posts the counts back with
// the job they belong to.
import { loadHitCounter } from "./core.mjs";

// The page's compiled core comes first, in a message of its own; jobs wait
// for the counter made from it.
let receiveCore;
const counter = new Promise(resolve => { receiveCore = resolve; }).then(loadHitCounter);

// A slow machine, for the tests: the work waits this long before it starts.
function waitFor(milliseconds) {
    const until = performance.now() + milliseconds;
    while (performance.now() < until) { /* the worker is busy, as a slow one would be */ }
}

self.addEventListener("message", async ({ data }) => {
    if (data.kind === "core") {
        receiveCore(data.core);
        return;
    }
    const { kind, job } = data;
    // A count that fails (the core out of memory, say) fails alone: the page
    // is told, and this worker takes the next job.
    try {
        const hits = await counter;
        waitFor(data.delay ?? 0);
        if (data.fail)
            throw new Error("a count made to fail, for the tests");
        if (kind === "band") {
            const counts = hits.computeBandPart(job, data.band, data.first, data.end);
            self.postMessage({ job, band: data.band, first: data.first, counts }, [counts.buffer]);
            return;
        }
        const counts = hits.computeMap(job, data.columns, data.rows);
        self.postMessage({ kind, job, columns: data.columns, rows: data.rows, counts }, [counts.buffer]);
    } catch (error) {
        self.postMessage({ kind, job, failed: String(error) });
    }
});
