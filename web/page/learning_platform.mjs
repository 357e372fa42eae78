// SPDX-License-Identifier: GPL-3.0-or-later
// The page launched by a learning platform as a SCORM 1.2 activity (the
// package scorm_package.mjs writes). It finds the platform's run-time, the
// object "API" in a frame above the page or in the window that opened it,
// and reports the lesson as it goes: each task as an interaction when it
// ends, the score and the status, and the lesson's short text (the core's
// suspend data, with the checks of the task in progress), so that a student
// who leaves goes on at the same task the next time. It commits after every
// check, at most once in a few seconds, and as the page is hidden: a browser
// that crashes, or a tablet that drops the tab, loses only the last few
// seconds. Opened anywhere else the page finds no run-time, and none of
// this runs.
//
// The platform's run-time is someone else's code: every call to it is
// guarded, and whatever it hands back is checked before anything uses it.

// SCORM 1.2's own search gives up after this many frames upwards.
const framesToSearch = 7;

// SCORM 1.2's CMIString4096 and CMIString255.
const longestSuspendData = 4096;
const longestResponse = 255;

// Commits follow each other at least this far apart: a platform stores
// every commit on its server, and checks can follow each other quickly.
export const commitInterval = 3000;

function platformApiIn(win) {
    try {
        const api = win.API;
        const functions = ["LMSInitialize", "LMSFinish", "LMSGetValue", "LMSSetValue", "LMSCommit"];
        return api && functions.every(name => typeof api[name] === "function") ? api : null;
    } catch {
        // A frame of another origin: its names are not this page's to read.
        return null;
    }
}

function platformApiAbove(win) {
    for (let frames = 0; win && frames <= framesToSearch; ++frames) {
        const api = platformApiIn(win);
        if (api)
            return api;
        let parent = null;
        try {
            parent = win.parent;
        } catch {
            return null;
        }
        if (!parent || parent === win)
            return null;
        win = parent;
    }
    return null;
}

// The platform's run-time: in this window or a frame above it, else in the
// window that opened this one or a frame above that, as SCORM 1.2 has an
// activity look for it; null when the page was not launched by a platform.
// A platform that opens its own window with the page in a frame of it is
// the opener of that window's top, not of the page.
export function findPlatformApi(win = window) {
    const api = platformApiAbove(win);
    if (api)
        return api;
    for (const opened of [win, topOf(win)]) {
        let opener = null;
        try {
            opener = opened?.opener;
        } catch {
            continue;
        }
        const found = opener ? platformApiAbove(opener) : null;
        if (found)
            return found;
    }
    return null;
}

function topOf(win) {
    try {
        return win.top ?? null;
    } catch {
        return null;
    }
}

// The lesson the platform launched the page with, from the item's
// parameters ("?lesson=1142,2388,3640"), as a setting text for the core;
// "" for none. Only the lesson is taken: a platform may add parameters of
// its own to the address.
export function launchedLesson(search) {
    const lesson = new URLSearchParams(search).get("lesson");
    return lesson ? `lesson=${lesson}` : "";
}

// A span of time in milliseconds as SCORM 1.2's CMITimespan:
// HHHH:MM:SS.SS, hours of two to four digits.
export function timespan(milliseconds) {
    const longest = (9999 * 3600 + 59 * 60 + 59) * 100 + 99;
    const centiseconds = Math.min(Math.max(Math.round(Number(milliseconds) / 10) || 0, 0), longest);
    const seconds = Math.floor(centiseconds / 100);
    const two = n => String(n).padStart(2, "0");
    return `${two(Math.floor(seconds / 3600))}:${two(Math.floor(seconds / 60) % 60)}:${two(seconds % 60)}.${two(centiseconds % 100)}`;
}

