// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls, built from the core's layout table: the paint area
// with the field map, the traces and the target, the slider panel, a
// lesson's bar and a task's strip, the button panel, the hit bands and the
// pages laid over the window (info, readings, map, a lesson's summary, the
// entry of a task's number), every control with the table's name as its id, its
// place, size, caption and font. Each control that takes input calls the
// model's action of its name: a button "<name>Click", a slider
// "SliderMoved", the map "MapCellChosen".
//
// Built in two steps, so that the window is ready soon after the page opens:
// first what the first picture and its controls need (the paint area, the
// two panels), then the rest (the pages, the bands, the print sheet).
import { css, make, place, setBox, setFont } from "./dom.mjs";
import { createHandoutPage } from "./class_page.mjs";
import { ComposerPage } from "./composer_page.mjs";
import { drawDiagram, fillInfoPage } from "./info_page.mjs";
import { MapCursor } from "./map_page.mjs";
import { ScrollBar } from "./slider.mjs";

export class WindowControls {
    // layout: the core's layout table; fieldMap: the field map picture's
    // image data; exampleTraces(): the info page's diagram; act(name, args)
    // and ask(name, args): the window model's actions and questions, by
    // name. Every listener ends when the signal aborts.
    constructor({ layout, fieldMap, exampleTraces, act, ask, signal }) {
        this.layout = layout;
        this.fieldMap = fieldMap;
        this.exampleTraces = exampleTraces;
        this.act = act;
        this.ask = ask;
        this.signal = signal;
        this.design = Object.fromEntries(layout.controls.map(control => [control.name, control]));
        // By the layout table's names: the elements, and for the sliders
        // their ScrollBar.
        this.built = {};
        this.complete = false;

        this.element = make("div");
        this.element.id = "Form1";
        this.element.style.width = layout.window.clientWidth + "px";
        this.element.style.height = layout.window.clientHeight + "px";
        this.element.style.background = css(layout.window.colour);
        setFont(this.element, layout.fonts.window);

        this.createPaintArea();
        this.createSliderPanel();
        this.createLessonBar();
        this.createTaskStrip();
        this.createButtonPanel();
    }

    // The pages laid over the window, the bands and the print sheet.
    buildRest() {
        this.complete = true;
        this.createInfoOverlay();
        this.createBands();
        this.createReadingsPage();
        this.createMapPage();
        this.createLessonPage();
        this.createTaskEntry();
        this.composerPage = new ComposerPage(this, this.ask, this.signal);
        this.handoutPage = createHandoutPage(this);
        this.createPrintSheet();
        // In the document's order of the window built in one go: the pages
        // over the panels, under the menu and the screen readers' voice.
        const pages = this.layout.pages.map(name => this.built[name]);
        this.built.Panel2.after(...pages);
        this.finishBuilding();
    }

    // Tab order, screen readers' names and the list of panels, for what is
    // built so far; the menu and the voice are on the window by then.
    finishBuilding() {
        this.panels = this.layout.controls.filter(control => control.kind === "Panel" && this.isBuilt(control.name))
            .map(control => this.built[control.name]);
        this.setTabOrder();
        this.describeForScreenReaders();
    }

    // Whether the control of the layout table is built yet.
    isBuilt(name) {
        return this.built[name] !== undefined;
    }

    // The element of a control of the layout table.
    named(name) {
        return this.built[name].element ?? this.built[name];
    }

    add(name, control) {
        this.built[name] = control;
        return control;
    }

    caption(name) {
        return this.design[name].caption ?? "";
    }

    // Stacked bottom to top: picture, target, status label, traces.
    createPaintArea() {
        const d = this.design;
        const fieldMap = this.add("Image1", place(make("canvas"), d.Image1));
        fieldMap.width = this.fieldMap.width;
        fieldMap.height = this.fieldMap.height;
        fieldMap.getContext("2d").putImageData(this.fieldMap, 0, 0);

        const target = this.add("Shape1", place(make("div"), d.Shape1));
        target.style.background = css(this.layout.window.targetColour);

        const status = this.add("Label5", place(make("div"), d.Label5));
        setFont(status, this.layout.fonts.status);
        // The label sizes itself to its text.
        status.style.width = "auto";

        const [, , width, height] = d.PaintBox1.box;
        const traces = this.add("PaintBox1", place(make("canvas"), d.PaintBox1));
        traces.width = width;
        traces.height = height;

        // On top, the paint area as it is shown, in one picture: what the
        // browser's own "save image" saves, and what is copied and printed
        // (handout.mjs draws it).
        this.paintPicture = place(make("canvas"), { name: "PaintPicture", box: d.PaintBox1.box });
        this.paintPicture.width = width;
        this.paintPicture.height = height;
        this.paintPicture.setAttribute("aria-hidden", "true");

        this.element.append(fieldMap, target, status, traces, this.paintPicture);
    }

