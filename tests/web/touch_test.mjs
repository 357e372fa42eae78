// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition on phones and tablets, in chromium's mobile emulation (a
// phone's viewport, its touch and its pixel density, not just a narrow
// desktop window): the layout for fingers, fingers on the sliders, swipes,
// turning the screen, the browser's zoom and forced colours.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import { designedViewport, LaunchChromium, NativeReference, PageUrl } from "./browser.mjs";
import { design, PngPixels, SliderPositions, sliders } from "./page_helpers.mjs";

const example = NativeReference("run", 1363, 5355, 120, 300);

// Phones upright and turned, and a tablet; all at three device pixels to
// the CSS pixel, as today's phones have.
const devices = [
    { name: "phone 390 x 844", viewport: { width: 390, height: 844 }, screenshot: "web-phone.png" },
    { name: "phone 360 x 740", viewport: { width: 360, height: 740 }, screenshot: "web-phone-small.png" },
    { name: "phone turned, 844 x 390", viewport: { width: 844, height: 390 }, screenshot: "web-phone-landscape.png" },
    { name: "tablet 768 x 1024", viewport: { width: 768, height: 1024 }, screenshot: "web-tablet.png" },
];
const mobile = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// WCAG's smallest target for a pointer, and the smallest text the page shows.
const smallestTarget = 44;
const smallestText = 14;

let browser;
before(async () => { browser = await LaunchChromium(); });
after(async () => { await browser?.close(); });

// Opens the program in a context of those options, runs the checks, and
// holds the page to never throwing. first: an address to open before the
// program's, so that the browser has a page to go back to.
async function WithProgram(options, check, { first } = {}) {
    const context = await browser.newContext({ locale: "de-DE", ...options });
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", error => errors.push(error.message));
    try {
        if (first)
            await page.goto(first);
        await page.goto(PageUrl());
        await page.waitForSelector("body[data-ready]", { timeout: 60000 });
        await check(page, await context.newCDPSession(page));
        assert.deepEqual(errors, [], "errors in the page");
    } finally {
        await context.close();
    }
}

// ---- What the page shows --------------------------------------------------

// Every control a finger may use in the window (not on a hidden page):
// the sliders, their arrows and thumbs, and the buttons, with their boxes
// in CSS pixels.
function FingerTargets(page) {
    return page.evaluate(() => [...document.querySelectorAll("#Form1 .scrollbar, #Form1 .scrollbar > *, .scrollbar .thumb, #Form1 button")]
        .filter(element => element.checkVisibility())
        .map(element => {
            const box = element.getBoundingClientRect();
            return { what: (element.id || element.parentElement.id || element.parentElement.parentElement.id) + " " + element.className,
                     left: box.left, right: box.right, width: box.width, height: box.height };
        }));
}

// Every element that shows text of its own, with the text's size in CSS
// pixels. Text read only by screen readers (a box of a pixel) is not shown.
function ShownTexts(page) {
    return page.evaluate(() => [...document.querySelectorAll("body *")]
        .filter(element => [...element.childNodes].some(node => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== ""))
        .filter(element => {
            const box = element.getBoundingClientRect();
            return element.checkVisibility({ opacityProperty: true, visibilityProperty: true }) && box.width > 1 && box.height > 1;
        })
        .map(element => ({ text: element.textContent.trim().slice(0, 30), size: parseFloat(getComputedStyle(element).fontSize) })));
}

function Box(page, selector) {
    return page.evaluate(selector => {
        const box = document.querySelector(selector).getBoundingClientRect();
        return { x: box.x, y: box.y, width: box.width, height: box.height };
    }, selector);
}

