// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a school's web server serves it: a static server of a folder
// on 127.0.0.1, and a fresh browser that opens the page from it.
import { existsSync, readFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";

import { LaunchChromiumWithProfile } from "./browser.mjs";

const contentTypes = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
};

// A static web server of the folder on a free port of 127.0.0.1, which
// browsers treat as a secure origin, as they do a school's https server.
// It records every path asked for, and those it has no file for.
export async function ServeFolder(folder) {
    const requested = [], missing = [];
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        requested.push(path);
        const file = normalize(join(folder, path.endsWith("/") ? path + "index.html" : path));
        if (!file.startsWith(folder) || !existsSync(file) || !contentTypes[extname(file)]) {
            missing.push(path);
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { "Content-Type": contentTypes[extname(file)] }).end(readFileSync(file));
    });
    await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        requested,
        missing,
        // The network gone: no new connection, and the open ones cut.
        stop: () => new Promise(resolve => { server.close(resolve); server.closeAllConnections(); }),
    };
}

// A fresh browser with the page opened from the server; errors thrown in
// the page, the security policy's refusals and the service workers the page
// registers are recorded.
export async function OpenServed(url) {
    const context = await LaunchChromiumWithProfile("de-DE");
    await context.addInitScript(() => {
        window.refusedByPolicy = [];
        document.addEventListener("securitypolicyviolation",
                                  event => window.refusedByPolicy.push(`${event.effectiveDirective} ${event.blockedURI}`));
        window.registered = [];
        const register = ServiceWorkerContainer.prototype.register;
        ServiceWorkerContainer.prototype.register = function (url, ...rest) {
            window.registered.push(String(url));
            return register.call(this, url, ...rest);
        };
    });
    const page = context.pages()[0] ?? await context.newPage();
    const errors = [];
    page.on("pageerror", error => errors.push(error.message));
    await page.goto(url);
    await page.waitForSelector("body[data-ready]", { timeout: 60000 });
    const problems = async () => [...errors, ...await page.evaluate(() => window.refusedByPolicy)];
    return { context, page, problems };
}
