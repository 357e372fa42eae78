// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's task by its number and a teacher's lesson in the web edition,
// in Debian's chromium, from the keyboard: "Aufgabe Nummer …" from the menu,
// a number that is no task's told in one line; a lesson of three from a
// link through "Weiter" to its summary, copied and read as columns, its
// record as a learning platform reads it and its saved text opened again;
// a bad lesson in a link; Shift with Page Up and Page Down; the address
// following a burst of keys; the share line from a file and its notice.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";

import { CheckProgramIn, designedViewport, LaunchChromium, NativeReference, NewContext, PageUrl } from "./browser.mjs";
import { Announced, design, FocusedId, IsShown, layout, PositionsFor, SliderPositions, sliders, start, Text } from "./page_helpers.mjs";

const bar = layout.lessonBar;
const entry = layout.taskEntry;
const strip = layout.taskStrip;
const clipboard = ["clipboard-read", "clipboard-write"];

let browser;
before(async () => { browser = await LaunchChromium(); });
after(async () => { await browser?.close(); });

// Opens the program with that part after '#', in a German browser, runs
// the checks and holds the page to never throwing.
async function WithProgram(hash, check, permissions = []) {
    return CheckProgramIn(await NewContext(browser, "de-DE", designedViewport, permissions), hash, check);
}

function Ask(page, name) {
    return page.evaluate(name => bahnwender.form.model.ask(name), name);
}

// A slider brought to a position from its start end by keys, the jumps
// first: Home, Shift+Page Down, Page Down, then the arrow. The presses made.
async function SetByJumps(page, name, target) {
    const slider = design[name].slider;
    await page.focus(`#${name}`);
    await page.keyboard.press("Home");
    let position = slider.minimum, presses = 1;
    const press = async (key, step) => { await page.keyboard.press(key); position += step; ++presses; };
    while (target - position >= slider.jumpChange) await press("Shift+PageDown", slider.jumpChange);
    while (target - position >= slider.largeChange) await press("PageDown", slider.largeChange);
    while (target - position >= slider.smallChange) await press("ArrowRight", slider.smallChange);
    assert.equal((await SliderPositions(page))[name], target, `${name} set by keys`);
    return presses;
}

// The menu's item by keys: the button, Enter, from the end upwards.
async function ChooseByKeys(page, item) {
    await page.focus("#Button6");
    await page.keyboard.press("Enter");
    await page.keyboard.press("End");
    for (let i = 0; i < layout.menu.length; ++i) {
        if (await page.evaluate(() => document.activeElement.firstChild?.textContent) === item)
            break;
        await page.keyboard.press("ArrowUp");
    }
    await page.keyboard.press("Enter");
}

function Rows(text) {
    return text.split("\n").filter(line => line !== "").map(line => line.split("\t"));
}

describe("a task by its number", () => {
    it("opens from the menu with keys only, tells a number that is no task's in one line, and poses a task's", () =>
        WithProgram("", async page => {
            await ChooseByKeys(page, "Aufgabe Nummer …");
            assert.equal(await IsShown(page, entry.page), true, "the entry");
            assert.equal(await FocusedId(page), entry.edit, "the focus in it");
            const field = page.getByRole("textbox", { name: "Nummer der Aufgabe (1000 bis 3999)" });
            assert.equal(await field.count(), 1, "named by its caption, with the numbers there are");
            assert.equal(await field.getAttribute("inputmode"), "numeric", "a phone's keyboard of digits");

            const before = await SliderPositions(page);
            await page.keyboard.type("9x9-9");
            assert.equal(await field.inputValue(), "999", "digits only");
            await page.keyboard.press("Enter");
            const line = "Aufgabe 999 gibt es nicht; die Aufgaben haben die Nummern 1000 bis 3999.";
            assert.equal(await Text(page, entry.problem), line);
            assert.equal(await Announced(page), line, "said to a screen reader");
            assert.equal(await page.evaluate(id => document.getElementById(id + "Description").textContent, entry.edit), line,
                         "and the entry's description");
            assert.equal(await FocusedId(page), entry.edit);
            assert.deepEqual(await SliderPositions(page), before, "nothing else changed");
            assert.equal(await IsShown(page, strip.panel), false, "no task");

            const visited = [];
            for (let i = 0; i < 3; ++i) {
                await page.keyboard.press("Tab");
                visited.push(await FocusedId(page));
            }
            assert.deepEqual(visited, [entry.ok, layout.pageBacks[entry.page], entry.edit], "Tab stays on the entry");

            await field.fill("2388");
            await page.keyboard.press("Enter");
            assert.equal(await IsShown(page, entry.page), false);
            const task = NativeReference("task", 2388);
            assert.equal(await Text(page, strip.task), task.description);
            assert.deepEqual(await SliderPositions(page), PositionsFor(task.givens));
            assert.equal(await FocusedId(page), "ScrollBar1", "the first slider to set");

            await ChooseByKeys(page, "Aufgabe Nummer …");
            assert.equal(await field.inputValue(), "", "the entry opens empty");
            await page.keyboard.press("Escape");
            assert.equal(await IsShown(page, entry.page), false, "Escape closes it");
            assert.equal(await Text(page, strip.task), task.description, "and leaves the task");
        }));
});

