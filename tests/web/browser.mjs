// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's chromium, driven by playwright-core, for the web edition's tests
// and benchmark: headless, no sandbox (the tests run as root in CI), a fresh
// profile, and nothing that would reach out to the network on its own.
import { chromium } from "playwright-core";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

export const chromiumPath = "/usr/bin/chromium";

export function PageUrl() {
    const page = process.env.BAHNWENDER_WEB_PAGE;
    if (!page)
        throw new Error("BAHNWENDER_WEB_PAGE must name the built page (make web builds build-web/bahnwender.html)");
    return pathToFileURL(page).href;
}

const launchOptions = {
    executablePath: chromiumPath,
    headless: true,
    args: [
        "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        // Screenshots in the canvas's own colours.
        "--force-color-profile=srgb",
    ],
};

// Playwright gives every launch a fresh temporary profile of its own, and
// every context of it is an incognito window.
export async function LaunchChromium() {
    return chromium.launch(launchOptions);
}

// The same as a process of its own, which a test may kill as a crash
// would end it (kill()); connect() gives the browser to drive.
export async function LaunchChromiumServer() {
    const server = await chromium.launchServer(launchOptions);
    return { server, connect: () => chromium.connect(server.wsEndpoint()) };
}

// A browser with an ordinary profile of its own, in a new temporary folder,
// as a user's browser is: an incognito window installs no app. Its one
// context, in that locale; closing it removes the profile.
export async function LaunchChromiumWithProfile(locale, viewport = designedViewport) {
    const folder = mkdtempSync(join(tmpdir(), "bahnwender-profile-"));
    const context = await chromium.launchPersistentContext(folder, { ...launchOptions, locale, viewport, deviceScaleFactor: 1 });
    const close = context.close.bind(context);
    context.close = async () => {
        await close();
        rmSync(folder, { recursive: true, force: true });
    };
    return context;
}

// The window at its designed size, one CSS pixel to one screen pixel.
export const designedViewport = { width: 1009, height: 681 };

// A browser of that locale (which sets the browser's languages too), with
// the permissions given (e.g. the clipboard's).
export async function NewContext(browser, locale, viewport, permissions = []) {
    const context = await browser.newContext({ locale, viewport, deviceScaleFactor: 1 });
    if (permissions.length)
        await context.grantPermissions(permissions);
    return context;
}

// A page of the program in a browser of that locale, opened at an address
// with that part after '#'. Every request the page makes is recorded: the
// page must make none but the one for itself.
export async function OpenProgram(browser, locale, viewport = designedViewport, { hash = "", permissions = [] } = {}) {
    return OpenProgramIn(await NewContext(browser, locale, viewport, permissions), hash);
}

// The same in a browser context made for it (another device, other
// languages).
export async function OpenProgramIn(context, hash = "") {
    const requests = [];
    context.on("request", request => requests.push(request.url()));
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", error => errors.push(error.message));
    await page.goto(PageUrl() + (hash ? "#" + hash : ""));
    // Generous: a page opened with a megabyte in its address takes a while
    // on a busy machine, and the checks after this are what counts.
    await page.waitForSelector("body[data-ready]", { timeout: 60000 });
    return { context, page, requests, errors };
}

// Opens the program in the context, runs the checks on its page and holds
// the page to never throwing; the context is closed afterwards, whatever
// happened.
export async function CheckProgramIn(context, hash, check) {
    try {
        const { page, errors } = await OpenProgramIn(context, hash);
        await check(page);
        assert.deepEqual(errors, [], "errors in the page");
    } finally {
        await context.close();
    }
}

// An empty page, opened as the program's page is, from a file: what the
// browser's window holds before a page adds anything.
export async function OpenEmptyPage(browser, locale, viewport = designedViewport) {
    const folder = mkdtempSync(join(tmpdir(), "bahnwender-empty-"));
    const file = join(folder, "empty.html");
    writeFileSync(file, "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title></title></head><body></body></html>\n");
    const context = await NewContext(browser, locale, viewport);
    const page = await context.newPage();
    await page.goto(pathToFileURL(file).href);
    return { context, page, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

// What the native core says (tests/web/native_reference.cpp).
export function NativeReference(...args) {
    const tool = process.env.BAHNWENDER_NATIVE_REFERENCE;
    if (!tool)
        throw new Error("BAHNWENDER_NATIVE_REFERENCE must name the web_native_reference tool");
    return JSON.parse(execFileSync(tool, args.map(String), { encoding: "utf8", maxBuffer: 64 << 20 }));
}

// The trace layer's pixels that are not transparent, by colour, as indices
// row * width + column: the form web_native_reference prints.
export function PaintBoxPixels(page) {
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
