// SPDX-License-Identifier: GPL-3.0-or-later
// A browser killed in the middle of a lesson in a learning platform, in
// Debian's chromium (playwright-core) and firefox-esr (Marionette): the
// student checks the first task twice in quick succession, and the browser
// dies as a crash ends it, with no pagehide and no LMSFinish. What the
// platform's server holds from the page's last commit has both checks;
// launched again with it, in a new browser, the lesson goes on at the
// first task with both checks counted, and leaving then finishes the
// session, suspended. The platform is the tests' strict SCORM 1.2 run-time,
// each commit sent on to the server as it is made.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { rmSync } from "node:fs";

import { LaunchChromiumServer } from "./browser.mjs";
import { LaunchFirefox } from "./marionette.mjs";
import { layout } from "./page_helpers.mjs";
import { BuiltPackage, ServePlatform, Unzip } from "./scorm/platform_server.mjs";
import { Launch, Press, Text } from "./scorm/player.mjs";
import { strictRelaunch } from "./scorm/strict_runtime.mjs";

const pageFile = process.env.BAHNWENDER_WEB_PAGE;
if (!pageFile)
    throw new Error("BAHNWENDER_WEB_PAGE must name the built page; its lesson's package lies beside it");

// The first task's record in the lesson's saved state: number, checks, ...
const twoChecks = /;1142,2,/;

async function Until(condition, seconds, what) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
        const value = await condition().catch(() => undefined);
        if (value)
            return value;
        if (Date.now() > deadline)
            throw new Error(`waited ${seconds} s for ${what}`);
        await new Promise(resolve => setTimeout(resolve, 100));
    }
}

// Each engine's way to launch the activity, press a button in it, read it,
// and leave it; kill() ends the browser as a crash would.
const engines = {
    async chromium(server) {
        const { server: process, connect } = await LaunchChromiumServer();
        const browser = await connect();
        const context = await browser.newContext({ locale: "de-DE", viewport: { width: 1100, height: 760 }, deviceScaleFactor: 1 });
        let host, activity;
        return {
            async launch(kept) {
                ({ host, activity } = await Launch(context, server, kept, { runtime: "strict" }));
            },
            press: button => Press(host, activity, button),
            text: id => Text(activity, id),
            checks: () => activity.evaluate(() => window.bahnwender.form.model.ask("lesson").tasks[0].checks),
            leave: () => host.evaluate(() => window.platform.leave()),
            kill: () => process.kill(),
            close: () => browser.close().then(() => process.close()),
        };
    },
    async firefox(server) {
        const firefox = await LaunchFirefox();
        return {
            async launch(kept) {
                await firefox.open(server.url);
                await Until(() => firefox.run("return document.body.dataset.ready === 'true'"), 60, "the player page");
                await firefox.run("window.platform.launch(arguments[0], { runtime: 'strict' }); return true;", kept);
                await Until(() => firefox.run("return !!document.querySelector('iframe')"), 30, "the activity's frame");
                await firefox.frame("iframe");
                await Until(() => firefox.run("return document.body?.dataset.ready === 'true'"), 90, "the activity");
            },
            async press(button) {
                await firefox.focus(`#${button}`);
                await firefox.press("\uE007"); // Enter
            },
            text: id => firefox.run("return document.getElementById(arguments[0]).textContent", id),
            checks: () => firefox.run("return window.bahnwender.form.model.ask('lesson').tasks[0].checks"),
            async leave() {
                await firefox.topFrame();
                await firefox.run("window.platform.leave(); return true;");
            },
            kill: () => firefox.kill(),
            close: () => firefox.close(),
        };
    },
};

let folder, server;
before(async () => {
    folder = Unzip(BuiltPackage(pageFile));
    server = await ServePlatform(folder);
});
after(async () => {
    await server?.stop();
    rmSync(folder, { recursive: true, force: true });
});

for (const [engine, start] of Object.entries(engines))
    describe(engine, () => {
        it("keeps both checks of a browser killed right after them, and resumes there", async () => {
            server.commits.length = 0;
            const first = await start(server);
            try {
                await first.launch(null);
                assert.equal(await first.text(layout.lessonBar.progress), "Aufgabe 1 von 3");
                await first.press(layout.taskStrip.check);
                await first.press(layout.taskStrip.check);
                assert.equal(await first.checks(), 2);
                await Until(async () => twoChecks.test(server.commits.at(-1)?.suspend_data ?? ""), 15, "a commit with both checks");
            } finally {
                await first.kill();
            }
            const kept = server.commits.at(-1);
            assert.equal(kept.core.exit, "suspend");
            assert.equal(kept.core.lesson_status, "incomplete");
            assert.deepEqual(kept.interactions, {}, "no task has ended");

            const again = await start(server);
            try {
                await again.launch(strictRelaunch(kept));
                assert.equal(await again.text(layout.lessonBar.progress), "Aufgabe 1 von 3");
                assert.equal(await again.checks(), 2, "both checks counted");
                await again.leave();
                await Until(async () => server.commits.length > 0 && server.commits.at(-1).core.session_time !== "", 15,
                            "the session finished as the page went away");
                assert.match(server.commits.at(-1).suspend_data, twoChecks);
                assert.equal(server.commits.at(-1).core.exit, "suspend");
            } finally {
                await again.close();
            }
        });
    });
