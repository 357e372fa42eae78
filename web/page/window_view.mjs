// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window, TForm1. What the window does is the core's
// window model: every input is one of the model's actions, by name (act),
// and the window shows what the model says it changed. The parts, each in
// a module of its own:
//   window_controls.mjs  the controls, built from the core's layout table
//   changes_view.mjs     what an action changed, shown on them
//   menu.mjs             the Extras menu, from the core's table of actions
//   window_keys.mjs      the menu's shortcuts, Escape, and the focus
//   handout.mjs          what leaves the page: picture, clipboard, print
//   hits.mjs             the hit bands and the map, counted by workers
//   address.mjs          the setting in the page's address
//
// The window is built in two steps, so that it is ready soon after the page
// opens: first what the first picture and its controls need, then, once
// that is shown, the rest (buildRest), or at once when an action needs it.
import { followInAddress, onAddressChange, settingInAddress } from "./address.mjs";
import { Announcer } from "./announcer.mjs";
import { ChangesView } from "./changes_view.mjs";
import { setFont } from "./dom.mjs";
import { Handout } from "./handout.mjs";
import { HitJobs } from "./hits.mjs";
import { launchedLesson, launchedNumbers } from "./learning_platform.mjs";
import { Menu } from "./menu.mjs";
import { keepKeysOnPages } from "./pages.mjs";
import { showPlatformNote } from "./platform_note.mjs";
import { WindowControls } from "./window_controls.mjs";
import { WindowKeys } from "./window_keys.mjs";


export class TForm1 {
    // layout: the core's layout table, its texts in the page's language;
    // model: the window's model (core.mjs), which the window then owns;
    // fieldMap: the field map picture's image data; exampleTraces(): the
    // info page's diagram; onClose: what "Ende" leads to; onLanguage(code):
    // what a switch to another language leads to; openAddress: whether the
    // address's setting is opened (not for a window shown anew in another
    // language, whose model has it already); platform: the learning
    // platform that launched the page (learning_platform.mjs), or null;
    // pageMarkup(): the page's own markup, for a learning platform's package.
    constructor({ layout, model, fieldMap, exampleTraces, onClose, onLanguage, openAddress = true, platform = null,
                  pageMarkup = null }) {
        this.layout = layout;
        this.model = model;
        this.onClose = onClose;
        this.onLanguage = onLanguage;
        this.platform = platform;
        // Every listener of the window ends with it.
        this.listening = new AbortController();
        this.signal = this.listening.signal;
        const signal = this.signal;

        const ask = (name, args) => this.model.ask(name, args);
        this.controls = new WindowControls({
            layout, fieldMap, exampleTraces, act: (name, args) => this.act(name, args), ask, signal,
        });
        this.element = this.controls.element;
        // The menu behind "Extras" and the screen readers' voice.
        this.menu = new Menu(this.controls.named(layout.menuButton), layout.menu, layout.language,
                             (item, code) => this.chooseMenuItem(item, code), signal);
        setFont(this.menu.element, layout.fonts.button);
        this.announcer = new Announcer();
        this.element.append(this.menu.element, ...this.announcer.elements);
        this.controls.finishBuilding();

        this.hits = new HitJobs(layout, result => this.hitsComputed(result));
        // The workers by what they count, whose pace the tests set.
        this.hitWorkers = this.hits.workers;
        this.handout = new Handout({ layout, controls: this.controls, ask, buildRest: () => this.buildRest(), pageMarkup,
                                     signal });
        this.keys = new WindowKeys({ layout, controls: this.controls, menu: this.menu, escape: () => this.act("Escape"), signal });
        this.changesView = new ChangesView({
            layout, controls: this.controls, model, menu: this.menu, announcer: this.announcer, handout: this.handout,
            hits: this.hits, keys: this.keys,
        });

        // The first part shows the model as it stands; the rest will when it
        // is built. A window shown anew may show the rest at once: a page,
        // the bands.
        this.restDeferred = openAddress;
        this.applyChanges(model.ask("everything"));
        this.restDeferred = false;
        onAddressChange(text => this.openSetting(text), signal);
        if (openAddress) {
            this.addressText = model.ask("settingText");
            if (settingInAddress())
                this.openSetting(settingInAddress());
            if (platform)
                this.openPlatformLesson();
            else if (launchedLesson(location.search))
                this.openUnreportedLesson();
        } else {
            this.followSetting(); // now with the language chosen
            showPlatformNote(this.element, layout);
        }
    }

