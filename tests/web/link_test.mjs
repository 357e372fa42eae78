// SPDX-License-Identifier: GPL-3.0-or-later
// A link as people write and pass it on, in Debian's chromium: a '?' where
// '#' belongs, "&amp;" out of an HTML mail, keys in any case, a language
// by its tag; and a link that cannot be opened: a note in the link's own
// language, readable whole in every language, gone at the first thing the
// user does and not brought back.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";

import { designedViewport, LaunchChromium, NewContext, PageUrl } from "./browser.mjs";
import { layout, PositionsFor, SliderPositions, start, Text } from "./page_helpers.mjs";

const languages = layout.menu.find(item => item.languages).languages.map(language => language.code);

let browser;
before(async () => { browser = await LaunchChromium(); });
after(async () => { await browser?.close(); });

// The page opened at its address with `after` appended ("#...", "?..."),
// in a German browser; the page must never throw nor load anything.
async function WithLink(after, check, locale = "de-DE") {
    const context = await NewContext(browser, locale, designedViewport);
    const requests = [];
    context.on("request", request => requests.push(request.url()));
    try {
        const page = await context.newPage();
        const errors = [];
        page.on("pageerror", error => errors.push(error.message));
        await page.goto(PageUrl() + after);
        await page.waitForSelector("body[data-ready]", { timeout: 60000 });
        await check(page);
        assert.deepEqual(errors, [], "errors in the page");
        assert.deepEqual(requests.filter(url => url.split(/[?#]/)[0] !== PageUrl() && !url.startsWith("blob:null/")), [],
                         "requests other than the page itself");
    } finally {
        await context.close();
    }
}

function PageLanguage(page) {
    return page.evaluate(() => document.documentElement.lang);
}

// The note as a reader sees it: its text, and whether every line of it
// lies inside its box and inside the window, nothing cut and nothing wider.
function Note(page) {
    return page.evaluate(() => {
        const note = document.getElementById("SettingNote");
        const box = note.getBoundingClientRect();
        const window = document.getElementById("Form1").getBoundingClientRect();
        const range = document.createRange();
        range.selectNodeContents(note);
        const lines = [...range.getClientRects()];
        const inside = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5
            && inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;
        const style = getComputedStyle(note);
        return {
            text: note.textContent,
            whole: note.textContent !== "" && lines.every(line => inside(line, box) && inside(line, window))
                && note.scrollWidth <= note.clientWidth && note.scrollHeight <= note.clientHeight
                && style.textOverflow !== "ellipsis" && note.checkVisibility(),
        };
    });
}

describe("a link as people write it", () => {
    const read = [
        { name: "'?' where '#' belongs", link: "?b1=3.000", positions: { ...start, fieldB1: 3000 } },
        { name: "'?' with a language", link: "?lang=fr", positions: start, language: "fr" },
        { name: "'#' wins over '?'", link: "?b1=3.000#b1=2.000", positions: { ...start, fieldB1: 2000 } },
        { name: "&amp; from an HTML mail", link: "#b1=1.200&amp;b3=4.400&amp;target=210",
          positions: { ...start, fieldB1: 1200, fieldB3: 4400, targetTop: 210 } },
        { name: "keys in any case", link: "#B1=1.200&Target=210&LANG=fr", positions: { ...start, fieldB1: 1200, targetTop: 210 },
          language: "fr" },
        { name: "a language by its tag", link: "#lang=en-GB", positions: start, language: "en" },
    ];
    for (const c of read)
        it(`opens it as meant, without a note: ${c.name}`, () => WithLink(c.link, async page => {
            assert.deepEqual(await SliderPositions(page), PositionsFor(c.positions));
            assert.equal(await PageLanguage(page), c.language ?? "de");
            assert.equal(await Text(page, "SettingNote"), "");
        }));

    it("poses a task linked with '?', and moving on writes the setting after '#' alone", () =>
        WithLink("?task=2388", async page => {
            assert.equal(await page.evaluate(id => document.getElementById(id).checkVisibility(), layout.taskStrip.panel), true,
                         "the task's strip");
            await page.focus("#ScrollBar5");
            await page.keyboard.press("ArrowRight");
            await page.waitForFunction(() => location.hash.includes("task=2388"), null, { timeout: 2000 });
            assert.equal(await page.evaluate(() => location.search), "", "no '?' left to open again");
        }));
});

describe("a link that cannot be opened", () => {
    // Each kind of mistake: the note names it, the task's numbers as the
    // tasks have them, in the link's language where it names a right one.
    const refused = [
        { name: "a lesson with two commas", link: "lesson=1142,,2388", note: /mit Kommas dazwischen – Startwerte$/ },
        { name: "task 0", link: "task=0", note: /^Aufgabe 0 gibt es nicht; .*1000 bis 3999 – Startwerte$/ },
        { name: "task 100000", link: "task=100000", note: /^Aufgabe 100000 gibt es nicht; .*1000 bis 3999 – Startwerte$/ },
        { name: "task 9999", link: "task=9999", note: /^Aufgabe 9999 gibt es nicht; .*1000 bis 3999 – Startwerte$/ },
        { name: "Ukrainian with a task that is none", link: "lang=uk&task=9999", note: /9999.*1000.*3999/, language: "uk" },
        { name: "Ukrainian with a value that is no number", link: "lang=uk&b1=abc", note: /abc/, language: "uk" },
        { name: "a language after the mistake", link: "b1=9&lang=fr", note: /b1 = 9/, language: "fr" },
        { name: "a language that is none", link: "lang=ja&b1=9", note: /ja/ },
        { name: "'?' with a mistake", link: "?b1=9.000", note: /^b1 = 9.000 liegt nicht zwischen 0 und 3.6 – Startwerte$/, search: true },
    ];
    for (const c of refused)
        it(`opens the start values and says why, whole: ${c.name}`, () =>
            WithLink((c.search ? "" : "#") + c.link, async page => {
                assert.deepEqual(await SliderPositions(page), PositionsFor(start));
                assert.equal(await PageLanguage(page), c.language ?? "de");
                const note = await Note(page);
                assert.match(note.text, c.note);
                assert.equal(note.whole, true, `"${note.text}" whole`);
            }));

    for (const code of languages)
        it(`shows the longest note whole in ${code}`, () => WithLink(`#lang=${code}&lesson=1142,,2388`, async page => {
            assert.equal(await PageLanguage(page), code);
            const note = await Note(page);
            assert.match(note.text, /1142,,2388/);
            assert.equal(note.whole, true, `"${note.text}" whole`);
        }));

    // Whatever the user does first, the note goes, and neither the info
    // page's "Zurück" nor another language brings it back.
    const firstMoves = [
        ["a slider's key", page => page.focus("#ScrollBar1").then(() => page.keyboard.press("ArrowRight"))],
        ["Beispiel", page => page.click("#Button4")],
    ];
    for (const [move, make] of firstMoves)
        it(`takes the note away at the first move, ${move}, for good`, () => WithLink("#lesson=1142,,2388", async page => {
            assert.notEqual(await Text(page, "SettingNote"), "");
            await make(page);
            assert.equal(await Text(page, "SettingNote"), "", "gone");
            await page.click("#Button2");
            await page.click("#Button5");
            assert.equal(await Text(page, "SettingNote"), "", "not back after Zurück");
            await page.evaluate(() => bahnwender.form.act("SetLanguage", { text: "fr" }));
            await page.waitForFunction(() => document.documentElement.lang === "fr");
            assert.equal(await Text(page, "SettingNote"), "", "not back in another language");
        }));

    // Typed into the address while the page is open: the link's language
    // applies as it does on load, and the note is in it.
    for (const link of ["lang=uk&task=9999", "lang=uk&b1=abc"])
        it(`switches to the link's language live, the note in it: ${link}`, () => WithLink("", async page => {
            await page.evaluate(text => { location.hash = text; }, link);
            await page.waitForFunction(() => document.documentElement.lang === "uk"
                                             && document.getElementById("SettingNote").textContent !== "", null, { timeout: 10000 });
            const note = await Note(page);
            assert.match(note.text, /[\u0400-\u04FF]/, "in Ukrainian");
            assert.equal(note.whole, true, `"${note.text}" whole`);
            assert.deepEqual(await SliderPositions(page), PositionsFor(start));
        }));
});