describe("a lesson", () => {
    const numbers = [1142, 2388, 3640];
    const first = NativeReference("task", numbers[0]);

    it("goes from a link through its three tasks to its summary, copied as columns, and back", () =>
        WithProgram(`lesson=${numbers.join(",")}`, async page => {
            assert.equal(await IsShown(page, bar.panel), true, "the lesson's bar");
            assert.equal(await Text(page, bar.progress), "Aufgabe 1 von 3");
            assert.equal(await Announced(page), `Aufgabe 1 von 3. ${first.description}`);
            assert.equal(await page.locator(`#${bar.next}`).isDisabled(), true, "Weiter waits for the task");
            assert.deepEqual(JSON.parse(JSON.stringify(await page.evaluate(() => bahnwender.form.model.ask("lesson")))), {
                numbers, current: 0, finished: false,
                tasks: numbers.map(number => ({ number, solved: false, checks: 0, hint: false, solutionShown: false,
                                                response: "", ended: false })),
            });

            // The first solved by keys, "Weiter" one Shift+Tab from "Prüfen".
            const presses = await SetByJumps(page, "ScrollBar5", first.solution.fieldB3);
            assert.ok(presses < 60, `a solution a few dozen keys away (${presses})`);
            await page.keyboard.press("Tab");
            assert.equal(await FocusedId(page), strip.check);
            await page.keyboard.press("Enter");
            assert.match(await Text(page, strip.feedback), /^Gelöst/);
            await page.keyboard.press("Shift+Tab");
            assert.equal(await FocusedId(page), bar.next);
            await page.keyboard.press("Enter");
            assert.equal(await Text(page, bar.progress), "Aufgabe 2 von 3");
            assert.match(await Announced(page), /^Aufgabe 2 von 3\. Aufgabe 2388\./);

            // A learning platform's saved text opens the lesson again there.
            const saved = await Ask(page, "lessonSuspendData");
            const record = await Ask(page, "lesson");
            assert.equal(record.tasks[0].solved, true);
            assert.match(record.tasks[0].response, /task=1142$/);

            // The second's solution shown, the third left with Escape.
            await page.click(`#${strip.solution}`);
            await page.click(`#${bar.next}`);
            assert.equal(await Text(page, bar.progress), "Aufgabe 3 von 3");
            await page.keyboard.press("Escape");

            assert.equal(await IsShown(page, bar.page), true, "the summary");
            assert.equal(await FocusedId(page), layout.pageBacks[bar.page]);
            assert.match(await Announced(page), /^1 von 3 Aufgaben gelöst\. Aufgabe 1142: gelöst, 1 Prüfung, /);
            const cells = await page.evaluate(id => [...document.getElementById(id).rows].map(row => [...row.cells]
                .map(cell => cell.textContent)), bar.table);
            const expected = [["Aufgabe", "Gelöst", "Prüfungen", "Tipp", "Lösung gezeigt"], ["1142", "ja", "1", "nein", "nein"],
                              ["2388", "nein", "0", "nein", "ja"], ["3640", "nein", "0", "nein", "nein"]];
            assert.deepEqual(cells, expected);
            if (process.env.BAHNWENDER_SCREENSHOT_DIR) {
                mkdirSync(process.env.BAHNWENDER_SCREENSHOT_DIR, { recursive: true });
                await page.screenshot({ path: join(process.env.BAHNWENDER_SCREENSHOT_DIR, "lesson-summary-web.png") });
            }
            await page.keyboard.press("Shift+Tab");
            assert.equal(await FocusedId(page), bar.copy);
            await page.keyboard.press("Enter");
            assert.deepEqual(Rows(await page.evaluate(() => navigator.clipboard.readText())), expected, "copied as columns");
            assert.equal((await Ask(page, "lesson")).finished, true);

            await page.keyboard.press("Escape");
            assert.deepEqual(await SliderPositions(page), PositionsFor(start), "the sliders as before the lesson");
            assert.equal(await IsShown(page, bar.panel), false);
            assert.equal(await Ask(page, "lesson"), null);
            await page.waitForFunction(() => !location.hash.includes("lesson="), null, { timeout: 5000 });

            // The saved text, on a fresh page: the second task, the first's record.
            await page.evaluate(text => bahnwender.form.act("ResumeLesson", { text }), saved);
            assert.equal(await Text(page, bar.progress), "Aufgabe 2 von 3");
            assert.deepEqual(await Ask(page, "lesson"), record);
        }, clipboard));

    it("keeps the lesson and its task in the address, and opens a student's shared one there", () =>
        WithProgram(`lesson=${numbers.join(",")}&task=2388&b1=1.2&b3=4.4`, async page => {
            assert.equal(await Text(page, bar.progress), "Aufgabe 2 von 3");
            assert.deepEqual(await SliderPositions(page), { ...PositionsFor(NativeReference("task", 2388).givens),
                                                            ScrollBar1: 1200, ScrollBar5: 4400 });
            // The address keeps the link as given until the student moves a slider.
            await page.focus("#ScrollBar5");
            await page.keyboard.press("ArrowRight");
            await page.waitForFunction(() => /&b3=4\.401&.*task=2388&lesson=1142,2388,3640/.test(location.hash), null,
                                       { timeout: 5000 });
        }));

    for (const [bad, note] of [["lesson=1142,999", /^Aufgabe 999 gibt es nicht; .* – Startwerte$/],
                               ["lesson=1142,,2388", /^Die Lektion „1142,,2388“ ist keine Liste .* – Startwerte$/],
                               ["lesson=1,2,3,4,5,6,7,8,9,10,11", /^Die Lektion .* – Startwerte$/]]) {
        it(`opens at the start values with one line on what was wrong: ${bad}`, () =>
            WithProgram(bad, async page => {
                assert.match(await Text(page, "SettingNote"), note);
                assert.equal(await IsShown(page, bar.panel), false, "no lesson");
                assert.deepEqual(await SliderPositions(page), PositionsFor(start));
            }));
    }
});