    makePanel(name) {
        const panel = this.add(name, place(make("div", "panel"), this.design[name]));
        panel.style.background = css(this.layout.window.panelColour);
        panel.setAttribute("role", "group");
        this.element.append(panel);
        return panel;
    }

    // The captions on the slider panel: white, bold, 13 pixels high.
    makeCaption(name) {
        const caption = this.add(name, place(make("div", "caption"), this.design[name]));
        caption.textContent = this.caption(name);
        setFont(caption, this.layout.fonts.caption);
        return caption;
    }

    // The slider, and beside it, in free space of the panel, its readout:
    // its value in words. A move the user makes is the model's SliderMoved.
    makeSlider(name) {
        const slider = this.add(name, new ScrollBar(this.design[name], (position, by) =>
            this.act("SliderMoved", { text: name, first: position, second: by === "drag" ? 1 : 0 }), this.signal));
        place(slider.element, this.design[name]);
        const readoutName = this.layout.sliderReadouts[name];
        const readout = this.add(readoutName, place(make("div", "readout"), this.design[readoutName]));
        setFont(readout, this.layout.fonts.readout);
        if (this.design[name].slider.vertical)
            readout.classList.add("beside-vertical");
        // The readout repeats the slider's value text, which screen readers
        // get from the slider itself.
        readout.setAttribute("aria-hidden", "true");
        return slider.element;
    }

    // Each caption above its slider, in the sliders' order, then the readouts.
    createSliderPanel() {
        const panel = this.makePanel("Panel1");
        const sliders = Object.keys(this.layout.sliderCaptions);
        for (const name of sliders)
            panel.append(this.makeCaption(this.layout.sliderCaptions[name]), this.makeSlider(name));
        panel.append(...sliders.map(name => this.built[this.layout.sliderReadouts[name]]));
    }

    // While a task is open, over the bottom of the paint area: the task and
    // what the last check said, in words, and the task's three buttons.
    // Made before the button panel, so that it comes between the sliders
    // and the window's buttons in the document's order, the tab order.
    createTaskStrip() {
        const strip = this.layout.taskStrip;
        this.makePanel(strip.panel).append(this.makeLabel(strip.task, "label wrapped"),
                                           this.makeLabel(strip.feedback, "label wrapped"),
                                           this.makeButton(strip.check), this.makeButton(strip.solution),
                                           this.makeButton(strip.end));
    }

    // A lesson's bar, over the task's strip while a lesson runs: which task
    // of how many, and "Weiter". Before the strip in the document's order,
    // as on the screen and in the tab order.
    createLessonBar() {
        const bar = this.layout.lessonBar;
        const panel = this.makePanel(bar.panel);
        panel.append(this.makeLabel(bar.progress), this.makeButton(bar.next));
    }

    // An element of that tag in the place of the layout table's control.
    placed(tag, className, name) {
        return place(make(tag, className), this.design[name]);
    }

    // Every button but the menu's calls the model's action of its name (or
    // the action given), with what args() gives it.
    makeButton(name, args = () => undefined, action = `${name}Click`) {
        const button = this.add(name, place(make("button", "button"), this.design[name]));
        button.type = "button";
        button.textContent = this.caption(name);
        setFont(button, this.layout.fonts.button);
        if (name !== this.layout.menuButton)
            button.addEventListener("click", () => this.act(action, args()), { signal: this.signal });
        return button;
    }

    createButtonPanel() {
        const panel = this.makePanel("Panel2");
        // The result of every run, in words.
        const result = this.add(this.layout.spokenLabel, place(make("div", "result"), this.design[this.layout.spokenLabel]));
        setFont(result, this.layout.fonts.result);
        // Over it, when a setting could not be opened, what was wrong.
        this.settingNote = make("div", "setting-note");
        this.settingNote.id = "SettingNote";
        this.settingNote.setAttribute("role", "status");
        this.settingNote.setAttribute("aria-live", "polite");
        setFont(this.settingNote, this.layout.fonts.result);
        // Under it, for a few seconds, that something went to the
        // clipboard; screen readers hear it as the changes' announcement.
        const notice = this.makeLabel(this.layout.notice.label, "label notice");
        notice.hidden = true;
        notice.setAttribute("aria-hidden", "true");
        panel.append(this.settingNote, result, ...["Button6", "Button1", "Button4", "Button2", "Button3"]
            .map(name => this.makeButton(name)), notice);
    }

