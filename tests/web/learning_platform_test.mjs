// SPDX-License-Identifier: GPL-3.0-or-later
// The page's report to a learning platform (web/page/learning_platform.mjs)
// against scorm-again's SCORM 1.2 run-time, in node: the lesson's record
// comes from the native core (web_native_reference lesson), step by step
// as the page would ask for it, and every value the report sets is held to
// SCORM 1.2's rules (scorm/platform.mjs); the same against a run-time of our
// own that refuses every call SCORM 1.2 does not allow
// (scorm/strict_runtime.mjs).
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { Scorm12API } from "scorm-again/scorm12";

import {
    commitInterval, connectToPlatform, findPlatformApi, interactionId, launchedLesson, launchedNumbers, PlatformReport,
    timeOfDay, timespan,
} from "../../web/page/learning_platform.mjs";
import { NativeReference } from "./browser.mjs";
import { interactionsOf, recordCalls, relaunchData } from "./scorm/platform.mjs";
import { StrictRuntime, strictRelaunch } from "./scorm/strict_runtime.mjs";

const lesson = "lesson=1142,2388,3640";

// A platform's run-time, quiet, with every call recorded.
function platform(relaunch = null) {
    const api = new Scorm12API({ logLevel: 5 });
    if (relaunch)
        api.loadFromJSON(relaunch);
    return { api, ...recordCalls(api) };
}

// The page's clock and timers, moved on by hand; the time of day starts at
// 09:00:00 and goes with it.
function clock() {
    let now = 1000;
    const waiting = [];
    const timers = {
        setTimeout(callback, delay) {
            const timer = { at: now + delay, callback };
            waiting.push(timer);
            return timer;
        },
        clearTimeout(timer) {
            if (waiting.includes(timer))
                waiting.splice(waiting.indexOf(timer), 1);
        },
    };
    return {
        now: () => now,
        date: () => new Date(2026, 11, 18, 9, 0, 0, now - 1000),
        timers,
        pass(milliseconds) {
            now += milliseconds;
            for (const timer of waiting.filter(t => t.at <= now)) {
                timers.clearTimeout(timer);
                timer.callback();
            }
        },
    };
}

