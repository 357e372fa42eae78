// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's firefox-esr, driven from node over Marionette, the remote
// protocol built into Firefox (the one geckodriver speaks to it; Debian
// packages no geckodriver, and playwright drives only a Firefox of its own
// build). Headless, in a fresh profile that reaches out to no network on
// its own. Marionette's commands are W3C WebDriver's, each a JSON message
// "[0, id, name, parameters]" preceded by its length in bytes and a colon,
// each answered by "[1, id, error, result]".
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createConnection, createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const firefoxPath = "/usr/bin/firefox-esr";

// A port nobody listens on now.
export function FreePort() {
    return new Promise((resolve, reject) => {
        const server = createServer();
        server.on("error", reject);
        server.listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

const preferences = {
    "browser.shell.checkDefaultBrowser": false, "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": false, "toolkit.telemetry.reportingpolicy.firstRun": false,
    "app.update.disabledForTesting": true, "browser.safebrowsing.malware.enabled": false,
    "browser.safebrowsing.phishing.enabled": false, "network.captive-portal-service.enabled": false,
    "network.connectivity-service.enabled": false, "extensions.update.enabled": false,
    "browser.newtabpage.enabled": false, "browser.startup.page": 0, "intl.accept_languages": "de-DE",
    "intl.locale.requested": "de-DE", "remote.prefs.recommended": true,
};

class Connection {
    constructor(socket) {
        this.socket = socket;
        this.buffer = Buffer.alloc(0);
        this.waiting = [];
        this.nextId = 1;
        this.pending = new Map();
        socket.on("data", chunk => this.receive(chunk));
        socket.on("close", () => {
            for (const { reject } of this.pending.values())
                reject(new Error("Firefox went away"));
            this.pending.clear();
        });
    }

    receive(chunk) {
        this.buffer = Buffer.concat([this.buffer, chunk]);
        for (;;) {
            const colon = this.buffer.indexOf(":");
            if (colon < 0)
                return;
            const length = Number(this.buffer.subarray(0, colon).toString());
            if (this.buffer.length < colon + 1 + length)
                return;
            const message = JSON.parse(this.buffer.subarray(colon + 1, colon + 1 + length).toString("utf8"));
            this.buffer = this.buffer.subarray(colon + 1 + length);
            if (Array.isArray(message) && message[0] === 1) {
                const [, id, error, result] = message;
                const call = this.pending.get(id);
                this.pending.delete(id);
                if (error)
                    call?.reject(new Error(`${call.name}: ${error.error}: ${error.message}`));
                else
                    call?.resolve(result);
            } else {
                this.waiting.shift()?.(message); // the greeting
            }
        }
    }

    greeting() {
        return new Promise(resolve => this.waiting.push(resolve));
    }

    send(name, parameters = {}) {
        const id = this.nextId++;
        const text = JSON.stringify([0, id, name, parameters]);
        return new Promise((resolve, reject) => {
            this.pending.set(id, { name, resolve, reject });
            this.socket.write(`${Buffer.byteLength(text)}:${text}`);
        });
    }
}

// A Firefox of its own: open(url), run(script, ...args) in the current
// frame, frame(cssSelector) / topFrame() to choose it, press(key),
// focus(selector), kill() as a crash would end it, close() as a user would.
export async function LaunchFirefox({ width = 1100, height = 760 } = {}) {
    const profile = mkdtempSync(join(tmpdir(), "bahnwender-firefox-"));
    const port = await FreePort();
    const prefs = { ...preferences, "marionette.port": port };
    writeFileSync(join(profile, "user.js"),
                  Object.entries(prefs).map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`).join(""));
    const firefox = spawn(firefoxPath, ["--headless", "--marionette", "--no-remote", "--profile", profile,
                                        "--width", String(width), "--height", String(height)],
                          { stdio: "ignore", env: { ...process.env, MOZ_CRASHREPORTER_DISABLE: "1" } });
    const exited = new Promise(resolve => firefox.on("exit", resolve));
    let socket = null;
    const deadline = Date.now() + 60000;
    while (!socket) {
        socket = await new Promise(resolve => {
            const attempt = createConnection(port, "127.0.0.1");
            attempt.once("connect", () => resolve(attempt));
            attempt.once("error", () => resolve(null));
        });
        if (!socket) {
            if (Date.now() > deadline || firefox.exitCode !== null) {
                firefox.kill("SIGKILL");
                throw new Error("Firefox's Marionette did not answer");
            }
            await new Promise(resolve => setTimeout(resolve, 200));
        }
    }
    const connection = new Connection(socket);
    await connection.greeting();
    await connection.send("WebDriver:NewSession", { capabilities: { alwaysMatch: { acceptInsecureCerts: false } } });
    const removeProfile = () => rmSync(profile, { recursive: true, force: true });
    return {
        open: url => connection.send("WebDriver:Navigate", { url }),
        // A function's body run in the current frame, with its arguments; its value.
        run: async (script, ...args) => (await connection.send("WebDriver:ExecuteScript", { script, args })).value,
        frame: async selector => {
            const element = await connection.send("WebDriver:FindElement", { using: "css selector", value: selector });
            await connection.send("WebDriver:SwitchToFrame", { element: element.value ? Object.values(element.value)[0] : Object.values(element)[0] });
        },
        topFrame: () => connection.send("WebDriver:SwitchToFrame", { id: null }),
        press: key => connection.send("WebDriver:PerformActions", {
            actions: [{ type: "key", id: "keyboard", actions: [{ type: "keyDown", value: key }, { type: "keyUp", value: key }] }],
        }),
        focus: selector => connection.send("WebDriver:ExecuteScript", {
            script: "document.querySelector(arguments[0]).focus();", args: [selector],
        }),
        kill: async () => {
            firefox.kill("SIGKILL");
            await exited;
            socket.destroy();
            removeProfile();
        },
        close: async () => {
            await connection.send("Marionette:Quit").catch(() => {});
            const timer = setTimeout(() => firefox.kill("SIGKILL"), 10000);
            await exited;
            clearTimeout(timer);
            socket.destroy();
            removeProfile();
        },
    };
}
