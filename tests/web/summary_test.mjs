// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's summary at a glance, in every language the page speaks, in
// the designed window at its size and on a phone in the layout for
// fingers: a lesson ended at its first task shows the total over the
// table, "nicht begonnen" (in the language) in the rows of the tasks never
// reached and nothing in their other cells, the columns as wide as their
// contents, the page as tall as its table and not mostly empty.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";

import { CheckProgramIn, designedViewport, LaunchChromium, NativeReference } from "./browser.mjs";
import { layout } from "./page_helpers.mjs";

const bar = layout.lessonBar;
const languages = NativeReference("layout").menu.find(item => item.languages)?.languages.map(language => language.code)
                  ?? ["de", "en", "es", "fr", "it", "pl", "tr", "uk"];

let browser;
before(async () => { browser = await LaunchChromium(); });
after(async () => { await browser?.close(); });

const devices = [
    ["the designed window", { viewport: designedViewport, deviceScaleFactor: 1 }],
    ["a phone", { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true }],
];

// What the summary shows, measured as it is on the screen.
function Summary(page) {
    return page.evaluate(({ panel, total, table, heading, back }) => {
        const box = id => document.getElementById(id).getBoundingClientRect();
        const rows = [...document.getElementById(table).rows].map(row => [...row.cells].map(cell => cell.textContent));
        const grid = document.getElementById(table);
        // Each column's width, and the widest of its texts unwrapped.
        const columns = [...grid.rows[0].cells].map(cell => cell.getBoundingClientRect().width);
        const cells = [...grid.querySelectorAll("th, td")];
        cells.forEach(cell => { cell.style.whiteSpace = "nowrap"; });
        const cellWidths = columns.map((width, column) => [width, Math.max(...[...grid.rows].map(row => {
            const range = document.createRange();
            range.selectNodeContents(row.cells[column]);
            return range.getBoundingClientRect().width;
        }))]);
        cells.forEach(cell => { cell.style.whiteSpace = ""; });
        return {
            total: document.getElementById(total).textContent, rows, cellWidths,
            boxes: Object.fromEntries([["panel", panel], ["total", total], ["table", table], ["heading", heading], ["back", back]]
                .map(([what, id]) => [what, box(id).toJSON()])),
            fontSizes: [total, table].map(id => parseFloat(getComputedStyle(document.getElementById(id)).fontSize)),
            viewport: innerWidth,
        };
    }, { panel: bar.page, total: bar.total, table: bar.table, heading: "Label22", back: layout.pageBacks[bar.page] });
}

for (const [device, options] of devices)
    describe(`the summary in ${device}`, () => {
        for (const language of languages)
            it(language, async () => {
                const context = await browser.newContext({ locale: "de-DE", ...options });
                await CheckProgramIn(context, `lesson=1142,2388,3640&lang=${language}`, async page => {
                    await page.focus(`#${layout.taskStrip.check}`);
                    await page.keyboard.press("Enter");
                    await page.keyboard.press("Escape"); // the lesson ends at its first task
                    await page.waitForFunction(id => document.getElementById(id)?.checkVisibility(), bar.page);
                    const seen = await Summary(page);
                    const { panel, total, table, heading, back } = seen.boxes;
                    if (language === "de")
                        assert.equal(seen.total, "0 von 3 Aufgaben gelöst");
                    assert.ok(/\b0\b/.test(seen.total) && /\b3\b/.test(seen.total), `the total: ${seen.total}`);
                    assert.ok(total.bottom <= table.top + 0.5 && total.height > 0, "the total over the table");
                    assert.equal(seen.rows.length, 4);
                    assert.equal(seen.rows[1][2], "1", "the first task's check");
                    const notBegun = seen.rows[2][1];
                    if (language === "de")
                        assert.equal(notBegun, "nicht begonnen");
                    for (const row of seen.rows.slice(2)) {
                        assert.equal(row[1], notBegun);
                        assert.ok(row[1] !== "" && row[1] !== seen.rows[1][1], `"${row[1]}" says the task was not begun`);
                        assert.deepEqual(row.slice(2), ["", "", ""], "nothing to tell of checks, hint or solution");
                    }
                    seen.cellWidths.forEach(([cell, content], column) =>
                        assert.ok(cell <= content + 2 * 16 + 2, `column ${column}: ${cell} px for ${content} px of text`));
                    for (const what of [total, table, heading, back])
                        assert.ok(what.left >= panel.left - 0.5 && what.right <= panel.right + 0.5, "inside the page");
                    assert.ok(table.right <= seen.viewport + 0.5, "inside the screen");
                    if (device === "a phone") {
                        assert.ok(Math.min(...seen.fontSizes) >= 14, `text to read on a phone: ${seen.fontSizes}`);
                        return;
                    }
                    const used = (back.bottom - heading.top) * Math.max(table.width, total.width) / (panel.height * panel.width);
                    assert.ok(back.bottom - heading.top >= 0.6 * panel.height && used >= 0.3,
                              `the page not mostly empty: its content ${Math.round(used * 100)} % of it`);
                    assert.ok(panel.bottom <= designedViewport.height && panel.top >= 0, "in the window");
                });
            });
    });
