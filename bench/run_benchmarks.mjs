// SPDX-License-Identifier: GPL-3.0-or-later
// Every benchmark of both editions, one after the other, each printing its
// figures as it goes; then every goal again with its verdict, and which are
// over. One over its goal, or one that fails, stops none after it: the run
// ends with the whole picture, and fails only then.
//
// A goal is a line "[ok] what: figure (goal ...)" or "[OVER] ..." in a
// benchmark's output; the figures of the native benchmarks are held to
// their goals here, from their JSON output.
//
//   node run_benchmarks.mjs --build build --page build-web/bahnwender.html [--min-time 0.2]
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { VerdictLine } from "./verdict.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const pageBytesGoal = 320 * 1024;
const layerRunToCoreRunGoal = 1.5;

function option(name, fallback) {
    const at = process.argv.indexOf(`--${name}`);
    return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

const build = resolve(option("build", "build"));
const page = resolve(option("page", "build-web/bahnwender.html"));
const minTime = option("min-time", "0.2");

const verdicts = [];
const failures = [];

function note(line) {
    const verdict = line.match(/^\s*\[(ok|OVER)\]\s+(.*)$/);
    if (verdict)
        verdicts.push({ over: verdict[1] === "OVER", text: verdict[2] });
}

function say(line) {
    console.log(line);
    note(line);
}

// Runs one benchmark with its output shown as it comes, and its goal lines
// kept; a failure is noted, not thrown.
function run(what, command, args, environment = {}) {
    console.log(`\n== ${what}`);
    return new Promise(done => {
        const child = spawn(command, args, { env: { ...process.env, ...environment }, stdio: ["ignore", "pipe", "inherit"] });
        let pending = "";
        child.stdout.on("data", chunk => {
            process.stdout.write(chunk);
            pending += chunk;
            const lines = pending.split("\n");
            pending = lines.pop();
            lines.forEach(note);
        });
        child.on("error", error => {
            failures.push(`${what}: ${error.message}`);
            done();
        });
        child.on("close", status => {
            note(pending);
            if (status !== 0)
                failures.push(`${what}: exit status ${status}`);
            done();
        });
    });
}

// A native benchmark's processor time per iteration in milliseconds, by
// name, from google benchmark's JSON output, with its counters. Processor
// time: on a machine shared with other work a single thread's wall time
// counts the others' turns too.
function nativeTimes(jsonFile) {
    const report = JSON.parse(readFileSync(jsonFile, "utf8"));
    const toMs = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 };
    return new Map(report.benchmarks.filter(b => b.run_type === "iteration")
        .map(b => [b.name, { ms: b.cpu_time * toMs[b.time_unit], counters: b }]));
}

function ofGoalVerdicts(times, pattern) {
    for (const [name, { counters }] of times)
        if (pattern.test(name) && typeof counters.of_goal === "number")
            say(VerdictLine(`${name}, mean of its goal`, counters.of_goal, 1, value => value.toFixed(2)));
}

async function nativeBenchmarks(folder) {
    const json = join(folder, "native.json");
    await run("Core, native", join(build, "bench/bahnwender_bench"), [
        `--benchmark_min_time=${minTime}`, `--benchmark_out=${json}`, "--benchmark_out_format=json"]);
    try {
        const times = nativeTimes(json);
        const layerRun = times.get("BM_RunBeams_Example"), coreRun = times.get("BM_CountOnTarget_Example");
        if (layerRun && coreRun)
            say(VerdictLine("a run onto the pixel layer / the core's run alone (BM_RunBeams_Example / BM_CountOnTarget_Example)",
                            layerRun.ms / coreRun.ms, layerRunToCoreRunGoal, value => value.toFixed(2)));
        // The kernel the front ends use (AVX2, the second argument); the
        // scalar one's figures are there to compare with.
        ofGoalVerdicts(times, /^BM_Hit(Bands|Map)\/\d+\/1\b/);
    } catch (error) {
        failures.push(`Core, native: no figures (${error.message})`);
    }

    const windowJson = join(folder, "window.json");
    await run("Desktop window, offscreen", join(build, "bench/start_action_bench"), [
        `--benchmark_min_time=${minTime}`, `--benchmark_out=${windowJson}`, "--benchmark_out_format=json"]);
    try {
        ofGoalVerdicts(nativeTimes(windowJson), /^BM_BandsShownAfterChange/);
    } catch (error) {
        failures.push(`Desktop window, offscreen: no figures (${error.message})`);
    }
    await run("Desktop start", join(build, "bench/desktop_start_bench"), [join(build, "bahnwender")]);
}

async function webBenchmarks() {
    console.log("\n== Web page");
    try {
        const bytes = statSync(page).size;
        say(VerdictLine("page bytes, all eight languages", bytes / 1024, pageBytesGoal / 1024, value => `${value.toFixed(0)} KB`));
    } catch (error) {
        failures.push(`Web page: ${error.message}`);
        return;
    }
    const environment = { BAHNWENDER_WEB_PAGE: page, BAHNWENDER_NATIVE_BENCH: join(build, "bench/bahnwender_bench") };
    await run("Web page, Start action", "node", [join(here, "web/start_action_bench.mjs")], environment);
    await run("Web page, hit counts", "node", [join(here, "web/hits_bench.mjs")], environment);
    await run("Web page, start", "node", [join(here, "web/startup_bench.mjs")], environment);
}

const folder = mkdtempSync(join(tmpdir(), "bahnwender-bench-"));
try {
    await nativeBenchmarks(folder);
    await webBenchmarks();
} finally {
    rmSync(folder, { recursive: true, force: true });
}

console.log("\n== Every goal");
for (const verdict of verdicts)
    console.log(`  ${verdict.over ? "OVER" : "ok  "}  ${verdict.text}`);
const over = verdicts.filter(verdict => verdict.over);
if (over.length)
    console.log(`\nOver budget (${over.length} of ${verdicts.length}):\n${over.map(verdict => `  ${verdict.text}`).join("\n")}`);
else
    console.log(`\nAll ${verdicts.length} goals met.`);
if (failures.length)
    console.log(`\nFailed:\n${failures.map(failure => `  ${failure}`).join("\n")}`);
process.exit(over.length || failures.length ? 1 : 0);
