// SPDX-License-Identifier: GPL-3.0-or-later
// The hit counts' worker: a core of its own computes the bands or the map
// for each job the page posts, and posts the counts back with the job's
// generation. The page ends a busy worker when a newer job comes, so a job
// runs to its end or not at all.
import { loadHitCounter } from "./core.mjs";

const counter = loadHitCounter();

// A slow machine, for the tests: the job waits this long before it starts.
function waitFor(milliseconds) {
    const until = performance.now() + milliseconds;
    while (performance.now() < until) { /* the worker is busy, as a slow one would be */ }
}

self.addEventListener("message", async ({ data }) => {
    const hits = await counter;
    if (data.fieldMap) {
        hits.setFieldMap(data.fieldMap);
        return;
    }
    waitFor(data.delay ?? 0);
    const { kind, job } = data;
    const counts = kind === "bands" ? hits.computeBands(job) : hits.computeMap(job, data.columns, data.rows);
    self.postMessage({ kind, job, columns: data.columns, rows: data.rows, counts }, [counts.buffer]);
});
