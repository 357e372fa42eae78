// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition in every language it speaks, in Debian's chromium: the
// language chosen from the browser's list of languages as the desktop
// program chooses from the system's, a link's lang= before it; every text
// fitting its element at the design size, wherever the window, a task's
// strip, a lesson (its bar, its summary of ten), the entry of a task's
// number, the pages and the teacher's pages show it; and a switch, through
// the menu or a link, keeping a task open with its checks, the bands and
// the page shown.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";

import { CheckProgramIn, designedViewport, LaunchChromium } from "./browser.mjs";
import { IsShown, layout, Text } from "./page_helpers.mjs";

const languages = layout.menu.find(item => item.languages).languages;

let browser;
before(async () => { browser = await LaunchChromium(); });
after(async () => { await browser?.close(); });

// The page at an address with that part after '#', in a browser whose list
// of languages is the one given (what navigator.languages says), at the
// design size; the page must never throw.
async function WithProgram(browserLanguages, hash, check) {
    const context = await browser.newContext({ locale: browserLanguages[0] ?? "en-US", viewport: designedViewport,
                                               deviceScaleFactor: 1 });
    await context.addInitScript(list => {
        Object.defineProperty(Navigator.prototype, "languages", { get: () => list });
    }, browserLanguages);
    return CheckProgramIn(context, hash, check);
}

function PageLanguage(page) {
    return page.evaluate(() => document.documentElement.lang);
}

// Each element that shows a text and is seen, whose text is wider or
// taller than the element: its scroll size beyond its client size.
function Clipped(page) {
    return page.evaluate(() => [...document.querySelectorAll("#Form1 .label, #Form1 .caption, #Form1 .readout, "
                                                            + "#Form1 .result, #Form1 .button, #Form1 .page-heading, #Form1 .credit")]
        .filter(element => element.offsetParent !== null && element.textContent.trim() !== "")
        .filter(element => element.scrollWidth > element.clientWidth + 1 || element.scrollHeight > element.clientHeight + 1)
        .map(element => `${element.id}: "${element.textContent}" (${element.scrollWidth} x ${element.scrollHeight} in `
                        + `${element.clientWidth} x ${element.clientHeight})`));
}

