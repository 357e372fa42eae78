// SPDX-License-Identifier: GPL-3.0-or-later
// The hit counts, computed off the page's thread by Web Workers started from
// the page itself (their code is inside the page, as a Blob), each with a
// core of its own made from the page's compiled WebAssembly.
//
// The bands go to two workers piece by piece: the page hands each worker its
// next piece when it returns the last, so both processors share the work,
// and a newer job needs no worker ended: the pieces of the older one are
// simply no longer handed out, and those still under way are dropped. (The
// WebAssembly cannot be interrupted, and a flag it could read would need
// cross-origin isolation, which a page opened from a file does not have.)
//
// The map has a worker of its own, ended and started afresh by a newer map.
import { pageCore, workerElementId } from "./core_wasm.mjs";

let workerUrl = null;

function StartWorker(onMessage) {
    workerUrl ??= URL.createObjectURL(new Blob([document.getElementById(workerElementId).textContent],
                                               { type: "text/javascript" }));
    const worker = new Worker(workerUrl);
    worker.addEventListener("message", ({ data: result }) => onMessage(result));
    // The core the page compiled, for the worker's own instance: a worker
    // started afresh compiles nothing. Jobs posted meanwhile wait for it.
    pageCore().then(core => worker.postMessage({ kind: "core", core }));
    return worker;
}

// Positions per piece: some ten milliseconds of work each, so that a newer
// job waits little for a worker, and the two workers end close together.
// A B1 position takes five traces from near the launch, a B3 position only
// their ends.
const pieceOf = { b1: 200, b3: 1000 };

// The bands as a job names them, by what their slider sets.
const bandQuantities = { b1: "fieldB1", b3: "fieldB3" };

// A count for each position of the band's slider, from the layout table's
// sliders: { b1, b3 }.
function bandPositions(layout) {
    const positions = {};
    for (const [band, quantity] of Object.entries(bandQuantities)) {
        const { minimum, maximum } = layout.controls.find(control => control.slider?.quantity === quantity).slider;
        positions[band] = maximum - minimum + 1;
    }
    return positions;
}

function Pieces(job, positionsOf) {
    const pieces = [];
    for (const band of ["b1", "b3"]) {
        if (!job[`${band}Band`])
            continue;
        for (let first = 0; first < positionsOf[band]; first += pieceOf[band])
            pieces.push({ band, first, end: Math.min(first + pieceOf[band], positionsOf[band]) });
    }
    return pieces;
}

export class BandCounter {
    // onResult({ kind: "bands", job, b1, b3 }): the counts of the bands the
    // job asked for, an empty array for the other; positionsOf: { b1, b3 },
    // how many positions each band counts.
    constructor(onResult, positionsOf, workers = 2) {
        this.onResult = onResult;
        this.positionsOf = positionsOf;
        this.workerCount = workers;
        this.workers = [];
        this.job = null;
        this.waiting = [];   // the current job's pieces not yet handed out
        this.missing = 0;    // the current job's pieces not yet returned
        this.busy = false;   // a job is under way
        // Milliseconds each piece waits before it starts: a slow machine, for the tests.
        this.delay = 0;
    }

    post(job) {
        if (this.workers.length === 0)
            for (let w = 0; w < this.workerCount; ++w) {
                const worker = StartWorker(result => this.returned(worker, result));
                worker.idle = true;
                this.workers.push(worker);
            }
        this.job = job;
        this.counts = { b1: new Uint8Array(job.b1Band ? this.positionsOf.b1 : 0),
                        b3: new Uint8Array(job.b3Band ? this.positionsOf.b3 : 0) };
        this.waiting = Pieces(job, this.positionsOf);
        this.missing = this.waiting.length;
        this.busy = true;
        if (this.missing === 0) {
            queueMicrotask(() => this.finish(job));
            return;
        }
        for (const worker of this.workers)
            if (worker.idle)
                this.handOut(worker);
    }

    handOut(worker) {
        const piece = this.waiting.shift();
        worker.idle = !piece;
        if (piece)
            worker.postMessage({ kind: "band", job: this.job, ...piece, delay: this.delay });
    }

    returned(worker, { job, band, first, counts }) {
        if (job.generation === this.job?.generation && this.busy) {
            this.counts[band].set(counts, first);
            if (--this.missing === 0)
                this.finish(this.job);
        }
        this.handOut(worker);
    }

    finish(job) {
        if (job !== this.job)
            return;
        this.busy = false;
        this.onResult({ kind: "bands", job, b1: this.counts.b1, b3: this.counts.b3 });
    }

    stop() {
        for (const worker of this.workers)
            worker.terminate();
        this.workers = [];
        this.job = null;
        this.busy = false;
    }
}

export class HitWorker {
    // onResult({ kind, job, counts, columns, rows }).
    constructor(onResult) {
        this.onResult = onResult;
        this.worker = null;
        this.busy = false;
        // Milliseconds each job waits before it starts: a slow machine, for the tests.
        this.delay = 0;
    }

    // kind: "map"; job: the model's, with its generation.
    post(kind, job, size = {}) {
        if (this.busy) {
            this.worker.terminate();
            this.worker = null;
        }
        this.worker ??= StartWorker(result => {
            this.busy = false;
            this.onResult(result);
        });
        this.busy = true;
        this.worker.postMessage({ kind, job, ...size, delay: this.delay });
    }

    stop() {
        this.worker?.terminate();
        this.worker = null;
        this.busy = false;
    }
}

// The window's hit jobs: what the model wants counted goes to the workers,
// and what they counted back to the model.
export class HitJobs {
    // onResult(result): a worker's counts, for handOver. The bands and the
    // map each have their workers: a new map never ends the bands'
    // computation, nor the other way round.
    constructor(layout, onResult) {
        const [, , columns, rows] = layout.controls.find(control => control.name === layout.mapPicture).box;
        this.mapSize = { columns, rows };
        this.workers = {
            bands: new BandCounter(onResult, bandPositions(layout)),
            map: new HitWorker(onResult),
        };
    }

    // The jobs the changes ask for, as the model gives them (ask).
    post(changes, ask) {
        if (changes.bandsWanted)
            this.workers.bands.post(ask("bandJob"));
        if (changes.mapWanted)
            this.workers.map.post("map", ask("mapJob"), this.mapSize);
    }

    // A worker's counts handed to the model, which drops those of a
    // setting that has moved on: its changes.
    static handOver(model, { kind, job, counts, columns, rows, b1, b3 }) {
        if (kind === "bands")
            return model.handOver("BandsReady", { generation: job.generation, b1: b1.length, b3: b3.length }, b1, b3);
        return model.handOver("MapReady", { generation: job.generation, columns, rows }, counts);
    }

    stop() {
        for (const worker of Object.values(this.workers))
            worker.stop();
    }
}