    makeLabel(name, className = "label") {
        const label = this.add(name, place(make("div", className), this.design[name]));
        label.textContent = this.caption(name);
        setFont(label, this.layout.fonts.readout);
        return label;
    }

    makePicture(name) {
        const canvas = this.add(name, place(make("canvas"), this.design[name]));
        [, , canvas.width, canvas.height] = this.design[name].box;
        canvas.setAttribute("role", "img");
        return canvas;
    }

    // The hit bands under the field sliders, with their legend.
    createBands() {
        this.built.Panel1.append(...this.layout.bandControls.map(name =>
            this.design[name].kind === "Picture" ? this.makePicture(name) : this.makeLabel(name)));
    }

    makePage(name) {
        const panel = this.makePanel(name);
        panel.classList.add("page");
        panel.setAttribute("role", "dialog");
        panel.setAttribute("aria-modal", "true");
        return panel;
    }

    makeHeading(name, page) {
        const heading = this.makeLabel(name, "page-heading");
        heading.setAttribute("role", "heading");
        heading.setAttribute("aria-level", "1");
        page.setAttribute("aria-labelledby", name);
        return heading;
    }

    // The readings of the last run as a table.
    createReadingsPage() {
        const page = this.makePage("Panel4");
        const grid = this.add(this.layout.readingsGrid, place(make("table", "readings"), this.design[this.layout.readingsGrid]));
        page.append(this.makeHeading("Label14", page), grid, this.makeButton("Button7"), this.makeButton("Button8"));
    }

    // The map of the field settings: a cell is chosen by the pointer or by
    // a cursor the keys move, which says the cell's fields.
    createMapPage() {
        const page = this.makePage("Panel5");
        const heading = this.makeHeading("Label15", page);
        // The plot and, over it, the map's cells with their cursor, in a
        // frame of the plot's place: on a phone the frame takes the page's
        // width and the two keep their places in it.
        const plot = this.makePicture(this.layout.mapPlot);
        plot.setAttribute("aria-hidden", "true"); // the map's description and cursor say what it shows
        const map = this.makePicture(this.layout.mapPicture);
        const frame = make("div", "map-plot-frame");
        const [plotLeft, plotTop, plotWidth, plotHeight] = this.design[this.layout.mapPlot].box;
        const [mapLeft, mapTop, mapWidth, mapHeight] = this.design[this.layout.mapPicture].box;
        setBox(frame, [plotLeft, plotTop, plotWidth, plotHeight]);
        setBox(plot, [0, 0, plotWidth, plotHeight]);
        setBox(map, [mapLeft - plotLeft, mapTop - plotTop, mapWidth, mapHeight]);
        // Where the cells lie in the plot, for the finger layout's style sheet.
        for (const [property, value] of [["--cells-left", (mapLeft - plotLeft) / plotWidth],
                                         ["--cells-top", (mapTop - plotTop) / plotHeight],
                                         ["--cells-width", mapWidth / plotWidth], ["--cells-height", mapHeight / plotHeight],
                                         ["--plot-aspect", plotWidth / plotHeight], ["--plot-width", plotWidth + "px"]])
            frame.style.setProperty(property, String(value));
        this.mapCursor = new MapCursor(map, (column, row) => this.ask("mapCellText", { first: column, second: row }),
                                       (column, row) => this.act("MapCellChosen", { first: column, second: row }),
                                       this.signal);
        // Over the cells while they do not show the spread and target that
        // stand: they are counted, or their count failed. Heard as it changes.
        const status = this.makeLabel(this.layout.mapStatusLabel, "label wrapped map-status");
        const [statusLeft, statusTop, statusWidth, statusHeight] = this.design[this.layout.mapStatusLabel].box;
        setBox(status, [statusLeft - plotLeft, statusTop - plotTop, statusWidth, statusHeight]);
        for (const [property, value] of [["--status-left", (statusLeft - plotLeft) / plotWidth],
                                         ["--status-top", (statusTop - plotTop) / plotHeight],
                                         ["--status-width", statusWidth / plotWidth],
                                         ["--status-height", statusHeight / plotHeight]])
            frame.style.setProperty(property, String(value));
        setFont(status, this.layout.fonts.caption);
        status.style.background = css(this.layout.window.panelColour);
        status.setAttribute("role", "status");
        status.setAttribute("aria-live", "polite");
        frame.append(plot, map, status, this.mapCursor.element);
        page.append(heading, frame, this.mapCursor.text, this.makeLabel("Label18", "label wrapped"), this.makeButton("Button9"));
    }