describe("the page's languages", () => {
    const choices = [
        { list: ["fr-CA", "pl"], language: "fr" },
        { list: ["pl"], language: "pl" },
        { list: ["uk-UA", "de"], language: "uk" },
        { list: ["ja", "it"], language: "it" },
        { list: ["ja"], language: "de" },
        { list: ["es-419", "en"], language: "es" },
        { list: ["en-GB", "de"], language: "en" },
        { list: ["tr"], language: "tr" },
    ];
    for (const { list, language } of choices)
        it(`speaks ${language} in a browser that lists ${list.join(", ")}`, () => WithProgram(list, "", async page => {
            assert.equal(await PageLanguage(page), language);
        }));

    it("opens a link in the language it names, whatever the browser's", () =>
        WithProgram(["de-DE"], "b1=1.363&lang=uk", async page => {
            assert.equal(await PageLanguage(page), "uk");
            assert.equal(await Text(page, "Button4"), "Приклад");
        }));

    for (const { code } of languages)
        it(`fits every text into its element in ${code}: the window, a task's strip, a lesson and the pages`, () =>
            WithProgram(["en"], `lang=${code}&b1=3.600&b3=8.000&spread=5.97&target=400`, async page => {
                const clipped = [];
                const look = async where => clipped.push(...(await Clipped(page)).map(text => `${where}: ${text}`));
                await page.keyboard.press("Control+b");
                await look("sliders");
                await page.evaluate(() => bahnwender.form.act("OpenTask", { first: 3640 }));
                for (let check = 1; check <= 3; ++check) {
                    await page.click(`#${layout.taskStrip.check}`);
                    await look(`check ${check}`);
                }
                await page.click(`#${layout.taskStrip.solution}`);
                await look("solution");
                await page.click(`#${layout.taskStrip.end}`);
                // A lesson of ten at its last task, then its summary of ten
                // rows; the entry of a task's number with each line it can
                // have; the line after sharing.
                await page.evaluate(() => bahnwender.form.act("Open", { text: "lesson=3999,3998,3997,3996,3995,3994,3993,3992,3991,3990" }));
                for (let task = 1; task < 10; ++task) {
                    await page.click(`#${layout.taskStrip.solution}`);
                    await page.click(`#${layout.lessonBar.next}`);
                }
                await page.click(`#${layout.taskStrip.check}`);
                await look("lesson's last task");
                await page.click(`#${layout.taskStrip.end}`);
                assert.equal(await IsShown(page, layout.lessonBar.page), true, "the lesson's summary");
                await look("lesson's summary");
                const table = await page.evaluate(id => {
                    const element = document.getElementById(id);
                    return { rows: element.rows.length, bottom: element.offsetTop + element.offsetHeight };
                }, layout.lessonBar.table);
                const [, gridTop, , gridHeight] = layout.controls.find(c => c.name === layout.lessonBar.table).box;
                assert.equal(table.rows, 11, "a header and ten tasks");
                assert.ok(table.bottom <= gridTop + gridHeight, `the ten rows in the table's room (${table.bottom})`);
                await page.keyboard.press("Escape");
                for (const typed of ["", "999999"]) {
                    await page.evaluate(() => bahnwender.form.act("ShowTaskEntry"));
                    await page.fill(`#${layout.taskEntry.edit}`, typed);
                    await page.keyboard.press("Enter");
                    await look(`task's number "${typed}"`);
                    await page.keyboard.press("Escape");
                }
                await page.keyboard.press("Control+Shift+C");
                await look("shared");
                for (const [panel, open] of [["Panel3", "#Button2"], ["Panel4", "Control+m"], ["Panel5", "Control+k"]]) {
                    if (open.startsWith("#"))
                        await page.click(open);
                    else
                        await page.keyboard.press(open);
                    assert.equal(await IsShown(page, panel), true, panel);
                    await look(panel);
                    await page.keyboard.press("Escape");
                }
                // The teacher's pages: the composer with a lesson of ten,
                // its line after a copy, and the hand-out page from it.
                const { composer } = layout;
                await page.evaluate(() => bahnwender.form.act("ShowComposer", { text: location.href, pick: 7 }));
                for (let added = 0; added < 10; ++added) {
                    const { list, add } = composer.levels[Math.floor(added / 4)];
                    await page.locator(`#${list} [role=option]`).nth(added % 4).click();
                    await page.click(`#${add}`);
                }
                assert.equal((await page.evaluate(() => bahnwender.form.model.ask("composerNumbers")))[3].length, 10);
                await look("composer");
                await page.click(`#${composer.copyLink}`);
                await look("composer's link copied");
                await page.click(`#${composer.handout}`);
                assert.equal(await IsShown(page, layout.handout.page), true, "the hand-out page");
                await look("hand-out page");
                await page.keyboard.press("Escape");
                await page.keyboard.press("Escape");
                assert.deepEqual(clipped, [], "texts wider or taller than their elements");
            }));

    it("switches through the menu at once, keeping the task with its checks", () =>
        WithProgram(["de-DE"], "task=2388&b1=1.100", async page => {
            await page.click(`#${layout.taskStrip.check}`);
            assert.match(await Text(page, layout.taskStrip.feedback), /^Prüfung 1:/);
            await page.click(`#${layout.menuButton}`);
            assert.equal(await page.getAttribute("#ExtrasMenu [aria-haspopup=menu]", "role"), "menuitem");
            // By keys: the last item opens the list, which starts at the language shown.
            await page.keyboard.press("End");
            await page.keyboard.press("Enter");
            const names = await page.locator("#LanguageMenu [role=menuitemradio]").allTextContents();
            assert.deepEqual(names, languages.map(language => language.name), "each language named in itself");
            assert.equal(await page.evaluate(() => document.activeElement.lang), "de", "the list starts at the language shown");
            await page.keyboard.press("ArrowDown");
            await page.keyboard.press("ArrowDown");
            await page.keyboard.press("ArrowDown");
            assert.equal(await page.evaluate(() => document.activeElement.lang), "fr");
            await page.keyboard.press("Enter");
            await page.waitForFunction(() => document.documentElement.lang === "fr");
            assert.match(await Text(page, layout.taskStrip.task), /2388/);
            assert.match(await Text(page, layout.taskStrip.feedback), /^Vérification 1/, "the check's words, said again");
            assert.equal(await page.evaluate(() => bahnwender.form.model.ask("settingText")),
                         "b1=1.100&b3=0.000&spread=4.0&target=223&task=2388&lang=fr", "the setting shared names the language");
            assert.match(await page.evaluate(() => location.hash), /lang=fr/, "the address follows");
            assert.equal(await page.evaluate(() => document.activeElement.id), layout.menuButton, "the focus back on the menu");
        }));

    it("keeps the bands and a page shown through a switch", () =>
        WithProgram(["de-DE"], "b1=1.363&b3=5.355&spread=4.0", async page => {
            await page.keyboard.press("Control+b");
            await page.click(`#${layout.menuButton}`);
            await page.click("#ExtrasMenu [aria-haspopup=menu]");
            await page.locator("#LanguageMenu [lang=pl]").click();
            await page.waitForFunction(() => document.documentElement.lang === "pl");
            assert.equal(await IsShown(page, "Image3"), true, "the bands still shown");
            assert.equal(await page.getAttribute("#ExtrasMenu [role=menuitemcheckbox]", "aria-checked"), "true");
            // A link's language while the readings are shown: they stay.
            await page.keyboard.press("Control+m");
            assert.equal(await IsShown(page, "Panel4"), true);
            await page.evaluate(() => { location.hash = bahnwender.form.model.ask("settingText").replace("lang=pl", "lang=it"); });
            await page.waitForFunction(() => document.documentElement.lang === "it");
            assert.equal(await IsShown(page, "Panel4"), true, "the readings still shown");
            assert.equal(await Text(page, "Button8"), "Indietro");
        }));
});
