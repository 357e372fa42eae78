// SPDX-License-Identifier: GPL-3.0-or-later
// The setting in the page's address after '#', so that a teacher's link
// opens the page at that setting, from a file too. The address follows the
// sliders without a history entry for every move; a setting typed or
// pasted into the address opens at once.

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
    history.replaceState(history.state, "", addressWith(settingText));
}

// Calls open with the new setting part whenever the user changes it; until
// the signal aborts.
export function onAddressChange(open, signal) {
    window.addEventListener("hashchange", () => open(settingInAddress()), { signal });
}

// The address without a setting: what a new start from the start values shows.
export function clearAddress() {
    if (location.hash)
        history.replaceState(history.state, "", location.href.split("#")[0]);
}