    // At a lesson's end, what became of each task: the total, a table
    // (filled from the model's when the page opens), "Kopieren" and
    // "Zurück".
    createLessonPage() {
        const bar = this.layout.lessonBar;
        const page = this.makePage(bar.page);
        const heading = this.makeHeading("Label22", page);
        const total = this.makeLabel(bar.total, "label lesson-total");
        setFont(total, this.layout.fonts.caption);
        const table = this.add(bar.table, place(make("table", "readings"), this.design[bar.table]));
        page.append(heading, total, table, this.makeButton(bar.copy), this.makeButton(this.layout.pageBacks[bar.page]));
    }

    // A task by its number: digits only (a phone shows its keyboard of
    // digits), no more than the core allows; Return or "OK" hands what was
    // typed to the model. The caption is the entry's label. The same entry
    // takes a lesson's numbers for a learning platform (openTaskEntry).
    createTaskEntry() {
        const entry = this.layout.taskEntry;
        const page = this.makePage(entry.page);
        page.setAttribute("aria-labelledby", entry.caption);
        const caption = this.add(entry.caption, place(make("label", "caption"), this.design[entry.caption]));
        caption.textContent = this.caption(entry.caption);
        caption.htmlFor = entry.edit;
        setFont(caption, this.layout.fonts.caption);
        const input = this.add(entry.edit, place(make("input", "entry"), this.design[entry.edit]));
        Object.assign(input, { type: "text", inputMode: "numeric", pattern: "[0-9]*", maxLength: entry.longest,
                               autocomplete: "off", spellcheck: false });
        setFont(input, this.layout.fonts.readout);
        this.entryTakes = /[^0-9]/g;
        input.addEventListener("input", () => {
            const kept = input.value.replace(this.entryTakes, "");
            if (kept !== input.value)
                input.value = kept;
        }, { signal: this.signal });
        const typed = () => ({ text: input.value });
        input.addEventListener("keydown", event => {
            if (event.key === "Enter") {
                event.preventDefault();
                this.act(`${entry.ok}Click`, typed());
            }
        }, { signal: this.signal });
        const problem = this.makeLabel(entry.problem, "label wrapped");
        page.append(caption, input, this.makeButton(entry.ok, typed), this.makeButton(this.layout.pageBacks[entry.page]),
                    problem);
    }

    // The entry opens as the model asks (its question "taskEntry"): for a
    // task's number empty, for a lesson's numbers with those it was given,
    // commas and spaces taken too.
    openTaskEntry({ caption, text, longest, list }) {
        const entry = this.layout.taskEntry;
        this.built[entry.caption].textContent = caption;
        const input = this.built[entry.edit];
        this.entryTakes = list ? /[^0-9,; ]/g : /[^0-9]/g;
        Object.assign(input, { maxLength: longest, pattern: list ? "[0-9,; ]*" : "[0-9]*",
                               inputMode: list ? "text" : "numeric", value: text });
    }

    // A line that goes by itself after the core's seconds.
    showNotice(text) {
        const notice = this.built[this.layout.notice.label];
        notice.textContent = text;
        notice.hidden = false;
        clearTimeout(this.noticeTimer);
        this.noticeTimer = setTimeout(() => { notice.hidden = true; }, this.layout.notice.seconds * 1000);
    }

    // The sheet that only a print shows (handout.mjs fills it).
    createPrintSheet() {
        this.printSheet = make("div", "print-sheet");
        this.printSheet.id = "PrintSheet";
        this.printSheet.setAttribute("aria-hidden", "true");
        this.element.append(this.printSheet);
    }

    // The explanatory page, laid over the whole working area while it is
    // shown: real text, and the example run as a diagram, drawn when the
    // page is first shown.
    createInfoOverlay() {
        const page = this.makePanel("Panel3");
        page.setAttribute("role", "dialog");
        page.setAttribute("aria-modal", "true");
        page.setAttribute("aria-labelledby", "InfoHeading");
        const article = this.add("Image2", place(make("article", "info-page"), this.design.Image2));
        this.infoDiagram = fillInfoPage(article, this.layout);
        const credit = this.add("Label6", place(make("div", "credit"), this.design.Label6));
        credit.textContent = this.caption("Label6");
        setFont(credit, this.layout.fonts.credit);
        page.append(article, credit, this.makeButton("Button5"));
    }

