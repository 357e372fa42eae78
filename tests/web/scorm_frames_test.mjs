// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson in a learning platform's frame, in Debian's chromium (the
// player page and the package as in scorm_run_test.mjs): the frame sizes
// platforms give an activity, with a mouse the whole window in view and
// nothing scrolled, on a phone the layout for fingers; a lesson of other
// tasks launched where the platform kept another's state; a platform that
// refuses the session, and a reload after the session has ended: the
// lesson runs, and one line says the results are not reported.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { rmSync } from "node:fs";

import { LaunchChromium } from "./browser.mjs";
import { layout } from "./page_helpers.mjs";
import { BuiltPackage, ServePlatform, Unzip } from "./scorm/platform_server.mjs";
import { Launch, Press, Text } from "./scorm/player.mjs";
import { strictRelaunch } from "./scorm/strict_runtime.mjs";

const pageFile = process.env.BAHNWENDER_WEB_PAGE;
if (!pageFile)
    throw new Error("BAHNWENDER_WEB_PAGE must name the built page; its lesson's package lies beside it");

// The page's lines about the platform, in German.
const lines = layout.platform;

let browser, folder, server;
before(async () => {
    browser = await LaunchChromium();
    folder = Unzip(BuiltPackage(pageFile));
    server = await ServePlatform(folder);
});
after(async () => {
    await browser?.close();
    await server?.stop();
    rmSync(folder, { recursive: true, force: true });
});

async function InContext(options, check) {
    const context = await browser.newContext({ locale: "de-DE", deviceScaleFactor: 1, ...options });
    try {
        await check(context);
    } finally {
        await context.close();
    }
}

describe("the frame a platform shows the activity in", () => {
    // Moodle's frame is the page's width and 500 high.
    for (const [width, height] of [[1200, 500], [900, 500], [800, 600]])
        it(`with a mouse, ${width} x ${height}: the whole window in view, nothing scrolled`, () =>
            InContext({ viewport: { width: 1300, height: 800 } }, async context => {
                const { activity, errors } = await Launch(context, server, null, { runtime: "strict", frame: [width, height] });
                const seen = await activity.evaluate(() => {
                    const box = id => document.getElementById(id).getBoundingClientRect();
                    const inView = id => {
                        const b = box(id);
                        return b.width > 0 && b.left >= -0.5 && b.top >= -0.5 && b.right <= innerWidth + 0.5 && b.bottom <= innerHeight + 0.5;
                    };
                    return {
                        finger: document.documentElement.classList.contains("finger"),
                        scrolled: [scrollX, scrollY, document.scrollingElement.scrollTop],
                        scrolls: document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth,
                        inView: ["Image1", "ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar5", "Button1", "Button3", "Button10",
                                 "Label21"].filter(id => !inView(id)),
                    };
                });
                assert.deepEqual(seen, { finger: false, scrolled: [0, 0, 0], scrolls: false, inView: [] });
                assert.equal(await Text(activity, layout.lessonBar.progress), "Aufgabe 1 von 3");
                assert.deepEqual(errors, []);
            }));

    it("on a phone: the layout for fingers", () =>
        InContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, async context => {
            const { activity, errors } = await Launch(context, server, null, { runtime: "strict", frame: [390, 700] });
            assert.equal(await activity.evaluate(() => document.documentElement.classList.contains("finger")), true);
            assert.equal(await Text(activity, layout.lessonBar.progress), "Aufgabe 1 von 3");
            assert.deepEqual(errors, []);
        }));
});

// Until the server has the session's last commit, as LMSFinish sends it.
async function Finished() {
    const deadline = Date.now() + 15000;
    while (!server.commits.at(-1)?.core.session_time) {
        if (Date.now() > deadline)
            throw new Error("no commit of a finished session reached the server");
        await new Promise(resolve => setTimeout(resolve, 100));
    }
}