    // Launched by a learning platform: the lesson it kept from the last
    // session, at the same task with the checks counted so far, or else
    // the lesson it launched the page with (the package's parameters). A
    // kept lesson the core cannot read is said in the setting's line.
    // A kept lesson of other tasks than those launched (the teacher has
    // put another lesson in the package's place) is not resumed: the
    // launched one begins, and one line says so.
    openPlatformLesson() {
        const saved = this.platform.savedLesson();
        const lesson = launchedLesson(location.search);
        const keptNumbers = saved ? this.model.ask("lessonNumbersIn", { text: saved }) : null;
        const anotherLesson = lesson && keptNumbers && keptNumbers.join(",") !== launchedNumbers(location.search).join(",");
        const resumed = saved && !anotherLesson ? this.model.act("ResumeLesson", { text: saved }) : null;
        if (resumed && !resumed.problem) {
            this.applyChanges(resumed, false);
            return;
        }
        if (lesson)
            this.openSetting(lesson);
        if (resumed)
            this.showNote(resumed.problem);
        if (anotherLesson)
            showPlatformNote(this.element, this.layout, "newLesson");
    }

    // Launched with a lesson by a platform that takes no results now (it
    // gave the page no run-time, refused the session, or has ended it, as
    // after a reload): the lesson runs all the same, and one line says
    // that its results are not reported and how they will be.
    openUnreportedLesson() {
        this.openSetting(launchedLesson(location.search));
        showPlatformNote(this.element, this.layout, "notReported");
    }

    // The platform hears of the lesson's record as it stands.
    followLesson() {
        this.platform?.follow(this.model.ask("lesson"), this.model.ask("lessonSuspendData"));
    }

    // The rest of the window: the pages laid over it, the bands and the
    // print sheet. Built once, when the first picture is shown or when an
    // action needs it first; the model then shows it as it stands.
    buildRest() {
        if (this.controls.complete || this.signal.aborted)
            return;
        this.controls.buildRest();
        // While a page is shown, its Escape is the model's, which presses its "Zurück".
        keepKeysOnPages(this.layout.pages.map(name => this.controls.named(name)), () => this.act("Escape"), this.signal);
        this.applyChanges(this.model.ask("everything"), false);
    }

    focusFirst() {
        this.keys.focusFirst();
    }

    // The menu's button, where a switch of language came from.
    focusMenu() {
        this.controls.named(this.layout.menuButton).focus();
    }

    // The listeners go, and the model with them; the element stays for
    // whatever takes its place.
    teardown() {
        this.detach();
        this.model.destroy();
    }

    // The listeners go, the model stays: for a window shown anew in
    // another language on the same model.
    detach() {
        this.listening.abort();
        this.hits.stop();
        this.menu.close(false);
    }

    // The address follows the setting the model has now.
    followSetting() {
        const setting = this.model.ask("settingText");
        if (setting !== this.addressText) {
            followInAddress(setting);
            this.addressText = setting;
        }
    }

    // One of the model's actions, by name, with what it reads of
    // { text, first, second, pick }; the window shows what it changed.
    act(name, args) {
        this.dismissNote();
        this.applyChanges(this.model.act(name, args));
    }

    // What was wrong with a setting that could not be opened; "" for nothing.
    showNote(text) {
        this.controls.settingNote.textContent = text ?? "";
    }

    // The note goes at the first thing the user does: it speaks of a
    // setting no longer shown, and no window shown anew (another
    // language, a page closed) brings it back.
    dismissNote() {
        if (!this.controls.settingNote.textContent)
            return;
        this.showNote("");
        this.applyChanges(this.model.act("DismissProblem"), false);
    }

    // A menu item, or its shortcut: its action, given the item's argument
    // (a task's level), a number drawn at random for an action that
    // chooses (a new task of the level each time), and the page's address
    // for one that names it (the setting to share): the core puts the
    // current setting after its '#', whatever the address still shows, and
    // names a page opened from a file by its file name.
    chooseMenuItem({ action, argument }, code) {
        const [pick] = crypto.getRandomValues(new Uint32Array(1));
        this.act(action, { first: argument, pick, text: code ?? location.href });
    }

    // Opens the setting an address names; a setting that cannot be opened
    // opens the start values, and one line says why.
    openSetting(text) {
        const changes = this.model.act("Open", { text: this.model.settingText(text) });
        this.applyChanges(changes, false);
        this.showNote(changes.problem);
        this.addressText = this.model.ask("settingText");
    }

    // A worker's counts go to the model, which names the pictures to draw.
    hitsComputed(result) {
        if (this.signal.aborted)
            return;
        this.applyChanges(HitJobs.handOver(this.model, result), false);
    }

    // Shows what the model says changed; closing comes last, as it ends
    // the window. followAddress: the address follows the setting the
    // action left.
    applyChanges(changes, followAddress = true) {
        if (!this.controls.complete && !this.restDeferred && this.changesView.needsRest(changes))
            this.buildRest();
        this.changesView.show(changes);
        if (changes.lesson)
            this.followLesson();
        if (followAddress && this.addressText !== undefined)
            this.followSetting();
        if (changes.language)
            this.onLanguage(changes.language);
        if (changes.close)
            this.onClose();
    }
}
