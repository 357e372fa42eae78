// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's desk in the web edition, in Debian's chromium: a lesson put
// together on "Lektion zusammenstellen …" by keys only and by finger on a
// phone, and started; its link handed to the class as a QR code that
// zbarimg reads back from the screen, from the app folder served on
// 127.0.0.1, and the one line instead of a code on a page opened from a
// file; the worksheet and the solutions as the page prints them.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";

import { CheckProgramIn, designedViewport, LaunchChromium, NativeReference, NewContext } from "./browser.mjs";
import { Announced, FocusedId, IsShown, layout, Text } from "./page_helpers.mjs";
import { ReadQrCodes } from "./qr_reader.mjs";
import { OpenServed, ServeFolder } from "./served_page.mjs";

const pageFile = process.env.BAHNWENDER_WEB_PAGE;
const appFolder = join(dirname(pageFile ?? "."), "app");
const { composer, handout: classPage } = layout;
const bar = layout.lessonBar;

let browser;
before(async () => { browser = await LaunchChromium(); });
after(async () => { await browser?.close(); });

function MenuText(action) {
    return layout.menu.find(item => item.action === action).text;
}

// Opens the menu behind "Extras" by keys and chooses the item of that text.
async function ChooseByKeys(page, text) {
    await page.focus(`#${layout.menuButton}`);
    await page.keyboard.press("ArrowDown");
    for (let step = 0; step < layout.menu.length; ++step) {
        if ((await page.evaluate(() => document.activeElement.textContent)).startsWith(text))
            break;
        await page.keyboard.press("ArrowDown");
    }
    await page.keyboard.press("Enter");
}

function Screenshot(page, name) {
    if (!process.env.BAHNWENDER_SCREENSHOT_DIR)
        return;
    mkdirSync(process.env.BAHNWENDER_SCREENSHOT_DIR, { recursive: true });
    return page.screenshot({ path: join(process.env.BAHNWENDER_SCREENSHOT_DIR, name) });
}

// Presses Tab until the focus is on the control of that id; fails after
// a page's worth of presses.
async function TabTo(page, id) {
    for (let press = 0; press < 60; ++press) {
        if (await FocusedId(page) === id)
            return;
        await page.keyboard.press("Tab");
    }
    assert.fail(`${id} not reached by Tab`);
}

// The composer's numbers: those offered in each level's list, then the lesson's.
function ComposerNumbers(page) {
    return page.evaluate(() => bahnwender.form.model.ask("composerNumbers"));
}

function ChosenLine(page, list) {
    return page.evaluate(id => {
        const chosen = document.querySelector(`#${id} [aria-selected=true]`);
        return chosen ? Number(chosen.dataset.index) : -1;
    }, list);
}