describe("what the platform kept, and what it does not take", () => {
    it("launched with a lesson of other tasks, the page begins it, says so, and repeats no old interaction", () =>
        InContext({ viewport: { width: 1100, height: 760 } }, async context => {
            server.commits.length = 0;
            const first = await Launch(context, server, null, { runtime: "strict" });
            await Press(first.host, first.activity, layout.taskStrip.solution);
            await Press(first.host, first.activity, layout.lessonBar.next);
            assert.equal(await Text(first.activity, layout.lessonBar.progress), "Aufgabe 2 von 3");
            await first.host.evaluate(() => window.platform.leave());
            await Finished();
            const kept = server.commits.at(-1);
            assert.deepEqual(Object.values(kept.interactions).map(i => i.id), ["task_1142"]);
            assert.match(kept.suspend_data, /^1;1;/);
            await first.host.close();

            const again = await Launch(context, server, strictRelaunch(kept),
                                       { runtime: "strict", address: "bahnwender.html?lesson=1143,2389" });
            assert.equal(await Text(again.activity, layout.lessonBar.progress), "Aufgabe 1 von 2");
            assert.equal(await Text(again.activity, "PlatformNote"), lines.newLesson);
            await again.host.evaluate(() => window.platform.leave());
            const { cmi, problems } = await again.host.evaluate(() => window.platform.report());
            assert.deepEqual(problems, []);
            assert.deepEqual(Object.values(cmi.interactions).map(i => i.id), ["task_1142"], "the old one not repeated");
            assert.match(cmi.suspend_data, /;1143,/, "the new lesson's state");
            assert.deepEqual([...first.errors, ...again.errors], []);
        }));

    it("given no run-time, the lesson runs, and one line says its results are not reported", () =>
        InContext({ viewport: { width: 1100, height: 760 } }, async context => {
            const { activity, errors } = await Launch(context, server, null, { runtime: "none" });
            assert.equal(await Text(activity, layout.lessonBar.progress), "Aufgabe 1 von 3");
            assert.equal(await Text(activity, "PlatformNote"), lines.notReported);
            assert.deepEqual(errors, []);
        }));

    it("refused by the platform, the lesson runs, and one line says its results are not reported", () =>
        InContext({ viewport: { width: 1100, height: 760 } }, async context => {
            const { activity, errors } = await Launch(context, server, null, { runtime: "refusing" });
            assert.equal(await Text(activity, layout.lessonBar.progress), "Aufgabe 1 von 3");
            assert.equal(await Text(activity, "PlatformNote"), lines.notReported);
            assert.equal(await activity.evaluate(() => getComputedStyle(document.getElementById("PlatformNote")).visibility), "visible");
            // In the language the student switches to.
            await activity.evaluate(() => bahnwender.form.act("SetLanguage", { text: "en" }));
            await activity.waitForFunction(() => document.documentElement.lang === "en");
            assert.equal(await Text(activity, "PlatformNote"),
                         "The results are not going to the learning platform now. Open the activity there again to have them reported.");
            assert.deepEqual(errors, []);
        }));

    it("reloaded after the session ended, the lesson runs again, and the line says so", () =>
        InContext({ viewport: { width: 1100, height: 760 } }, async context => {
            const { host, activity, errors } = await Launch(context, server, null, { runtime: "strict" });
            assert.equal(await Text(activity, "PlatformNote"), null, "no line while the platform takes the results");
            await Press(host, activity, "Button3"); // "Ende"
            await host.waitForFunction(() => window.platform.report().calls.at(-1)?.[0] === "LMSFinish");
            await activity.evaluate(() => location.reload());
            await activity.waitForSelector("body[data-ready]", { timeout: 60000 });
            assert.equal(await Text(activity, layout.lessonBar.progress), "Aufgabe 1 von 3");
            assert.equal(await Text(activity, "PlatformNote"), lines.notReported);
            const { problems } = await host.evaluate(() => window.platform.report());
            assert.deepEqual(problems, ["LMSInitialize when finished"], "the page tried, and took the answer");
            assert.deepEqual(errors, []);
        }));
});
