// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition in WebKit, the engine of every browser on iPads and
// iPhones, which refuses more than 100 history.replaceState calls in 10
// seconds with a SecurityError: a burst of 400 key steps and a quick drag
// of a slider leave no error uncaught, and the address at the last
// setting. Debian's WebKitGTK (its MiniBrowser) on an X server of its own
// (Xvfb), driven by WebKitWebDriver over the W3C WebDriver protocol, with
// node's own fetch.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createServer } from "node:net";

import { PageUrl } from "./browser.mjs";

const driverPath = "/usr/bin/WebKitWebDriver";

// A port nobody listens on now.
function FreePort() {
    return new Promise((resolve, reject) => {
        const server = createServer();
        server.on("error", reject);
        server.listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// Xvfb on a display number it picks itself and reports on a pipe.
function StartXServer() {
    return new Promise((resolve, reject) => {
        const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                             { stdio: ["ignore", "ignore", "ignore", "pipe"] });
        let reported = "";
        server.stdio[3].on("data", chunk => {
            reported += chunk;
            if (reported.includes("\n"))
                resolve({ process: server, display: ":" + reported.trim() });
        });
        server.on("error", reject);
        server.on("exit", code => reject(new Error(`Xvfb ended (${code}) before it reported its display`)));
    });
}

async function Wait(condition, seconds, what) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
        const value = await condition().catch(() => undefined);
        if (value)
            return value;
        if (Date.now() > deadline)
            throw new Error(`waited ${seconds} s for ${what}`);
        await new Promise(resolve => setTimeout(resolve, 100));
    }
}

class WebDriverSession {
    constructor(base) {
        this.base = base;
    }

    async call(method, path, body) {
        const response = await fetch(this.base + path, {
            method, headers: { "Content-Type": "application/json" }, body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (!response.ok)
            throw new Error(`${method} ${path}: ${JSON.stringify(answer.value)}`);
        return answer.value;
    }

    async start() {
        const session = await this.call("POST", "/session", {
            capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { args: ["--automation"] } } },
        });
        this.path = `/session/${session.sessionId}`;
        return session.capabilities;
    }

    open(url) {
        return this.call("POST", `${this.path}/url`, { url });
    }

    // A function's body run in the page, with its arguments; its value.
    run(script, ...args) {
        return this.call("POST", `${this.path}/execute/sync`, { script, args });
    }

    actions(actions) {
        return this.call("POST", `${this.path}/actions`, { actions });
    }

    end() {
        return this.path ? this.call("DELETE", this.path).catch(() => {}) : undefined;
    }
}

let xServer, driver, session, engine;

before(async () => {
    xServer = await StartXServer();
    const port = await FreePort();
    // Without accelerated compositing: on Xvfb's software OpenGL, WebKitGTK's
    // compositor now and then corrupts the web process's heap while a page
    // redraws quickly (one run in ten of the key burst below ended with
    // "malloc(): smallbin double linked list corrupted" and the session
    // gone; none in sixty without it, none in thirty with no keys). What
    // this file checks, the engine's events, history and timers, is the same
    // either way.
    driver = spawn(driverPath, [`--port=${port}`], {
        env: { ...process.env, DISPLAY: xServer.display, WEBKIT_DISABLE_COMPOSITING_MODE: "1" }, stdio: "ignore",
    });
    session = new WebDriverSession(`http://127.0.0.1:${port}`);
    await Wait(async () => (await session.call("GET", "/status")).ready, 30, "WebKitWebDriver");
    engine = await session.start();
});

after(async () => {
    await session?.end();
    driver?.kill();
    xServer?.process.kill();
});

// The page freshly opened at that setting, ready, with every error that
// escapes from now on kept in the page for the test to read.
async function OpenPage(hash) {
    await session.open("about:blank"); // a page loaded afresh, not a new address of the last one
    await session.open(PageUrl() + "#" + hash);
    await Wait(() => session.run("return document.body.hasAttribute('data-ready')"), 60, "the page ready");
    await session.run(`
        window.escaped = [];
        window.addEventListener("error", event => escaped.push(String(event.error ?? event.message)));
        window.addEventListener("unhandledrejection", event => escaped.push(String(event.reason)));`);
}

// Until the address shows the model's setting; what both were.
async function AddressFollows() {
    const setting = await session.run("return bahnwender.form.model.ask('settingText')");
    await Wait(() => session.run("return location.hash === '#' + arguments[0]", setting), 15, "the address at " + setting);
    return setting;
}

describe("the web edition in WebKit", () => {
    it("runs in WebKit", () => {
        assert.match(engine.browserName, /MiniBrowser/);
    });

    it("follows a burst of 400 key steps in the address to the last setting, with no error escaping", async () => {
        await OpenPage("b1=1.363&b3=0.000");
        await session.run("document.getElementById('ScrollBar5').focus()");
        const steps = [];
        for (let i = 0; i < 400; ++i)
            steps.push({ type: "keyDown", value: "\uE014" }, { type: "keyUp", value: "\uE014" }); // ArrowRight
        await session.actions([{ type: "key", id: "keyboard", actions: steps }]);
        assert.equal(await session.run("return document.getElementById('ScrollBar5').getAttribute('aria-valuenow')"), "400");
        assert.match(await AddressFollows(), /&b3=0\.400&/);
        assert.deepEqual(await session.run("return escaped"), []);
    });

    it("follows a quick drag of a slider's thumb in the address, with no error escaping", async () => {
        await OpenPage("b1=1.363&b3=0.000");
        const [x, y] = await session.run(`
            const thumb = document.querySelector('#ScrollBar5 .thumb').getBoundingClientRect();
            return [Math.round(thumb.left + thumb.width / 2), Math.round(thumb.top + thumb.height / 2)];`);
        const moves = [];
        for (let step = 1; step <= 250; ++step)
            moves.push({ type: "pointerMove", duration: 0, x: x + step * 0.7, y, origin: "viewport" });
        await session.actions([{
            type: "pointer", id: "mouse", parameters: { pointerType: "mouse" },
            actions: [{ type: "pointerMove", duration: 0, x, y, origin: "viewport" }, { type: "pointerDown", button: 0 },
                      ...moves, { type: "pointerUp", button: 0 }],
        }]);
        const position = Number(await session.run("return document.getElementById('ScrollBar5').getAttribute('aria-valuenow')"));
        assert.ok(position > 4000, `the thumb dragged most of the way (${position})`);
        await AddressFollows();
        assert.deepEqual(await session.run("return escaped"), []);
    });

    // What the tests above guard against, in this very engine: the 101st
    // replacement within ten seconds is refused. Last, as it spends the
    // tab's allowance.
    it("refuses the 101st history.replaceState within ten seconds", async () => {
        const [made, error] = await session.run(`
            let made = 0;
            try {
                for (; made < 200; ++made)
                    history.replaceState(history.state, "", "#b1=1." + made);
            } catch (error) {
                return [made, error.name];
            }
            return [made, ""];`);
        assert.ok(made <= 100, `refused after ${made}`);
        assert.equal(error, "SecurityError");
    });
});
