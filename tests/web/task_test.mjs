// SPDX-License-Identifier: GPL-3.0-or-later
// A task in the web edition, in Debian's chromium, held against the native
// core: posed by a teacher's link or the Extras menu, its givens locked,
// solved by keys and checked by the keyboard, a wrong setting's feedback,
// the solution shown, the task left with the sliders as before, the task
// kept over the info page and through the layout for fingers, and a
// number that is no task's.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";

import { CheckProgramIn, designedViewport, LaunchChromium, NativeReference } from "./browser.mjs";
import {
    Announced, ChooseFromMenu, design, FocusedId, IsShown, layout, PositionsFor, SetSliderByKeys, SliderPositions, sliders, start,
    Text,
} from "./page_helpers.mjs";

const strip = layout.taskStrip;

// A task of each kind a link gives: B3 to find, and B1 and B3 to find.
const linkedTasks = [1142, 2388].map(number => ({ number, ...NativeReference("task", number) }));

let browser;
before(async () => { browser = await LaunchChromium(); });
after(async () => { await browser?.close(); });

// Opens the program at an address with that part after '#', in a German
// browser of those options, runs the checks, and holds the page to never
// throwing.
async function WithProgram(hash, check, options = { viewport: designedViewport, deviceScaleFactor: 1 }) {
    return CheckProgramIn(await browser.newContext({ locale: "de-DE", ...options }), hash, check);
}

function Runs(page) {
    return page.evaluate(() => bahnwender.form.model.ask("runs"));
}

// How each slider and "Beispiel" takes input: { name: "locked" | "free" }
// from aria-disabled (and the button's disabled), with the slider's
// description, which must say why a locked one does not move.
function InputStates(page) {
    return page.evaluate(names => Object.fromEntries(names.map(name => {
        const element = document.getElementById(name);
        const disabled = element.getAttribute("aria-disabled") === "true" || element.disabled === true;
        return [name, { state: disabled ? "locked" : "free", description: document.getElementById(name + "Description").textContent }];
    })), [...sliders, "Button4"]);
}

// Whether the address names the task, once it has followed the last
// change (within a quarter of a second, address.mjs).
async function TaskInAddress(page, number) {
    const names = () => page.evaluate(number => new RegExp(`^#(.*&)?task=${number}(&|$)`).test(location.hash), number);
    await page.waitForTimeout(300);
    return names();
}

// The free sliders at the task's solution, the last of them B3: one Tab
// from there is "Prüfen".
async function SetSolutionByKeys(page, task) {
    for (const name of sliders.filter(name => !task.locked.includes(name) && name !== "ScrollBar5"))
        await SetSliderByKeys(page, name, PositionsFor(task.solution)[name]);
    await SetSliderByKeys(page, "ScrollBar5", task.solution.fieldB3);
}