describe("putting a lesson together", () => {
    it("takes one task of each level by keys alone, and starts the lesson at its first", async () =>
        CheckProgramIn(await NewContext(browser, "de-DE", designedViewport, ["clipboard-read", "clipboard-write"]), "", async page => {
            await ChooseByKeys(page, MenuText("ShowComposer"));
            assert.equal(await IsShown(page, composer.page), true, "the composer over the window");
            assert.equal(await FocusedId(page), composer.levels[0].list, "the focus on the first level's list");
            const offered = await ComposerNumbers(page);
            offered.slice(0, 3).forEach((numbers, level) =>
                assert.ok(numbers.length >= 3 && numbers.every(number => Math.floor(number / 1000) === level + 1),
                          `tasks of level ${level + 1} offered: ${numbers}`));
            const words = await page.evaluate(id => [...document.getElementById(id).children].map(line => line.textContent),
                                              composer.levels[0].list);
            assert.deepEqual(words, offered[0].map(number => NativeReference("task", number).description),
                             "each offered task in the words --describe prints");

            // The second line of the first level, the first of the second,
            // the last of the third.
            const keys = [["ArrowDown"], [], ["End"]];
            const chosen = [];
            for (const [level, { list, add }] of composer.levels.entries()) {
                await TabTo(page, list);
                for (const key of keys[level])
                    await page.keyboard.press(key);
                chosen.push(offered[level][await ChosenLine(page, list)]);
                // Enter in a list adds its chosen task, as its button does.
                if (level < 2)
                    await TabTo(page, add);
                await page.keyboard.press("Enter");
                assert.equal(await Announced(page), `Aufgabe ${chosen[level]} hinzugefügt, Platz ${level + 1} von ${level + 1}.`);
            }
            assert.equal(chosen[0], offered[0][1]);
            assert.equal(chosen[2], offered[2].at(-1));
            assert.deepEqual((await ComposerNumbers(page))[3], chosen, "the lesson in the order the tasks were added");
            assert.equal(await ChosenLine(page, composer.lessonList), 2, "the task added last chosen in the lesson");
            assert.match(await Text(page, composer.command), new RegExp(`--lesson ${chosen.join(",")}$`));
            assert.match(await Text(page, composer.link), new RegExp(`lesson=${chosen.join(",")}`));
            await TabTo(page, composer.copyCommand);
            await page.keyboard.press("Enter");
            assert.equal(await page.evaluate(() => navigator.clipboard.readText()), await Text(page, composer.command));
            assert.equal(await Text(page, composer.notice), "Kopiert.", "the copy button says it copied");
            await Screenshot(page, "composer-web.png");

            await TabTo(page, composer.start);
            await page.keyboard.press("Enter");
            assert.equal(await IsShown(page, composer.page), false, "the composer gone");
            assert.equal(await Text(page, bar.progress), "Aufgabe 1 von 3");
            assert.equal(await Text(page, layout.taskStrip.task), NativeReference("task", chosen[0]).description);
            assert.deepEqual((await page.evaluate(() => bahnwender.form.model.ask("lesson"))).numbers, chosen);
        }));

    it("moves a task up and down, takes one out, and leaves with Escape changing nothing", async () =>
        CheckProgramIn(await NewContext(browser, "de-DE", designedViewport), "b1=1.363&b3=5.355", async page => {
            const setting = await page.evaluate(() => bahnwender.form.model.ask("settingText"));
            await ChooseByKeys(page, MenuText("ShowComposer"));
            const offered = await ComposerNumbers(page);
            for (const level of [0, 1, 2]) {
                await TabTo(page, composer.levels[level].add);
                await page.keyboard.press("Enter");
            }
            const lesson = offered.slice(0, 3).map(numbers => numbers[0]);
            await TabTo(page, composer.lessonList);
            await page.keyboard.press("Home");
            // The list's own keys, as in the desktop's: Alt+Down moves the
            // chosen task, Delete takes it out; its buttons do the same.
            await page.keyboard.press("Alt+ArrowDown");
            assert.deepEqual((await ComposerNumbers(page))[3], [lesson[1], lesson[0], lesson[2]]);
            assert.equal(await Announced(page), `Aufgabe ${lesson[0]} jetzt auf Platz 2 von 3.`);
            assert.equal(await ChosenLine(page, composer.lessonList), 1, "the choice moves with the task");
            await TabTo(page, composer.up);
            await page.keyboard.press("Enter");
            assert.deepEqual((await ComposerNumbers(page))[3], lesson, "up again");
            await TabTo(page, composer.lessonList);
            await page.keyboard.press("Delete");
            assert.deepEqual((await ComposerNumbers(page))[3], lesson.slice(1));
            assert.equal(await Announced(page), `Aufgabe ${lesson[0]} herausgenommen.`);
            const lines = await page.evaluate(id => [...document.getElementById(id).children].map(line => line.textContent),
                                              composer.lessonList);
            assert.match(lines[0], new RegExp(`^Platz 1 von 2: Aufgabe ${lesson[1]}`), "a line says its place");

            await page.keyboard.press("Escape");
            assert.equal(await IsShown(page, composer.page), false, "Escape leaves");
            assert.equal(await IsShown(page, bar.panel), false, "no lesson started");
            assert.equal(await page.evaluate(() => bahnwender.form.model.ask("settingText")), setting, "the setting as it was");
            assert.equal(await FocusedId(page), layout.menuButton);
        }));
});