const reportTo = (api, time) => new PlatformReport(api, time.now, time.date, time.timers);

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
    const report = reportTo(first.api, time);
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
    assert.equal(commits.length, 5, "committed as the lesson began, after the check, the task's end, the solution, and at the end");
    assert.ok(commits.some(i => i > firstInteraction) && commits.at(-1) === first.calls.length - 2, "the last just before LMSFinish");
    assert.deepEqual(interactionsOf(left).map(({ id, type, student_response, result }) => ({ id, type, student_response, result })), [
        { id: "task_1142", type: "performance", student_response: steps[3].lesson.tasks[0].response, result: "correct" },
    ]);
    assert.deepEqual(valuesSet(first.calls, "cmi.interactions.0.latency"), ["00:00:35.00"]);
    assert.deepEqual(valuesSet(first.calls, "cmi.interactions.0.time"), ["09:00:35.00"], "the time of day the task ended");
    assert.deepEqual(valuesSet(first.calls, "cmi.core.session_time"), ["00:00:45.00"]);
    assert.deepEqual(left.core.score, { raw: "33", min: "0", max: "100" });
    assert.equal(left.core.lesson_status, "incomplete");
    assert.equal(left.core.exit, "suspend");
    assert.equal(left.suspend_data, steps.at(-1).suspendData);

    // Launched again with what the platform kept.
    const again = platform(relaunchData(left));
    const resumed = reportTo(again.api, time);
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
    assert.ok(interactionsOf(ended).every(interaction => /^\d{2}:\d{2}:\d{2}/.test(interaction.time)), "each with its time");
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
            name: "a solution shown and then checked counts as unsolved; a task never reached is no interaction",
            steps: [[`Open:${lesson}`, 0], ["Button11Click", 1e3], ["Button10Click", 1e3], ["Button13Click", 1e3],
                    ["Button12Click", 1e3]],
            results: [["task_1142", "wrong"], ["task_2388", "wrong"]],
            score: "0", status: "failed",
        },
        {
            name: "a lesson ended at its first task: one interaction, the score counts the others as not solved",
            steps: [[`Open:${lesson}`, 0], ["solve", 1e3], ["Button10Click", 1e3], ["Button12Click", 1e3]],
            results: [["task_1142", "correct"]],
            score: "33", status: "failed",
        },
    ];
    for (const { name, steps, results, score, status } of cases)
        test(name, () => {
            const time = clock();
            const { api, calls, problems } = platform();
            const report = reportTo(api, time);
            report.begin();
            follow(report, time, steps);
            const cmi = JSON.parse(JSON.stringify(api.cmi));
            assert.deepEqual(problems, []);
            assert.deepEqual(calls.at(-1), ["LMSFinish", "", "true"], "finished as the lesson ended");
            assert.deepEqual(interactionsOf(cmi).map(({ id, result }) => [id, result]), results);
            assert.equal(cmi.core.score.raw, score);
            assert.equal(cmi.core.lesson_status, status);
            assert.equal(cmi.core.exit, "");
            for (const interaction of interactionsOf(cmi)) {
                // As the run-time keeps them, hundredths of 0 dropped.
                assert.match(interaction.time, /^\d{2}:\d{2}:\d{2}(\.\d{1,2})?$/, "a time");
                assert.match(interaction.latency, /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/, "a latency");
                assert.match(interaction.student_response, /(^|&)task=\d+(&|$)/, "a response");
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

describe("under a run-time that refuses whatever SCORM 1.2 does not allow", () => {
    // The platform's server: what the last commit handed it.
    function strictPlatform(kept) {
        const server = { commits: [], get last() { return this.commits.at(-1); } };
        const api = new StrictRuntime(kept, data => server.commits.push({ at: null, data }));
        return { api, server };
    }

    // The core's answers to the steps, fed to the report one by one.
    function answers(...steps) {
        const all = NativeReference("lesson", ...steps);
        return () => {
            const answer = all.shift();
            return report => report.follow(answer.lesson, answer.suspendData);
        };
    }

    test("checks in quick succession are committed a few seconds apart; a crash loses none of them", () => {
        const time = clock();
        const { api, server } = strictPlatform();
        const report = reportTo(api, time);
        assert.equal(report.begin(), true);
        const next = answers(`Open:${lesson}`, "Button10Click", "Button10Click");
        next()(report);
        assert.equal(server.commits.length, 1, "the lesson begun: committed at once");
        time.pass(500);
        next()(report);
        time.pass(500);
        next()(report);
        assert.equal(server.commits.length, 1, "the checks right after: they wait their turn");
        time.pass(commitInterval);
        assert.equal(server.commits.length, 2, "then both are committed at once");
        // The browser dies here: nothing more reaches the platform.
        assert.deepEqual(api.refused, []);
        const kept = server.last.data;
        assert.equal(kept.core.exit, "suspend");
        assert.deepEqual(Object.values(kept.interactions), [], "no task has ended");

        // Launched again: the lesson at its first task with both checks.
        const again = strictPlatform(strictRelaunch(kept));
        const resumed = reportTo(again.api, time);
        assert.equal(resumed.begin(), true);
        const [answer] = NativeReference("lesson", `ResumeLesson:${resumed.savedLesson()}`);
        assert.equal(answer.lesson.current, 0);
        assert.equal(answer.lesson.tasks[0].checks, 2, "both checks kept");
        assert.deepEqual(again.api.refused, []);
    });

    test("a hidden page commits what waits at once; a page going away finishes the session", () => {
        const time = clock();
        const { api, server } = strictPlatform();
        const listeners = {};
        const document = { visibilityState: "visible" };
        const win = { opener: null, document, API: api, addEventListener: (type, listener) => { listeners[type] = listener; } };
        win.parent = win;
        const report = connectToPlatform(win, time.now);
        report.date = time.date;
        report.timers = time.timers;
        const next = answers(`Open:${lesson}`, "Button10Click");
        next()(report);
        time.pass(100);
        next()(report);
        assert.equal(server.commits.length, 1, "the check waits its turn");
        document.visibilityState = "hidden";
        listeners.visibilitychange();
        assert.equal(server.commits.length, 2, "committed as the page was hidden");
        assert.match(server.last.data.suspend_data, /^1;0;[^;]*;1142,1,/, "with the check of the task in progress");
        listeners.pagehide();
        assert.equal(api.state, "finished");
        assert.deepEqual(api.refused, []);
    });

    test("a whole lesson: every call allowed, every interaction with its time and latency, none for a task never reached", () => {
        const time = clock();
        const { api, server } = strictPlatform({ entry: "ab-initio", interactions: [{ id: "task_1000", result: "wrong" }] });
        const report = reportTo(api, time);
        report.begin();
        follow(report, time, [[`Open:${lesson}`, 0], ["solve", 2e3], ["Button10Click", 2e3], ["Button13Click", 2e3],
                              ["Button10Click", 2e3], ["Button12Click", 2e3]]);
        assert.deepEqual(api.refused, []);
        assert.equal(api.state, "finished", "finished as the lesson ended");
        const interactions = Object.values(server.last.data.interactions);
        assert.deepEqual(interactions.map(({ id, result }) => [id, result]),
                         [["task_1000", "wrong"], ["task_1142", "correct"], ["task_2388", "wrong"]],
                         "after the platform's own, never repeated; nothing for the task never reached");
        assert.deepEqual(interactions.slice(1).map(({ time: at, latency }) => [at, latency]),
                         [["09:00:06.00", "00:00:06.00"], ["09:00:10.00", "00:00:04.00"]]);
        assert.deepEqual(server.last.data.core.score, { raw: "33", min: "0", max: "100" });
        assert.equal(server.last.data.core.lesson_status, "failed");
    });

    test("after LMSFinish the session stays ended: a reload is refused, and the page is told so", () => {
        const { api } = strictPlatform();
        const first = new PlatformReport(api);
        assert.equal(first.begin(), true);
        first.finish();
        const win = { opener: null, API: api, addEventListener() {} };
        win.parent = win;
        assert.equal(connectToPlatform(win), null, "no report: the page says the results are not reported");
        assert.deepEqual(api.refused, ["LMSInitialize when finished"]);
    });

    test("the strict run-time refuses what SCORM 1.2 does not allow", () => {
        const { api } = strictPlatform();
        const cases = [
            [() => api.LMSSetValue("cmi.suspend_data", "x"), "false", "301"],
            [() => api.LMSInitialize("x"), "false", "201"],
            [() => api.LMSInitialize(""), "true", "0"],
            [() => api.LMSInitialize(""), "false", "101"],
            [() => api.LMSSetValue("cmi.core.entry", "resume"), "false", "403"],
            [() => api.LMSGetValue("cmi.core.exit"), "", "404"],
            [() => api.LMSSetValue("cmi.core.lesson_status", "done"), "false", "405"],
            [() => api.LMSSetValue("cmi.interactions.1.id", "task_1"), "false", "201"],
            [() => api.LMSSetValue("cmi.interactions.0.time", "9:00"), "false", "405"],
            [() => api.LMSSetValue("cmi.core.student_mood", "x"), "false", "401"],
            [() => api.LMSSetValue("cmi.interactions.0.time", "09:00:01.50"), "true", "0"],
            [() => api.LMSGetValue("cmi.interactions._count"), "1", "0"],
            [() => api.LMSCommit("x"), "false", "201"],
        ];
        for (const [call, answer, error] of cases) {
            assert.equal(call(), answer, call.toString());
            assert.equal(api.LMSGetLastError(), error, call.toString());
        }
    });
});

test("the launched lesson's numbers and a task's time of day", () => {
    assert.deepEqual(launchedNumbers("?scoid=3&lesson=1143,2389"), [1143, 2389]);
    assert.deepEqual(launchedNumbers("?lesson=1142%2C2388"), [1142, 2388]);
    assert.deepEqual(launchedNumbers(""), []);
    assert.equal(timeOfDay(new Date(2026, 0, 2, 7, 5, 9, 996)), "07:05:09.99");
    assert.equal(timeOfDay(new Date(2026, 0, 2, 23, 59, 0, 0)), "23:59:00.00");
});
