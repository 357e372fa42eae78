// SPDX-License-Identifier: GPL-3.0-or-later
// The small menu behind "Extras", as the core's table has it (layout.menu):
// its items in the table's order, with their texts, their shortcuts' names,
// a separator where the table puts one, and a check mark for a checkable
// item. The arrow keys move through the items; Return or Space chooses
// one, Escape closes the menu and gives the focus back to its button, as
// desktop menus do. A disabled item is still reached by the arrow keys, so
// that a screen reader names it, but choosing it does nothing. Which items
// take input, and which has its check mark, is the model's to say.
import { make } from "./dom.mjs";

// A shortcut as aria-keyshortcuts names it: "Control+C", "Control+Shift+C".
function ariaKeys(keys) {
    return ["Control", ...(keys.shift ? ["Shift"] : []), keys.letter].join("+");
}

export class Menu {
    // button: what opens it; items: the core's table; choose(item): what
    // choosing an item of it does.
    constructor(button, items, choose, signal) {
        this.button = button;
        this.table = items;
        this.onChoose = choose;
        this.element = make("div", "menu");
        this.element.id = "ExtrasMenu";
        this.element.setAttribute("role", "menu");
        this.element.setAttribute("aria-labelledby", button.id);
        this.element.hidden = true;
        this.items = items.map((item, index) => {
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
                keys.textContent = item.keysText;
                keys.setAttribute("aria-hidden", "true");
                entry.append(keys);
                entry.setAttribute("aria-keyshortcuts", ariaKeys(item.keys));
            }
            entry.addEventListener("click", () => this.choose(index), { signal });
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

    // Each item's state as the model gives it, in the table's order:
    // [{ enabled, checked }].
    showState(states) {
        states.forEach(({ enabled, checked }, index) => {
            const entry = this.items[index];
            if (enabled)
                entry.removeAttribute("aria-disabled");
            else
                entry.setAttribute("aria-disabled", "true");
            if (this.table[index].checkable)
                entry.setAttribute("aria-checked", String(checked));
        });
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

    // The item of that index chosen, from the menu or by its shortcut.
    choose(index) {
        if (this.items[index].getAttribute("aria-disabled") === "true")
            return;
        this.close(true);
        this.onChoose(this.table[index]);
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
