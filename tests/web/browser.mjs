// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's chromium, driven by playwright-core, for the web edition's tests
// and benchmark: headless, no sandbox (the tests run as root in CI), a fresh
// profile, and nothing that would reach out to the network on its own.
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import { pathToFileURL } from "node:url";

export const chromiumPath = "/usr/bin/chromium";

export function PageUrl() {
    const page = process.env.BAHNWENDER_WEB_PAGE;
    if (!page)
        throw new Error("BAHNWENDER_WEB_PAGE must name the built page (make web builds build-web/bahnwender.html)");
    return pathToFileURL(page).href;
}

// Playwright gives every launch a fresh temporary profile of its own.
export async function LaunchChromium() {
    return chromium.launch({
        executablePath: chromiumPath,
        headless: true,
        args: [
            "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            // Screenshots in the canvas's own colours.
            "--force-color-profile=srgb",
        ],
    });
}

// The window at its designed size, one CSS pixel to one screen pixel.
export const designedViewport = { width: 1009, height: 681 };

// A page of the program in a browser of that locale (which sets the
// browser's languages too). Every request the page makes is recorded:
// the page must make none but the one for itself.
export async function OpenProgram(browser, locale, viewport = designedViewport) {
    const context = await browser.newContext({ locale, viewport, deviceScaleFactor: 1 });
    const requests = [];
    context.on("request", request => requests.push(request.url()));
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", error => errors.push(error.message));
    await page.goto(PageUrl());
    await page.waitForSelector("body[data-ready]", { timeout: 20000 });
    return { context, page, requests, errors };
}

// What the native core says (tests/web/native_reference.cpp).
export function NativeReference(...args) {
    const tool = process.env.BAHNWENDER_NATIVE_REFERENCE;
    if (!tool)
        throw new Error("BAHNWENDER_NATIVE_REFERENCE must name the web_native_reference tool");
    return JSON.parse(execFileSync(tool, args.map(String), { encoding: "utf8", maxBuffer: 64 << 20 }));
}
