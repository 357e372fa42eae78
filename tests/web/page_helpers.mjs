// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share about the page: the core's layout table,
// the sliders and their settings, and reading and driving the controls as
// a user would.
import assert from "node:assert/strict";

import { NativeReference } from "./browser.mjs";

export const layout = NativeReference("layout");
export const design = Object.fromEntries(layout.controls.map(control => [control.name, control]));
// A run's settings by name (fieldB1, fieldB3, dispersion, targetTop); which
// slider sets which is the core's table.
export const sliders = Object.keys(layout.sliderSettings);
export const start = Object.fromEntries(sliders.map(name => [layout.sliderSettings[name], design[name].slider.start]));

// The sliders' positions that make these settings.
export function PositionsFor(settings) {
    return Object.fromEntries(sliders.map(name => [name, settings[layout.sliderSettings[name]]]));
}

// The settings with the one that this slider sets at another position.
export function SettingsWith(settings, slider, position) {
    return { ...settings, [layout.sliderSettings[slider]]: position };
}

export function SliderPositions(page) {
    return page.evaluate(names => Object.fromEntries(
        names.map(name => [name, Number(document.getElementById(name).getAttribute("aria-valuenow"))])), sliders);
}

// What the screen reader was told last: the live region that speaks now
// (announcer.mjs empties the other).
export function Announced(page) {
    return page.evaluate(() => ["Announcement1", "Announcement2"].map(id => document.getElementById(id).textContent).join(""));
}

export function Text(page, id) {
    return page.evaluate(id => document.getElementById(id).textContent, id);
}

export function IsShown(page, id) {
    return page.evaluate(id => {
        const element = document.getElementById(id);
        return !element.hidden && element.checkVisibility();
    }, id);
}

export function FocusedId(page) {
    return page.evaluate(() => document.activeElement?.id ?? "");
}

// Moves a slider to a position with its keys, as a keyboard user would:
// the large change while it fits, then the small one.
export async function SetSliderByKeys(page, name, target) {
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
export async function ChooseFromMenu(page, item) {
    await page.click("#Button6");
    await page.getByRole("menuitem", { name: item }).click();
}

// A PNG (a screenshot, a printed page) as its RGBA pixels, row after row:
// { width, height, data }. The browser of the page decodes it, as it shows
// such pictures; the pixels come back base64-encoded, in one piece.
export async function PngPixels(page, png) {
    const { width, height, rgba } = await page.evaluate(async base64 => {
        const bitmap = await createImageBitmap(new Blob([Uint8Array.fromBase64(base64)], { type: "image/png" }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext("2d");
        context.drawImage(bitmap, 0, 0);
        const data = new Uint8Array(context.getImageData(0, 0, bitmap.width, bitmap.height).data.buffer);
        return { width: bitmap.width, height: bitmap.height, rgba: data.toBase64() };
    }, png.toString("base64"));
    return { width, height, data: new Uint8Array(Buffer.from(rgba, "base64")) };
}
