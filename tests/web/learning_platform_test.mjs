// SPDX-License-Identifier: GPL-3.0-or-later
// The page's report to a learning platform (web/page/learning_platform.mjs)
// against scorm-again's SCORM 1.2 run-time, in node: the lesson's record
// comes from the native core (web_native_reference lesson), step by step
// as the page would ask for it, and every value the report sets is held to
// SCORM 1.2's rules (scorm/platform.mjs).
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { Scorm12API } from "scorm-again/scorm12";

import {
    connectToPlatform, findPlatformApi, interactionId, launchedLesson, PlatformReport, timespan,
} from "../../web/page/learning_platform.mjs";
import { NativeReference } from "./browser.mjs";
import { interactionsOf, recordCalls, relaunchData } from "./scorm/platform.mjs";

const lesson = "lesson=1142,2388,3640";

// A platform's run-time, quiet, with every call recorded.
function platform(relaunch = null) {
    const api = new Scorm12API({ logLevel: 5 });
    if (relaunch)
        api.loadFromJSON(relaunch);
    return { api, ...recordCalls(api) };
}

// The page's clock, moved on by hand.
function clock() {
    let now = 1000;
    return { now: () => now, pass: milliseconds => { now += milliseconds; } };
}

// The report following the core through the steps, each [step, milliseconds
// before it]: the page asks after every action that says the lesson
// changed. Returns the steps as the core answered them.
function follow(report, time, steps) {
    const answers = NativeReference("lesson", ...steps.map(([step]) => step));
    answers.forEach((answer, i) => {
        time.pass(steps[i][1]);
        if (answer.changed)
            report.follow(answer.lesson, answer.suspendData);
    });
    return answers;
}

function valuesSet(calls, element) {
    return calls.filter(call => call[0] === "LMSSetValue" && call[1] === element).map(call => call[2]);
}

describe("the platform's run-time is found where SCORM 1.2 has an activity look", () => {
    const api = { LMSInitialize() {}, LMSFinish() {}, LMSGetValue() {}, LMSSetValue() {}, LMSCommit() {} };
    // A window of frames, the page's innermost: `levels` above it, the
    // run-time at `at` (0 the page's own window; "opener" and "opener's
    // parent" in the window that opened the top one).
    function windows({ levels = 9, at = null, crossOrigin = null, notAnApi = false }) {
        const chain = [];
        for (let i = 0; i <= levels; ++i)
            chain.push({ opener: null });
        chain.forEach((win, i) => { win.parent = chain[i + 1] ?? win; win.top = chain[levels]; });
        const opener = { opener: null, parent: null };
        opener.parent = { opener: null, parent: null };
        opener.parent.parent = opener.top = opener.parent.top = opener.parent;
        chain[levels].opener = opener;
        const place = at === "opener" ? opener : at === "opener's parent" ? opener.parent : chain[at];
        if (place)
            place.API = notAnApi ? { LMSInitialize() {} } : api;
        if (crossOrigin !== null)
            Object.defineProperty(chain[crossOrigin], "API", { get() { throw new Error("SecurityError"); } });
        return chain[0];
    }
    const cases = [
        ["nowhere", {}, null],
        ["in the page's own window", { at: 0 }, api],
        ["in the frame above", { at: 1 }, api],
        ["seven frames above", { at: 7 }, api],
        ["eight frames above, past where SCORM 1.2 looks", { at: 8 }, null],
        ["above a frame of another origin", { at: 3, crossOrigin: 2 }, api],
        ["in the window that opened the page's top window", { at: "opener", levels: 2 }, api],
        ["in the frame above the opener", { at: "opener's parent", levels: 2 }, api],
        ["an object named API that is no run-time", { at: 1, notAnApi: true }, null],
    ];
    for (const [name, setup, expected] of cases)
        test(name, () => assert.equal(findPlatformApi(windows(setup)), expected));

    test("a window of its own, with neither parent nor opener", () => {
        const alone = { opener: null };
        alone.parent = alone.top = alone;
        assert.equal(findPlatformApi(alone), null);
    });
});

test("the lesson comes from the launch's parameters alone", () => {
    const cases = [
        ["?lesson=1142,2388,3640", lesson],
        ["?scoid=12&lesson=1142,2388,3640&mode=normal", lesson],
        ["?lesson=1142%2C2388%2C3640", lesson],
        ["?lesson=", ""],
        ["?b1=1.5", ""],
        ["", ""],
    ];
    for (const [search, expected] of cases)
        assert.equal(launchedLesson(search), expected, search);
});

