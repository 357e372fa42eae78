// SPDX-License-Identifier: GPL-3.0-or-later
// The app folder as a school's web server serves it, here from 127.0.0.1:
// chromium finds it installable, its service worker keeps it, and with the
// network gone the page opens again and draws the example's traces, the
// very pixels of the native core. The single page, served the same way,
// stays what it is from a file: no manifest, no service worker.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";

import { NativeReference, PaintBoxPixels } from "./browser.mjs";
import { OpenServed, ServeFolder } from "./served_page.mjs";

const pageFile = process.env.BAHNWENDER_WEB_PAGE;
if (!pageFile)
    throw new Error("BAHNWENDER_WEB_PAGE must name the built page; the app folder, app/, lies beside it");
const appFolder = join(dirname(pageFile), "app");

// Once the page has loaded, the browser looks for the tab's icon: at the
// server's /favicon.ico unless the page names one. That is asked a moment
// after the load event; this waits that moment.
async function LoadedWithIcon(page) {
    await page.waitForLoadState("load");
    await page.waitForTimeout(500);
}

// A PNG's width and height, from its header.
function PngSize(bytes) {
    assert.equal(bytes.subarray(1, 4).toString("latin1"), "PNG", "a PNG");
    return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

describe("the app folder on a web server", () => {
    it("is installable: the browser reads its manifest and finds nothing missing", async () => {
        const server = await ServeFolder(appFolder);
        const { context, page, problems } = await OpenServed(server.url);
        try {
            const devTools = await context.newCDPSession(page);
            const manifest = await devTools.send("Page.getAppManifest");
            assert.deepEqual(manifest.errors, [], "the manifest as the browser parses it");
            assert.equal(manifest.url, server.url + "manifest.webmanifest");
            const { installabilityErrors } = await devTools.send("Page.getInstallabilityErrors");
            assert.deepEqual(installabilityErrors, [], "chromium's installability check");

            // Each icon is what the manifest says it is: a browser picks
            // its launcher icon by the size given.
            const { icons } = JSON.parse(manifest.data);
            assert.ok(icons.some(icon => ["192x192", "any"].includes(icon.sizes)) &&
                      icons.some(icon => ["512x512", "any"].includes(icon.sizes)), "icons of 192 and 512 pixels");
            for (const icon of icons) {
                const file = readFileSync(join(appFolder, icon.src));
                if (icon.type === "image/png")
                    assert.equal(PngSize(file), icon.sizes, `${icon.src}: size`);
                else
                    assert.match(file.toString("utf8"), /<svg[^>]*viewBox=/, `${icon.src}: a scalable picture`);
            }
            await LoadedWithIcon(page);
            assert.deepEqual(server.missing, [], "paths asked of the server that the folder has no file for");
            assert.deepEqual(await problems(), [], "errors or refusals in the page");
        } finally {
            await context.close();
            await server.stop();
        }
    });

    it("opens with the network gone once visited, and draws the example's traces", async () => {
        const server = await ServeFolder(appFolder);
        const { context, page, problems } = await OpenServed(server.url);
        try {
            // The first visit: the worker keeps the files and takes the page over.
            await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
            await context.setOffline(true);
            await server.stop();
            const before = server.requested.length;

            await page.reload();
            await page.waitForSelector("body[data-ready]", { timeout: 60000 });
            assert.equal(server.requested.length, before, "nothing asked of the server");
            await page.click("#Button4"); // Beispiel
            const settings = NativeReference("layout").exampleSettings;
            const expected = NativeReference("run", settings.fieldB1Position, settings.fieldB3Position,
                                             settings.dispersionPosition, settings.target[1]);
            assert.ok(Object.keys(expected.pixels).length > 0, "the native run draws");
            assert.deepEqual(await PaintBoxPixels(page), expected.pixels, "the same pixels as the native core");
            assert.equal(await page.textContent("#Label7"), "Im Target: 5 von 5 Elektronen");
            assert.deepEqual(await problems(), [], "errors or refusals in the page");
        } finally {
            await context.close();
        }
    });

    // From a web server the class opens the same address: the share line
    // names it whole, with the setting as it is now after '#'.
    it("shares the setting with the page's whole address when served", async () => {
        const server = await ServeFolder(dirname(pageFile));
        const { context, page, problems } = await OpenServed(server.url + "bahnwender.html?klasse=9b#b1=1.363");
        try {
            await context.grantPermissions(["clipboard-read", "clipboard-write"]);
            await page.focus("#ScrollBar5");
            await page.keyboard.press("Shift+PageDown");
            await page.keyboard.press("Control+Shift+C");
            const setting = await page.evaluate(() => bahnwender.form.model.ask("settingText"));
            const [, address] = (await page.evaluate(() => navigator.clipboard.readText())).split("\n");
            assert.equal(address, `${server.url}bahnwender.html?klasse=9b#${setting}`);
            assert.deepEqual(await problems(), [], "errors or refusals in the page");
        } finally {
            await context.close();
            await server.stop();
        }
    });

    it("leaves the single page as it is: no manifest, no service worker, even when served", async () => {
        const server = await ServeFolder(dirname(pageFile));
        const { context, page, problems } = await OpenServed(server.url + "bahnwender.html");
        try {
            // The page is ready only once it has decided whether to register.
            assert.deepEqual(await page.evaluate(() => window.registered), [], "service workers registered");
            await LoadedWithIcon(page);
            assert.equal(await page.locator('link[rel="manifest"]').count(), 0, "a manifest named");
            assert.deepEqual(server.requested, ["/bahnwender.html"], "requests of the single page");
            assert.deepEqual(await problems(), [], "errors or refusals in the page");
        } finally {
            await context.close();
            await server.stop();
        }
    });
});
