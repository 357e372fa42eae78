// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson in a learning platform, in Debian's chromium: a player page
// served from 127.0.0.1 hosts scorm-again's SCORM 1.2 run-time and
// launches the unzipped package in a frame (scorm/host.html). A student
// solves the first task by keys, shows the second's solution and leaves;
// the platform then holds the score, the status, the first task's
// interaction and the lesson to resume. Launched again with what it kept,
// the page goes on at the second task, and once the lesson has ended the
// platform holds failed with the same score and all three interactions.
// The same with the package `make web` writes and with the one the page
// writes of itself from its menu.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { designedViewport, LaunchChromium, NativeReference, OpenProgram } from "./browser.mjs";
import { ChooseFromMenu, layout, PositionsFor, SetSliderByKeys, sliders } from "./page_helpers.mjs";
import { interactionsOf, relaunchData } from "./scorm/platform.mjs";
import { BuiltPackage, ServePlatform, Unzip } from "./scorm/platform_server.mjs";
import { FrameDriver, Launch, Press, Text } from "./scorm/player.mjs";

const pageFile = process.env.BAHNWENDER_WEB_PAGE;
if (!pageFile)
    throw new Error("BAHNWENDER_WEB_PAGE must name the built page; its lesson's package lies beside it");

const lesson = [1142, 2388, 3640];
const firstTask = NativeReference("task", lesson[0]);

// The package the page writes of itself, from its menu, opened from a file
// at the lesson: the entry starts with the lesson's numbers; numbers that
// are no lesson get the entry's line and save nothing.
async function PackageFromTheMenu(folder) {
    const { context, page, errors } = await OpenProgram(browser, "de-DE", designedViewport,
                                                        { hash: `lesson=${lesson.join(",")}` });
    try {
        const downloads = [];
        page.on("download", download => downloads.push(download));
        await ChooseFromMenu(page, "Für die Lernplattform …");
        const entry = page.getByRole("textbox", { name: "Nummern der Aufgaben, mit Kommas dazwischen" });
        assert.equal(await entry.inputValue(), lesson.join(", "));
        await entry.fill("1142, 999");
        await entry.press("Enter");
        assert.equal(await page.textContent(`#${layout.taskEntry.problem}`),
                     "Aufgabe 999 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999.");
        await entry.fill(lesson.join(", "));
        const [download] = await Promise.all([page.waitForEvent("download"), entry.press("Enter")]);
        assert.equal(downloads.length, 1, "nothing saved for the numbers that are no lesson");
        assert.equal(download.suggestedFilename(), `bahnwender-lesson-${lesson.join("-")}.zip`);
        const file = join(folder, download.suggestedFilename());
        await download.saveAs(file);
        assert.deepEqual(errors, []);
        return file;
    } finally {
        await context.close();
    }
}

const packages = [
    ["make web's package", async () => BuiltPackage(pageFile)],
    ["the page's own package, from its menu", PackageFromTheMenu],
];

let browser;
before(async () => { browser = await LaunchChromium(); });
after(async () => { await browser?.close(); });

for (const [source, packageFile] of packages)
    describe(source, () => {
        let folder, server, context;
        const saved = mkdtempSync(join(tmpdir(), "bahnwender-scorm-saved-"));
        before(async () => {
            folder = Unzip(await packageFile(saved));
            server = await ServePlatform(folder);
            context = await browser.newContext({ locale: "de-DE", viewport: { width: 1100, height: 760 }, deviceScaleFactor: 1 });
        });
        after(async () => {
            await context?.close();
            await server?.stop();
            rmSync(folder, { recursive: true, force: true });
            rmSync(saved, { recursive: true, force: true });
        });

        let left;
        it("a student solves the first task, shows the second's solution and leaves", async () => {
            const { host, activity, errors } = await Launch(context, server, null);
            assert.equal(await Text(activity, layout.lessonBar.progress), "Aufgabe 1 von 3");
            const driver = FrameDriver(host, activity);
            for (const name of sliders.filter(name => !firstTask.locked.includes(name)))
                await SetSliderByKeys(driver, name, PositionsFor(firstTask.solution)[name]);
            await Press(host, activity, layout.taskStrip.check);
            await Press(host, activity, layout.lessonBar.next);
            assert.equal(await Text(activity, layout.lessonBar.progress), "Aufgabe 2 von 3");
            await Press(host, activity, layout.taskStrip.solution);
            await host.evaluate(() => window.platform.leave());
            const { cmi, calls, problems } = await host.evaluate(() => window.platform.report());
            assert.deepEqual(problems, []);
            assert.deepEqual(errors, []);
            assert.equal(calls.at(-1)[0], "LMSFinish", "finished as the page went away");
            assert.deepEqual(interactionsOf(cmi).map(({ id, type, result }) => [id, type, result]),
                             [["task_1142", "performance", "correct"]]);
            assert.match(interactionsOf(cmi)[0].student_response, /(^|&)task=1142(&|$)/);
            assert.match(interactionsOf(cmi)[0].latency, /^\d+:\d{2}:\d{2}/);
            assert.deepEqual(cmi.core.score, { raw: "33", min: "0", max: "100" });
            assert.equal(cmi.core.lesson_status, "incomplete");
            assert.equal(cmi.core.exit, "suspend");
            assert.match(cmi.suspend_data, /^1;1;/, "kept at the second task");
            left = cmi;
            await host.close();
        });

        it("launched again, the lesson goes on at the second task and ends failed", async () => {
            assert.ok(left, "the first launch left the lesson");
            const { host, activity, errors } = await Launch(context, server, relaunchData(left));
            assert.equal(await Text(activity, layout.lessonBar.progress), "Aufgabe 2 von 3");
            await Press(host, activity, layout.lessonBar.next);
            assert.equal(await Text(activity, layout.lessonBar.progress), "Aufgabe 3 von 3");
            await Press(host, activity, layout.taskStrip.end);
            await host.waitForFunction(() => window.platform.report().calls.at(-1)?.[0] === "LMSFinish");
            const { cmi, calls, problems } = await host.evaluate(() => window.platform.report());
            assert.deepEqual(problems, []);
            assert.deepEqual(errors, []);
            assert.equal(calls.at(-1)[0], "LMSFinish", "finished as the lesson ended");
            assert.deepEqual(interactionsOf(cmi).map(({ id, result }) => [id, result]),
                             [["task_1142", "correct"], ["task_2388", "wrong"], ["task_3640", "wrong"]]);
            assert.deepEqual(cmi.core.score, { raw: "33", min: "0", max: "100" });
            assert.equal(cmi.core.lesson_status, "failed");
            assert.equal(cmi.core.exit, "");
            assert.deepEqual(server.missing, [], "the page asks the platform for nothing but itself");
            await host.close();
        });
    });
