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
    // button: what opens it; items: the core's table; language: the code of
    // the language shown, marked in the languages' list; choose(item, code):
    // what choosing an item of it does (code: a language chosen from the
    // languages' list).
    constructor(button, items, language, choose, signal) {
        this.button = button;
        this.table = items;
        this.onChoose = choose;
        this.languageEntries = [];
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
            if (item.languages) {
                entry.setAttribute("aria-haspopup", "menu");
                this.languageList = this.makeLanguageList(item, language, signal);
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
        if (this.languageList)
            this.element.append(this.languageList);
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

    // The languages, each named in itself and in its own language for
    // screen readers, the one shown marked: in the menu's place while open.
    makeLanguageList(item, shown, signal) {
        const list = make("div", "language-list");
        list.id = "LanguageMenu";
        list.setAttribute("role", "menu");
        list.setAttribute("aria-label", item.text);
        list.hidden = true;
        for (const { code, name } of item.languages) {
            const entry = make("div", "menu-item");
            entry.setAttribute("role", "menuitemradio");
            entry.setAttribute("aria-checked", String(code === shown));
            entry.lang = code;
            entry.tabIndex = -1;
            entry.textContent = name;
            entry.addEventListener("click", () => {
                this.close(true);
                if (code !== shown)
                    this.onChoose(item, code);
            }, { signal });
            list.append(entry);
            this.languageEntries.push(entry);
        }
        return list;
    }

    showingLanguages() {
        return this.languageList !== undefined && !this.languageList.hidden;
    }

    // The languages' list in the menu's place, or the menu again with the
    // focus on the item that opened the list.
    showLanguages(shown) {
        this.languageList.hidden = !shown;
        this.element.classList.toggle("showing-languages", shown);
        if (shown) {
            const current = this.languageEntries.findIndex(entry => entry.getAttribute("aria-checked") === "true");
            this.languageEntries[Math.max(0, current)].focus();
        } else {
            this.items[this.table.findIndex(item => item.languages)].focus();
        }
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
        if (this.languageList)
            this.showLanguages(false);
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
        if (this.table[index].languages) {
            this.showLanguages(true);
            return;
        }
        this.close(true);
        this.onChoose(this.table[index]);
    }

    onKey(event) {
        const languages = this.showingLanguages();
        const entries = languages ? this.languageEntries : this.items;
        const here = entries.indexOf(document.activeElement);
        const go = index => entries[(index + entries.length) % entries.length].focus();
        const back = () => (languages ? this.showLanguages(false) : this.close(true));
        const keys = {
            ArrowDown: () => go(here + 1),
            ArrowUp: () => go(here - 1),
            Home: () => go(0),
            End: () => go(entries.length - 1),
            Escape: back,
            ArrowLeft: () => languages && this.showLanguages(false),
            ArrowRight: () => !languages && this.table[here]?.languages && this.choose(here),
            Tab: () => this.close(true),
            Enter: () => entries[here]?.click(),
            " ": () => entries[here]?.click(),
        };
        const action = keys[event.key];
        if (!action)
            return;
        event.preventDefault();
        event.stopPropagation();
        action();
    }
}