const lesson = [1142, 2388, 3640];

// Chooses "An die Klasse geben" from the menu and waits for its code.
async function HandOut(page) {
    await ChooseByKeys(page, MenuText("ShowHandout"));
    assert.equal(await IsShown(page, classPage.page), true, "the page over the picture");
    await page.evaluate(() => bahnwender.form.controls.handoutPage.drawn());
}

// The QR codes on a PDF's first page, rendered as poppler renders it.
function FirstPageCodes(pdf) {
    const folder = mkdtempSync(join(tmpdir(), "bahnwender-sheet-"));
    try {
        writeFileSync(join(folder, "sheet.pdf"), pdf);
        execFileSync("pdftoppm", ["-r", "150", "-png", "-singlefile", "-f", "1", join(folder, "sheet.pdf"), join(folder, "page")]);
        return ReadQrCodes(readFileSync(join(folder, "page.png")));
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

describe("handing the lesson to the class", () => {
    it("shows the served page's address with the lesson as a QR code that zbarimg reads", async () => {
        const server = await ServeFolder(appFolder);
        const { context, page, problems } = await OpenServed(`${server.url}#lesson=${lesson.join(",")}`);
        try {
            await HandOut(page);
            const box = await page.locator(`#${classPage.code}`).boundingBox();
            assert.ok(box.width >= classPage.smallestCode && box.height >= classPage.smallestCode,
                      `at least ${classPage.smallestCode} pixels square at zoom 1 (${box.width} x ${box.height})`);
            const codes = ReadQrCodes(await page.screenshot());
            assert.equal(codes.length, 1, `one code on the screen: ${codes}`);
            assert.match(codes[0], new RegExp(`^${server.url.replace(/[.]/g, "\\.")}#lesson=${lesson.join(",")}`),
                         "the page's own address with the lesson after '#'");
            assert.equal(await Text(page, classPage.link), codes[0], "the same link in large type");
            assert.equal(await Text(page, classPage.message), "");
            await Screenshot(page, "handout-web.png");
            await page.keyboard.press("Escape");
            assert.equal(await IsShown(page, classPage.page), false, "Escape takes it away");

            // The worksheet printed from the served page carries the same code.
            await page.evaluate(() => { window.print = () => { window.printed = true; }; });
            await ChooseByKeys(page, MenuText("PrintWorksheet"));
            await page.waitForFunction(() => window.printed === true);
            assert.deepEqual(FirstPageCodes(await page.pdf({ preferCSSPageSize: true })), codes,
                             "the worksheet's QR code, read from its first page rendered");
            assert.deepEqual(await problems(), [], "errors or refusals in the page");
        } finally {
            await context.close();
            await server.stop();
        }
    });

    it("says in one line, opened from a file, that its address would not open on a tablet, and shows no code", async () =>
        CheckProgramIn(await NewContext(browser, "de-DE", designedViewport), `lesson=${lesson.join(",")}`, async page => {
            await HandOut(page);
            const message = await Text(page, classPage.message);
            assert.ok(message !== "" && !message.includes("\n"), `one line: "${message}"`);
            assert.equal(await IsShown(page, classPage.message), true);
            assert.equal(await IsShown(page, classPage.code), false, "no code");
            assert.deepEqual(ReadQrCodes(await page.screenshot()), [], "nothing to scan on the screen");
            await page.click(`#${classPage.back}`);
            assert.equal(await IsShown(page, classPage.page), false, "Zurück takes it away");
        }));
});

// The pages of a PDF, and its text as pdftotext reads it, with runs of
// white space as one space.
function ReadPdf(pdf) {
    const folder = mkdtempSync(join(tmpdir(), "bahnwender-sheet-"));
    try {
        const file = join(folder, "sheet.pdf");
        writeFileSync(file, pdf);
        const info = execFileSync("pdfinfo", [file], { encoding: "utf8" });
        const text = execFileSync("pdftotext", ["-enc", "UTF-8", file, "-"], { encoding: "utf8" }).replace(/\s+/g, " ");
        return { pageSize: info.match(/^Page size:\s*(.*)$/m)[1], pages: Number(info.match(/^Pages:\s*(\d+)/m)[1]), text };
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

describe("the worksheet", () => {
    it("prints each task's number and words on A4 pages upright, the window not", async () =>
        CheckProgramIn(await NewContext(browser, "de-DE", designedViewport), `lesson=${lesson.join(",")}`, async page => {
            // The print dialog of a real browser, here the sheet as it prints.
            await page.evaluate(() => { window.print = () => { window.printed = (window.printed ?? 0) + 1; }; });
            await ChooseByKeys(page, MenuText("PrintWorksheet"));
            await page.waitForFunction(() => window.printed === 1);
            const { pageSize, text } = ReadPdf(await page.pdf({ preferCSSPageSize: true }));
            assert.match(pageSize, /^59[45](\.\d+)? x 841(\.\d+)? pts \(A4\)$/, "A4 upright");
            for (const number of lesson) {
                const words = NativeReference("task", number).description.replace(/\s+/g, " ");
                assert.ok(text.includes(words), `task ${number}'s words in the PDF: ${words}`);
            }
            assert.ok(!text.includes(await Text(page, layout.spokenLabel)) || (await Text(page, layout.spokenLabel)) === "",
                      "the window is not printed");
            assert.equal(await page.evaluate(() => document.documentElement.classList.contains("printing-sheet")), false,
                         "the window back once printed");

            // The teacher's sheet: for each task one setting that solves it,
            // as the sliders' readouts write it (the core's tests trace each).
            await ChooseByKeys(page, MenuText("PrintSolutions"));
            await page.waitForFunction(() => window.printed === 2);
            const solutions = ReadPdf(await page.pdf({ preferCSSPageSize: true }));
            assert.match(solutions.pageSize, /\(A4\)$/);
            assert.match(solutions.text, /^ ?Lösungen /, "its title");
            for (const number of lesson)
                assert.match(solutions.text, new RegExp(`Aufgabe ${number}\\..*?B3 = \\d,\\d{3}`), `task ${number}'s solution`);
        }));
});

// WCAG's smallest target for a pointer.
const smallestTarget = 44;

describe("putting a lesson together by finger", () => {
    it("on a phone: taps one task of each level into the lesson, every line and button a finger high, and starts it", async () =>
        CheckProgramIn(await browser.newContext({ locale: "de-DE", viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                                  isMobile: true, hasTouch: true }), "", async page => {
            assert.equal(await page.evaluate(() => document.documentElement.classList.contains("finger")), true,
                         "the layout for fingers");
            await page.tap(`#${layout.menuButton}`);
            await page.getByRole("menuitem", { name: MenuText("ShowComposer") }).tap();
            assert.equal(await IsShown(page, composer.page), true);
            const small = await page.evaluate(id => [...document.querySelectorAll(`#${id} button, #${id} [role=option]`)]
                .filter(element => element.checkVisibility())
                .map(element => ({ what: element.id || element.textContent.slice(0, 20), box: element.getBoundingClientRect() }))
                .filter(({ box }) => box.height < 44 || box.width < 44)
                .map(({ what, box }) => `${what}: ${box.width} x ${box.height}`), composer.page);
            assert.deepEqual(small, [], `targets smaller than ${smallestTarget} pixels`);
            await Screenshot(page, "composer-web-phone.png");

            const offered = await ComposerNumbers(page);
            const chosen = [];
            for (const [level, { list, add }] of composer.levels.entries()) {
                const line = level === 1 ? 1 : 0;
                await page.locator(`#${list} [role=option]`).nth(line).tap();
                assert.equal(await ChosenLine(page, list), line, "the line tapped is chosen");
                await page.tap(`#${add}`);
                chosen.push(offered[level][line]);
            }
            assert.deepEqual((await ComposerNumbers(page))[3], chosen);
            await page.tap(`#${composer.start}`);
            assert.equal(await Text(page, bar.progress), "Aufgabe 1 von 3");
            assert.equal(await Text(page, layout.taskStrip.task), NativeReference("task", chosen[0]).description);
        }));
});
