// SPDX-License-Identifier: GPL-3.0-or-later
// A goal's line as every benchmark prints it, and as run_benchmarks.mjs
// reads it back for its summary: "[ok] what: figure (goal <= goal)", or
// "[OVER] ..." when the figure is above its goal.
export function VerdictLine(what, figure, goal, format = value => String(value)) {
    const verdict = figure <= goal ? "ok" : "OVER";
    return `  [${verdict}] ${what}: ${format(figure)} (goal <= ${format(goal)})`;
}
