// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition in Debian's chromium, opened from file:// as a teacher
// would open it: the window as the layout table places it, the traces as
// the very pixels the native core draws, the handlers, keyboard, pointer,
// screen-reader texts, both languages, "Ende", and not one request.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";

import { LaunchChromium, NativeReference, OpenEmptyPage, OpenProgram, PageUrl } from "./browser.mjs";

const layout = NativeReference("layout");
const design = Object.fromEntries(layout.controls.map(control => [control.name, control]));
// A run's settings by name (fieldB1, fieldB3, dispersion, targetTop); which
// slider sets which is the core's table.
const sliders = Object.keys(layout.sliderSettings);
const start = Object.fromEntries(sliders.map(name => [layout.sliderSettings[name], design[name].slider.start]));

// The sliders' positions that make these settings.
function PositionsFor(settings) {
    return Object.fromEntries(sliders.map(name => [name, settings[layout.sliderSettings[name]]]));
}

// The settings with the one that this slider sets at another position.
function SettingsWith(settings, slider, position) {
    return { ...settings, [layout.sliderSettings[slider]]: position };
}

let browser;
before(async () => { browser = await LaunchChromium(); });
after(async () => { await browser?.close(); });

// Opens the program, runs the checks, and then holds the page to what it
// must never do: load anything, or throw.
async function WithProgram(locale, check, viewport) {
    const program = await OpenProgram(browser, locale, viewport);
    try {
        await check(program.page);
        assert.deepEqual(program.errors, [], "errors in the page");
        assert.deepEqual(program.requests.filter(url => url !== PageUrl()), [], "requests other than the page itself");
    } finally {
        await program.context.close();
    }
}

// ---- What the page shows --------------------------------------------------

// The trace layer's pixels that are not transparent, by colour, as indices
// row * width + column: the form web_native_reference prints.
function PaintBoxPixels(page) {
    return page.evaluate(() => {
        const canvas = document.getElementById("PaintBox1");
        const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        const byColour = {};
        for (let i = 0; i < data.length; i += 4) {
            if ((data[i] | data[i + 1] | data[i + 2] | data[i + 3]) === 0)
                continue;
            const colour = [...data.subarray(i, i + 4)].map(byte => byte.toString(16).padStart(2, "0")).join("");
            (byColour[colour] ??= []).push(i / 4);
        }
        return byColour;
    });
}

