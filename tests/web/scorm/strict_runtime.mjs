// SPDX-License-Identifier: GPL-3.0-or-later
// A SCORM 1.2 run-time as strict as the standard allows a platform to be,
// for the tests, in node and in the browser's host page alike: every call
// SCORM 1.2 does not allow is refused ("false", or "" for a value) with its
// error code and recorded, where scorm-again lets much of it through. A
// call out of turn (before LMSInitialize, after LMSFinish, a second
// LMSInitialize), an argument where "" is due, an element that is not
// SCORM 1.2's, a value set on a read-only element or read from a
// write-only one, a value that breaks its element's rule, an interaction
// skipping an index. A session once finished stays finished, as a platform
// that ended it treats a reload of the activity.
import { scormProblem } from "./platform.mjs";

const errors = {
    general: "101", invalidArgument: "201", notInitialized: "301", notImplemented: "401", keyword: "402",
    readOnly: "403", writeOnly: "404", wrongType: "405",
};

// What a platform hands an activity to read: its own data, and what the
// activity left last time.
const readOnly = /^cmi\.(core\.(student_id|student_name|credit|entry|total_time|lesson_mode)|launch_data|interactions\._count)$/;
const readWrite = /^cmi\.(core\.(lesson_location|lesson_status|score\.(raw|min|max))|suspend_data)$/;
const writeOnly = /^cmi\.(core\.(exit|session_time)|interactions\.\d+\.(id|type|time|student_response|result|latency))$/;
const keywords = /^cmi\.(core\._children|core\.score\._children|interactions\._children)$/;

export class StrictRuntime {
    // kept: what the platform kept of the last session ({suspend_data,
    // entry, lesson_status, score: {raw, min, max}, interactions: [{...}]});
    // onCommit(data): what a commit hands the platform's server.
    constructor(kept = {}, onCommit = () => {}) {
        this.state = "not initialized";
        this.lastError = "0";
        this.calls = [];
        this.refused = [];
        this.onCommit = onCommit;
        this.values = new Map([
            ["cmi.core.student_id", "s1"], ["cmi.core.student_name", "Muster, Eva"], ["cmi.core.credit", "credit"],
            ["cmi.core.entry", kept.entry ?? "ab-initio"], ["cmi.core.total_time", "0000:00:00.00"],
            ["cmi.core.lesson_mode", "normal"], ["cmi.launch_data", ""], ["cmi.core.lesson_location", ""],
            ["cmi.core.lesson_status", kept.lesson_status ?? "not attempted"], ["cmi.suspend_data", kept.suspend_data ?? ""],
            ["cmi.core.score.raw", kept.score?.raw ?? ""], ["cmi.core.score.min", kept.score?.min ?? ""],
            ["cmi.core.score.max", kept.score?.max ?? ""],
        ]);
        this.interactions = (kept.interactions ?? []).map(interaction => ({ ...interaction }));
        for (const name of ["LMSInitialize", "LMSFinish", "LMSGetValue", "LMSSetValue", "LMSCommit", "LMSGetLastError",
                            "LMSGetErrorString", "LMSGetDiagnostic"]) {
            const call = this[`do${name}`].bind(this);
            this[name] = (...args) => {
                const answer = call(...args);
                this.calls.push([name, ...args, answer]);
                return answer;
            };
        }
    }

    refuse(code, why, answer = "false") {
        this.lastError = code;
        this.refused.push(why);
        return answer;
    }

    open(name, args, answer = "false") {
        if (this.state !== "running")
            return this.refuse(errors.notInitialized, `${name}(${args.map(a => JSON.stringify(a)).join(", ")}) ${this.state}`, answer);
        return null;
    }

    doLMSInitialize(argument) {
        if (argument !== "")
            return this.refuse(errors.invalidArgument, `LMSInitialize(${JSON.stringify(argument)})`);
        if (this.state !== "not initialized")
            return this.refuse(errors.general, `LMSInitialize when ${this.state}`);
        this.state = "running";
        this.lastError = "0";
        return "true";
    }