// A time of day as SCORM 1.2's CMITime: HH:MM:SS.SS.
export function timeOfDay(date) {
    const two = n => String(n).padStart(2, "0");
    return `${two(date.getHours())}:${two(date.getMinutes())}:${two(date.getSeconds())}.${two(Math.floor(date.getMilliseconds() / 10))}`;
}

// The task numbers of the lesson the platform launched the page with
// ("?lesson=1142,2388,3640"), [] for none.
export function launchedNumbers(search) {
    const lesson = new URLSearchParams(search).get("lesson");
    return lesson ? lesson.split(",").map(number => Number(number.trim())) : [];
}

// A task's interaction's identifier: SCORM 1.2's CMIIdentifier allows
// letters, digits, '-' and '_'.
export function interactionId(number) {
    return `task_${number}`;
}

// The share of the lesson's tasks solved, in percent: a task whose
// solution was shown before it was solved never counts (the core's
// `solved` says so).
export function lessonScore(lesson) {
    const solved = lesson.tasks.filter(task => task.solved).length;
    return Math.round(100 * solved / lesson.tasks.length);
}

// passed once every task is solved; failed when the lesson has ended with
// any unsolved; incomplete while it goes on.
export function lessonStatus(lesson) {
    if (lesson.tasks.every(task => task.solved))
        return "passed";
    return lesson.finished ? "failed" : "incomplete";
}

// The lesson question's answer ({numbers, current, finished, tasks}) as the
// core gives it; anything else is no lesson to report.
function isLesson(lesson) {
    return lesson !== null && typeof lesson === "object" && Array.isArray(lesson.tasks) && lesson.tasks.length > 0 &&
           lesson.tasks.every(task => task && Number.isSafeInteger(task.number) && task.number >= 0);
}

export class PlatformReport {
    // api: the platform's run-time (findPlatformApi); now: the page's clock
    // in milliseconds, which times each task and the session; date(): the
    // time of day a task ends; timers: where a commit waits its turn.
    constructor(api, now = () => performance.now(), date = () => new Date(), timers = globalThis) {
        this.api = api;
        this.now = now;
        this.date = date;
        this.timers = timers;
        this.open = false;
        this.lastCommit = -Infinity;
        this.waitingCommit = null;
        this.written = new Map();
        this.lessonKey = null;
        this.reported = new Set();
        this.posedAt = new Map();
    }

    call(name, ...args) {
        try {
            return String(this.api[name](...args));
        } catch {
            return "false";
        }
    }

    get(element) {
        return this.call("LMSGetValue", element);
    }

    // A value the platform has already been told is not told again.
    set(element, value) {
        if (this.written.get(element) === value)
            return;
        if (this.call("LMSSetValue", element, value) === "true")
            this.written.set(element, value);
    }

    // Opens the session; false, and nothing more is said, when the
    // platform refuses.
    begin() {
        this.open = this.call("LMSInitialize", "") === "true";
        if (!this.open)
            return false;
        this.startedAt = this.now();
        // SCORM 1.2's interactions are a journal that only grows: this
        // session's come after those the platform has.
        const count = this.get("cmi.interactions._count");
        this.nextInteraction = /^\d{1,5}$/.test(count) ? Number(count) : 0;
        return true;
    }

    // What the platform kept of an earlier session for the core to open
    // again (the action ResumeLesson), or "" to begin anew. The core
    // refuses anything that is not a lesson it wrote.
    savedLesson() {
        if (!this.open || this.get("cmi.core.entry") === "ab-initio")
            return "";
        const saved = this.get("cmi.suspend_data");
        return saved.length <= longestSuspendData ? saved : "";
    }