// The pure blue pixels on the screen over the paint area, in core pixels:
// the screen's device pixels are grouped into the squares each core pixel
// is shown as, and every square must be of one colour (crisp, never
// blurred).
async function BluePixelsOnScreen(page) {
    const box = await Box(page, "#PaintBox1");
    const ratio = await page.evaluate(() => devicePixelRatio);
    const onGrid = value => Math.round(value * ratio) / ratio;
    const png = await page.screenshot({ clip: { x: onGrid(box.x), y: onGrid(box.y), width: onGrid(box.width), height: onGrid(box.height) } });
    const [, , width, height] = design.PaintBox1.box;
    const { width: shownWidth, height: shownHeight, data } = await PngPixels(page, png);
    const square = shownWidth / width;
    const blue = [];
    let blurred = 0;
    const blurredAt = [];
    for (let row = 0; row < height; ++row) {
        for (let column = 0; column < width; ++column) {
            const at = (x, y) => ((row * square + y) * shownWidth + column * square + x) * 4;
            const first = at(0, 0);
            for (let y = 0; y < square; ++y)
                for (let x = 0; x < square; ++x)
                    for (let channel = 0; channel < 3; ++channel)
                        if (data[at(x, y) + channel] !== data[first + channel]) {
                            ++blurred;
                            if (blurredAt.length < 10)
                                blurredAt.push([column, row]);
                        }
            if (data[first] === 0 && data[first + 1] === 0 && data[first + 2] === 255)
                blue.push(row * width + column);
        }
    }
    return { square, blurred, blurredAt, blue, size: [shownWidth, shownHeight] };
}

// ---- Fingers --------------------------------------------------------------

// Fingers on the screen through the DevTools protocol, as a touch screen
// reports them: a start or a move gives the fingers down, where they are
// now; an end gives the fingers lifted (none: all of them).
function Touch(cdp, type, fingers) {
    return cdp.send("Input.dispatchTouchEvent",
                    { type, touchPoints: fingers.map(([x, y, id]) => ({ x, y, id, radiusX: 4, radiusY: 4 })) });
}

async function SwipeFinger(cdp, from, by, steps = 10) {
    await Touch(cdp, "touchStart", [[from.x, from.y, 0]]);
    for (let step = 1; step <= steps; ++step)
        await Touch(cdp, "touchMove", [[from.x + by.x * step / steps, from.y + by.y * step / steps, 0]]);
    await Touch(cdp, "touchEnd", []);
}

function Scroll(page) {
    return page.evaluate(() => [window.scrollX, window.scrollY]);
}