test("times are SCORM 1.2's timespans, also far outside a lesson's", () => {
    const cases = [
        [0, "00:00:00.00"],
        [1234, "00:00:01.23"],
        [61005, "00:01:01.01"],
        [3 * 3600e3 + 25 * 60e3 + 7e3, "03:25:07.00"],
        [123 * 3600e3, "123:00:00.00"],
        [1e15, "9999:59:59.99"],
        [-5, "00:00:00.00"],
        [NaN, "00:00:00.00"],
    ];
    for (const [milliseconds, expected] of cases) {
        assert.equal(timespan(milliseconds), expected, String(milliseconds));
        assert.match(expected, /^\d{2,4}:\d{2}:\d{2}\.\d{2}$/);
    }
    assert.match(interactionId(3999), /^[A-Za-z0-9_-]{1,255}$/);
});

test("a student who leaves after a task and a solution shown goes on there, and the lesson ends failed", () => {
    const time = clock();
    const first = platform();
    const report = new PlatformReport(first.api, time.now);
    assert.equal(report.begin(), true);
    assert.equal(report.savedLesson(), "", "a first launch has nothing to resume");
    const steps = follow(report, time, [
        [`Open:${lesson}`, 0], ["solve", 10e3], ["Button10Click", 20e3], ["Button13Click", 5e3], ["Button11Click", 7e3]]);
    time.pass(3e3);
    report.finish(); // the page goes away

    const left = JSON.parse(JSON.stringify(first.api.cmi));
    assert.deepEqual(first.problems, []);
    assert.equal(first.calls.at(0)[0], "LMSInitialize");
    assert.deepEqual(first.calls.at(-1), ["LMSFinish", "", "true"]);
    const commits = first.calls.map((call, i) => (call[0] === "LMSCommit" ? i : -1)).filter(i => i >= 0);
    const firstInteraction = first.calls.findIndex(call => call[1] === "cmi.interactions.0.result");
    assert.ok(commits[0] > firstInteraction && commits.length === 2, "committed as the first task ended, and at the end");
    assert.deepEqual(interactionsOf(left).map(({ id, type, student_response, result }) => ({ id, type, student_response, result })), [
        { id: "task_1142", type: "performance", student_response: steps[3].lesson.tasks[0].response, result: "correct" },
    ]);
    assert.deepEqual(valuesSet(first.calls, "cmi.interactions.0.latency"), ["00:00:35.00"]);
    assert.deepEqual(valuesSet(first.calls, "cmi.core.session_time"), ["00:00:45.00"]);
    assert.deepEqual(left.core.score, { raw: "33", min: "0", max: "100" });
    assert.equal(left.core.lesson_status, "incomplete");
    assert.equal(left.core.exit, "suspend");
    assert.equal(left.suspend_data, steps.at(-1).suspendData);

    // Launched again with what the platform kept.
    const again = platform(relaunchData(left));
    const resumed = new PlatformReport(again.api, time.now);
    assert.equal(resumed.begin(), true);
    const saved = resumed.savedLesson();
    assert.equal(saved, left.suspend_data);
    const goingOn = follow(resumed, time, [[`ResumeLesson:${saved}`, 0], ["Button13Click", 4e3], ["Button12Click", 6e3]]);
    assert.equal(goingOn[0].lesson.current, 1, "at the second task");
    assert.equal(goingOn[0].lesson.tasks[1].solutionShown, true);
    const callsAtEnd = again.calls.length;
    follow(resumed, time, [["Button15Click", 1e3]]); // "Zurück" from the summary: reported already

    const ended = JSON.parse(JSON.stringify(again.api.cmi));
    assert.deepEqual(again.problems, []);
    assert.equal(again.calls.length, callsAtEnd, "nothing is said after LMSFinish");
    assert.deepEqual(again.calls.at(-1), ["LMSFinish", "", "true"]);
    assert.deepEqual(interactionsOf(ended).map(({ id, result }) => [id, result]),
                     [["task_1142", "correct"], ["task_2388", "wrong"], ["task_3640", "wrong"]]);
    assert.equal(interactionsOf(ended)[1].student_response, goingOn[2].lesson.tasks[1].response);
    assert.deepEqual(valuesSet(again.calls, "cmi.interactions.1.latency"), ["00:00:04.00"]);
    assert.deepEqual(valuesSet(again.calls, "cmi.interactions.2.latency"), ["00:00:06.00"]);
    assert.deepEqual(ended.core.score, { raw: "33", min: "0", max: "100" });
    assert.equal(ended.core.lesson_status, "failed");
    assert.equal(ended.core.exit, "");
});

