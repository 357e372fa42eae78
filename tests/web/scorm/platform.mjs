// SPDX-License-Identifier: GPL-3.0-or-later
// A learning platform as the tests play one, around scorm-again's SCORM
// 1.2 run-time (the npm package platforms use as their player), in node and
// in the browser's host page alike: what it hands an activity when it is
// launched again, how it finds what to launch in a manifest, and SCORM
// 1.2's rules for every value an activity sets, stricter than the
// run-time's own (which lets through what old content sends).

// What an activity may set, and how each value must look.
const timespan = /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/;
const score = value => value === "" || (/^\d{1,3}(\.\d+)?$/.test(value) && Number(value) <= 100);
const rules = [
    [/^cmi\.core\.lesson_status$/, value => /^(passed|completed|failed|incomplete|browsed|not attempted)$/.test(value)],
    [/^cmi\.core\.exit$/, value => /^(time-out|suspend|logout|)$/.test(value)],
    [/^cmi\.core\.score\.(raw|min|max)$/, score],
    [/^cmi\.core\.session_time$/, value => timespan.test(value)],
    [/^cmi\.core\.lesson_location$/, value => value.length <= 255],
    [/^cmi\.suspend_data$/, value => value.length <= 4096],
    [/^cmi\.interactions\.\d+\.id$/, value => /^[A-Za-z0-9_-]{1,255}$/.test(value)],
    [/^cmi\.interactions\.\d+\.type$/, value => /^(true-false|choice|fill-in|matching|performance|likert|sequencing|numeric)$/.test(value)],
    [/^cmi\.interactions\.\d+\.student_response$/, value => value.length <= 255],
    [/^cmi\.interactions\.\d+\.result$/, value => /^(correct|wrong|unanticipated|neutral|-?\d+(\.\d+)?)$/.test(value)],
    [/^cmi\.interactions\.\d+\.latency$/, value => timespan.test(value)],
    [/^cmi\.interactions\.\d+\.time$/, value => /^\d{2}:\d{2}:\d{2}(\.\d{1,2})?$/.test(value)],
];

// What is wrong with an activity's LMSSetValue(element, value) by SCORM
// 1.2; "" for nothing. An element outside the list is one the activity has
// no business setting.
export function scormProblem(element, value) {
    if (typeof value !== "string")
        return `${element}: ${typeof value} instead of a text`;
    const rule = rules.find(([pattern]) => pattern.test(element));
    if (!rule)
        return `${element}: not an element the activity sets`;
    return rule[1](value) ? "" : `${element}: ${JSON.stringify(value)} breaks SCORM 1.2's rule for it`;
}

// Records every call the activity makes, in order, as [name, ...arguments,
// answer], and every value that breaks SCORM 1.2 (problems).
export function recordCalls(api) {
    const calls = [];
    const problems = [];
    for (const name of ["LMSInitialize", "LMSFinish", "LMSGetValue", "LMSSetValue", "LMSCommit"]) {
        const call = api[name].bind(api);
        api[name] = (...args) => {
            if (name === "LMSSetValue") {
                const problem = scormProblem(args[0], args[1]);
                if (problem)
                    problems.push(problem);
            }
            const answer = call(...args);
            calls.push([name, ...args, answer]);
            return answer;
        };
    }
    return { calls, problems };
}

// What a platform hands the activity's next launch of what the last one
// left (the run-time's cmi as JSON): the lesson kept for it and where it
// stands, the interactions so far, and "resume" after it was suspended.
export function relaunchData(cmi) {
    return {
        suspend_data: cmi.suspend_data,
        core: {
            entry: cmi.core.exit === "suspend" ? "resume" : "",
            lesson_status: cmi.core.lesson_status,
            score: cmi.core.score,
        },
        interactions: cmi.interactions,
    };
}

// The interactions of a run-time's cmi as a list, in their order.
export function interactionsOf(cmi) {
    return Object.keys(cmi.interactions).sort((a, b) => a - b).map(key => cmi.interactions[key]);
}

// What a platform launches of a package, read from its manifest as a
// document (DOMParser's, in the browser): the default organization's first
// item with a resource, at the resource's file with the item's parameters
// appended as SCORM's packaging rules say (a leading '?' or '&' joins the
// file's own query or starts one).
export function launchAddress(manifest) {
    const ns = "http://www.imsproject.org/xsd/imscp_rootv1p1p2";
    const byId = (name, id) => [...manifest.getElementsByTagNameNS(ns, name)].find(e => e.getAttribute("identifier") === id);
    const organizations = manifest.getElementsByTagNameNS(ns, "organizations")[0];
    const organization = byId("organization", organizations.getAttribute("default"));
    const item = [...organization.getElementsByTagNameNS(ns, "item")].find(i => i.hasAttribute("identifierref"));
    const resource = byId("resource", item.getAttribute("identifierref"));
    const href = resource.getAttribute("href");
    const parameters = (item.getAttribute("parameters") ?? "").replace(/^[?&]/, "");
    if (!parameters)
        return href;
    if (parameters.startsWith("#"))
        return href + parameters;
    return href + (href.includes("?") ? "&" : "?") + parameters;
}