// After the next frame: the browser hands a finger's moves and a resize to
// the page with the frame, after the protocol's call has returned.
function Settle(page) {
    return page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// The position a slider shows, with its thumb there, is the one the
// finger points at, within one pixel's worth of positions.
async function ExpectThumbAt(page, name, position, what) {
    await Settle(page);
    const { travel, offset, shown } = await page.evaluate(name => {
        const bar = document.getElementById(name);
        const thumb = bar.querySelector(".thumb");
        return { travel: thumb.parentElement.offsetWidth - thumb.offsetWidth, offset: thumb.offsetLeft,
                 shown: Number(bar.getAttribute("aria-valuenow")) };
    }, name);
    const { minimum, maximum } = design[name].slider;
    const perPixel = (maximum - minimum) / travel;
    assert.ok(Math.abs(shown - position) <= perPixel + 1, `${what}: ${name} at ${shown}, the finger says ${position}`);
    assert.ok(Math.abs(offset - (shown - minimum) / perPixel) <= 1, `${what}: the thumb stands at the position`);
}

// The position a thumb grabbed in its middle and moved by dx CSS pixels
// goes to.
async function PositionAfterMove(page, name, dx) {
    const { travel, offset } = await page.evaluate(name => {
        const thumb = document.querySelector(`#${name} .thumb`);
        return { travel: thumb.parentElement.offsetWidth - thumb.offsetWidth, offset: thumb.offsetLeft };
    }, name);
    const { minimum, maximum } = design[name].slider;
    return Math.min(maximum, Math.max(minimum, Math.round(minimum + (offset + dx) / travel * (maximum - minimum))));
}

async function Centre(page, selector) {
    const box = await Box(page, selector);
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// ---- The tests ------------------------------------------------------------

describe("the layout for fingers", () => {
    for (const device of devices) {
        it(`fits ${device.name}: every control inside and a finger wide, text large enough, the core's pixels`, () =>
            WithProgram({ viewport: device.viewport, ...mobile }, async page => {
                const what = device.name;
                const viewport = await page.evaluate(() => ({
                    innerWidth, scrollX, scrollY, scrollWidth: document.scrollingElement.scrollWidth,
                    clientWidth: document.documentElement.clientWidth,
                    paintTop: document.getElementById("PaintBox1").getBoundingClientRect().top,
                }));
                assert.equal(viewport.innerWidth, device.viewport.width, `${what}: the page at the phone's width, not shrunk`);
                assert.ok(viewport.scrollWidth <= viewport.innerWidth, `${what}: no scrolling sideways (${viewport.scrollWidth})`);
                assert.deepEqual([viewport.scrollX, viewport.scrollY], [0, 0], `${what}: opens at its top`);
                assert.ok(viewport.paintTop >= 0, `${what}: the paint area's top in view (${viewport.paintTop})`);

                const targets = await FingerTargets(page);
                assert.ok(targets.length >= 4 * 4 + 5, `${what}: sliders, their parts and the buttons found`);
                for (const t of targets) {
                    assert.ok(t.left >= 0 && t.right <= viewport.clientWidth + 0.01, `${what}: ${t.what} inside (${t.left}..${t.right})`);
                    assert.ok(t.width >= smallestTarget - 0.01 && t.height >= smallestTarget - 0.01,
                              `${what}: ${t.what} ${t.width} x ${t.height}`);
                }

                await page.tap("#Button4");
                // Where the tap had to scroll down to the button, back up.
                await page.evaluate(() => window.scrollTo(0, 0));
                for (const t of await ShownTexts(page))
                    assert.ok(t.size >= smallestText, `${what}: "${t.text}" at ${t.size} px`);

                const screen = await BluePixelsOnScreen(page);
                assert.ok(Number.isInteger(screen.square) && screen.square >= 1,
                          `${what}: whole device pixels per core pixel (${screen.size})`);
                assert.equal(screen.blurred, 0, `${what}: every core pixel one crisp square (not at ${JSON.stringify(screen.blurredAt)})`);
                assert.deepEqual(screen.blue, example.pixels["0000ffff"], `${what}: the example's traces as the native core draws them`);
                assert.equal(await page.evaluate(() => document.getElementById("Label7").textContent), "Im Target: 5 von 5 Elektronen");

                if (process.env.BAHNWENDER_SCREENSHOT_DIR) {
                    mkdirSync(process.env.BAHNWENDER_SCREENSHOT_DIR, { recursive: true });
                    await page.screenshot({ path: join(process.env.BAHNWENDER_SCREENSHOT_DIR, device.screenshot), scale: "css" });
                }
            }));
    }

    // A pointer that is a mouse never gets it, however small the window:
    // the designed window, scaled down as far as half its size, and beyond
    // that scrolled, nothing scrolled at the start.
    for (const [viewport, scale] of [[{ width: 600, height: 400 }, 400 / 681], [{ width: 400, height: 300 }, 0.5]])
        it(`comes only with a finger: a mouse in ${viewport.width} x ${viewport.height} gets the window at ${scale.toFixed(2)}`, () =>
            WithProgram({ viewport }, async page => {
                assert.equal(await page.evaluate(() => matchMedia("(pointer: coarse)").matches), false, "a mouse");
                assert.equal(await page.evaluate(() => document.documentElement.classList.contains("finger")), false);
                const box = await page.locator("#Form1").boundingBox();
                assert.ok(Math.abs(box.width - 1009 * scale) < 1, `${box.width} wide`);
                assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0], "nothing scrolled");
                await page.click("#ScrollBar1 .increase");
                assert.equal((await SliderPositions(page)).ScrollBar1, design.ScrollBar1.slider.start + 1, "an arrow clicked");
            }));

    it("lays the info page, the readings and the map over the whole phone, each opening at its start", () =>
        WithProgram({ viewport: { width: 360, height: 740 }, ...mobile }, async page => {
            const fromMenu = item => async () => {
                await page.tap("#Button6");
                await page.getByRole("menuitem", { name: item }).tap();
            };
            const pages = [["Panel3", () => page.tap("#Button2"), "Button5"], ["Panel4", fromMenu("Messwerte"), "Button8"],
                           ["Panel5", fromMenu("Karte der Feldeinstellungen"), "Button9"]];
            for (const [panel, open, back] of pages) {
                await open();
                const shown = await page.evaluate(([panel, back]) => {
                    const element = document.getElementById(panel);
                    const box = element.getBoundingClientRect();
                    const button = document.getElementById(back).getBoundingClientRect();
                    return { box: [box.left, box.top, box.right, box.bottom], scrollTop: element.scrollTop,
                             inside: element.scrollWidth <= element.clientWidth && document.scrollingElement.scrollWidth <= innerWidth,
                             back: [button.width, button.height, button.top >= box.top && button.bottom <= innerHeight] };
                }, [panel, back]);
                assert.deepEqual(shown.box, [0, 0, 360, 740], `${panel}: over the whole screen`);
                assert.equal(shown.scrollTop, 0, `${panel}: at its start`);
                assert.equal(shown.inside, true, `${panel}: no scrolling sideways`);
                assert.ok(shown.back[0] >= smallestTarget && shown.back[1] >= smallestTarget && shown.back[2],
                          `${panel}: ${back} a finger wide and in view (${shown.back})`);
                for (const t of await ShownTexts(page))
                    assert.ok(t.size >= smallestText, `${panel}: "${t.text}" at ${t.size} px`);
                await page.tap(`#${back}`);
            }
        }));

    it("keeps its sizes when the phone is turned round and back, and shows its top turned", () =>
        WithProgram({ viewport: { width: 390, height: 844 }, ...mobile }, async page => {
            const boxes = () => page.evaluate(() => Object.fromEntries(
                ["PaintBox1", "ScrollBar1", "ScrollBar3", "Label7", "Button4", "Panel1"].map(id => {
                    const box = document.getElementById(id).getBoundingClientRect();
                    return [id, [box.x + scrollX, box.y + scrollY, box.width, box.height]];
                })));
            const upright = await boxes();
            await page.setViewportSize({ width: 844, height: 390 });
            await Settle(page);
            const turned = await boxes();
            assert.ok(turned.PaintBox1[1] >= 0, `the paint area's top on the page (${turned.PaintBox1[1]})`);
            assert.ok(turned.ScrollBar1[2] > upright.ScrollBar1[2], "the sliders take the wider screen");
            assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth <= innerWidth), "no scrolling sideways");
            await page.setViewportSize({ width: 390, height: 844 });
            await Settle(page);
            assert.deepEqual(await boxes(), upright, "upright again as before");
        }));
});