describe("a task by a teacher's link", () => {
    for (const task of linkedTasks) {
        it(`poses task ${task.number} with its givens locked, shown and said so, and keeps it in the address`, () =>
            WithProgram(`task=${task.number}`, async page => {
                assert.equal(await IsShown(page, strip.panel), true, "the task's strip");
                assert.equal(await Text(page, strip.task), task.description, "the task in words, as the native core poses it");
                assert.equal(await Announced(page), task.description, "and said to a screen reader");
                assert.deepEqual(await SliderPositions(page), PositionsFor(task.givens));

                const states = await InputStates(page);
                for (const name of sliders) {
                    const locked = task.locked.includes(name);
                    assert.equal(states[name].state, locked ? "locked" : "free", name);
                    assert.equal(states[name].description.includes("Von der Aufgabe vorgegeben"), locked, `${name}: described`);
                }
                assert.equal(states.Button4.state, "locked", "Beispiel would overwrite the givens");
                const firstFree = layout.tabOrder.find(name => sliders.includes(name) && !task.locked.includes(name));
                assert.equal(await FocusedId(page), firstFree, "the focus on the first slider to set");

                // Every key of a slider, and a click on its arrow, leave a given as it is.
                const runs = await Runs(page);
                for (const name of task.locked) {
                    await page.focus(`#${name}`);
                    for (const key of ["ArrowRight", "ArrowDown", "PageDown", "End", "Home", "ArrowLeft", "PageUp"])
                        await page.keyboard.press(key);
                    await page.click(`#${name} .increase`, { force: true });
                }
                assert.deepEqual(await SliderPositions(page), PositionsFor(task.givens), "the givens refuse keys and clicks");
                assert.equal(await Runs(page), runs, "and run nothing");

                // The bands and the map would show the solution.
                await page.click("#Button6");
                for (const item of ["Trefferbänder", "Karte der Feldeinstellungen"]) {
                    const entry = page.locator("#ExtrasMenu > *", { hasText: item });
                    assert.equal(await entry.getAttribute("aria-disabled"), "true", `${item}: out of reach`);
                    await entry.dispatchEvent("click");
                }
                await page.keyboard.press("Escape");
                await page.keyboard.press("Control+B");
                assert.equal(await IsShown(page, "Panel5"), false, "no map");
                assert.equal(await IsShown(page, "Image3"), false, "no bands");

                assert.equal(await TaskInAddress(page, task.number), true, "the address names the task");
                await page.focus(`#${firstFree}`);
                await page.keyboard.press("ArrowRight");
                assert.equal(await TaskInAddress(page, task.number), true, "and still does after a move");
            }));

        it(`solves task ${task.number} by keys and checks it by the keyboard: "Gelöst", shown and said`, () =>
            WithProgram(`task=${task.number}`, async page => {
                await SetSolutionByKeys(page, task);
                await page.keyboard.press("Tab");
                assert.equal(await FocusedId(page), strip.check, "Prüfen is one Tab from the slider just set");
                await page.keyboard.press("Enter");
                const s = task.solution;
                const expected = NativeReference("check", task.number, s.fieldB1, s.fieldB3, s.dispersion, s.targetTop).feedback;
                assert.match(expected, /^Gelöst/, "the native core's solution solves it");
                assert.equal(await Text(page, strip.feedback), expected);
                assert.equal(await Announced(page), expected, "the live region says it");
                assert.equal(await Text(page, "Label7"), "Im Target: 5 von 5 Elektronen");
            }));
    }

    // Either side of the solution of a task that leaves only B3 free.
    const [findB3] = linkedTasks;
    for (const offset of [-300, 300]) {
        it(`names the electrons a wrong B3 loses, as the native core does (B3 ${offset > 0 ? "+" : ""}${offset})`, () =>
            WithProgram(`task=${findB3.number}`, async page => {
                const s = { ...findB3.solution, fieldB3: findB3.solution.fieldB3 + offset };
                await SetSliderByKeys(page, "ScrollBar5", s.fieldB3);
                await page.keyboard.press("Tab");
                await page.keyboard.press("Space");
                const expected = NativeReference("check", findB3.number, s.fieldB1, s.fieldB3, s.dispersion, s.targetTop).feedback;
                assert.match(expected, /^Prüfung 1: [0-4] von 5 Elektronen im Target\./, "a miss, natively");
                assert.match(expected, /Elektron \d/, "which electrons missed");
                assert.equal(await Text(page, strip.feedback), expected);
                assert.equal(await Announced(page), expected, "the live region says it");
                if (offset > 0 && process.env.BAHNWENDER_SCREENSHOT_DIR) {
                    mkdirSync(process.env.BAHNWENDER_SCREENSHOT_DIR, { recursive: true });
                    await page.screenshot({ path: join(process.env.BAHNWENDER_SCREENSHOT_DIR, "task-web.png") });
                }
            }));
    }

    // A counted text in the forms of the page's language, from the
    // catalogue the page carries: a miss first, then the solution. The
    // slider is moved as its keys move it, in one step.
    for (const [locale, solved] of [["de-DE", "Gelöst, alle fünf Elektronen sind im Target, nach 2 Prüfungen."],
                                    ["en-GB", "Solved, all five electrons are on the target, after 2 checks."]]) {
        it(`says after how many checks the task was solved, in the page's language (${locale})`, () =>
            WithProgram(`task=${findB3.number}`, async page => {
                for (const fieldB3 of [findB3.solution.fieldB3 + 300, findB3.solution.fieldB3]) {
                    await page.evaluate(position => bahnwender.form.act("SliderMoved", { text: "ScrollBar5", first: position }),
                                        fieldB3);
                    await page.click(`#${strip.check}`);
                }
                assert.equal(await Text(page, strip.feedback), solved);
            }, { viewport: designedViewport, deviceScaleFactor: 1, locale }));
    }

    for (const [bad, note] of [["task=5", /^Aufgabe 5 gibt es nicht; .* – Startwerte$/],
                               ["task=4000", /^Aufgabe 4000 gibt es nicht; .* – Startwerte$/],
                               ["task=zwei", /^.+ – Startwerte$/]]) {
        it(`opens at the start values with one line on what was wrong, and no task: ${bad}`, () =>
            WithProgram(bad, async page => {
                assert.deepEqual(await SliderPositions(page), PositionsFor(start));
                assert.equal(await IsShown(page, strip.panel), false, "no task");
                const { text, whole } = await page.evaluate(() => {
                    const element = document.getElementById("SettingNote");
                    const box = element.getBoundingClientRect();
                    const range = document.createRange();
                    range.selectNodeContents(element);
                    // Wrapped if need be, but every line of it inside its box.
                    return { text: element.textContent,
                             whole: [...range.getClientRects()].every(line => line.left >= box.left - 0.5 && line.right <= box.right + 0.5
                                                                       && line.bottom <= box.bottom + 0.5) };
                });
                assert.match(text, note);
                assert.ok(!text.includes("\n"), "one sentence");
                assert.equal(whole, true, "read whole");
                assert.equal(Object.values(await InputStates(page)).every(each => each.state === "free"), true, "nothing locked");
            }));
    }
});

