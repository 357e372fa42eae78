// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's player page in a playwright browser: the activity
// launched in its frame, and the keys that drive it.

// The player page, with the activity launched and shown. options: as
// host.html's launch takes them.
export async function Launch(context, server, kept, options = {}) {
    const host = await context.newPage();
    const errors = [];
    host.on("pageerror", error => errors.push(error.message));
    await host.goto(server.url);
    await host.waitForSelector("body[data-ready]", { state: "attached" });
    await host.evaluate(([kept, options]) => window.platform.launch(kept, options), [kept, options]);
    const activity = await (await host.waitForSelector("iframe")).contentFrame();
    await activity.waitForSelector("body[data-ready]", { timeout: 60000 });
    return { host, activity, errors };
}

// The keys of the player's page reach the activity's focused control; the
// helpers drive a frame as they drive a page.
export function FrameDriver(host, activity) {
    return {
        focus: selector => activity.focus(selector),
        getAttribute: (selector, name) => activity.getAttribute(selector, name),
        keyboard: host.keyboard,
    };
}

export async function Press(host, activity, button) {
    await activity.focus(`#${button}`);
    await host.keyboard.press("Enter");
}

export const Text = (activity, id) => activity.evaluate(id => document.getElementById(id)?.textContent ?? null, id);