describe("each lesson's end is reported as it happened", () => {
    const solveAndGoOn = [["solve", 1e3], ["Button10Click", 1e3], ["Button13Click", 1e3]];
    const cases = [
        {
            name: "every task solved: passed, the session finished with the last",
            steps: [[`Open:${lesson}`, 0], ...solveAndGoOn, ...solveAndGoOn, ...solveAndGoOn],
            results: [["task_1142", "correct"], ["task_2388", "correct"], ["task_3640", "correct"]],
            score: "100", status: "passed",
        },
        {
            name: "a solution shown and then checked counts as unsolved; a task never posed has no response",
            steps: [[`Open:${lesson}`, 0], ["Button11Click", 1e3], ["Button10Click", 1e3], ["Button13Click", 1e3],
                    ["Button12Click", 1e3]],
            results: [["task_1142", "wrong"], ["task_2388", "wrong"], ["task_3640", "wrong"]],
            score: "0", status: "failed", neverPosed: 2,
        },
    ];
    for (const { name, steps, results, score, status, neverPosed } of cases)
        test(name, () => {
            const time = clock();
            const { api, calls, problems } = platform();
            const report = new PlatformReport(api, time.now);
            report.begin();
            follow(report, time, steps);
            const cmi = JSON.parse(JSON.stringify(api.cmi));
            assert.deepEqual(problems, []);
            assert.deepEqual(calls.at(-1), ["LMSFinish", "", "true"], "finished as the lesson ended");
            assert.deepEqual(interactionsOf(cmi).map(({ id, result }) => [id, result]), results);
            assert.equal(cmi.core.score.raw, score);
            assert.equal(cmi.core.lesson_status, status);
            assert.equal(cmi.core.exit, "");
            if (neverPosed !== undefined) {
                assert.equal(interactionsOf(cmi)[neverPosed].student_response, "");
                assert.deepEqual(valuesSet(calls, `cmi.interactions.${neverPosed}.latency`), []);
            }
        });
});

describe("whatever a platform hands back leaves the page as it is", () => {
    // A run-time that answers every question with `value` (and true to
    // everything else), or throws everywhere.
    function answering(value, { initialize = "true", throws = false } = {}) {
        const calls = [];
        const respond = (name, answer) => (...args) => {
            calls.push([name, ...args]);
            if (throws)
                throw new Error("the platform broke");
            return typeof answer === "function" ? answer(...args) : answer;
        };
        return {
            calls,
            LMSInitialize: respond("LMSInitialize", initialize), LMSFinish: respond("LMSFinish", "true"),
            LMSGetValue: respond("LMSGetValue", value), LMSSetValue: respond("LMSSetValue", "true"),
            LMSCommit: respond("LMSCommit", "true"),
        };
    }
    const oneTask = { numbers: [1142], current: 0, finished: true,
                      tasks: [{ number: 1142, solved: true, checks: 1, hint: false, solutionShown: false, response: "b1=1.000&task=1142", ended: true }] };

    test("answers of any kind: nothing to resume, interactions from the first", () => {
        for (const value of ["abc", "-1", "99999999", null, undefined, {}, "x".repeat(5000)]) {
            const api = answering(value);
            const report = new PlatformReport(api);
            assert.equal(report.begin(), true);
            const saved = report.savedLesson();
            assert.ok(typeof saved === "string" && saved.length <= 4096, String(value));
            report.follow({ ...oneTask, tasks: [{ ...oneTask.tasks[0], ended: false }], finished: false }, "1;0;x");
            report.follow(oneTask, "1;0;y");
            assert.ok(api.calls.some(call => call[1] === "cmi.interactions.0.id"), String(value));
        }
    });

    test("a platform that asks to start afresh gets no saved lesson", () => {
        const api = answering("1;0;b1=1.000");
        api.LMSGetValue = element => (element === "cmi.core.entry" ? "ab-initio" : "1;0;b1=1.000");
        const report = new PlatformReport(api);
        report.begin();
        assert.equal(report.savedLesson(), "");
    });

    test("a run-time that refuses or breaks is no platform", () => {
        const listeners = [];
        const win = { opener: null, addEventListener: (type, listener) => listeners.push(type) };
        win.parent = win;
        win.API = answering("", { initialize: "false" });
        assert.equal(connectToPlatform(win), null);
        win.API = answering("", { throws: true });
        assert.equal(connectToPlatform(win), null);
        const broken = new PlatformReport(answering("", { throws: true }));
        assert.equal(broken.begin(), false);
        broken.follow(oneTask, "1;0;x");
        broken.finish();
        assert.deepEqual(listeners, []);
    });

    test("anything but a lesson's record is not reported", () => {
        const api = answering("");
        const report = new PlatformReport(api);
        report.begin();
        const before = api.calls.length;
        for (const notALesson of [null, undefined, 7, "lesson", {}, { tasks: [] }, { tasks: [{ number: "1142" }] }, { tasks: [null] }])
            report.follow(notALesson, "1;0;x");
        assert.equal(api.calls.length, before);
    });

    test("the page going away finishes the session once", () => {
        const listeners = {};
        const win = { opener: null, addEventListener: (type, listener) => { listeners[type] = listener; } };
        win.parent = win;
        win.API = answering("");
        const report = connectToPlatform(win, () => 0);
        assert.ok(report);
        listeners.pagehide();
        listeners.pagehide();
        assert.equal(win.API.calls.filter(call => call[0] === "LMSFinish").length, 1);
    });
});
