// SPDX-License-Identifier: GPL-3.0-or-later
// The setting in the page's address after '#' (or '?'), so that a
// teacher's link opens the page at that setting, from a file too. The address follows the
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

// Whether the address's part after '?' may hold a setting: people type
// '?' where '#' belongs ("?task=2388"), but a learning platform that
// launched the page puts parameters of its own there.
let searchMayHoldSetting = true;

// The page was launched by a learning platform: what follows '?' is its.
export function searchIsPlatforms() {
    searchMayHoldSetting = false;
}

// Only where there is no '#': with one, the setting is there, and what
// follows '?' is the school's own (a class, a course) and stays.
function searchHoldsSetting() {
    return searchMayHoldSetting && location.search.length > 1 && !location.href.includes("#");
}

// The address's setting part, '#' or '?' included; "" for none. The '#'
// wins where there is one, even empty, as the core reads an address. A
// browser or a chat may have percent-encoded it on the way; a broken
// encoding is handed over as it is, for the core to name what is wrong.
export function settingInAddress() {
    const part = location.href.includes("#") ? location.hash : searchHoldsSetting() ? location.search : "";
    try {
        return decodeURIComponent(part);
    } catch {
        return part;
    }
}

// The page's own address without a setting: a setting after '?' goes
// too, or it would come back where the one after '#' was left out.
function pageAddress() {
    const address = location.href.split("#")[0];
    return searchHoldsSetting() ? address.split("?")[0] : address;
}

// The page's own address with this setting.
export function addressWith(settingText) {
    return pageAddress() + "#" + settingText;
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
    if (pageAddress() === location.href)
        return;
    wanted = pageAddress();
    replaceNow();
}
