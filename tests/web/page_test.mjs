// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition in Debian's chromium, opened from file:// as a teacher
// would open it: the window as the layout table places it, the traces as
// the very pixels the native core draws, the handlers, keyboard, pointer,
// screen-reader texts, both languages, "Ende", and not one request.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import {
    designedViewport, LaunchChromium, NativeReference, OpenEmptyPage, OpenProgram, PageUrl, PaintBoxPixels,
} from "./browser.mjs";
import {
    ChooseFromMenu, design, FocusedId, IsShown, layout, PngPixels, PositionsFor, SetSliderByKeys, SettingsWith, SliderPositions,
    sliders, start, Text,
} from "./page_helpers.mjs";


let browser;
before(async () => { browser = await LaunchChromium(); });
after(async () => { await browser?.close(); });

// Opens the program, runs the checks, and then holds the page to what it
// must never do: load anything, or throw.
async function WithProgram(locale, check, viewport, options) {
    const program = await OpenProgram(browser, locale, viewport, options);
    try {
        await check(program.page);
        assert.deepEqual(program.errors, [], "errors in the page");
        // The hit counts' worker starts from a blob: URL the page makes of
        // code it carries (blob:null/... from a file): that loads nothing.
        assert.deepEqual(program.requests.filter(url => url.split("#")[0] !== PageUrl() && !url.startsWith("blob:null/")), [],
                         "requests other than the page itself");
    } finally {
        await program.context.close();
    }
}

// ---- What the page shows --------------------------------------------------

// The pure blue pixels of what the screen shows over the paint area: the
// browser decodes its own screenshot.
async function BluePixelsOnScreen(page) {
    const [left, top, width, height] = design.PaintBox1.box;
    const { data } = await PngPixels(page, await page.screenshot({ clip: { x: left, y: top, width, height } }));
    const blue = [];
    for (let i = 0; i < data.length; i += 4)
        if (data[i] === 0 && data[i + 1] === 0 && data[i + 2] === 255)
            blue.push(i / 4);
    return blue;
}

// Each element's place and size in its parent's pixels.
function BoxesInParent(page, names) {
    return page.evaluate(names => Object.fromEntries(names.map(name => {
        const element = document.getElementById(name);
        const box = element.getBoundingClientRect();
        const parent = element.parentElement.getBoundingClientRect();
        return [name, [box.left - parent.left, box.top - parent.top, box.width, box.height]];
    })), names);
}

function ExpectPixelsOfNativeRun(actual, settings, what) {
    const expected = NativeReference("run", settings.fieldB1, settings.fieldB3, settings.dispersion, settings.targetTop);
    assert.ok(Object.keys(expected.pixels).length > 0, `${what}: the native run draws`);
    // Compared as a whole, but a difference is told by colour and count first.
    for (const colour of new Set([...Object.keys(expected.pixels), ...Object.keys(actual)]))
        assert.equal(actual[colour]?.length ?? 0, expected.pixels[colour]?.length ?? 0,
                     `${what}: pixels of colour ${colour}`);
    assert.deepEqual(actual, expected.pixels, `${what}: the same pixels as the native core`);
    return expected;
}

// ---- Driving the controls -------------------------------------------------

