// SPDX-License-Identifier: GPL-3.0-or-later
// The setting in the page's address after '#', so that a teacher's link
// opens the page at that setting, from a file too. The address follows the
// sliders without a history entry for every move; a setting typed or
// pasted into the address opens at once.
//
// WebKit (the engine of every browser on iPads and iPhones) refuses more
// than 100 history.replaceState calls in 10 seconds with a SecurityError,
// and a quick drag or a held key makes hundreds of moves. So the address
// follows at most every quarter of a second (40 times in 10 seconds), at
// once when it has been still that long, and always ends at the last
// setting; a replacement refused all the same is tried again later,
// never thrown at the page.
const interval = 250; // ms

let wanted = null; // the address to show, not shown yet
let timer = 0;
let lastReplaced = -Infinity; // performance.now() of the last replacement

function replaceNow() {
    timer = 0;
    if (wanted === null)
        return;
    lastReplaced = performance.now();
    try {
        history.replaceState(history.state, "", wanted);
        wanted = null;
    } catch {
        timer = setTimeout(replaceNow, interval);
    }
}

function replaceSoon(address) {
    wanted = address;
    if (timer)
        return;
    const wait = lastReplaced + interval - performance.now();
    if (wait <= 0)
        replaceNow();
    else
        timer = setTimeout(replaceNow, wait);
}

// The address's setting part, '#' included; "" for none. A browser or a
// chat may have percent-encoded it on the way; a broken encoding is handed
// over as it is, for the core to name what is wrong.
export function settingInAddress() {
    try {
        return decodeURIComponent(location.hash);
    } catch {
        return location.hash;
    }
}

// The page's own address with this setting.
export function addressWith(settingText) {
    return location.href.split("#")[0] + "#" + settingText;
}

export function followInAddress(settingText) {
    replaceSoon(addressWith(settingText));
}

// Calls open with the new setting part whenever the user changes it; until
// the signal aborts. What the user wrote wins over a setting the address
// was still to follow.
export function onAddressChange(open, signal) {
    window.addEventListener("hashchange", () => {
        wanted = null;
        open(settingInAddress());
    }, { signal });
}

// The address without a setting: what a new start from the start values
// shows, at once, as the new start reads it; what the address was still to
// follow is dropped.
export function clearAddress() {
    clearTimeout(timer);
    timer = 0;
    wanted = null;
    if (!location.hash)
        return;
    wanted = location.href.split("#")[0];
    replaceNow();
}