    // The document's order is the tab order: within each panel the controls
    // are placed in it as the layout's tab order lists them, and the panels
    // are in theirs. Each control is placed once, when it is built: moving
    // a control in the document would take the focus from it.
    setTabOrder() {
        this.ordered ??= new Set();
        for (const name of this.layout.tabOrder.filter(name => this.isBuilt(name) && !this.ordered.has(name))) {
            const control = this.named(name);
            control.parentElement.append(control);
            this.ordered.add(name);
        }
        this.built.Panel2.prepend(this.settingNote, this.built[this.layout.spokenLabel]);
    }

    // Each control's accessible name (its caption, or a name of its own) and
    // what it does, as the description.
    describeForScreenReaders() {
        this.descriptionOf ??= {};
        for (const d of this.layout.descriptions.filter(d => this.isBuilt(d.control) && !this.descriptionOf[d.control])) {
            const control = this.named(d.control);
            const captionLabel = this.layout.sliderCaptions[d.control];
            if (captionLabel)
                control.setAttribute("aria-labelledby", captionLabel);
            else if (d.name)
                control.setAttribute("aria-label", d.name);
            const description = make("span");
            description.id = d.control + "Description";
            description.hidden = true;
            description.textContent = d.description ?? "";
            control.after(description);
            this.descriptionOf[d.control] = description;
            control.setAttribute("aria-describedby", description.id);
        }
        // The status label: screen readers say its text whenever it
        // changes. The result is said by the announcer, once after every
        // run a key or a button started, also when it is the same again.
        for (const name of this.layout.announcedLabels.filter(name => name !== this.layout.spokenLabel && this.isBuilt(name))) {
            this.built[name].setAttribute("role", "status");
            this.built[name].setAttribute("aria-live", "polite");
        }
        // The task strip is named by its task label's name ("Aufgabe"); the
        // task and the feedback are read as notes, and said as they come
        // (the changes' announcement).
        const strip = this.layout.taskStrip;
        this.built[strip.panel].setAttribute("aria-labelledby", strip.task);
        this.built[strip.task].setAttribute("role", "note");
        this.built[strip.feedback].setAttribute("role", "note");
        // So are a lesson's progress and the line under the entry of a
        // task's number, which the entry is described by while it is there.
        const bar = this.layout.lessonBar;
        this.built[bar.panel].setAttribute("aria-labelledby", bar.progress);
        this.built[bar.progress].setAttribute("role", "note");
        this.built[this.layout.taskEntry.problem]?.setAttribute("role", "note");
        // The map is read with its caption, which says how to use it.
        this.built[this.layout.mapPicture]?.setAttribute("aria-describedby", `${this.layout.mapPicture}Description Label18`);
        for (const name of ["Image1", "PaintBox1", "Shape1"])
            this.built[name].setAttribute("role", "img");
    }

    // The target's place in the window, where the model moved it.
    moveTarget(box) {
        setBox(this.built.Shape1, box);
        this.targetBox = box;
    }

    // A description for screen readers that changed, of a control built.
    describe(name, text) {
        if (this.descriptionOf[name])
            this.descriptionOf[name].textContent = text;
    }

    // A slider or a button that takes input or not: greyed, and said so to
    // screen readers; the model refuses the input anyway.
    setEnabled(name, enabled) {
        const control = this.built[name];
        if (control instanceof ScrollBar)
            control.setEnabled(enabled);
        else
            control.disabled = !enabled;
    }

    // A page shown is a dialog: it takes the rest of the window out of
    // reach until it goes.
    show(name, shown) {
        const control = this.named(name);
        if (shown && name === "Panel3" && !this.infoDiagram.hasChildNodes())
            drawDiagram(this.infoDiagram, this.layout, this.fieldMap, this.exampleTraces());
        control.hidden = !shown;
        if (control.getAttribute("aria-modal") === "true")
            for (const panel of this.panels)
                if (panel !== control)
                    panel.inert = shown;
    }

    // Whether a page laid over the window is shown.
    pageShown() {
        return this.layout.pages.some(name => this.isBuilt(name) && !this.built[name].hidden);
    }
}