describe("a task from the menu", () => {
    const leaving = [["Aufgabe beenden", page => page.click(`#${strip.end}`)],
                     ["Escape", page => page.keyboard.press("Escape")]];
    for (const [how, leave] of leaving) {
        it(`shows the solution when asked, and ${how} sets every slider back`, () =>
            WithProgram("", async page => {
                await page.click("#Button4");
                await SetSliderByKeys(page, "ScrollBar3", 260);
                const before = await SliderPositions(page);

                await ChooseFromMenu(page, "Aufgabe: B1 und B3 finden");
                const number = Number((await Text(page, strip.task)).match(/^Aufgabe (\d+)\./)?.[1]);
                assert.ok(number >= 2000 && number <= 2999, `a task of the second level (${number})`);
                const task = NativeReference("task", number);
                assert.equal(await Text(page, strip.task), task.description);
                assert.deepEqual(await SliderPositions(page), PositionsFor(task.givens), "the givens, the free sliders at their start");
                assert.equal(await TaskInAddress(page, number), true, "the address names the task");

                await page.click(`#${strip.solution}`);
                const positions = await SliderPositions(page);
                for (const name of sliders)
                    assert.equal(positions[name], PositionsFor(task.locked.includes(name) ? task.givens : task.solution)[name], name);
                const shown = await Text(page, strip.feedback);
                assert.match(shown, /^Die Lösung ist eingestellt: B1 = .+ und B3 = .+\.$/);
                assert.equal(await Announced(page), shown, "the live region says it");
                assert.equal(await Text(page, "Label7"), "Im Target: 5 von 5 Elektronen");

                await leave(page);
                assert.deepEqual(await SliderPositions(page), before, "every slider as before the task");
                assert.equal(await IsShown(page, strip.panel), false, "the strip gone");
                assert.equal(Object.values(await InputStates(page)).every(each => each.state === "free"), true, "nothing locked");
                assert.equal(await page.locator("#ExtrasMenu [aria-disabled]").count(), 0, "the bands and the map in reach");
                assert.equal(await TaskInAddress(page, number), false, "the address without the task");
                assert.equal(await FocusedId(page), "Button6", "the focus on the menu the task came from");
            }));
    }
});