describe("fingers on the sliders", () => {
    for (const viewport of [{ width: 360, height: 740 }, { width: 844, height: 390 }]) {
        it(`follow a finger dragged along them and never scroll the page (${viewport.width} x ${viewport.height})`, () =>
            WithProgram({ viewport, ...mobile }, async (page, cdp) => {
                assert.ok(await page.evaluate(() => document.scrollingElement.scrollHeight > innerHeight),
                          "the page could scroll here");
                for (const name of sliders) {
                    await page.evaluate(name => document.getElementById(name).scrollIntoView({ block: "center" }), name);
                    const scroll = await Scroll(page);
                    const before = (await SliderPositions(page))[name];
                    const thumb = await Centre(page, `#${name} .thumb`);
                    const expected = await PositionAfterMove(page, name, 40);
                    // Mostly up: a page that took the finger would scroll.
                    await SwipeFinger(cdp, thumb, { x: 40, y: -120 });
                    await ExpectThumbAt(page, name, expected, `${name} dragged`);
                    assert.notEqual((await SliderPositions(page))[name], before, `${name} moved`);
                    assert.deepEqual(await Scroll(page), scroll, `${name}: the page stayed where it was`);
                }
            }));
    }

    it("page by the large change on a tap into the track, and follow a finger that slides on from there", () =>
        WithProgram({ viewport: { width: 390, height: 844 }, ...mobile }, async (page, cdp) => {
            const track = await Box(page, "#ScrollBar2 .track");
            const tap = { x: track.x + track.width - 10, y: track.y + track.height / 2 };
            await Touch(cdp, "touchStart", [[tap.x, tap.y, 0]]);
            await Touch(cdp, "touchEnd", []);
            assert.equal((await SliderPositions(page)).ScrollBar2, design.ScrollBar2.slider.largeChange, "one large change");

            const from = { x: track.x + track.width * 0.5, y: tap.y };
            await SwipeFinger(cdp, from, { x: -track.width * 0.25, y: 0 });
            const { minimum, maximum } = design.ScrollBar2.slider;
            // The thumb's middle under the finger, a quarter of the track from its start.
            const atFinger = minimum + (track.width * 0.25 - smallestTarget / 2) / (track.width - smallestTarget) * (maximum - minimum);
            await ExpectThumbAt(page, "ScrollBar2", Math.round(atFinger), "slid along the track");
        }));

    it("follow each its own finger: lifting another finger ends no drag", () =>
        WithProgram({ viewport: { width: 390, height: 844 }, ...mobile }, async (page, cdp) => {
            const thumb = await Centre(page, "#ScrollBar1 .thumb");
            const track = await Box(page, "#ScrollBar1 .track");
            const other = { x: track.x + track.width - 5, y: thumb.y };
            const expected = await PositionAfterMove(page, "ScrollBar1", 60);
            await Touch(cdp, "touchStart", [[thumb.x, thumb.y, 0]]);
            await Touch(cdp, "touchMove", [[thumb.x + 20, thumb.y, 0]]);
            await Settle(page);
            const whileOne = (await SliderPositions(page)).ScrollBar1;
            // A second finger down on the same slider and lifted again.
            await Touch(cdp, "touchStart", [[thumb.x + 20, thumb.y, 0], [other.x, other.y, 1]]);
            await Touch(cdp, "touchEnd", [[other.x, other.y, 1]]);
            await Settle(page);
            assert.equal((await SliderPositions(page)).ScrollBar1, whileOne, "the second finger changed nothing");
            for (let step = 1; step <= 4; ++step)
                await Touch(cdp, "touchMove", [[thumb.x + 20 + 10 * step, thumb.y, 0]]);
            await ExpectThumbAt(page, "ScrollBar1", expected, "the first finger drags on");
            await Touch(cdp, "touchEnd", []);
        }));

    it("let go of a finger's drag when a page opens over them", () =>
        WithProgram({ viewport: { width: 390, height: 844 }, ...mobile }, async (page, cdp) => {
            const thumb = await Centre(page, "#ScrollBar5 .thumb");
            await Touch(cdp, "touchStart", [[thumb.x, thumb.y, 0]]);
            await Touch(cdp, "touchMove", [[thumb.x + 20, thumb.y, 0]]);
            // "Info" pressed meanwhile, as by a key or another hand.
            await page.evaluate(() => document.getElementById("Button2").click());
            await page.waitForSelector("#Panel3:not([hidden])");
            await Settle(page);
            const underThePage = (await SliderPositions(page)).ScrollBar5;
            await Touch(cdp, "touchMove", [[thumb.x + 60, thumb.y, 0]]);
            await Settle(page);
            assert.equal((await SliderPositions(page)).ScrollBar5, underThePage, "still under the info page");
            await page.evaluate(() => bahnwender.form.act("Button5Click"));
            await Touch(cdp, "touchMove", [[thumb.x + 100, thumb.y, 0]]);
            await Settle(page);
            assert.equal((await SliderPositions(page)).ScrollBar5, underThePage, "the drag ended with the page's opening");
            await Touch(cdp, "touchEnd", []);
        }));
});