// The pure blue pixels of what the screen shows over the paint area: the
// browser decodes its own screenshot.
async function BluePixelsOnScreen(page) {
    const [left, top, width, height] = design.PaintBox1.box;
    const png = await page.screenshot({ clip: { x: left, y: top, width, height } });
    return page.evaluate(async base64 => {
        const bytes = Uint8Array.from(atob(base64), ch => ch.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext("2d");
        context.drawImage(bitmap, 0, 0);
        const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        const blue = [];
        for (let i = 0; i < data.length; i += 4)
            if (data[i] === 0 && data[i + 1] === 0 && data[i + 2] === 255)
                blue.push(i / 4);
        return blue;
    }, png.toString("base64"));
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

function SliderPositions(page) {
    return page.evaluate(sliders => Object.fromEntries(
        sliders.map(name => [name, Number(document.getElementById(name).getAttribute("aria-valuenow"))])), sliders);
}

function Text(page, id) {
    return page.evaluate(id => document.getElementById(id).textContent, id);
}

function IsShown(page, id) {
    return page.evaluate(id => {
        const element = document.getElementById(id);
        return !element.hidden && element.checkVisibility();
    }, id);
}

function FocusedId(page) {
    return page.evaluate(() => document.activeElement?.id ?? "");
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

// Moves a slider to a position with its keys, as a keyboard user would:
// the large change while it fits, then the small one.
async function SetSliderByKeys(page, name, target) {
    const slider = design[name].slider;
    await page.focus(`#${name}`);
    let position = Number(await page.getAttribute(`#${name}`, "aria-valuenow"));
    if (target === slider.minimum || target === slider.maximum) {
        await page.keyboard.press(target === slider.minimum ? "Home" : "End");
        position = target;
    }
    const press = async (key, step) => { await page.keyboard.press(key); position += step; };
    while (target - position >= slider.largeChange) await press("PageDown", slider.largeChange);
    while (position - target >= slider.largeChange) await press("PageUp", -slider.largeChange);
    while (target - position >= slider.smallChange) await press("ArrowRight", slider.smallChange);
    while (position - target >= slider.smallChange) await press("ArrowLeft", -slider.smallChange);
    assert.equal(Number(await page.getAttribute(`#${name}`, "aria-valuenow")), target, `${name} set by keys`);
}

// Opens the menu behind "Extras" with the mouse and chooses an item.
async function ChooseFromMenu(page, item) {
    await page.click("#Button6");
    await page.getByRole("menuitem", { name: item }).click();
}

// The centre of an element's part, in the page's pixels.
async function CentreOf(page, selector) {
    const box = await page.locator(selector).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// ---- The tests ------------------------------------------------------------

describe("start state", () => {
    it("places every control where the layout table has it, with nothing traced yet", () =>
        WithProgram("de-DE", async page => {
            // The pages and what lies on them are measured while they are
            // shown; the bands and their legend come only on request.
            const onPage = (name, panel) => name === panel || design[name].parent === panel;
            const onAnyPage = name => layout.pages.some(panel => onPage(name, panel));
            const hiddenAtStart = name => name === "Label5" || onAnyPage(name) || layout.bandControls.includes(name);
            const shownAtStart = layout.controls.filter(c => !hiddenAtStart(c.name)).map(c => c.name);
            for (const [name, box] of Object.entries(await BoxesInParent(page, shownAtStart)))
                assert.deepEqual(box, design[name].box, `${name}: place and size`);
            const form = await page.locator("#Form1").boundingBox();
            assert.deepEqual([form.width, form.height], [layout.window.clientWidth, layout.window.clientHeight]);

            assert.deepEqual(await SliderPositions(page), PositionsFor(start));
            assert.equal(await IsShown(page, "Label5"), false, "status label hidden");
            for (const name of [...layout.pages, ...layout.bandControls])
                assert.equal(await IsShown(page, name), false, `${name} hidden at start`);
            for (const name of layout.controls.map(c => c.name))
                assert.equal(await page.locator(`#${name}`).count(), 1, `${name} built`);
            assert.deepEqual(await PaintBoxPixels(page), {}, "no trace");
            assert.equal(await Text(page, "Label7"), "", "no result before the first run");
            assert.equal(await FocusedId(page), "ScrollBar1", "the first control in the tab order has the focus");

            for (const [panel, show, back] of [["Panel3", () => page.click("#Button2"), "#Button5"],
                                               ["Panel4", () => ChooseFromMenu(page, "Messwerte"), "#Button8"]]) {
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
            for (const control of layout.controls.filter(control => control.caption && control.name !== "Label5"))
                assert.equal(await Text(page, control.name), control.caption.source, `${control.name}: caption`);
        }));

    it("takes Tab through the controls in the layout's tab order", () =>
        WithProgram("de-DE", async page => {
            const visited = [await FocusedId(page)];
            const reachable = layout.tabOrder.filter(name => !layout.pages.includes(design[name].parent));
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
                let runs = model.runs();
                new MutationObserver(positionsSet => {
                    const made = model.runs() - runs;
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
            const runs = () => page.evaluate(() => bahnwender.form.model.runs());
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
                assert.ok(text.includes(paragraph.source), `paragraph "${paragraph.source.slice(0, 40)}..."`);
            assert.ok(text.includes(layout.infoPage.diagramCaption.source), "diagram caption");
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

// The same page in a German, an English and a French browser.
const languageCases = [
    { locale: "de-DE", status: "Geschwindigkeitsdispersion: 4,0 %", b1: "B1 = 1,363, B2 = \u22121,363", b3: "B3 = 5,355",
      target: "Oberkante des Targets: 300 px", result: "Im Target: 5 von 5 Elektronen", start: "Start", b3Caption: "Magnetfeld B3",
      firstWords: "Bei medizinischen" },
    { locale: "en-US", status: "Speed dispersion: 4.0 %", b1: "B1 = 1.363, B2 = \u22121.363", b3: "B3 = 5.355",
      target: "Top edge of the target: 300 px", result: "On target: 5 of 5 electrons", start: "Start", b3Caption: "Field B3",
      firstWords: "In a medical linear accelerator" },
    { locale: "fr-FR", status: "Geschwindigkeitsdispersion: 4,0 %", b1: "B1 = 1,363, B2 = \u22121,363", b3: "B3 = 5,355",
      target: "Oberkante des Targets: 300 px", result: "Im Target: 5 von 5 Elektronen", start: "Start", b3Caption: "Magnetfeld B3",
      firstWords: "Bei medizinischen" },
];

describe("languages and screen readers", () => {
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
    it("fits the whole window into any viewport, keeping its aspect", async () => {
        for (const viewport of [{ width: 800, height: 1000 }, { width: 1920, height: 1080 }, { width: 600, height: 400 }]) {
            await WithProgram("de-DE", async page => {
                const box = await page.locator("#Form1").boundingBox();
                const what = `${viewport.width} x ${viewport.height}`;
                assert.ok(box.x >= 0 && box.y >= 0, `${what}: inside on the top left`);
                assert.ok(box.x + box.width <= viewport.width + 0.5 && box.y + box.height <= viewport.height + 0.5, `${what}: inside on the bottom right`);
                assert.ok(Math.abs(box.width / box.height - layout.window.clientWidth / layout.window.clientHeight) < 0.01, `${what}: aspect`);
                assert.ok(Math.min(viewport.width - box.width, viewport.height - box.height) < 1, `${what}: as large as fits`);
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
// then Neu starten.
async function EndAndStartAgain(page) {
    await page.click("#Button3");
    await page.click("#Restart");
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
            const runs = () => page.evaluate(() => bahnwender.form.model.runs());
            const before = await runs();
            await page.keyboard.press("Escape");
            assert.equal(await runs() - before, 1, "one Zurück, one run");
            assert.equal(await IsShown(page, "Panel3"), false);
            assert.equal(await FocusedId(page), "Button2");
        }));
});
