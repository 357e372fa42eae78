// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of "Lektion zusammenstellen …": for each level a few of its
// tasks, each with its number and its words and a button that adds it, and
// a button for others of the level; then the lesson as an ordered list,
// each task with buttons that move it up or down or take it out. What the
// lists hold, every text and every screen reader's name is the model's
// (the bridge's question "composer"); each button calls the model's action
// of the row's table, and the lists are shown again from what the model
// says now. The focus stays where the hand was: on the same button of the
// same task, or on its neighbour when that one is gone or greyed.
import { make } from "./dom.mjs";

function button(text, name, className = "button composer-button") {
    const element = make("button", className);
    element.type = "button";
    element.textContent = text;
    if (name)
        element.setAttribute("aria-label", name);
    return element;
}

export class ComposerLists {
    // levelsElement, lessonElement: where the levels' lists and the lesson
    // go; act(name, args): the model's actions. Listens until the signal
    // aborts.
    constructor({ levelsElement, lessonElement, act, signal }) {
        Object.assign(this, { levelsElement, lessonElement, act, signal });
    }

    // A button that calls the model's action; key: its place in the lists
    // (what, level or number or index), so that the focus finds it again.
    // args(): what the action is given, asked at the click.
    actionButton(text, name, key, action, args) {
        const element = button(text, name);
        element.dataset.key = key;
        element.addEventListener("click", () => this.act(action, args()), { signal: this.signal });
        return element;
    }

    // The lists as the model has them now: composer is the answer of the
    // model's question "composer". focusKey: where the focus goes, or
    // undefined to leave it where it is.
    show(composer, focusKey) {
        const levels = composer.levels.map(level => {
            const group = make("section", "composer-level");
            group.setAttribute("aria-labelledby", `ComposerLevel${level.level}`);
            const heading = make("h2", "composer-heading");
            heading.id = `ComposerLevel${level.level}`;
            heading.textContent = level.heading;
            const list = make("ul", "composer-list");
            for (const task of level.tasks) {
                const item = make("li", "composer-task");
                const words = make("span", "composer-words");
                words.textContent = task.text;
                const add = this.actionButton(composer.texts.add, task.addName, `add-${task.number}`, composer.actions.add,
                                              () => ({ first: task.number }));
                add.disabled = composer.full || task.added;
                item.append(words, add);
                list.append(item);
            }
            const others = this.actionButton(composer.texts.others, level.othersName, `others-${level.level}`,
                                             composer.actions.others, () => ({ first: level.level, pick: randomPick() }));
            group.append(heading, list, others);
            return group;
        });
        this.levelsElement.replaceChildren(...levels);

        const entries = composer.lesson.map((task, index) => {
            const item = make("li", "composer-task");
            const words = make("span", "composer-words");
            words.textContent = task.text;
            const up = this.actionButton(composer.texts.up, task.upName, `up-${index}`, composer.actions.move,
                                         () => ({ first: index, second: -1 }));
            up.disabled = index === 0;
            const down = this.actionButton(composer.texts.down, task.downName, `down-${index}`, composer.actions.move,
                                           () => ({ first: index, second: 1 }));
            down.disabled = index === composer.lesson.length - 1;
            const remove = this.actionButton(composer.texts.remove, task.removeName, `remove-${index}`,
                                             composer.actions.remove, () => ({ first: index }));
            item.append(words, up, down, remove);
            return item;
        });
        const empty = make("li", "composer-empty");
        empty.textContent = composer.texts.empty;
        this.lessonElement.replaceChildren(...(entries.length ? entries : [empty]));
        if (focusKey)
            this.focus(focusKey);
    }

    // The button of that key, or the nearest that takes input: after a
    // task moved to the top its "up" is greyed, after the last was taken
    // out its "remove" is gone.
    focus(key) {
        const buttons = [...this.levelsElement.querySelectorAll("button"), ...this.lessonElement.querySelectorAll("button")];
        const wanted = buttons.findIndex(element => element.dataset.key === key);
        const candidates = wanted < 0 ? [] : [...buttons.slice(wanted), ...buttons.slice(0, wanted).reverse()];
        const [kind, at] = key.split("-");
        const fallback = buttons.filter(element => element.dataset.key.startsWith(kind + "-") && !element.disabled)
            .sort((a, b) => Math.abs(Number(a.dataset.key.split("-")[1]) - at) - Math.abs(Number(b.dataset.key.split("-")[1]) - at));
        const target = candidates.find(element => !element.disabled) ?? fallback[0] ?? buttons.find(element => !element.disabled);
        target?.focus();
    }
}

function randomPick() {
    const [pick] = crypto.getRandomValues(new Uint32Array(1));
    return pick;
}