// The centre of an element's part, in the page's pixels.
async function CentreOf(page, selector) {
    const box = await page.locator(selector).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// ---- The tests ------------------------------------------------------------

describe("start state", () => {
    it("places every control where the layout table has it, with nothing traced yet", () =>
        WithProgram("de-DE", async page => {
            // The pages, a task's strip and what lies on them are measured
            // while they are shown; the bands and their legend come only on
            // request.
            const onPage = (name, panel) => name === panel || design[name].parent === panel;
            const onAnyPage = name => [...layout.pages, layout.taskStrip.panel, layout.lessonBar.panel].some(panel => onPage(name, panel));
            const hiddenAtStart = name => name === "Label5" || name === layout.notice.label || onAnyPage(name) ||
                                          layout.bandControls.includes(name);
            const shownAtStart = layout.controls.filter(c => !hiddenAtStart(c.name)).map(c => c.name);
            for (const [name, box] of Object.entries(await BoxesInParent(page, shownAtStart)))
                assert.deepEqual(box, design[name].box, `${name}: place and size`);
            const form = await page.locator("#Form1").boundingBox();
            assert.deepEqual([form.width, form.height], [layout.window.clientWidth, layout.window.clientHeight]);

            assert.deepEqual(await SliderPositions(page), PositionsFor(start));
            assert.equal(await IsShown(page, "Label5"), false, "status label hidden");
            for (const name of [...layout.pages, ...layout.bandControls, layout.taskStrip.panel, layout.lessonBar.panel,
                                layout.notice.label])
                assert.equal(await IsShown(page, name), false, `${name} hidden at start`);
            for (const name of layout.controls.map(c => c.name))
                assert.equal(await page.locator(`#${name}`).count(), 1, `${name} built`);
            assert.deepEqual(await PaintBoxPixels(page), {}, "no trace");
            assert.equal(await Text(page, "Label7"), "", "no result before the first run");
            assert.equal(await FocusedId(page), "ScrollBar1", "the first control in the tab order has the focus");

            for (const [panel, show, back] of [["Panel3", () => page.click("#Button2"), "#Button5"],
                                               ["Panel4", () => ChooseFromMenu(page, "Messwerte"), "#Button8"],
                                               ["Panel6", () => ChooseFromMenu(page, "Aufgabe: B3 finden"), "#Button12"]]) {
                await show();
                const onIt = layout.controls.filter(c => onPage(c.name, panel)).map(c => c.name);
                for (const [name, box] of Object.entries(await BoxesInParent(page, onIt)))
                    assert.deepEqual(box, design[name].box, `${name}: place and size`);
                await page.click(back);
            }
        }));

    it("shows the field map picture exactly as the core reads it", () =>
        WithProgram("de-DE", async page => {
            const onPage = await page.evaluate(() => {
                const canvas = document.getElementById("Image1");
                const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
                let hash = 2166136261;
                for (let i = 0; i < data.length; i += 4)
                    for (let channel = 0; channel < 3; ++channel)
                        hash = Math.imul(hash ^ data[i + channel], 16777619) >>> 0;
                return { width: canvas.width, height: canvas.height, rgbChecksum: hash.toString(16).padStart(8, "0") };
            });
            assert.deepEqual(onPage, NativeReference("field-map"));
        }));

    it("has the layout's colours, fonts and captions", () =>
        WithProgram("de-DE", async page => {
            const style = (id, property) => page.evaluate(([id, property]) =>
                getComputedStyle(document.getElementById(id))[property], [id, property]);
            const rgb = colour => `rgb(${colour.join(", ")})`;
            assert.equal(await style("Form1", "backgroundColor"), rgb(layout.window.colour));
            for (const panel of ["Panel1", "Panel2", "Panel3"])
                assert.equal(await style(panel, "backgroundColor"), rgb(layout.window.panelColour), panel);
            assert.equal(await style("Shape1", "backgroundColor"), rgb(layout.window.targetColour));
            assert.match(await style("Form1", "fontFamily"), /^"Liberation Sans"/);
            for (const [id, font] of [["Label1", layout.fonts.caption], ["Button1", layout.fonts.button],
                                      ["Label5", layout.fonts.status], ["Label6", layout.fonts.credit]]) {
                assert.equal(await style(id, "fontSize"), `${font.pixelHeight}px`, `${id}: font size`);
                assert.equal(await style(id, "fontWeight"), font.bold ? "700" : "400", `${id}: font weight`);
            }
            // A list's caption is its name, which its own label shows.
            for (const control of layout.controls.filter(control => control.caption && control.name !== "Label5"
                                                                    && control.kind !== "List"))
                assert.equal(await Text(page, control.name), control.caption, `${control.name}: caption`);
            for (const control of layout.controls.filter(control => control.kind === "List"))
                assert.equal(await page.getAttribute(`#${control.name}`, "aria-label"), control.caption, `${control.name}: name`);
        }));

    it("takes Tab through the controls in the layout's tab order", () =>
        WithProgram("de-DE", async page => {
            const visited = [await FocusedId(page)];
            // Not the pages' controls, nor a task's or a lesson's, which are
            // hidden until one is open.
            const reachable = layout.tabOrder.filter(name => !layout.pages.includes(design[name].parent) &&
                                                             design[name].parent !== layout.taskStrip.panel &&
                                                             design[name].parent !== layout.lessonBar.panel);
            for (let i = 1; i < reachable.length; ++i) {
                await page.keyboard.press("Tab");
                visited.push(await FocusedId(page));
            }
            assert.deepEqual(visited, reachable);
        }));
});

// Settings reached through the controls, each from a freshly opened page.
const runCases = [
    { name: "start settings, Start clicked", settings: start, onTarget: 0,
      reach: page => page.click("#Button1") },
    { name: "example: all five in the target", settings: { fieldB1: 1363, fieldB3: 5355, dispersion: 120, targetTop: 300 }, onTarget: 5,
      reach: page => page.click("#Button4") },
    { name: "example with the target at its top", settings: { fieldB1: 1363, fieldB3: 5355, dispersion: 120, targetTop: 200 }, onTarget: 5,
      reach: async page => { await page.click("#Button4"); await SetSliderByKeys(page, "ScrollBar3", 200); } },
    { name: "example, widest spread, target at its bottom", settings: { fieldB1: 1363, fieldB3: 5355, dispersion: 180, targetTop: 400 }, onTarget: 5,
      reach: async page => {
          await page.click("#Button4");
          await SetSliderByKeys(page, "ScrollBar2", 180);
          await SetSliderByKeys(page, "ScrollBar3", 400);
      } },
    { name: "three of five: first two fields too strong", settings: { fieldB1: 1600, fieldB3: 5355, dispersion: 180, targetTop: 300 }, onTarget: 3,
      reach: async page => {
          await page.click("#Button4");
          await SetSliderByKeys(page, "ScrollBar1", 1600);
          await SetSliderByKeys(page, "ScrollBar2", 180);
      } },
    { name: "no fields: one straight line", settings: { fieldB1: 0, fieldB3: 0, dispersion: 180, targetTop: 300 }, onTarget: 0,
      reach: async page => {
          await SetSliderByKeys(page, "ScrollBar1", 0);
          await SetSliderByKeys(page, "ScrollBar2", 180);
      } },
    { name: "every slider at its end", settings: { fieldB1: 3600, fieldB3: 8000, dispersion: 180, targetTop: 200 }, onTarget: 0,
      reach: async page => {
          for (const [name, position] of [["ScrollBar1", 3600], ["ScrollBar5", 8000], ["ScrollBar2", 180], ["ScrollBar3", 200]])
              await SetSliderByKeys(page, name, position);
      } },
];

describe("the traces are the native core's pixels", () => {
    for (const c of runCases) {
        it(c.name, () => WithProgram("de-DE", async page => {
            await c.reach(page);
            const s = c.settings;
            assert.deepEqual(await SliderPositions(page), PositionsFor(s));
            const expected = ExpectPixelsOfNativeRun(await PaintBoxPixels(page), s, c.name);
            assert.equal(expected.onTarget, c.onTarget, `${c.name}: electrons in the target, natively`);
            assert.equal(await Text(page, "Label7"), `Im Target: ${c.onTarget} von 5 Elektronen`);
            assert.equal(await IsShown(page, "Label5"), true, "status label shown after a run");
            const top = await page.evaluate(() => document.getElementById("Shape1").offsetTop);
            assert.equal(top, s.targetTop, "the target stands where its slider says");
        }));
    }

    it("shows those pixels on the screen, over the picture, crisp", () =>
        WithProgram("de-DE", async page => {
            await page.click("#Button4");
            const expected = NativeReference("run", 1363, 5355, 120, 300);
            assert.deepEqual(await BluePixelsOnScreen(page), expected.pixels["0000ffff"]);
            if (process.env.BAHNWENDER_SCREENSHOT_DIR) {
                mkdirSync(process.env.BAHNWENDER_SCREENSHOT_DIR, { recursive: true });
                await page.screenshot({ path: join(process.env.BAHNWENDER_SCREENSHOT_DIR, "web-edition.png") });
            }
        }));
});

describe("controls", () => {
    it("redraws when a slider moves by keyboard, with every key of a desktop slider", () =>
        WithProgram("de-DE", async page => {
            await page.click("#Button4");
            const example = { fieldB1: 1363, fieldB3: 5355, dispersion: 120, targetTop: 300 };
            const keys = [
                ["ArrowRight", 1364], ["ArrowDown", 1365], ["ArrowLeft", 1364], ["ArrowUp", 1363],
                ["PageDown", 1373], ["PageUp", 1363], ["End", 3600], ["Home", 0],
            ];
            await page.focus("#ScrollBar1");
            for (const [key, position] of keys) {
                await page.keyboard.press(key);
                assert.equal((await SliderPositions(page)).ScrollBar1, position, key);
                ExpectPixelsOfNativeRun(await PaintBoxPixels(page), SettingsWith(example, "ScrollBar1", position), key);
            }
        }));

    it("follows a pointer dragging the thumb, redrawing at every position it passes", () =>
        WithProgram("de-DE", async page => {
            await page.click("#Button4");
            // Each position the slider shows must have made one run of the
            // window's model, as the model counts them.
            await page.evaluate(() => {
                window.positionsDrawn = [];
                window.positionsWithoutRun = 0;
                const model = bahnwender.form.model;
                const slider = document.getElementById("ScrollBar5");
                let runs = model.ask("runs");
                new MutationObserver(positionsSet => {
                    const made = model.ask("runs") - runs;
                    runs += made;
                    window.positionsWithoutRun += positionsSet.length - made;
                    if (made > 0)
                        window.positionsDrawn.push(Number(slider.getAttribute("aria-valuenow")));
                }).observe(slider, { attributes: true, attributeFilter: ["aria-valuenow"] });
            });
            const thumb = await CentreOf(page, "#ScrollBar5 .thumb");
            await page.mouse.move(thumb.x, thumb.y);
            await page.mouse.down();
            await page.mouse.move(thumb.x + 40, thumb.y, { steps: 8 });
            await page.mouse.up();
            const position = (await SliderPositions(page)).ScrollBar5;
            assert.ok(position > 5355, `the thumb moved to the right (${position})`);
            const drawn = await page.evaluate(() => window.positionsDrawn);
            assert.ok(drawn.length >= 8, `a run at each position passed (${drawn})`);
            assert.equal(drawn.at(-1), position);
            assert.equal(await page.evaluate(() => window.positionsWithoutRun), 0, "one run for every position the thumb passed");
            const example = { fieldB1: 1363, fieldB3: 5355, dispersion: 120, targetTop: 300 };
            ExpectPixelsOfNativeRun(await PaintBoxPixels(page), SettingsWith(example, "ScrollBar5", position), "after the drag");
            assert.equal(await FocusedId(page), "ScrollBar5", "the dragged slider has the focus");
        }));

    it("moves by the small change on an arrow and by the large change in the track", () =>
        WithProgram("de-DE", async page => {
            const cases = [
                ["#ScrollBar1 .increase", "ScrollBar1", design.ScrollBar1.slider.start + 1],
                ["#ScrollBar1 .decrease", "ScrollBar1", design.ScrollBar1.slider.start],
                ["#ScrollBar3 .increase", "ScrollBar3", design.ScrollBar3.slider.start + 1],
            ];
            for (const [selector, name, position] of cases) {
                await page.click(selector);
                assert.equal((await SliderPositions(page))[name], position, selector);
            }
            // A click into the track between the thumb and the right arrow.
            const track = await page.locator("#ScrollBar2 .track").boundingBox();
            await page.mouse.click(track.x + track.width - 3, track.y + track.height / 2);
            assert.equal((await SliderPositions(page)).ScrollBar2, design.ScrollBar2.slider.largeChange);
            assert.equal(await Text(page, "Label5"), "Geschwindigkeitsdispersion: 0,1 %");
        }));

    it("draws the example run four times over from the start settings, and once when it is set already", () =>
        WithProgram("de-DE", async page => {
            const runs = () => page.evaluate(() => bahnwender.form.model.ask("runs"));
            await page.click("#Button4");
            assert.equal(await runs(), 4);
            await page.click("#Button4");
            assert.equal(await runs(), 5);
            assert.equal(await Text(page, "Label5"), "Geschwindigkeitsdispersion: 4,0 %");
        }));

    it("presses the focused button with Return and Enter, and shows focus with enough contrast", () =>
        WithProgram("de-DE", async page => {
            await page.focus("#Button4");
            await page.keyboard.press("Enter");
            assert.equal((await SliderPositions(page)).ScrollBar1, 1363, "Enter pressed Beispiel");
            for (const id of ["ScrollBar1", "Button1"]) {
                await page.focus(`#${id}`);
                const [ring, around] = await page.evaluate(id => {
                    const style = getComputedStyle(document.getElementById(id));
                    return [style.outlineStyle !== "none" && parseFloat(style.outlineWidth) >= 2 ? style.outlineColor : "",
                            getComputedStyle(document.getElementById(id).parentElement).backgroundColor];
                }, id);
                assert.ok(ring, `${id}: a focus ring`);
                assert.ok(ContrastRatio(ring, around) >= 3, `${id}: focus ring ${ring} against ${around}`);
            }
        }));
});

// WCAG's contrast ratio of two "rgb(r, g, b)" colours.
function ContrastRatio(a, b) {
    const luminance = css => {
        const [r, g, bl] = css.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map(value => {
            const c = value / 255;
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    };
    const [lighter, darker] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (lighter + 0.05) / (darker + 0.05);
}

describe("info page", () => {
    it("shows the core's text as text; Zurück hides it and draws the traces", () =>
        WithProgram("de-DE", async page => {
            await page.click("#Button2");
            assert.equal(await IsShown(page, "Panel3"), true);
            const text = await Text(page, "Image2");
            for (const paragraph of layout.infoPage.paragraphs)
                assert.ok(text.includes(paragraph), `paragraph "${paragraph.slice(0, 40)}..."`);
            assert.ok(text.includes(layout.infoPage.diagramCaption), "diagram caption");
            const fits = await page.evaluate(() => {
                const columns = document.querySelector("#Image2 .columns");
                return columns.scrollWidth <= columns.clientWidth;
            });
            assert.ok(fits, "the text fits its two columns");
            assert.equal(await page.evaluate(() => document.querySelectorAll("#Image2 polyline").length), 5, "five traces in the diagram");
            assert.equal(await FocusedId(page), "Button5");

            await page.click("#Button5");
            assert.equal(await IsShown(page, "Panel3"), false);
            assert.equal(await IsShown(page, "Label5"), true, "Zurück runs, so the status label shows");
            ExpectPixelsOfNativeRun(await PaintBoxPixels(page), start, "after Zurück");
        }));

    it("keeps Tab and Shift+Tab on the page, and closes on Escape like Zurück", () =>
        WithProgram("de-DE", async page => {
            await page.click("#Button2");
            for (const key of ["Tab", "Shift+Tab", "Tab", "Tab"]) {
                await page.keyboard.press(key);
                assert.equal(await FocusedId(page), "Button5", `after ${key}`);
            }
            await page.focus("#ScrollBar1").catch(() => {});
            assert.notEqual(await FocusedId(page), "ScrollBar1", "the sliders under the page cannot take the focus");
            await page.keyboard.press("Escape");
            assert.equal(await IsShown(page, "Panel3"), false);
            assert.equal(await FocusedId(page), "Button2");
            ExpectPixelsOfNativeRun(await PaintBoxPixels(page), start, "after Escape");
        }));
});

// The same page in a German, an English, a French and a Japanese browser
// (a language the program does not speak: German).
const languageCases = [
    { locale: "de-DE", status: "Geschwindigkeitsdispersion: 4,0 %", b1: "B1 = 1,363, B2 = \u22121,363", b3: "B3 = 5,355",
      target: "Oberkante des Targets: 300 px", result: "Im Target: 5 von 5 Elektronen", start: "Start", b3Caption: "Magnetfeld B3",
      firstWords: "Bei medizinischen" },
    { locale: "en-US", status: "Speed dispersion: 4.0 %", b1: "B1 = 1.363, B2 = \u22121.363", b3: "B3 = 5.355",
      target: "Top edge of the target: 300 px", result: "On target: 5 of 5 electrons", start: "Start", b3Caption: "Field B3",
      firstWords: "In a medical linear accelerator" },
    { locale: "fr-FR", status: "Dispersion des vitesses\u00a0: 4,0\u00a0%", b1: "B1 = 1,363, B2 = \u22121,363", b3: "B3 = 5,355",
      target: "Haut de la cible\u00a0: 300 px", result: "Dans la cible\u00a0: 5 sur 5 \u00e9lectrons", start: "Lancer",
      b3Caption: "Champ B3", firstWords: "Dans les acc\u00e9l\u00e9rateurs lin\u00e9aires m\u00e9dicaux" },
    { locale: "ja-JP", status: "Geschwindigkeitsdispersion: 4.0 %", b1: "B1 = 1.363, B2 = \u22121.363", b3: "B3 = 5.355",
      target: "Oberkante des Targets: 300 px", result: "Im Target: 5 von 5 Elektronen", start: "Start", b3Caption: "Magnetfeld B3",
      firstWords: "Bei medizinischen" },
];

describe("languages and screen readers", () => {
    // The page knows some locales' separators without asking the browser's
    // locale data, which is slow to start: they must be the data's own.
    // Swiss German writes a point, South African English a comma.
    for (const locale of ["de-DE", "de-AT", "de-CH", "de", "en-US", "en-GB", "en-ZA", "fr-FR", "ja-JP"]) {
        it(`writes numbers with the decimal separator of a ${locale} browser`, () => WithProgram(locale, async page => {
            const separator = await page.evaluate(locale => new Intl.NumberFormat(locale).formatToParts(1.5)
                .find(part => part.type === "decimal").value, locale);
            const readout = await Text(page, layout.sliderReadouts.ScrollBar1);
            assert.match(readout, /^B1 = \d[.,]\d{3}, /, "the field's readout");
            assert.equal(readout.charAt(6), separator, `B1's readout "${readout}"`);
        }));
    }

    for (const c of languageCases) {
        it(`speaks the language of a ${c.locale} browser`, () => WithProgram(c.locale, async page => {
            await page.click("#Button4");
            assert.equal(await Text(page, "Label5"), c.status);
            assert.equal(await Text(page, "Label7"), c.result);
            for (const [slider, text] of [["ScrollBar1", c.b1], ["ScrollBar5", c.b3], ["ScrollBar2", c.status], ["ScrollBar3", c.target]]) {
                assert.equal(await page.getAttribute(`#${slider}`, "aria-valuetext"), text, `${slider}: value text`);
                assert.equal(await Text(page, layout.sliderReadouts[slider]), text, `${slider}: readout`);
            }
            await page.getByRole("slider", { name: c.b3Caption, exact: true }).focus();
            assert.equal(await FocusedId(page), "ScrollBar5", "the slider is named by its caption");
            assert.equal(await page.getByRole("status").filter({ hasText: c.result }).count(), 1,
                         "the result is said by one live status");
            await page.click("#Button2");
            assert.ok((await Text(page, "Image2")).includes(c.firstWords), "info page");
            if (c.locale === "en-US" && process.env.BAHNWENDER_SCREENSHOT_DIR)
                await page.screenshot({ path: join(process.env.BAHNWENDER_SCREENSHOT_DIR, "web-edition-info-en.png") });
            const fits = await page.evaluate(() => {
                const columns = document.querySelector("#Image2 .columns");
                return columns.scrollWidth <= columns.clientWidth;
            });
            assert.ok(fits, "the text fits its two columns");
        }));
    }
});

describe("window size", () => {
    // With a mouse, any viewport that shows the window at half its size at
    // least, among them the frames learning platforms show an activity in
    // (Moodle's: the page's width, 500 high); a finger gets the layout for
    // fingers at any size (touch_test.mjs).
    it("fits the whole window into any viewport, keeping its aspect", async () => {
        for (const viewport of [{ width: 800, height: 1000 }, { width: 1920, height: 1080 }, { width: 760, height: 520 },
                                { width: 1200, height: 500 }, { width: 900, height: 500 }, { width: 800, height: 600 }]) {
            await WithProgram("de-DE", async page => {
                const box = await page.locator("#Form1").boundingBox();
                const what = `${viewport.width} x ${viewport.height}`;
                assert.ok(box.x >= 0 && box.y >= 0, `${what}: inside on the top left`);
                assert.ok(box.x + box.width <= viewport.width + 0.5 && box.y + box.height <= viewport.height + 0.5, `${what}: inside on the bottom right`);
                assert.ok(Math.abs(box.width / box.height - layout.window.clientWidth / layout.window.clientHeight) < 0.01, `${what}: aspect`);
                assert.ok(Math.min(viewport.width - box.width, viewport.height - box.height) < 1, `${what}: as large as fits`);
                assert.deepEqual(await page.evaluate(() => [document.documentElement.className, scrollX, scrollY,
                                                            document.documentElement.scrollHeight <= innerHeight]),
                                 ["", 0, 0, true], `${what}: the window's own layout, nothing to scroll`);
                // The slider still follows a click on its arrow at this scale.
                await page.click("#ScrollBar1 .increase");
                assert.equal((await SliderPositions(page)).ScrollBar1, design.ScrollBar1.slider.start + 1, `${what}: slider`);
                const rendering = await page.evaluate(() => getComputedStyle(document.getElementById("PaintBox1")).imageRendering);
                assert.equal(rendering, "pixelated", `${what}: crisp pixels`);
            }, viewport);
        }
    });
});

describe("Ende", () => {
    it("closes the page when the browser lets it", () =>
        WithProgram("de-DE", async page => {
            // A browser lets a script close a window that a script opened.
            const [opened] = await Promise.all([page.waitForEvent("popup"), page.evaluate(url => window.open(url), PageUrl())]);
            await opened.waitForSelector("body[data-ready]");
            const closed = opened.waitForEvent("close");
            await opened.click("#Button3");
            await closed;
            assert.ok(opened.isClosed());
        }));

    for (const [locale, ended, again] of [["de-DE", "Das Programm ist beendet.", "Neu starten"],
                                          ["en-GB", "The program has ended.", "Start again"]]) {
        it(`otherwise says that the program has ended, and starts again from the start values (${locale})`, () =>
            WithProgram(locale, async page => {
                await page.click("#Button4");
                // With a page to go back to, a browser keeps the page open.
                await page.evaluate(() => history.pushState({}, "", location.href));
                await page.click("#Button3");
                assert.equal(await page.locator("#Form1").count(), 0, "the window is gone");
                assert.equal(await Text(page, "EndScreen"), ended + again);
                assert.equal(await FocusedId(page), "Restart", "focus on the button");
                await page.keyboard.press("Enter");
                assert.equal(await page.locator("#EndScreen").count(), 0);
                assert.deepEqual(await SliderPositions(page), PositionsFor(start));
                assert.equal(await IsShown(page, "Label5"), false);
                assert.deepEqual(await PaintBoxPixels(page), {});
                assert.equal(await FocusedId(page), "ScrollBar1");
            }));
    }
});

// The listeners on the document and the browser's window, by event type, as
// the browser's debugger lists them: a window's listeners must go with it.
async function DocumentAndWindowListeners(page) {
    const debug = await page.context().newCDPSession(page);
    const listeners = {};
    for (const target of ["document", "window"]) {
        const { result } = await debug.send("Runtime.evaluate", { expression: target });
        const found = await debug.send("DOMDebugger.getEventListeners", { objectId: result.objectId });
        listeners[target] = found.listeners.map(listener => listener.type).sort();
    }
    await debug.detach();
    return listeners;
}

// Ende, with a page to go back to so that the browser keeps the page open,
// then Neu starten, until the new window's rest is built after its first
// frame, with the listeners of its pages.
async function EndAndStartAgain(page) {
    await page.click("#Button3");
    await page.click("#Restart");
    await page.waitForFunction(() => bahnwender.form?.controls.complete);
}

describe("the page's own names and listeners", () => {
    it("gives the browser's window one name, its namespace, also after ending and starting again", async () => {
        const empty = await OpenEmptyPage(browser, "de-DE");
        let emptyNames;
        try {
            emptyNames = new Set(await empty.page.evaluate(() => Object.getOwnPropertyNames(window)));
        } finally {
            await empty.context.close();
            empty.remove();
        }
        await WithProgram("de-DE", async page => {
            const added = () => page.evaluate(() => Object.getOwnPropertyNames(window))
                .then(names => names.filter(name => !emptyNames.has(name)));
            assert.deepEqual(await added(), ["bahnwender"], "after start-up");
            await page.click("#Button4");
            await page.click("#Button2");
            await page.keyboard.press("Escape");
            await page.evaluate(() => history.pushState({}, "", location.href));
            await EndAndStartAgain(page);
            assert.deepEqual(await added(), ["bahnwender"], "after every action and a new start");
        });
    });

    it("leaves no listener behind when it ends, and Escape closes the info page once", () =>
        WithProgram("de-DE", async page => {
            await page.evaluate(() => history.pushState({}, "", location.href));
            await EndAndStartAgain(page);
            const withWindow = await DocumentAndWindowListeners(page);
            await page.click("#Button3");
            const ended = await DocumentAndWindowListeners(page);
            for (const target of ["document", "window"])
                assert.ok(ended[target].length < withWindow[target].length,
                          `${target}: the window's listeners go when it ends (${ended[target]} of ${withWindow[target]})`);
            await page.click("#Restart");
            for (let start = 0; start < 3; ++start)
                await EndAndStartAgain(page);
            assert.deepEqual(await DocumentAndWindowListeners(page), withWindow, "the same listeners after more starts");

            await page.click("#Button2");
            const runs = () => page.evaluate(() => bahnwender.form.model.ask("runs"));
            const before = await runs();
            await page.keyboard.press("Escape");
            assert.equal(await runs() - before, 1, "one Zurück, one run");
            assert.equal(await IsShown(page, "Panel3"), false);
            assert.equal(await FocusedId(page), "Button2");
        }));
});

// ---- What leaves the page -------------------------------------------------

// The setting as the native core writes it, and its picture's file name.
function NativeSetting(s) {
    return NativeReference("setting", s.fieldB1, s.fieldB3, s.dispersion, s.targetTop);
}

const clipboard = ["clipboard-read", "clipboard-write"];

// The clipboard's image, decoded by the browser, held against the paint
// area's picture and the core's description of the caption strip below it
// (layout.captionStrip): its size, whether its top is the picture pixel
// for pixel, how many pixels of the strip are its background and how many
// dark, how many are the text's very colour, and whether the strip's
// margins hold nothing but its background. A browser without a screen
// makes the PNG only once its encoder has waited in vain for idle time, up
// to some seconds.
function ClipboardPicture(page) {
    return page.evaluate(async strip => {
        let item;
        for (let tries = 0; !item && tries < 150; ++tries) {
            item = (await navigator.clipboard.read()).find(each => each.types.includes("image/png"));
            if (!item)
                await new Promise(resolve => setTimeout(resolve, 100));
        }
        if (!item)
            return null;
        const bitmap = await createImageBitmap(await item.getType("image/png"));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext("2d");
        context.drawImage(bitmap, 0, 0);
        const rgba = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        const area = document.getElementById("PaintPicture");
        const areaRgba = area.getContext("2d").getImageData(0, 0, area.width, area.height).data;
        let differing = 0;
        for (let i = 0; i < areaRgba.length; ++i)
            differing += rgba[i] !== areaRgba[i];
        const is = (i, [r, g, b]) => rgba[i] === r && rgba[i + 1] === g && rgba[i + 2] === b;
        let background = 0, dark = 0, textColour = 0, marginsPlain = true;
        for (let i = areaRgba.length; i < rgba.length; i += 4) {
            const sum = rgba[i] + rgba[i + 1] + rgba[i + 2];
            background += is(i, strip.background);
            dark += sum < 150;
            textColour += is(i, strip.text);
            const x = (i / 4) % bitmap.width, y = Math.floor(i / 4 / bitmap.width) - area.height;
            const inMargin = x < strip.margin || x >= bitmap.width - strip.margin ||
                             y < strip.margin || y >= bitmap.height - area.height - strip.margin;
            if (inMargin && !is(i, strip.background))
                marginsPlain = false;
        }
        return { width: bitmap.width, height: bitmap.height, differing, stripPixels: (rgba.length - areaRgba.length) / 4,
                 background, dark, textColour, marginsPlain };
    }, layout.captionStrip);
}

// The colours of the paint area's picture at these pixels, as "rrggbbaa".
function PaintPictureColours(page, indices) {
    return page.evaluate(indices => {
        const canvas = document.getElementById("PaintPicture");
        const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        return indices.map(index => [...data.subarray(4 * index, 4 * index + 4)]
            .map(byte => byte.toString(16).padStart(2, "0")).join(""));
    }, indices);
}

// The texts of the readings page's table, row by row, headers first.
function TableCells(page) {
    return page.evaluate(() => [...document.querySelectorAll("#Grid1 tr")]
        .map(row => [...row.children].map(cell => cell.textContent)));
}

// The numbers of a table's rows, read with that decimal separator: the
// words stay words.
function Numbers(rows, separator) {
    return rows.map(row => row.map(cell => {
        const number = Number(cell.replace(separator, ".").replace("\u2212", "-"));
        return Number.isNaN(number) ? cell : number;
    }));
}

// A shortcut of the core's table as playwright presses it and as
// aria-keyshortcuts names it: "Control+Shift+C".
function ShortcutOf(keys) {
    return `Control+${keys.shift ? "Shift+" : ""}${keys.letter}`;
}

// Chooses the menu's item of that index with the mouse, whatever its role.
async function ChooseMenuItem(page, index) {
    await page.click("#Button6");
    await page.locator("#ExtrasMenu [role^=menuitem]").nth(index).click();
}

// Some seconds at most: a browser without a screen makes a PNG only once
// its encoder has waited in vain for idle time.
async function Until(condition, what = "the condition") {
    for (let tries = 0; tries < 150; ++tries) {
        if (await condition())
            return;
        await new Promise(resolve => setTimeout(resolve, 100));
    }
    throw new Error(`timed out waiting for ${what}`);
}

// Until the clipboard holds something of that type.
function ClipboardHolds(page, type) {
    return Until(() => page.evaluate(async type => {
        for (const item of await navigator.clipboard.read())
            if (item.types.includes(type) && (await item.getType(type)).size > 0)
                return true;
        return false;
    }, type), `${type} on the clipboard`);
}

// What the window shows of what comes and goes, what is on the clipboard
// (texts as they are, pictures by their size), the files saved and the
// address.
async function WhatLeftAndShows(page, downloads) {
    const state = await page.evaluate(async names => {
        const clipboard = {};
        for (const item of await navigator.clipboard.read())
            for (const type of item.types) {
                const blob = await item.getType(type);
                clipboard[type] = type.startsWith("text/") ? await blob.text()
                    : await createImageBitmap(blob).then(bitmap => [bitmap.width, bitmap.height]);
            }
        const shown = names.filter(name => {
            const element = document.getElementById(name);
            return !element.hidden && element.checkVisibility();
        });
        return { shown, clipboard, address: location.hash };
    }, [...layout.announcedLabels, ...layout.pages, ...layout.bandControls, layout.taskStrip.panel]);
    return { ...state, downloads: [...downloads] };
}

const roundTripCases = [
    { name: "start", settings: start },
    { name: "example", settings: { fieldB1: 1363, fieldB3: 5355, dispersion: 120, targetTop: 300 } },
    { name: "every slider at its minimum", settings: { fieldB1: 0, fieldB3: 0, dispersion: 0, targetTop: 200 } },
    { name: "every slider at its maximum", settings: { fieldB1: 3600, fieldB3: 8000, dispersion: 180, targetTop: 400 } },
    { name: "strongest B1, no B3, smallest spread step", settings: { fieldB1: 3600, fieldB3: 0, dispersion: 1, targetTop: 400 } },
    { name: "no B1, strongest B3, one step below the widest spread", settings: { fieldB1: 0, fieldB3: 8000, dispersion: 179, targetTop: 200 } },
];

describe("a setting in the address", () => {
    for (const c of roundTripCases) {
        it(`opens the core's text of a setting exactly: ${c.name}`, () => {
            const { text } = NativeSetting(c.settings);
            return WithProgram("de-DE", async page => {
                assert.deepEqual(await SliderPositions(page), PositionsFor(c.settings), "slider positions");
                const expected = ExpectPixelsOfNativeRun(await PaintBoxPixels(page), c.settings, text);
                assert.equal(await Text(page, "Label7"), `Im Target: ${expected.onTarget} von 5 Elektronen`);
                assert.equal(await Text(page, "SettingNote"), "", "no note");
                assert.equal(await page.evaluate(() => location.hash), "#" + text, "the address keeps the setting");
            }, undefined, { hash: text });
        });
    }

    const badCases = [
        { name: "an unknown key", hash: "b1=1.363&colour=red" },
        { name: "a value out of range", hash: "b1=9.000" },
        { name: "not a number", hash: "b1=abc" },
        { name: "NaN", hash: "b3=nan" },
        { name: "an empty value", hash: "spread=" },
        { name: "a key twice", hash: "target=300&target=250" },
        { name: "good values before a bad one: nothing half set", hash: "b1=1.363&b3=5.355&spread=4.0x" },
        { name: "a megabyte of text", hash: "b1=1.363&" + "x".repeat(1 << 20) },
        { name: "in English", hash: "b1=9.000", locale: "en-GB", note: /^.+ – start values$/ },
    ];
    for (const c of badCases) {
        it(`opens at the start values and says why in one line: ${c.name}`, () =>
            WithProgram(c.locale ?? "de-DE", async page => {
                assert.deepEqual(await SliderPositions(page), PositionsFor(start), "start values");
                const note = await page.evaluate(() => {
                    const element = document.getElementById("SettingNote");
                    return { text: element.textContent, live: element.getAttribute("aria-live"), shown: element.checkVisibility(),
                             lines: Math.round(element.getBoundingClientRect().height / parseFloat(getComputedStyle(element).lineHeight)) };
                });
                assert.match(note.text, c.note ?? /^.+ – Startwerte$/, "what was wrong, and what opened");
                assert.ok(!note.text.includes("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"), "a short quote");
                assert.deepEqual([note.live, note.shown, note.lines], ["polite", true, 1]);
                assert.equal(await page.getByRole("status").filter({ hasText: note.text }).count(), 1, "a live region says it");
            }, undefined, { hash: c.hash }));
    }

    it("follows the sliders without a history entry per move, and opens a setting typed into the address", () =>
        WithProgram("de-DE", async page => {
            const entries = await page.evaluate(() => history.length);
            await page.click("#Button4");
            await SetSliderByKeys(page, "ScrollBar2", 150);
            await SetSliderByKeys(page, "ScrollBar3", 260);
            const reached = { fieldB1: 1363, fieldB3: 5355, dispersion: 150, targetTop: 260 };
            // Within a quarter of a second of the last move (address.mjs).
            await page.waitForFunction(text => location.hash === "#" + text, NativeSetting(reached).text, { timeout: 2000 });
            assert.equal(await page.evaluate(() => history.length), entries, "no new history entries");

            const typed = { fieldB1: 1000, fieldB3: 4000, dispersion: 30, targetTop: 350 };
            await page.evaluate(text => { location.hash = text; }, NativeSetting(typed).text);
            await page.waitForFunction(position => document.getElementById("ScrollBar1").getAttribute("aria-valuenow") === position,
                                       String(typed.fieldB1));
            assert.deepEqual(await SliderPositions(page), PositionsFor(typed));
            ExpectPixelsOfNativeRun(await PaintBoxPixels(page), typed, "the typed setting");
            await page.evaluate(() => { location.hash = "b1=oops"; });
            await page.waitForFunction(() => document.getElementById("SettingNote").textContent !== "");
            assert.deepEqual(await SliderPositions(page), PositionsFor(start), "a bad one: the start values");
        }));
});

describe("the Extras menu", () => {
    it("opens, moves and closes by keyboard, and leads to the readings page, where Tab stays", () =>
        WithProgram("de-DE", async page => {
            await page.focus("#Button6");
            await page.keyboard.press("Enter");
            assert.equal(await page.getAttribute("#Button6", "aria-expanded"), "true");
            const items = await page.locator("#ExtrasMenu > :not(.language-list)").allTextContents();
            assert.deepEqual(items, ["MesswerteStrg+M", "TrefferbänderStrg+B", "Karte der FeldeinstellungenStrg+K",
                                     "Bild kopierenStrg+C", "Bild speichernStrg+S", "Einstellung teilenStrg+Umschalt+C", "",
                                     "Aufgabe: B3 finden", "Aufgabe: B1 und B3 finden", "Aufgabe: schmales Fenster",
                                     "Aufgabe Nummer …", "", "Lektion zusammenstellen …", "An die Klasse geben",
                                     "Arbeitsblatt drucken", "Lösungen drucken", "Für die Lernplattform …", "", "Sprache"]);
            const focusedItem = () => page.evaluate(() => document.activeElement.getAttribute("role") + ":" +
                                                          document.activeElement.firstChild.textContent);
            assert.equal(await focusedItem(), "menuitem:Messwerte");
            // The arrows pass over the separators before the tasks, the
            // teacher's items and the languages.
            for (const [key, item] of [["ArrowDown", "menuitemcheckbox:Trefferbänder"],
                                       ["ArrowDown", "menuitem:Karte der Feldeinstellungen"],
                                       ["ArrowUp", "menuitemcheckbox:Trefferbänder"], ["End", "menuitem:Sprache"],
                                       ["ArrowUp", "menuitem:Für die Lernplattform …"],
                                       ["ArrowUp", "menuitem:Lösungen drucken"], ["ArrowUp", "menuitem:Arbeitsblatt drucken"],
                                       ["ArrowUp", "menuitem:An die Klasse geben"],
                                       ["ArrowUp", "menuitem:Lektion zusammenstellen …"],
                                       ["ArrowUp", "menuitem:Aufgabe Nummer …"], ["ArrowUp", "menuitem:Aufgabe: schmales Fenster"],
                                       ["ArrowUp", "menuitem:Aufgabe: B1 und B3 finden"], ["ArrowUp", "menuitem:Aufgabe: B3 finden"],
                                       ["ArrowUp", "menuitem:Einstellung teilen"], ["ArrowUp", "menuitem:Bild speichern"],
                                       ["ArrowUp", "menuitem:Bild kopieren"],
                                       ["End", "menuitem:Sprache"], ["ArrowDown", "menuitem:Messwerte"],
                                       ["ArrowUp", "menuitem:Sprache"]]) {
                await page.keyboard.press(key);
                assert.equal(await focusedItem(), item, `after ${key}`);
            }
            await page.keyboard.press("Escape");
            assert.equal(await IsShown(page, "ExtrasMenu"), false, "Escape closes the menu");
            assert.equal(await FocusedId(page), "Button6", "and gives the focus back");
            assert.equal(await page.getAttribute("#Button6", "aria-expanded"), "false");

            await page.keyboard.press("ArrowDown");
            await page.keyboard.press("Enter");
            assert.equal(await IsShown(page, "Panel4"), true, "the readings page");
            const visited = [];
            for (let i = 0; i < 4; ++i) {
                await page.keyboard.press("Tab");
                visited.push(await FocusedId(page));
            }
            assert.ok(visited.every(id => id === "Button7" || id === "Button8"), `Tab stays on the page (${visited})`);
            await page.keyboard.press("Escape");
            assert.equal(await IsShown(page, "Panel4"), false, "Escape closes the page");
        }));

    for (const [locale, separator] of [["de-DE", ","], ["en-GB", "."]]) {
        it(`shows the readings as a table with headers and copies them as tab-separated text (${locale})`, () =>
            WithProgram(locale, async page => {
                await page.click("#Button4");
                await page.click("#Button6");
                await page.getByRole("menuitem").first().click();
                const cells = await TableCells(page);
                assert.equal(cells.length, 6, "a header and a row per electron");
                assert.equal(await page.locator("#Grid1 th[scope=col]").count(), cells[0].length, "column headers");
                assert.equal(await page.locator("#Grid1 caption").count(), 1);
                const table = await page.evaluate(() => {
                    const snapshot = document.getElementById("Grid1");
                    return { role: snapshot.getAttribute("role"), tag: snapshot.tagName };
                });
                assert.deepEqual(table, { role: null, tag: "TABLE" });
                assert.ok(cells.slice(1).some(row => row.some(cell => cell.includes(separator) && /\d/.test(cell))),
                          `numbers with the locale's separator "${separator}"`);
                await page.click("#Button7");
                const copied = await page.evaluate(() => navigator.clipboard.readText());
                const rows = copied.split("\n").filter(line => line !== "").map(line => line.split("\t"));
                assert.deepEqual(Numbers(rows, separator), Numbers(cells, separator), "the same numbers as the table");
                await page.click("#Button8");
                assert.equal(await IsShown(page, "Panel4"), false);
            }, undefined, { permissions: clipboard }));
    }

    for (const [how, copy] of [["from the menu", page => ChooseFromMenu(page, "Bild kopieren")],
                               ["with Ctrl+C", async page => { await page.focus("#ScrollBar1"); await page.keyboard.press("Control+c"); }]]) {
        it(`copies the paint area as shown with its caption as a PNG (${how})`, () =>
            WithProgram("de-DE", async page => {
                await page.click("#Button4");
                await copy(page);
                const picture = await ClipboardPicture(page);
                assert.ok(picture, "a PNG on the clipboard");
                const [, , width, height] = design.PaintBox1.box;
                assert.equal(picture.width, width);
                // The caption fits one line of the strip's font, which is
                // at least as high as the font's pixels and less than twice
                // that, with a margin above and below.
                const { margin, font } = layout.captionStrip;
                const strip = picture.height - height;
                assert.ok(strip >= 2 * margin + font.pixelHeight && strip < 2 * margin + 2 * font.pixelHeight,
                          `a caption strip of one line (${strip} pixels high)`);
                assert.equal(picture.differing, 0, "the paint area's pixels");
                assert.ok(picture.background > 0.8 * picture.stripPixels && picture.dark > 200,
                          `dark text on the strip's background (${picture.background}, ${picture.dark})`);
                assert.ok(picture.textColour > 0, "text in the strip's text colour");
                assert.ok(picture.marginsPlain, "nothing but the background in the strip's margins");
                // The picture on the screen holds the native core's traces.
                const expected = NativeReference("run", 1363, 5355, 120, 300).pixels;
                for (const [colour, indices] of Object.entries(expected))
                    assert.deepEqual(await PaintPictureColours(page, indices), indices.map(() => colour), `traces of ${colour}`);
            }, undefined, { permissions: clipboard }));
    }

    it("saves the picture with Ctrl+S under the setting's file name, and lets the browser save the paint area", () =>
        WithProgram("de-DE", async page => {
            await page.click("#Button4");
            await page.focus("#Button1");
            const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+s")]);
            assert.equal(download.suggestedFilename(), NativeSetting({ fieldB1: 1363, fieldB3: 5355, dispersion: 120, targetTop: 300 }).fileName);
            const topmost = await page.evaluate(([x, y]) => document.elementFromPoint(x, y)?.id, [500, 200]);
            assert.equal(topmost, "PaintPicture", "a right-click finds the picture");
        }));

    // Opened from a file, the page is named by its file name: the path on
    // the teacher's computer means nothing to the class.
    it("copies a line naming the setting and the page with it, a file by its name", () =>
        WithProgram("en-GB", async page => {
            await page.click("#Button4");
            await ChooseFromMenu(page, "Share setting");
            const text = await page.evaluate(() => navigator.clipboard.readText());
            const { text: setting } = NativeSetting({ fieldB1: 1363, fieldB3: 5355, dispersion: 120, targetTop: 300 });
            const [line, address] = text.split("\n");
            assert.ok(line.endsWith("Setting: " + setting), line);
            assert.equal(address, PageUrl().split("/").pop() + "#" + setting);
        }, undefined, { permissions: clipboard }));

    it("shows the core's table: its items in its order, with their texts, keys and separator", () =>
        WithProgram("de-DE", async page => {
            const shown = await page.evaluate(() => [...document.querySelectorAll("#ExtrasMenu > :not(.language-list)")].map(entry => ({
                role: entry.getAttribute("role"),
                text: entry.firstChild?.textContent ?? "",
                keysText: entry.querySelector(".keys")?.textContent ?? "",
                ariaKeys: entry.getAttribute("aria-keyshortcuts"),
            })));
            const expected = layout.menu.flatMap(item => [
                ...(item.separatorBefore ? [{ role: "separator", text: "", keysText: "", ariaKeys: null }] : []),
                { role: item.checkable ? "menuitemcheckbox" : "menuitem", text: item.text, keysText: item.keysText,
                  ariaKeys: item.keys ? ShortcutOf(item.keys) : null },
            ]);
            assert.deepEqual(shown, expected);
        }));

    // Each shortcut as a user presses it, what its item does, and when that
    // is done: on a fresh page at the example settings, with the focus on a
    // slider and an empty clipboard.
    const shortcutCases = [
        { keys: "Control+M", action: "ShowReadings", does: "shows the readings page",
          done: page => page.waitForSelector("#Panel4:not([hidden])") },
        { keys: "Control+B", action: "ToggleBands", does: "shows the bands",
          done: page => page.waitForSelector("#Image3:not([hidden])") },
        { keys: "Control+K", action: "ShowMap", does: "shows the map",
          done: page => page.waitForSelector("#Panel5:not([hidden])") },
        { keys: "Control+C", action: "CopyPicture", does: "copies the picture", done: page => ClipboardHolds(page, "image/png") },
        { keys: "Control+S", action: "SavePicture", does: "saves the picture",
          done: (page, downloads) => Until(() => downloads.length > 0) },
        { keys: "Control+Shift+C", action: "ShareSetting", does: "copies the share line",
          done: page => ClipboardHolds(page, "text/plain") },
    ];

    it("has a shortcut for every item of the core's table that has keys, and no other", () => {
        assert.deepEqual(shortcutCases.map(c => `${c.action} ${c.keys}`).sort(),
                         layout.menu.filter(item => item.keys).map(item => `${item.action} ${ShortcutOf(item.keys)}`).sort());
    });

    for (const c of shortcutCases) {
        it(`does with ${c.keys} what choosing its item does: ${c.does}`, async () => {
            const index = layout.menu.findIndex(item => item.action === c.action);
            const outcomes = {};
            for (const [how, choose] of [["the menu", page => ChooseMenuItem(page, index)],
                                         ["the keys", page => page.keyboard.press(c.keys)]]) {
                await WithProgram("de-DE", async page => {
                    const downloads = [];
                    page.on("download", download => downloads.push(download.suggestedFilename()));
                    await page.click("#Button4");
                    await page.evaluate(() => navigator.clipboard.writeText(""));
                    await page.focus("#ScrollBar1");
                    await choose(page);
                    await c.done(page, downloads);
                    outcomes[how] = await WhatLeftAndShows(page, downloads);
                }, undefined, { permissions: clipboard });
            }
            assert.deepEqual(outcomes["the keys"], outcomes["the menu"]);
        });
    }
});

// ---- The hit bands and the map ---------------------------------------------

// A picture's RGBA pixels as hex, the form web_native_reference prints.
function PictureHex(page, name) {
    return page.evaluate(name => {
        const canvas = document.getElementById(name);
        const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        return Array.from(data, byte => byte.toString(16).padStart(2, "0")).join("");
    }, name);
}

// Until the worker of the bands or the map has handed back its last job.
function WorkerDone(page, kind) {
    return page.waitForFunction(kind => !bahnwender.form.hitWorkers[kind].busy, kind, { timeout: 30000 });
}

// The cell of `cells` over `positions` positions that holds the position.
function CellOf(position, cells, positions) {
    let cell = 0;
    while (Math.floor((cell + 1) * positions / cells) <= position)
        ++cell;
    return cell;
}

const example = { fieldB1: 1363, fieldB3: 5355, dispersion: 120, targetTop: 300 };

function NativeBands(settings) {
    return NativeReference("bands", settings.fieldB1, settings.fieldB3, settings.dispersion, settings.targetTop);
}

async function ExpectBandsOfNativeCore(page, settings, what) {
    await WorkerDone(page, "bands");
    const expected = NativeBands(settings);
    assert.equal(await PictureHex(page, "Image3"), expected.b1, `${what}: the B1 band`);
    assert.equal(await PictureHex(page, "Image4"), expected.b3, `${what}: the B3 band`);
    assert.equal(await Text(page, "Image4Description"), expected.b3Description, `${what}: the B3 band in words`);
}

describe("the hit bands and the map", () => {
    it("shows the bands of each setting the keys and a drag move B1 to, as the native core draws them", () =>
        WithProgram("de-DE", async page => {
            await page.click("#Button4");
            await page.keyboard.press("Control+b");
            assert.equal(await IsShown(page, "Image4"), true, "Ctrl+B shows the bands");
            assert.equal(await page.getAttribute("#ExtrasMenu [role=menuitemcheckbox]", "aria-checked"), "true");
            await ExpectBandsOfNativeCore(page, example, "shown");
            for (const [name, label] of [["Image3", "Trefferband B1"], ["Image4", "Trefferband B3"]]) {
                assert.equal(await page.getAttribute(`#${name}`, "role"), "img");
                assert.equal(await page.getAttribute(`#${name}`, "aria-label"), label);
                assert.equal(await page.getAttribute(`#${name}`, "aria-describedby"), `${name}Description`);
            }

            await page.focus("#ScrollBar1");
            for (const [key, position] of [["PageDown", 1373], ["ArrowRight", 1374], ["PageUp", 1364]]) {
                await page.keyboard.press(key);
                await ExpectBandsOfNativeCore(page, SettingsWith(example, "ScrollBar1", position), key);
            }

            const thumb = await CentreOf(page, "#ScrollBar1 .thumb");
            await page.mouse.move(thumb.x, thumb.y);
            await page.mouse.down();
            await page.mouse.move(thumb.x + 30, thumb.y, { steps: 6 });
            await page.mouse.up();
            const position = (await SliderPositions(page)).ScrollBar1;
            assert.ok(position > 1364, `the thumb moved (${position})`);
            await ExpectBandsOfNativeCore(page, SettingsWith(example, "ScrollBar1", position), "after the drag");

            await page.click("#Button6");
            await page.getByRole("menuitemcheckbox", { name: "Trefferbänder" }).click();
            assert.equal(await IsShown(page, "Image4"), false, "the menu item hides the bands again");
            assert.equal(await page.getAttribute("#ExtrasMenu [role=menuitemcheckbox]", "aria-checked"), "false");
        }));

    it("never draws the bands of a setting that has moved on, however slow the worker", () =>
        WithProgram("de-DE", async page => {
            await page.click("#Button4");
            await page.keyboard.press("Control+b");
            await WorkerDone(page, "bands");
            const passed = NativeBands(SettingsWith(example, "ScrollBar1", 1373)).b3;
            const final = NativeBands(SettingsWith(example, "ScrollBar1", 1383)).b3;
            assert.notEqual(passed, final, "the two settings have different bands");
            // Every frame, whether the band passed by is what is shown.
            await page.evaluate(passed => {
                bahnwender.form.hitWorkers.bands.delay = 400;
                window.passedBandShown = false;
                const canvas = document.getElementById("Image4");
                const watch = () => {
                    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
                    if (Array.from(data, byte => byte.toString(16).padStart(2, "0")).join("") === passed)
                        window.passedBandShown = true;
                    window.watching = requestAnimationFrame(watch);
                };
                watch();
            }, passed);
            await page.focus("#ScrollBar1");
            await page.keyboard.press("PageDown");
            await page.waitForTimeout(100);
            await page.keyboard.press("PageDown");
            await WorkerDone(page, "bands");
            await page.waitForTimeout(600); // as long again as the first job would have taken
            assert.equal(await PictureHex(page, "Image4"), final, "the band of the last setting");
            assert.equal(await page.evaluate(() => { cancelAnimationFrame(window.watching); return window.passedBandShown; }),
                         false, "the band of the setting passed by never shown");
        }));

    it("draws the map's plot as the core describes it: its axes, ticks, legend and the setting's values", () =>
        WithProgram("de-DE", async page => {
            await page.click("#Button4");
            await page.keyboard.press("Control+k");
            await WorkerDone(page, "map");
            const plot = NativeReference("map-plot", example.fieldB1, example.fieldB3);
            const shown = await page.evaluate(({ width, height }) =>
                Array.from(document.getElementById("Image7").getContext("2d").getImageData(0, 0, width, height).data),
                { width: plot.width, height: plot.height });
            const at = ([x, y]) => shown.slice(4 * (y * plot.width + x), 4 * (y * plot.width + x) + 3);
            for (const line of plot.lines) {
                assert.deepEqual(at(line.from), line.colour, `a line from ${line.from}`);
                assert.deepEqual(at(line.to), line.colour, `a line to ${line.to}`);
            }
            for (const { box: [left, top, width, height], fill } of plot.boxes)
                assert.deepEqual(at([left + (width >> 1), top + (height >> 1)]), fill, "a swatch of the legend");
            // Each text, a tick's value or the setting's, has ink by its anchor.
            for (const { text, anchor: [x, y], across, up } of plot.texts) {
                const left = across === "left" ? x : across === "centre" ? x - 4 : x - 8;
                const top = up === "top" ? y : up === "middle" ? y - 4 : y - 8;
                let ink = false;
                for (let dy = 0; dy < 9 && !ink; ++dy)
                    for (let dx = 0; dx < 9 && !ink; ++dx)
                        ink = Math.min(...at([left + dx, top + dy])) > 150;
                assert.ok(ink, `"${text}" drawn at ${x}, ${y}`);
            }
            assert.ok(plot.texts.some(text => text.boxed && text.text === "1,363"), "the setting's B1 at its mark");
        }));

    for (const [column, row] of [[0, 0], [137, 268], [359, 399]])
        it(`sets B1 and B3 to the centre of the cell clicked on the map, and closes it (${column}, ${row})`, () =>
            WithProgram("de-DE", async page => {
                await page.click("#Button4");
                await page.keyboard.press("Control+k");
                assert.equal(await IsShown(page, "Panel5"), true, "Ctrl+K opens the map");
                await WorkerDone(page, "map");
                const drawn = await page.evaluate(() => {
                    const data = document.getElementById("Image5").getContext("2d").getImageData(0, 0, 360, 400).data;
                    return data.filter((byte, i) => i % 4 === 3 && byte === 255).length;
                });
                assert.equal(drawn, 360 * 400, "every cell of the map is drawn");
                const box = await page.locator("#Image5").boundingBox();
                await page.mouse.click(box.x + (column + 0.5) * box.width / 360, box.y + (399 - row + 0.5) * box.height / 400);
                const b1 = NativeReference("cell-centre", column, 360, 3601).position;
                const b3 = NativeReference("cell-centre", row, 400, 8001).position;
                assert.equal(await IsShown(page, "Panel5"), false, "the map closes");
                const positions = await SliderPositions(page);
                assert.deepEqual([positions.ScrollBar1, positions.ScrollBar5], [b1, b3]);
                ExpectPixelsOfNativeRun(await PaintBoxPixels(page), { ...example, fieldB1: b1, fieldB3: b3 }, "after the click");
            }));

    it("moves a cursor over the map by the arrow keys, says its B1 and B3 as the desktop program does, and chooses it with Return", () =>
        WithProgram("de-DE", async page => {
            await page.click("#Button4");
            await ChooseFromMenu(page, "Karte der Feldeinstellungen");
            assert.equal(await FocusedId(page), "Image5", "the map has the focus");
            assert.equal(await page.getAttribute("#Image5", "aria-describedby"), "Image5Description Label18");
            assert.match(await Text(page, "Label18"), /\.\s.+\./s, "the caption holds two sentences");
            let [column, row] = [CellOf(example.fieldB1, 360, 3601), CellOf(example.fieldB3, 400, 8001)];
            const moves = [["ArrowRight", 1, 0], ["ArrowRight", 1, 0], ["ArrowUp", 0, 1], ["Shift+ArrowUp", 0, 10],
                           ["ArrowLeft", -1, 0], ["Shift+ArrowDown", 0, -10], ["ArrowDown", 0, -1], ["Shift+ArrowRight", 10, 0]];
            for (const [key, across, up] of moves) {
                await page.keyboard.press(key);
                [column, row] = [column + across, row + up];
                assert.equal(await Text(page, "MapCursorText"), NativeReference("map-cell-text", column, row).text, key);
            }
            assert.match(await Text(page, "MapCursorText"), /^Rahmen bei B1 = \d,\d{3}, B2 = \u2212\d,\d{3} und B3 = \d,\d{3}$/);
            assert.equal(await page.getAttribute("#MapCursorText", "aria-live"), "polite");
            const cursor = await page.locator("#MapCursor").boundingBox();
            const map = await page.locator("#Image5").boundingBox();
            assert.deepEqual([Math.round(cursor.x + cursor.width / 2 - map.x - 0.5), Math.round(cursor.y + cursor.height / 2 - map.y - 0.5)],
                             [column, 399 - row], "the cursor is drawn over its cell");
            await page.keyboard.press("Enter");
            assert.equal(await IsShown(page, "Panel5"), false, "Return closes the map");
            const positions = await SliderPositions(page);
            assert.deepEqual([positions.ScrollBar1, positions.ScrollBar5],
                             [NativeReference("cell-centre", column, 360, 3601).position,
                              NativeReference("cell-centre", row, 400, 8001).position]);
        }));

    // Every frame from the key that opens the map again until the new
    // cells arrive: no cell as the old spread's map showed it, the status
    // over the cells; then the new cells, current.
    it("never shows the map of another spread as current when it opens again", () =>
        WithProgram("de-DE", async page => {
            await page.click("#Button4");
            await page.keyboard.press("Control+k");
            await WorkerDone(page, "map");
            assert.equal(await IsShown(page, "Label26"), false, "counted: no status over the cells");
            await page.keyboard.press("Escape");
            await page.evaluate(() => {
                bahnwender.form.hitWorkers.map.delay = 600;
                window.oldMap = document.getElementById("Image5").getContext("2d").getImageData(0, 0, 360, 400).data;
            });
            await page.focus("#ScrollBar2");
            await page.keyboard.press("Home"); // the example's 4 % to none
            await page.evaluate(() => {
                window.mapFrames = [];
                const canvas = document.getElementById("Image5");
                const watch = () => {
                    if (!document.getElementById("Panel5").hidden) {
                        const data = canvas.getContext("2d").getImageData(0, 0, 360, 400).data;
                        let same = 0;
                        for (let i = 0; i < data.length; i += 4)
                            same += data[i] === oldMap[i] && data[i + 1] === oldMap[i + 1] && data[i + 2] === oldMap[i + 2]
                                && data[i + 3] === oldMap[i + 3];
                        const status = document.getElementById("Label26");
                        mapFrames.push({ same, status: status.hidden ? "" : status.textContent,
                                         counting: bahnwender.form.hitWorkers.map.busy });
                    }
                    window.watchingMap = requestAnimationFrame(watch);
                };
                watch();
            });
            await page.keyboard.press("Control+k");
            assert.match(await Text(page, "Image5Description"), /^Wird berechnet …/, "a screen reader hears it first");
            await WorkerDone(page, "map");
            await page.waitForTimeout(100);
            const frames = await page.evaluate(() => { cancelAnimationFrame(watchingMap); return mapFrames; });
            const counting = frames.filter(frame => frame.counting);
            assert.ok(counting.length > 5, `frames while the new map was counted: ${counting.length}`);
            for (const [i, frame] of counting.entries()) {
                assert.equal(frame.same, 0, `frame ${i}: cells as the old spread's map showed them`);
                assert.equal(frame.status, "Wird berechnet …", `frame ${i}: the status over the cells`);
            }
            const last = frames[frames.length - 1];
            assert.equal(last.status, "", "the new cells are current");
            assert.ok(last.same < 360 * 400, "and the spread's own");
            assert.doesNotMatch(await Text(page, "Image5Description"), /Wird berechnet/);
        }));

    // A count made to fail in its worker, as one out of memory would: the
    // band and the map say so, the page goes on, the next change counts again.
    it("says that a band or the map could not be computed, and counts again at the next change", () =>
        WithProgram("de-DE", async page => {
            await page.click("#Button4");
            await page.evaluate(() => { bahnwender.form.hitWorkers.bands.failNext = 1; });
            await page.keyboard.press("Control+b");
            await page.waitForFunction(() => document.getElementById("Image4Description").textContent.startsWith("Ließ sich nicht"),
                                       null, { timeout: 30000 });
            const red = await page.evaluate(() => {
                const data = document.getElementById("Image4").getContext("2d").getImageData(0, 0, 183, 6).data;
                let stripes = 0;
                for (let i = 0; i < data.length; i += 4)
                    stripes += data[i] === 200 && data[i + 1] === 30 && data[i + 2] === 30;
                return stripes;
            });
            assert.ok(red > 183 * 6 / 3, `the band in red stripes (${red} pixels)`);
            await page.focus("#ScrollBar5");
            await page.keyboard.press("ArrowRight");
            await ExpectBandsOfNativeCore(page, SettingsWith(example, "ScrollBar5", example.fieldB3 + 1), "counted again");

            await page.evaluate(() => { bahnwender.form.hitWorkers.map.failNext = 1; });
            await page.keyboard.press("Control+k");
            await page.waitForFunction(() => document.getElementById("Label26").textContent === "Die Karte ließ sich nicht berechnen.",
                                       null, { timeout: 30000 });
            assert.equal(await IsShown(page, "Label26"), true);
            assert.match(await Text(page, "Image5Description"), /^Die Karte ließ sich nicht berechnen\./);
            await page.keyboard.press("Escape");
            await page.focus("#ScrollBar3");
            await page.keyboard.press("ArrowDown");
            await page.keyboard.press("Control+k");
            await WorkerDone(page, "map");
            await page.waitForFunction(() => document.getElementById("Label26").hidden, null, { timeout: 30000 });
        }));

    it("closes the map by Zurück and by Escape, leaving the setting as it was", () =>
        WithProgram("de-DE", async page => {
            await page.click("#Button4");
            for (const close of [() => page.click("#Button9"), () => page.keyboard.press("Escape")]) {
                await page.keyboard.press("Control+k");
                assert.equal(await IsShown(page, "Panel5"), true);
                await close();
                assert.equal(await IsShown(page, "Panel5"), false);
                const positions = await SliderPositions(page);
                assert.deepEqual([positions.ScrollBar1, positions.ScrollBar5], [example.fieldB1, example.fieldB3]);
            }
        }));
});

describe("printing", () => {
    for (const [viewport, preferCSSPageSize] of [[{ width: 1600, height: 900 }, true], [{ width: 1600, height: 900 }, false],
                                                 [designedViewport, false]]) {
        it(`prints the paint area, its caption and the readings on one A4 page (${viewport.width} wide, ${preferCSSPageSize ? "landscape" : "portrait"})`, () =>
            WithProgram("de-DE", async page => {
                await page.click("#Button4");
                await page.waitForFunction(() => document.querySelectorAll("#PrintSheet td").length > 0);
                const pdf = await page.pdf({ format: "A4", preferCSSPageSize, printBackground: true });
                const pages = pdf.toString("latin1").match(/\/Type\s*\/Page[^s]/g) ?? [];
                assert.equal(pages.length, 1, "one page");
                const folder = mkdtempSync(join(tmpdir(), "bahnwender-print-"));
                try {
                    writeFileSync(join(folder, "print.pdf"), pdf);
                    execFileSync("pdftoppm", ["-r", "48", "-png", "-singlefile", join(folder, "print.pdf"), join(folder, "print")]);
                    const { data } = await PngPixels(page, readFileSync(join(folder, "print.png")));
                    // The target, right of the third magnet, is on the page.
                    const colour = layout.window.targetColour;
                    let target = 0;
                    for (let i = 0; i < data.length; i += 4)
                        target += Math.abs(data[i] - colour[0]) + Math.abs(data[i + 1] - colour[1]) + Math.abs(data[i + 2] - colour[2]) < 12;
                    assert.ok(target > 10, `the target is printed (${target} pixels)`);
                } finally {
                    rmSync(folder, { recursive: true, force: true });
                }
            }, viewport));
    }
});

describe("what a screen reader hears", () => {
    // Every text the announcer's live regions say, in turn.
    async function ListenToAnnouncements(page) {
        await page.evaluate(() => {
            window.heard = [];
            for (const region of document.querySelectorAll("#Announcement1, #Announcement2"))
                new MutationObserver(() => { if (region.textContent) window.heard.push(region.textContent); })
                    .observe(region, { childList: true, characterData: true, subtree: true });
        });
        return () => page.evaluate(() => window.heard.splice(0));
    }

    it("names the sliders, gives their values in words, and says each result once, never during a drag", () =>
        WithProgram("de-DE", async page => {
            const heard = await ListenToAnnouncements(page);
            await page.click("#Button4");
            assert.deepEqual(await heard(), ["Im Target: 5 von 5 Elektronen"], "after Beispiel");
            await page.click("#Button1");
            assert.deepEqual(await heard(), ["Im Target: 5 von 5 Elektronen"], "after Start: the same result once more");
            await page.focus("#ScrollBar1");
            await page.keyboard.press("Home");
            const afterHome = await Text(page, "Label7");
            assert.deepEqual(await heard(), [afterHome], "after Home on a slider");

            const debug = await page.context().newCDPSession(page);
            const { nodes } = await debug.send("Accessibility.getFullAXTree");
            await debug.detach();
            const property = (node, name) => node.properties?.find(p => p.name === name)?.value.value;
            // Chromium's tree leaves the value text out; the attribute is what
            // it hands to a screen reader.
            const sliderNames = nodes.filter(node => node.role?.value === "slider").map(node => node.name?.value).sort();
            assert.deepEqual(sliderNames, sliders.map(name => design[layout.sliderCaptions[name]].caption).sort());
            const valueTexts = {};
            for (const name of sliders)
                valueTexts[name] = await page.getAttribute(`#${name}`, "aria-valuetext");
            assert.deepEqual(valueTexts, {
                ScrollBar1: "B1 = 0,000, B2 = 0,000",
                ScrollBar5: "B3 = 5,355",
                ScrollBar2: "Geschwindigkeitsdispersion: 4,0 %",
                ScrollBar3: "Oberkante des Targets: 300 px",
            });
            const live = nodes.filter(node => property(node, "live"));
            assert.ok(live.every(node => property(node, "live") === "polite"), "never assertive");
            const byId = new Map(nodes.map(node => [node.nodeId, node]));
            const textOf = node => node.role?.value === "StaticText" ? node.name?.value ?? ""
                : (node.childIds ?? []).map(id => byId.get(id)).filter(Boolean).map(textOf).join("");
            const saying = live.filter(node => node.role?.value === "status" && textOf(node).includes(afterHome));
            assert.equal(saying.length, 1, "one live region holds the result");

            const thumb = await CentreOf(page, "#ScrollBar5 .thumb");
            await page.mouse.move(thumb.x, thumb.y);
            await page.mouse.down();
            await page.mouse.move(thumb.x + 40, thumb.y, { steps: 8 });
            await page.mouse.up();
            assert.deepEqual(await heard(), [], "nothing said during a drag");
        }));
});
