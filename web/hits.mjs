// SPDX-License-Identifier: GPL-3.0-or-later
// The hit counts, computed off the page's thread: a Web Worker started from
// the page itself (its code is inside the page, as a Blob), with a core of
// its own. A newer job ends a busy worker and starts a fresh one: the
// WebAssembly cannot be interrupted, and a flag it could read would need
// cross-origin isolation, which a page opened from a file does not have.
import workerSource from "bahnwender-hits-worker";

let workerUrl = null;

export class HitWorker {
    // fieldMap: the field map's image data; onResult({ kind, job, counts, columns, rows }).
    constructor(fieldMap, onResult) {
        this.fieldMap = fieldMap;
        this.onResult = onResult;
        this.worker = null;
        this.busy = false;
        // Milliseconds each job waits before it starts: a slow machine, for the tests.
        this.delay = 0;
    }

    start() {
        workerUrl ??= URL.createObjectURL(new Blob([workerSource], { type: "text/javascript" }));
        this.worker = new Worker(workerUrl);
        const { width, height, data } = this.fieldMap;
        this.worker.postMessage({ fieldMap: { width, height, data } });
        this.worker.addEventListener("message", ({ data: result }) => {
            this.busy = false;
            this.onResult(result);
        });
    }

    // kind: "bands" or "map"; job: the model's, with its generation.
    post(kind, job, size = {}) {
        if (this.busy) {
            this.worker.terminate();
            this.worker = null;
        }
        if (!this.worker)
            this.start();
        this.busy = true;
        this.worker.postMessage({ kind, job, ...size, delay: this.delay });
    }

    stop() {
        this.worker?.terminate();
        this.worker = null;
        this.busy = false;
    }
}