    // After every change of the lesson's record (a check, a task ended):
    // the core's answers to the questions "lesson" and "lessonSuspendData".
    // A task that has ended is reported once; those that had ended when the
    // lesson was first seen here were reported by the session that ended
    // them, and one the lesson ended without posing is no interaction.
    follow(lesson, suspendData) {
        if (!this.open || !isLesson(lesson))
            return;
        const now = this.now();
        const key = lesson.tasks.map(task => task.number).join(",");
        if (key !== this.lessonKey) {
            this.lessonKey = key;
            this.reported = new Set(lesson.tasks.flatMap((task, i) => (task.ended ? [i] : [])));
            this.posedAt = new Map();
        }
        lesson.tasks.forEach((task, i) => {
            if (!task.ended) {
                if (this.reported.delete(i)) // the same lesson begun again
                    this.posedAt.delete(i);
                if (i === lesson.current && !this.posedAt.has(i))
                    this.posedAt.set(i, now);
                return;
            }
            if (this.reported.has(i))
                return;
            this.reported.add(i);
            if (!task.response)
                return; // never reached
            this.reportTask(task, now - (this.posedAt.get(i) ?? this.startedAt));
        });
        this.set("cmi.core.score.min", "0");
        this.set("cmi.core.score.max", "100");
        this.set("cmi.core.score.raw", String(lessonScore(lesson)));
        this.set("cmi.core.lesson_status", lessonStatus(lesson));
        if (typeof suspendData === "string" && suspendData && suspendData.length <= longestSuspendData)
            this.set("cmi.suspend_data", suspendData);
        this.set("cmi.core.exit", lesson.finished ? "" : "suspend");
        if (lesson.finished)
            this.finish();
        else
            this.commitSoon();
    }

    // A task that ended: its setting then as the response, the time of day
    // it ended, and how long it took.
    reportTask(task, milliseconds) {
        const element = `cmi.interactions.${this.nextInteraction++}`;
        this.set(`${element}.id`, interactionId(task.number));
        this.set(`${element}.type`, "performance");
        this.set(`${element}.time`, timeOfDay(this.date()));
        if (typeof task.response === "string" && task.response)
            this.set(`${element}.student_response`, task.response.slice(0, longestResponse));
        this.set(`${element}.result`, task.solved ? "correct" : "wrong");
        this.set(`${element}.latency`, timespan(milliseconds));
    }

    // What was set goes to the platform's server now, or, when the last
    // commit is less than commitInterval ago, once that has passed.
    commitSoon() {
        if (!this.open || this.waitingCommit !== null)
            return;
        const wait = this.lastCommit + commitInterval - this.now();
        if (wait <= 0) {
            this.commit();
            return;
        }
        this.waitingCommit = this.timers.setTimeout(() => {
            this.waitingCommit = null;
            this.commit();
        }, wait);
    }

    commit() {
        if (this.waitingCommit !== null) {
            this.timers.clearTimeout(this.waitingCommit);
            this.waitingCommit = null;
        }
        if (!this.open)
            return;
        this.lastCommit = this.now();
        this.call("LMSCommit", "");
    }

    // The page is hidden (another tab, the tablet's home screen): what
    // waits is committed at once, for the tab may never come back.
    hidden() {
        if (this.waitingCommit !== null)
            this.commit();
    }

    // The session ends: when the lesson has, when "Ende" is pressed, when
    // the page goes away. Once only; the page goes on without the platform.
    finish() {
        if (!this.open)
            return;
        this.set("cmi.core.session_time", timespan(this.now() - this.startedAt));
        this.commit();
        this.call("LMSFinish", "");
        this.open = false;
    }
}

// The report to the platform that launched the page, begun, committed
// when the page is hidden and finished when it goes away; null when no
// platform launched it (or the one that did refuses, or has ended the
// session, as after a reload), and the page is what it always is.
export function connectToPlatform(win = window, now = () => performance.now()) {
    const api = findPlatformApi(win);
    if (!api)
        return null;
    const report = new PlatformReport(api, now);
    if (!report.begin())
        return null;
    win.addEventListener("visibilitychange", () => {
        if (win.document?.visibilityState === "hidden")
            report.hidden();
    });
    win.addEventListener("pagehide", () => report.finish());
    return report;
}
