// SPDX-License-Identifier: GPL-3.0-or-later
// The small menu behind "Extras": a list of items the arrow keys move
// through; Return or Space chooses one, Escape closes the menu and gives
// the focus back to its button, as desktop menus do. A disabled item is
// still reached by the arrow keys, so that a screen reader names it, but
// choosing it does nothing.
import { make } from "./dom.mjs";

export class Menu {
    // items: [{ text, keys, ariaKeys, checkable, separatorBefore, choose }];
    // button: what opens it.
    constructor(button, items, signal) {
        this.button = button;
        this.element = make("div", "menu");
        this.element.id = "ExtrasMenu";
        this.element.setAttribute("role", "menu");
        this.element.setAttribute("aria-labelledby", button.id);
        this.element.hidden = true;
        this.items = items.map(item => {
            const entry = make("div", "menu-item");
            entry.setAttribute("role", item.checkable ? "menuitemcheckbox" : "menuitem");
            if (item.checkable)
                entry.setAttribute("aria-checked", "false");
            entry.tabIndex = -1;
            const text = make("span");
            text.textContent = item.text;
            entry.append(text);
            if (item.keys) {
                const keys = make("span", "keys");
                keys.textContent = item.keys;
                keys.setAttribute("aria-hidden", "true");
                entry.append(keys);
                entry.setAttribute("aria-keyshortcuts", item.ariaKeys);
            }
            entry.addEventListener("click", () => this.choose(item, entry), { signal });
            if (item.separatorBefore) {
                const separator = make("div", "menu-separator");
                separator.setAttribute("role", "separator");
                this.element.append(separator);
            }
            this.element.append(entry);
            return entry;
        });
        button.setAttribute("aria-haspopup", "menu");
        button.setAttribute("aria-expanded", "false");
        button.setAttribute("aria-controls", this.element.id);
        button.addEventListener("click", () => (this.isOpen() ? this.close(true) : this.open(0)), { signal });
        button.addEventListener("keydown", event => {
            if (event.key === "ArrowDown" || event.key === "ArrowUp") {
                event.preventDefault();
                this.open(event.key === "ArrowDown" ? 0 : this.items.length - 1);
            }
        }, { signal });
        this.element.addEventListener("keydown", event => this.onKey(event), { signal });
        this.element.addEventListener("focusout", event => {
            if (!this.element.contains(event.relatedTarget) && event.relatedTarget !== button)
                this.close(false);
        }, { signal });
    }

    // A checkable item's state, shown by a tick before its text.
    setChecked(index, checked) {
        this.items[index].setAttribute("aria-checked", String(checked));
    }

    setEnabled(index, enabled) {
        if (enabled)
            this.items[index].removeAttribute("aria-disabled");
        else
            this.items[index].setAttribute("aria-disabled", "true");
    }

    isOpen() {
        return !this.element.hidden;
    }

    open(index) {
        this.element.hidden = false;
        this.button.setAttribute("aria-expanded", "true");
        this.items[index].focus();
    }

    close(refocus) {
        if (!this.isOpen())
            return;
        this.element.hidden = true;
        this.button.setAttribute("aria-expanded", "false");
        if (refocus)
            this.button.focus();
    }

    choose(item, entry) {
        if (entry.getAttribute("aria-disabled") === "true")
            return;
        this.close(true);
        item.choose();
    }

    onKey(event) {
        const here = this.items.indexOf(document.activeElement);
        const go = index => this.items[(index + this.items.length) % this.items.length].focus();
        const keys = {
            ArrowDown: () => go(here + 1),
            ArrowUp: () => go(here - 1),
            Home: () => go(0),
            End: () => go(this.items.length - 1),
            Escape: () => this.close(true),
            Tab: () => this.close(true),
            Enter: () => this.items[here]?.click(),
            " ": () => this.items[here]?.click(),
        };
        const action = keys[event.key];
        if (!action)
            return;
        event.preventDefault();
        event.stopPropagation();
        action();
    }
}
