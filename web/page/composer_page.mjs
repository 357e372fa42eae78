// SPDX-License-Identifier: GPL-3.0-or-later
// "Lektion zusammenstellen …", laid over the window as the readings are:
// for each level a list of a few of its tasks in words, "Hinzufügen" for
// the one chosen in it and "Andere zeigen"; the lesson as an ordered list,
// its chosen task moved up or down or taken out; its link and command line,
// each with a copy button. What the lists hold, and what each change says
// (on the page's notice line and to a screen reader), is the model's; the
// page keeps which line is chosen in each list, and hands the model the
// chosen task's number or place.
import { make } from "./dom.mjs";

// A list of lines to choose one of, as a listbox: the arrow keys, Home
// and End move the choice, a click or a tap chooses; the list keeps the
// focus and says the chosen line (aria-activedescendant).
class ChoiceList {
    constructor(element, name, signal) {
        this.element = element;
        this.chosen = -1;
        this.lines = [];
        element.setAttribute("role", "listbox");
        element.setAttribute("aria-label", name);
        element.tabIndex = 0;
        element.addEventListener("keydown", event => {
            const moves = { ArrowDown: this.chosen + 1, ArrowUp: this.chosen - 1, Home: 0, End: this.lines.length - 1 };
            if (!(event.key in moves) || event.altKey || this.lines.length === 0)
                return;
            event.preventDefault();
            this.choose(moves[event.key]);
        }, { signal });
        element.addEventListener("click", event => {
            const option = event.target.closest("[role=option]");
            if (option)
                this.choose(Number(option.dataset.index));
        }, { signal });
    }

    // The lines as the model has them; the choice stays where it was, on
    // the last line if the list got shorter, on the first of a list that
    // had none.
    show(lines) {
        this.lines = lines;
        const options = lines.map((line, index) => {
            const option = make("div", "choice");
            option.id = `${this.element.id}Line${index}`;
            option.setAttribute("role", "option");
            option.dataset.index = String(index);
            option.textContent = line;
            return option;
        });
        this.element.replaceChildren(...options);
        this.choose(lines.length === 0 ? -1 : Math.min(Math.max(this.chosen, 0), lines.length - 1));
    }

    choose(index) {
        this.chosen = this.lines.length === 0 ? -1 : Math.min(Math.max(index, 0), this.lines.length - 1);
        [...this.element.children].forEach((option, at) => option.setAttribute("aria-selected", String(at === this.chosen)));
        const option = this.element.children[this.chosen];
        if (option) {
            this.element.setAttribute("aria-activedescendant", option.id);
            option.scrollIntoView({ block: "nearest" });
        } else {
            this.element.removeAttribute("aria-activedescendant");
        }
    }
}

function randomPick() {
    const [pick] = crypto.getRandomValues(new Uint32Array(1));
    return pick;
}

export class ComposerPage {
    // controls: the window's (window_controls.mjs), whose makers build the
    // page's controls from the layout table; ask(name, args): the model's
    // questions. Listens until the signal aborts.
    constructor(controls, ask, signal) {
        this.ask = ask;
        const roles = controls.layout.composer;
        this.roles = roles;
        const page = controls.makePage(roles.page);
        const heading = controls.makeHeading("composerHeading", page);
        const listNamed = name => {
            const element = controls.add(name, controls.placed("div", "choice-list", name));
            return new ChoiceList(element, controls.caption(name), signal);
        };
        this.levelLists = roles.levels.map(level => listNamed(level.list));
        this.lessonList = listNamed(roles.lessonList);
        this.numbers = [[], [], [], []];
        // Each button calls its model action with the list's choice.
        const chosenTask = level => ({ first: this.numbers[level][this.levelLists[level].chosen] ?? 0 });
        const chosenPlace = by => ({ first: this.lessonList.chosen, second: by });
        const levelParts = roles.levels.flatMap((level, index) => [
            controls.makeLabel(level.caption, "label"), this.levelLists[index].element,
            controls.makeButton(level.add, () => chosenTask(index), "ComposerAdd"),
            controls.makeButton(level.others, () => ({ first: index + 1, pick: randomPick() }), "ComposerOthers"),
        ]);
        const move = (name, by) => controls.makeButton(name, () => chosenPlace(by), "ComposerMove");
        page.append(heading, ...levelParts,
                    controls.makeLabel(roles.lessonCaption, "label"), this.lessonList.element,
                    move(roles.up, -1), move(roles.down, 1),
                    controls.makeButton(roles.remove, () => ({ first: this.lessonList.chosen }), "ComposerRemove"),
                    controls.makeLabel("linkCaption", "label"), controls.makeLabel(roles.link, "label wrapped composer-text"),
                    controls.makeButton(roles.copyLink, undefined, "ComposerCopyLink"),
                    controls.makeLabel("commandCaption", "label"),
                    controls.makeLabel(roles.command, "label wrapped composer-text"),
                    controls.makeButton(roles.copyCommand, undefined, "ComposerCopyCommand"),
                    controls.makeLabel(roles.notice, "label wrapped"),
                    controls.makeButton(roles.start, undefined, "StartComposedLesson"),
                    controls.makeButton(roles.handout, () => ({ text: location.href }), "ShowHandout"),
                    controls.makeButton(roles.back, undefined, "ComposerBack"));
        // The keys of the desktop's lists: Enter adds the chosen task,
        // Alt+Up and Alt+Down move the lesson's, Delete takes it out.
        const keysOf = (list, keys) => list.element.addEventListener("keydown", event => {
            const name = keys[(event.altKey ? "Alt+" : "") + event.key];
            if (!name)
                return;
            event.preventDefault();
            controls.named(name).click();
        }, { signal });
        roles.levels.forEach((level, index) => keysOf(this.levelLists[index], { Enter: level.add }));
        keysOf(this.lessonList, { "Alt+ArrowUp": roles.up, "Alt+ArrowDown": roles.down, Delete: roles.remove });
        // The notice says what the last button did, once; a screen reader
        // hears it as the changes' announcement.
        controls.named(roles.notice).setAttribute("aria-hidden", "true");
    }

    // The lists as the model has them now. A task moved takes the choice
    // with it, a task added is chosen in the lesson.
    show() {
        const before = this.numbers[3];
        this.numbers = this.ask("composerNumbers");
        const after = this.numbers[3];
        this.roles.levels.forEach((level, index) => this.levelLists[index].show(this.ask("listLines", { text: level.list })));
        const chosenNumber = before[this.lessonList.chosen];
        this.lessonList.show(this.ask("listLines", { text: this.roles.lessonList }));
        if (after.length > before.length)
            this.lessonList.choose(after.length - 1);
        else if (after.length === before.length && chosenNumber !== undefined && after.includes(chosenNumber))
            this.lessonList.choose(after.indexOf(chosenNumber));
    }
}