describe("the keys and the address", () => {
    it("moves every slider by a tenth of its range with Shift and Page Up or Page Down, clamped at its ends", () =>
        WithProgram("", async page => {
            for (const name of sliders) {
                const { minimum, maximum, jumpChange, largeChange } = design[name].slider;
                assert.equal(jumpChange * 10, maximum - minimum, name);
                await page.focus(`#${name}`);
                const steps = [["Home", minimum], ["Shift+PageDown", minimum + jumpChange],
                               ["PageDown", minimum + jumpChange + largeChange], ["Shift+PageUp", minimum + largeChange],
                               ["Shift+PageUp", minimum], ["End", maximum], ["Shift+PageDown", maximum]];
                for (const [key, position] of steps) {
                    await page.keyboard.press(key);
                    assert.equal((await SliderPositions(page))[name], position, `${name} after ${key}`);
                }
                assert.match(await page.evaluate(id => document.getElementById(id + "Description").textContent, name),
                             /mit Umschalt um ein Zehntel des Bereichs$/, `${name}: said to screen readers`);
            }
        }));

    it("follows a burst of 400 key steps in the address to the last setting, with no error", () =>
        WithProgram("", async page => {
            await page.focus("#ScrollBar5");
            await page.evaluate(() => {
                const slider = document.getElementById("ScrollBar5");
                for (let i = 0; i < 400; ++i)
                    slider.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight", bubbles: true }));
            });
            assert.equal((await SliderPositions(page)).ScrollBar5, 400);
            const last = await Ask(page, "settingText");
            await page.waitForFunction(text => location.hash === "#" + text, last, { timeout: 5000 });
        }));

    it("shares from a file by the file's name and the setting, and says it copied", () =>
        WithProgram("b1=1.363", async page => {
            await page.focus("#ScrollBar5");
            await page.keyboard.press("Shift+PageDown");
            await page.keyboard.press("Control+Shift+C");
            const lines = (await page.evaluate(() => navigator.clipboard.readText())).split("\n");
            const fileName = decodeURIComponent(new URL(PageUrl()).pathname.split("/").pop());
            assert.equal(lines.length, 2);
            assert.equal(lines[1], `${fileName}#${await Ask(page, "settingText")}`, "no path of the teacher's computer");
            const said = "Die Einstellung ist in der Zwischenablage.";
            assert.equal(await Text(page, layout.notice.label), said);
            assert.equal(await IsShown(page, layout.notice.label), true);
            assert.equal(await Announced(page), said);
            await page.waitForFunction(id => document.getElementById(id).hidden, layout.notice.label,
                                       { timeout: (layout.notice.seconds + 2) * 1000 });
        }, clipboard));
});