    doLMSFinish(argument) {
        const refused = this.open("LMSFinish", [argument]);
        if (refused)
            return refused;
        if (argument !== "")
            return this.refuse(errors.invalidArgument, `LMSFinish(${JSON.stringify(argument)})`);
        this.commit();
        this.state = "finished";
        this.lastError = "0";
        return "true";
    }

    doLMSCommit(argument) {
        const refused = this.open("LMSCommit", [argument]);
        if (refused)
            return refused;
        if (argument !== "")
            return this.refuse(errors.invalidArgument, `LMSCommit(${JSON.stringify(argument)})`);
        this.commit();
        this.lastError = "0";
        return "true";
    }

    doLMSGetValue(element) {
        const refused = this.open("LMSGetValue", [element], "");
        if (refused !== null)
            return refused;
        this.lastError = "0";
        if (keywords.test(element))
            return "";
        if (element === "cmi.interactions._count")
            return String(this.interactions.length);
        if (writeOnly.test(element))
            return this.refuse(errors.writeOnly, `LMSGetValue(${element}): write-only`, "");
        if (!readOnly.test(element) && !readWrite.test(element))
            return this.refuse(errors.notImplemented, `LMSGetValue(${element}): no such element`, "");
        return this.values.get(element);
    }

    doLMSSetValue(element, value) {
        const refused = this.open("LMSSetValue", [element, value]);
        if (refused)
            return refused;
        if (readOnly.test(element) || keywords.test(element))
            return this.refuse(errors.readOnly, `LMSSetValue(${element}): read-only`);
        if (!readWrite.test(element) && !writeOnly.test(element))
            return this.refuse(errors.notImplemented, `LMSSetValue(${element}): no such element`);
        const problem = scormProblem(element, value);
        if (problem)
            return this.refuse(errors.wrongType, problem);
        const interaction = /^cmi\.interactions\.(\d+)\.(\w+)$/.exec(element);
        if (interaction) {
            const index = Number(interaction[1]);
            if (index > this.interactions.length)
                return this.refuse(errors.invalidArgument, `LMSSetValue(${element}): skips interaction ${this.interactions.length}`);
            if (index === this.interactions.length)
                this.interactions.push({});
            this.interactions[index][interaction[2]] = value;
        } else {
            this.values.set(element, value);
        }
        this.lastError = "0";
        return "true";
    }

    doLMSGetLastError() {
        return this.lastError;
    }

    doLMSGetErrorString(code) {
        return Object.keys(errors).find(key => errors[key] === code) ?? "";
    }

    doLMSGetDiagnostic() {
        return this.refused.at(-1) ?? "";
    }

    // What the platform's server holds after a commit: the values the
    // activity may set and the interactions, as relaunchData reads a cmi.
    data() {
        const get = name => this.values.get(name);
        return {
            suspend_data: get("cmi.suspend_data"),
            core: {
                entry: get("cmi.core.entry"), exit: get("cmi.core.exit") ?? "", lesson_status: get("cmi.core.lesson_status"),
                lesson_location: get("cmi.core.lesson_location"),
                score: { raw: get("cmi.core.score.raw"), min: get("cmi.core.score.min"), max: get("cmi.core.score.max") },
                session_time: get("cmi.core.session_time") ?? "",
            },
            interactions: Object.fromEntries(this.interactions.map((interaction, i) => [String(i), { ...interaction }])),
        };
    }

    commit() {
        this.onCommit(this.data());
    }
}

// What a platform hands the next launch of what a StrictRuntime's server
// kept (its data()): the lesson, where it stands, the interactions so far,
// and "resume" after a suspended session.
export function strictRelaunch(data) {
    return {
        suspend_data: data.suspend_data,
        entry: data.core.exit === "suspend" ? "resume" : "",
        lesson_status: data.core.lesson_status,
        score: data.core.score,
        interactions: Object.values(data.interactions),
    };
}