describe("a task kept as the window changes", () => {
    it("survives the info page and Zurück, and the switch to the layout for fingers and back", () =>
        WithProgram(`task=${linkedTasks[0].number}`, async page => {
            const task = linkedTasks[0];
            await SetSliderByKeys(page, "ScrollBar5", task.solution.fieldB3 + 300);
            await page.click(`#${strip.check}`);
            const state = async () => ({ positions: await SliderPositions(page), inputs: await InputStates(page),
                                         task: await Text(page, strip.task), feedback: await Text(page, strip.feedback),
                                         shown: await IsShown(page, strip.panel) });
            const checked = await state();
            assert.match(checked.feedback, /^Prüfung 1: /);

            await page.click("#Button2");
            assert.equal(await IsShown(page, "Panel3"), true, "the info page over the task");
            await page.click("#Button5");
            assert.deepEqual(await state(), checked, "after Info and Zurück");
            await page.click("#Button2");
            await page.keyboard.press("Escape");
            assert.equal(await IsShown(page, "Panel3"), false, "Escape closes the info page");
            assert.deepEqual(await state(), checked, "and only the info page, not the task under it");

            // A finger on the screen: a tablet's touch screen taking over.
            const cdp = await page.context().newCDPSession(page);
            await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
            await page.setViewportSize({ width: 600, height: 800 });
            await page.waitForFunction(() => document.documentElement.classList.contains("finger"));
            assert.deepEqual(await state(), checked, "in the layout for fingers");
            await page.click(`#${strip.check}`);
            assert.match(await Text(page, strip.feedback), /^Prüfung 2: /, "checked again there");

            await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: false });
            await page.setViewportSize(designedViewport);
            await page.waitForFunction(() => !document.documentElement.classList.contains("finger"));
            const box = await page.evaluate(id => {
                const element = document.getElementById(id);
                return [element.offsetLeft, element.offsetTop, element.offsetWidth, element.offsetHeight];
            }, strip.panel);
            assert.deepEqual(box, design[strip.panel].box, "the strip back in its place");
        }));

    it("fits a phone: the strip's text readable, its buttons a finger wide and inside the screen", () =>
        WithProgram(`task=${linkedTasks[1].number}`, async page => {
            const width = 390;
            const boxes = await page.evaluate(names => names.map(name => {
                const element = document.getElementById(name);
                const box = element.getBoundingClientRect();
                return { name, left: box.left, right: box.right, width: box.width, height: box.height,
                         fontSize: parseFloat(getComputedStyle(element).fontSize), shown: element.checkVisibility() };
            }), [strip.task, strip.feedback, strip.check, strip.solution, strip.end]);
            for (const box of boxes) {
                assert.ok(box.shown, `${box.name} shown`);
                assert.ok(box.left >= 0 && box.right <= width, `${box.name} inside the width: ${box.left} to ${box.right}`);
                assert.ok(box.fontSize >= 14, `${box.name}: text of ${box.fontSize} px`);
                if (box.name.startsWith("Button"))
                    assert.ok(box.width >= 44 && box.height >= 44, `${box.name}: ${box.width} x ${box.height}`);
            }
            await page.locator(`#${strip.solution}`).tap();
            assert.match(await Text(page, strip.feedback), /^Die Lösung ist eingestellt: /, "a tap shows the solution");
            await page.locator(`#${strip.end}`).tap();
            assert.deepEqual(await SliderPositions(page), PositionsFor(start), "a tap ends the task");
        }, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true }));
});
