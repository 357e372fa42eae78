// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys and its keyboard focus. The menu's shortcuts are the
// core's table's (layout.menu): Ctrl, or Cmd as Mac keyboards have it, with
// the item's letter, with Shift where the table says; a shortcut does what
// choosing its item does. Escape is the model's. Neither while a page laid
// over the window or the open menu has the keyboard: those keep their own
// keys (pages.mjs, menu.mjs).
export class WindowKeys {
    // controls: the window's (window_controls.mjs); menu: the Extras menu;
    // escape(): the model's Escape. Listens until the signal aborts.
    constructor({ layout, controls, menu, escape, signal }) {
        this.layout = layout;
        this.controls = controls;
        this.menu = menu;
        // Escape with no page shown (a page keeps its own Escape, which
        // closes only the page) and the menu closed, which keeps its own
        // too: the model's Escape, which ends an open task.
        document.addEventListener("keydown", event => {
            if (event.key === "Escape" && !event.defaultPrevented && !this.keysTakenElsewhere())
                escape();
        }, { signal });
        document.addEventListener("keydown", event => this.onShortcut(event), { signal });
    }

    // Whether a shown page or the open menu has the keyboard: the window's
    // own keys wait until it is back.
    keysTakenElsewhere() {
        return this.controls.pageShown() || this.menu.isOpen();
    }

    // The item whose shortcut the key is, or -1.
    itemOfKeys(event) {
        if (!(event.ctrlKey || event.metaKey) || event.altKey)
            return -1;
        const letter = event.key.toUpperCase();
        return this.layout.menu.findIndex(({ keys }) => keys && keys.letter === letter && keys.shift === event.shiftKey);
    }

    onShortcut(event) {
        const index = this.itemOfKeys(event);
        if (index < 0 || event.defaultPrevented || this.keysTakenElsewhere())
            return;
        // Ctrl+C with text selected is the browser's copy of that text.
        const { keys } = this.layout.menu[index];
        if (keys.letter === "C" && !keys.shift && String(window.getSelection() ?? "") !== "")
            return;
        event.preventDefault();
        this.menu.choose(index);
    }

    // The first control in the tab order, or where the setting the window
    // opened at sends the focus, which the window could not take before it
    // was on the page: a task's first slider to set.
    focusFirst() {
        this.controls.named(this.focusOnceShown ?? this.layout.tabOrder[0]).focus();
    }

    // The control the model gives the focus to.
    focus(name) {
        if (!name)
            return;
        if (this.controls.element.isConnected)
            this.controls.named(name).focus();
        else
            this.focusOnceShown = name;
    }
}