describe("swipes and the lesson's setting", () => {
    it("never goes back a page on a sideways swipe over the picture, a panel or the info page", () => {
        const folder = mkdtempSync(join(tmpdir(), "bahnwender-before-"));
        const before = join(folder, "before.html");
        writeFileSync(before, "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title></title></head><body></body></html>\n");
        return WithProgram({ viewport: { width: 390, height: 844 }, ...mobile }, async (page, cdp) => {
            await page.tap("#Button4");
            const address = page.url();
            const entries = await page.evaluate(() => history.length);
            const swipes = [["the picture", "#PaintPicture"], ["the slider panel", "#Label1"], ["the button panel", "#Label7"]];
            for (const [what, selector] of swipes) {
                const at = await Centre(page, selector);
                await SwipeFinger(cdp, { x: 40, y: at.y }, { x: 220, y: 0 });
                await page.waitForTimeout(300);
                assert.equal(page.url(), address, `${what}: still the program at its setting`);
                assert.equal(await page.evaluate(() => history.length), entries, `${what}: no page gone to`);
            }
            await page.tap("#Button2");
            await SwipeFinger(cdp, { x: 40, y: 300 }, { x: 220, y: 0 });
            await page.waitForTimeout(300);
            assert.equal(page.url(), address, "the info page: still the program");
            assert.equal(await page.evaluate(() => bahnwender.form !== null), true, "the window is still there");
        }, { first: pathToFileURL(before).href }).finally(() => rmSync(folder, { recursive: true, force: true }));
    });

    it("keeps the lesson's setting across back and forward, and a reload", () => {
        const folder = mkdtempSync(join(tmpdir(), "bahnwender-before-"));
        const before = join(folder, "before.html");
        writeFileSync(before, "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title></title></head><body></body></html>\n");
        return WithProgram({ viewport: { width: 390, height: 844 }, ...mobile }, async page => {
            await page.tap("#Button4");
            const setting = await SliderPositions(page);
            const ready = () => page.waitForSelector("body[data-ready]", { timeout: 60000 });
            for (const [what, go] of [["back and forward", async () => { await page.goBack(); await page.goForward(); }],
                                      ["a reload", () => page.reload()]]) {
                await go();
                await ready();
                assert.deepEqual(await SliderPositions(page), setting, `after ${what}`);
            }
        }, { first: pathToFileURL(before).href }).finally(() => rmSync(folder, { recursive: true, force: true }));
    });
});

