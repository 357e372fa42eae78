// SPDX-License-Identifier: GPL-3.0-or-later
// What the web edition's benchmarks share: the browser the browser tests
// drive (tests/web/browser.mjs, with the playwright-core they install),
// and the figures they print.
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const testsFolder = join(dirname(fileURLToPath(import.meta.url)), "../../tests/web");
export const { designedViewport, LaunchChromium, OpenProgram, PageUrl } = await import(join(testsFolder, "browser.mjs"));

export function Median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// The median, and the best sample: on a machine busy with other work the
// best is the steadier measure of what the code itself costs.
export function Summary(samples) {
    return { median: Median(samples), best: Math.min(...samples) };
}

export { VerdictLine } from "../verdict.mjs";