describe("the browser's zoom and forced colours", () => {
    // Ctrl+Plus to 200 % doubles the device pixel ratio and halves the
    // viewport in CSS pixels, the screen's pixels staying as they are: the
    // DevTools protocol's device metrics do exactly that to a page already
    // open, as the zoom does. (A context opened at twice the pixel ratio
    // would be a sharper screen, which the page must fit as any other.)
    it("makes the designed window's text twice as large at 200 %, with scrolling, and as before at 100 %", () =>
        WithProgram({ viewport: designedViewport }, async (page, cdp) => {
            const onScreen = () => page.evaluate(() => {
                const box = document.getElementById("Label1").getBoundingClientRect();
                return { textHeight: box.height * devicePixelRatio, scrolls: document.scrollingElement.scrollWidth > innerWidth,
                         boxInPanel: box.left - document.getElementById("Panel1").getBoundingClientRect().left };
            });
            const zoomTo = async percent => {
                const resized = page.evaluate(() => new Promise(resolve => addEventListener("resize", resolve, { once: true })));
                await cdp.send("Emulation.setDeviceMetricsOverride", {
                    width: Math.round(designedViewport.width * 100 / percent), height: Math.round(designedViewport.height * 100 / percent),
                    deviceScaleFactor: percent / 100, mobile: false });
                await resized;
            };
            const at100 = await onScreen();
            await zoomTo(200);
            const at200 = await onScreen();
            assert.ok(Math.abs(at200.textHeight - 2 * at100.textHeight) < 1, `twice as large: ${at100.textHeight} -> ${at200.textHeight}`);
            assert.equal(at200.scrolls, true, "the page scrolls to the rest");
            assert.ok(Math.abs(at200.boxInPanel - at100.boxInPanel) < 0.5, "the designed window, not rearranged");
            await zoomTo(100);
            assert.deepEqual(await onScreen(), at100, "back at 100 %");
        }));

    for (const [what, options] of [["designed window", { viewport: designedViewport }],
                                   ["finger layout", { viewport: { width: 390, height: 844 }, ...mobile }]]) {
        it(`keeps the sliders' tracks and arrows in forced colours (${what})`, () =>
            WithProgram(options, async page => {
                await page.emulateMedia({ forcedColors: "active" });
                const looks = await page.evaluate(() => {
                    const track = getComputedStyle(document.querySelector("#ScrollBar1 .track"));
                    const arrow = getComputedStyle(document.querySelector("#ScrollBar1 .increase"), "::after");
                    return { trackBorder: [track.borderTopStyle, parseFloat(track.borderTopWidth), track.borderTopColor],
                             background: getComputedStyle(document.getElementById("ScrollBar1")).backgroundColor,
                             arrowPointing: parseFloat(arrow.borderLeftWidth), arrowColour: arrow.borderLeftColor,
                             arrowBack: parseFloat(arrow.borderRightWidth), arrowSide: arrow.borderTopColor };
                });
                const [style, width, colour] = looks.trackBorder;
                assert.equal(style, "solid", "the track has a rim");
                assert.ok(width >= 1, "at least a pixel wide");
                assert.notEqual(colour, looks.background, "in a colour other than the bar's");
                assert.ok(looks.arrowPointing > 0 && looks.arrowBack === 0, "the arrow a triangle");
                assert.notEqual(looks.arrowColour, looks.arrowSide, "its sides transparent, not a square");
            }));
    }
});
