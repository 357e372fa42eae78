// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window, TForm1, built from the core's layout table: the
// paint area with the field map, the traces and the target, the slider
// panel, a task's strip, the button panel, the hit bands and the pages laid
// over the window (info, readings, map), every control with the table's name as its
// id, its place and size. What the window does is the core's window model:
// each handler hands its input to the model, and applyChanges shows what
// the model says changed.
//
// The window is built in two steps, so that it is ready soon after the page
// opens: first what the first picture and its controls need (the paint
// area, the two panels, the menu), then, once that is shown, the rest (the
// pages, the bands, the print sheet), or at once when an action needs it.
import { addressWith, followInAddress, onAddressChange, settingInAddress } from "./address.mjs";
import { Announcer } from "./announcer.mjs";
import { css, make, place, setBox, setFont } from "./dom.mjs";
import { drawDiagram, fillInfoPage } from "./info_page.mjs";
import { BandCounter, HitWorker } from "./hits.mjs";
import { MapCursor } from "./map_page.mjs";
import { Menu } from "./menu.mjs";
import { keepKeysOnPages } from "./pages.mjs";
import { composePicture, copyPicture, savePicture } from "./picture.mjs";
import { fillReadings } from "./readings_page.mjs";
import { ScrollBar } from "./slider.mjs";

export class TForm1 {
    // layout: the core's layout table; tr: its texts in the page's language;
    // model: the window's model (core.mjs), which the window then owns;
    // fieldMap: the field map picture's image data; exampleTraces(): the
    // info page's diagram; decimalSeparator: the page locale's; onClose:
    // what "Ende" leads to.
    constructor({ layout, tr, model, fieldMap, exampleTraces, decimalSeparator, onClose }) {
        this.layout = layout;
        this.fieldMap = fieldMap;
        this.exampleTraces = exampleTraces;
        this.tr = tr;
        this.model = model;
        this.decimalSeparator = decimalSeparator;
        this.onClose = onClose;
        this.design = Object.fromEntries(layout.controls.map(control => [control.name, control]));
        // Every listener of the window ends with it.
        this.listening = new AbortController();
        this.signal = this.listening.signal;

        this.element = make("div");
        this.element.id = "Form1";
        this.element.style.width = layout.window.clientWidth + "px";
        this.element.style.height = layout.window.clientHeight + "px";
        this.element.style.background = css(layout.window.colour);
        setFont(this.element, layout.fonts.window);

        // The bands and the map each have a worker: a new map never ends
        // the bands' computation, nor the other way round.
        this.hitWorkers = {
            bands: new BandCounter(result => this.hitsComputed(result)),
            map: new HitWorker(result => this.hitsComputed(result)),
        };
        this.createPaintArea(fieldMap);
        this.createSliderPanel();
        this.createTaskStrip();
        this.createButtonPanel();
        this.createExtras();
        this.complete = false;
        this.finishBuilding();
        // The first part shows the model as it stands; the rest will when it is built.
        this.restDeferred = true;
        this.applyChanges(model.everything());
        this.restDeferred = false;
        this.connectHandlers();
        this.addressText = model.settingText();
        if (settingInAddress())
            this.openSetting(settingInAddress());
    }

    // The rest of the window: the pages laid over it, the bands and the
    // print sheet. Built once, when the first picture is shown or when an
    // action needs it first; the model then shows it as it stands.
    buildRest() {
        if (this.complete || this.signal.aborted)
            return;
        this.complete = true;
        this.createInfoOverlay();
        this.createBands();
        this.createReadingsPage();
        this.createMapPage();
        this.createPrintSheet();
        // In the document's order of the window built in one go: the pages
        // over the panels, under the menu and the screen readers' voice.
        this.Panel2.after(this.Panel3, this.Panel4, this.Panel5);
        this.finishBuilding();
        this.connectPageHandlers();
        this.applyChanges(this.model.everything(), false);
    }

    // Tab order, screen readers' names and the list of panels, for what is
    // built so far.
    finishBuilding() {
        this.panels = this.layout.controls.filter(control => control.kind === "Panel" && this[control.name])
            .map(control => this[control.name]);
        this.setTabOrder();
        this.describeForScreenReaders();
    }

    // Whether the control of the layout table is built yet.
    isBuilt(name) {
        return this[name] !== undefined;
    }

    // The listeners go, and the model with them; the element stays for
    // whatever takes its place.
    teardown() {
        this.listening.abort();
        for (const worker of Object.values(this.hitWorkers))
            worker.stop();
        this.model.destroy();
    }

    caption(name) {
        return this.tr(this.design[name].caption);
    }

    // The element of a control of the layout table.
    controlNamed(name) {
        return this[name].element ?? this[name];
    }

    // Or where the setting the window opened at sends it, before the window
    // was on the page to take it: a task's first slider to set.
    focusFirst() {
        this.controlNamed(this.focusOnceShown ?? this.layout.tabOrder[0]).focus();
    }

    // Stacked bottom to top: picture, target, status label, traces.
    createPaintArea(fieldMap) {
        this.Image1 = place(make("canvas"), this.design.Image1);
        this.Image1.width = fieldMap.width;
        this.Image1.height = fieldMap.height;
        this.Image1.getContext("2d").putImageData(fieldMap, 0, 0);

        this.Shape1 = place(make("div"), this.design.Shape1);
        this.Shape1.style.background = css(this.layout.window.targetColour);

        this.Label5 = place(make("div"), this.design.Label5);
        setFont(this.Label5, this.layout.fonts.status);
        // The label sizes itself to its text.
        this.Label5.style.width = "auto";

        const [, , width, height] = this.design.PaintBox1.box;
        this.PaintBox1 = place(make("canvas"), this.design.PaintBox1);
        this.PaintBox1.width = width;
        this.PaintBox1.height = height;
        this.paintBoxContext = this.PaintBox1.getContext("2d");
        // The model's layer as it lies in the WebAssembly memory; showing a
        // run copies just the area it changed onto the canvas.
        this.layerImage = this.model.layerImage(width, height);

        // On top, the paint area as it is shown, in one picture: what the
        // browser's own "save image" saves, and what is copied and printed.
        this.PaintPicture = place(make("canvas"), { name: "PaintPicture", box: this.design.PaintBox1.box });
        this.PaintPicture.width = width;
        this.PaintPicture.height = height;
        this.PaintPicture.setAttribute("aria-hidden", "true");

        this.element.append(this.Image1, this.Shape1, this.Label5, this.PaintBox1, this.PaintPicture);
    }

    // Field map, target, status label and traces, stacked as the controls
    // below are; the traces' pixels are copied as they are. Drawn when the
    // picture leaves the page, not at every action: a drag's runs need
    // only the shown controls, and a new page draws one canvas less.
    composePaintPicture() {
        const context = this.PaintPicture.getContext("2d");
        const [areaLeft, areaTop] = this.layout.paintArea;
        context.drawImage(this.Image1, 0, 0);
        const [left, top, width, height] = this.targetBox;
        context.fillStyle = "black";
        context.fillRect(left - areaLeft, top - areaTop, width, height);
        context.fillStyle = css(this.layout.window.targetColour);
        context.fillRect(left - areaLeft + 1, top - areaTop + 1, width - 2, height - 2);
        if (!this.Label5.hidden) {
            const [labelLeft, labelTop, , labelHeight] = this.design.Label5.box;
            const x = labelLeft - areaLeft;
            const y = labelTop - areaTop;
            context.fillStyle = "white";
            context.fillRect(x, y, this.Label5.offsetWidth, labelHeight);
            context.fillStyle = "black";
            const style = getComputedStyle(this.Label5);
            context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
            context.textBaseline = "middle";
            context.fillText(this.Label5.textContent, x, y + labelHeight / 2);
        }
        context.drawImage(this.PaintBox1, 0, 0);
    }

    makePanel(name) {
        const panel = place(make("div", "panel"), this.design[name]);
        panel.style.background = css(this.layout.window.panelColour);
        panel.setAttribute("role", "group");
        this.element.append(panel);
        return panel;
    }

    // The captions on the slider panel: white, bold, 13 pixels high.
    makeCaption(name) {
        const caption = place(make("div", "caption"), this.design[name]);
        caption.textContent = this.caption(name);
        setFont(caption, this.layout.fonts.caption);
        return caption;
    }

    // The slider, and beside it, in free space of the panel, its readout:
    // its value in words.
    makeSlider(name, onChange) {
        const slider = new ScrollBar(this.design[name], onChange, this.signal);
        place(slider.element, this.design[name]);
        const readoutName = this.layout.sliderReadouts[name];
        const readout = place(make("div", "readout"), this.design[readoutName]);
        setFont(readout, this.layout.fonts.readout);
        if (this.design[name].slider.vertical)
            readout.classList.add("beside-vertical");
        // The readout repeats the slider's value text, which screen readers
        // get from the slider itself.
        readout.setAttribute("aria-hidden", "true");
        this[readoutName] = readout;
        return slider;
    }

    createSliderPanel() {
        this.Panel1 = this.makePanel("Panel1");
        this.Label1 = this.makeCaption("Label1");
        this.ScrollBar1 = this.makeSlider("ScrollBar1", (position, by) => this.ScrollBar1Change(by));
        this.Label2 = this.makeCaption("Label2");
        this.ScrollBar2 = this.makeSlider("ScrollBar2", (position, by) => this.ScrollBar2Change(by));
        this.Label3 = this.makeCaption("Label3");
        this.ScrollBar5 = this.makeSlider("ScrollBar5", (position, by) => this.ScrollBar5Change(by));
        this.Label4 = this.makeCaption("Label4");
        this.ScrollBar3 = this.makeSlider("ScrollBar3", (position, by) => this.ScrollBar3Change(by)); // vertical: 200 at the top end
        const sliders = ["ScrollBar1", "ScrollBar2", "ScrollBar5", "ScrollBar3"];
        this.Panel1.append(this.Label1, this.ScrollBar1.element, this.Label2, this.ScrollBar2.element, this.Label3,
                           this.ScrollBar5.element, this.Label4, this.ScrollBar3.element,
                           ...sliders.map(name => this[this.layout.sliderReadouts[name]]));
    }

    // While a task is open, over the bottom of the paint area: the task and
    // what the last check said, in words, and the task's three buttons.
    // Made before the button panel, so that it comes between the sliders
    // and the window's buttons in the document's order, the tab order.
    createTaskStrip() {
        this.Panel6 = this.makePanel("Panel6");
        this.Label19 = this.makeLabel("Label19", "label wrapped");
        this.Label20 = this.makeLabel("Label20", "label wrapped");
        this.Button10 = this.makeButton("Button10");
        this.Button11 = this.makeButton("Button11");
        this.Button12 = this.makeButton("Button12");
        this.Panel6.append(this.Label19, this.Label20, this.Button10, this.Button11, this.Button12);
    }

    makeButton(name) {
        const button = place(make("button", "button"), this.design[name]);
        button.type = "button";
        button.textContent = this.caption(name);
        setFont(button, this.layout.fonts.button);
        return button;
    }

    createButtonPanel() {
        this.Panel2 = this.makePanel("Panel2");
        this.Button1 = this.makeButton("Button1");
        this.Button4 = this.makeButton("Button4");
        this.Button2 = this.makeButton("Button2");
        this.Button3 = this.makeButton("Button3");
        this.Button6 = this.makeButton("Button6");
        // The result of every run, in words.
        this.Label7 = place(make("div", "result"), this.design.Label7);
        setFont(this.Label7, this.layout.fonts.result);
        // Over it, when a setting could not be opened, what was wrong.
        this.SettingNote = make("div", "setting-note");
        this.SettingNote.id = "SettingNote";
        this.SettingNote.setAttribute("role", "status");
        this.SettingNote.setAttribute("aria-live", "polite");
        setFont(this.SettingNote, this.layout.fonts.result);
        this.Panel2.append(this.SettingNote, this.Label7, this.Button6, this.Button1, this.Button4, this.Button2,
                           this.Button3);
    }

    makeLabel(name, className = "label") {
        const label = place(make("div", className), this.design[name]);
        label.textContent = this.caption(name);
        setFont(label, this.layout.fonts.readout);
        return label;
    }

    makePicture(name) {
        const canvas = place(make("canvas"), this.design[name]);
        [, , canvas.width, canvas.height] = this.design[name].box;
        canvas.setAttribute("role", "img");
        return canvas;
    }

    // The hit bands under the field sliders, with their legend.
    createBands() {
        for (const name of this.layout.bandControls)
            this[name] = this.design[name].kind === "Picture" ? this.makePicture(name) : this.makeLabel(name);
        this.Panel1.append(...this.layout.bandControls.map(name => this[name]));
    }

    makePage(name) {
        const panel = this.makePanel(name);
        panel.classList.add("page");
        panel.setAttribute("role", "dialog");
        panel.setAttribute("aria-modal", "true");
        return panel;
    }

    // The readings of the last run as a table.
    createReadingsPage() {
        this.Panel4 = this.makePage("Panel4");
        this.Label14 = this.makeLabel("Label14", "page-heading");
        this.Label14.setAttribute("role", "heading");
        this.Label14.setAttribute("aria-level", "1");
        this.Panel4.setAttribute("aria-labelledby", "Label14");
        this.Grid1 = place(make("table", "readings"), this.design.Grid1);
        this.Button7 = this.makeButton("Button7");
        this.Button8 = this.makeButton("Button8");
        this.Panel4.append(this.Label14, this.Grid1, this.Button7, this.Button8);
    }

    // The map of the field settings.
    createMapPage() {
        this.Panel5 = this.makePage("Panel5");
        this.Label15 = this.makeLabel("Label15", "page-heading");
        this.Label15.setAttribute("role", "heading");
        this.Label15.setAttribute("aria-level", "1");
        this.Panel5.setAttribute("aria-labelledby", "Label15");
        this.Image5 = this.makePicture("Image5");
        this.Label16 = this.makeLabel("Label16");
        this.Label17 = this.makeLabel("Label17");
        this.Label18 = this.makeLabel("Label18", "label wrapped");
        this.Button9 = this.makeButton("Button9");
        this.mapCursor = new MapCursor(this.Image5, (column, row) => this.model.mapCellText(column, row),
                                       (column, row) => this.MapCellChosen(column, row), this.signal);
        this.Panel5.append(this.Label15, this.Image5, this.mapCursor.element, this.mapCursor.text, this.Label16,
                           this.Label17, this.Label18, this.Button9);
    }

    // The menu behind "Extras" and the screen readers' voice.
    createExtras() {
        const keys = (text, ariaKeys) => ({ keys: this.tr(text), ariaKeys });
        const [readings, copy, save, share, bands, map] = this.layout.menu.items;
        // The items a task takes out of reach: the bands and the map would
        // show its solution.
        this.bandsItem = 4;
        this.mapItem = 5;
        const taskItems = this.layout.menu.taskItems.map((item, index) => ({
            text: this.tr(item.text), separatorBefore: index === 0, choose: () => this.OpenTaskOfLevel(item.level),
        }));
        this.menu = new Menu(this.Button6, [
            { text: this.tr(readings.text), choose: () => this.ShowReadings() },
            { text: this.tr(copy.text), ...keys(copy.keys, "Control+C"), choose: () => this.copyPicture() },
            { text: this.tr(save.text), ...keys(save.keys, "Control+S"), choose: () => this.savePicture() },
            { text: this.tr(share.text), choose: () => this.shareSetting() },
            { text: this.tr(bands.text), ...keys(bands.keys, "Control+B"), checkable: true, choose: () => this.ToggleBands() },
            { text: this.tr(map.text), ...keys(map.keys, "Control+K"), choose: () => this.ShowMap() },
            ...taskItems,
        ], this.signal);
        setFont(this.menu.element, this.layout.fonts.button);
        this.announcer = new Announcer();
        this.element.append(this.menu.element, ...this.announcer.elements);
    }

    // The sheet that only a print shows.
    createPrintSheet() {
        this.PrintSheet = make("div", "print-sheet");
        this.PrintSheet.id = "PrintSheet";
        this.PrintSheet.setAttribute("aria-hidden", "true");
        this.element.append(this.PrintSheet);
    }

    // The explanatory page, laid over the whole working area while it is
    // shown: real text, and the example run as a diagram.
    createInfoOverlay() {
        this.Panel3 = this.makePanel("Panel3");
        this.Panel3.setAttribute("role", "dialog");
        this.Panel3.setAttribute("aria-modal", "true");
        this.Panel3.setAttribute("aria-labelledby", "InfoHeading");
        this.Image2 = place(make("article", "info-page"), this.design.Image2);
        this.infoDiagram = fillInfoPage(this.Image2, this.layout, this.tr);
        this.Label6 = place(make("div", "credit"), this.design.Label6);
        this.Label6.textContent = this.caption("Label6");
        setFont(this.Label6, this.layout.fonts.credit);
        this.Button5 = this.makeButton("Button5");
        this.Panel3.append(this.Image2, this.Label6, this.Button5);
    }

    // The document's order is the tab order: within each panel the controls
    // are placed in it as the layout's tab order lists them, and the panels
    // are in theirs. Each control is placed once, when it is built: moving
    // a control in the document would take the focus from it.
    setTabOrder() {
        this.ordered ??= new Set();
        for (const name of this.layout.tabOrder.filter(name => this.isBuilt(name) && !this.ordered.has(name))) {
            const control = this.controlNamed(name);
            control.parentElement.append(control);
            this.ordered.add(name);
        }
        this.Panel2.prepend(this.SettingNote, this.Label7);
    }

    // Each control's accessible name (its caption, or a name of its own) and
    // what it does, as the description.
    describeForScreenReaders() {
        this.descriptionOf ??= {};
        for (const d of this.layout.descriptions.filter(d => this.isBuilt(d.control) && !this.descriptionOf[d.control])) {
            const control = this.controlNamed(d.control);
            const captionLabel = this.layout.sliderCaptions[d.control];
            if (captionLabel)
                control.setAttribute("aria-labelledby", captionLabel);
            else if (d.name)
                control.setAttribute("aria-label", this.tr(d.name));
            const description = make("span");
            description.id = d.control + "Description";
            description.hidden = true;
            description.textContent = this.tr(d.description);
            control.after(description);
            this.descriptionOf[d.control] = description;
            control.setAttribute("aria-describedby", description.id);
        }
        // The status label: screen readers say its text whenever it
        // changes. The result is said by the announcer, once after every
        // run a key or a button started, also when it is the same again.
        for (const name of this.layout.announcedLabels.filter(name => name !== this.layout.spokenLabel && this.isBuilt(name))) {
            this[name].setAttribute("role", "status");
            this[name].setAttribute("aria-live", "polite");
        }
        // The task strip is named by its task label's name ("Aufgabe"); the
        // task and the feedback are read as notes, and said as they come
        // (WindowChanges.announcement).
        this.Panel6.setAttribute("aria-labelledby", "Label19");
        this.Label19.setAttribute("role", "note");
        this.Label20.setAttribute("role", "note");
        // The map is read with its caption, which says how to use it.
        this.Image5?.setAttribute("aria-describedby", "Image5Description Label18");
        this.Image1.setAttribute("role", "img");
        this.PaintBox1.setAttribute("role", "img");
        this.Shape1.setAttribute("role", "img");
    }

    connectHandlers() {
        const signal = this.signal;
        this.Button1.addEventListener("click", () => this.Button1Click(), { signal });
        this.Button2.addEventListener("click", () => this.Button2Click(), { signal });
        this.Button3.addEventListener("click", () => this.Button3Click(), { signal });
        this.Button4.addEventListener("click", () => this.Button4Click(), { signal });
        this.Button10.addEventListener("click", () => this.Button10Click(), { signal });
        this.Button11.addEventListener("click", () => this.Button11Click(), { signal });
        this.Button12.addEventListener("click", () => this.Button12Click(), { signal });
        // Escape with no page shown (a page keeps its own Escape, which
        // closes only the page) and the menu closed, which keeps its own
        // too: the model's Escape, which ends an open task.
        document.addEventListener("keydown", event => {
            if (event.key === "Escape" && !event.defaultPrevented && !this.keysTakenElsewhere())
                this.Escape();
        }, { signal });
        onAddressChange(text => this.openSetting(text), signal);
        document.addEventListener("keydown", event => this.onShortcut(event), { signal });
        // A print shows the current readings.
        window.addEventListener("beforeprint", () => this.fillPrintSheet(), { signal });
        // The browser's "save image" and "copy image" take the picture on top.
        this.PaintPicture.addEventListener("contextmenu", () => this.composePaintPicture(), { signal });
    }

    // The buttons on the pages, and the keys while a page is shown.
    connectPageHandlers() {
        const signal = this.signal;
        this.Button5.addEventListener("click", () => this.Button5Click(), { signal });
        this.Button7.addEventListener("click", () => this.Button7Click(), { signal });
        this.Button8.addEventListener("click", () => this.Button8Click(), { signal });
        this.Button9.addEventListener("click", () => this.Button9Click(), { signal });
        keepKeysOnPages(this.layout.pages.map(name => this[name]), () => this.Escape(), signal);
    }

    // Whether a shown page or the open menu has the keyboard: the window's
    // own keys wait until it is back.
    keysTakenElsewhere() {
        return this.layout.pages.some(name => this.isBuilt(name) && !this[name].hidden) || this.menu.isOpen();
    }

    // Ctrl+C copies the picture when no text is selected; Ctrl+S saves it.
    // Not while a page or the menu has the keyboard.
    onShortcut(event) {
        if (!(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey || event.defaultPrevented)
            return;
        if (this.keysTakenElsewhere())
            return;
        const key = event.key.toLowerCase();
        if (key === "c" && String(window.getSelection() ?? "") === "") {
            event.preventDefault();
            this.copyPicture();
        } else if (key === "s") {
            event.preventDefault();
            this.savePicture();
        } else if (key === "b") {
            event.preventDefault();
            this.ToggleBands();
        } else if (key === "k") {
            event.preventDefault();
            this.ShowMap();
        }
    }

    picture() {
        this.composePaintPicture();
        return composePicture(this.PaintPicture, this.model.pictureCaption());
    }

    copyPicture() {
        return copyPicture(this.picture()).catch(() => {});
    }

    savePicture() {
        return savePicture(this.picture(), this.model.pictureFileName());
    }

    shareSetting() {
        const text = this.model.shareLine() + "\n" + addressWith(this.model.settingText());
        return navigator.clipboard.writeText(text).catch(() => {});
    }

    readingsText() {
        return this.model.readingsTable(this.decimalSeparator);
    }

    // Opens the setting an address names; a setting that cannot be opened
    // opens the start values, and one line says why.
    openSetting(text) {
        const changes = this.model.open(text);
        this.applyChanges(changes, false);
        this.SettingNote.textContent = changes.settingError
            ? this.tr(this.layout.menu.openedAtStart).replace("%1", changes.settingError) : "";
        this.addressText = this.model.settingText();
    }

    // The paint area's picture, its caption and the readings, as a print shows them.
    fillPrintSheet() {
        this.buildRest();
        this.composePaintPicture();
        const caption = make("p", "print-caption");
        caption.textContent = this.model.pictureCaption();
        const table = make("table", "readings");
        fillReadings(table, this.tr(this.layout.menu.items[0].text), this.readingsText());
        this.PrintSheet.replaceChildren(caption, table);
    }

    // Shows what the model says changed. A shown dialog (the info page)
    // takes the rest of the window out of reach until it goes; focus moves
    // once the control it goes to can take it; closing comes last, as it
    // ends the window.
    // followAddress: the address follows the setting the action left.
    applyChanges(changes, followAddress = true) {
        if (!this.complete && !this.restDeferred && this.needsRest(changes))
            this.buildRest();
        // Before the rest is built, only the window's first part; the rest
        // is shown as the model has it once it is built.
        const built = names => names.filter(name => this.isBuilt(name));
        for (const [name, position] of Object.entries(changes.moved))
            this[name].follow(position);
        for (const [name, text] of Object.entries(changes.values))
            this[name].element.setAttribute("aria-valuetext", text);
        for (const [name, text] of Object.entries(changes.texts))
            this[name].textContent = text;
        for (const name of built(changes.disabled))
            this.setEnabled(name, false);
        for (const name of built(changes.enabled))
            this.setEnabled(name, true);
        if (changes.target) {
            setBox(this.Shape1, changes.target);
            this.targetBox = changes.target;
        }
        // Before the model's first run its layer is empty, as a new canvas is.
        if (changes.traces && this.model.runs() > 0) {
            const [left, top, width, height] = changes.traces;
            this.paintBoxContext.putImageData(this.layerImage, 0, 0, left, top, width, height);
        }
        for (const name of built(changes.pictures)) {
            const [, , width, height] = this.design[name].box;
            this[name].getContext("2d").putImageData(this.model.pictureImage(name, width, height), 0, 0);
        }
        if (changes.shown.includes("Panel4"))
            fillReadings(this.Grid1, this.tr(this.layout.menu.items[0].text), this.readingsText());
        for (const name of changes.shown)
            this.show(name, true);
        for (const name of built(changes.hidden))
            this.show(name, false);
        for (const [name, text] of Object.entries(changes.described))
            if (this.descriptionOf[name])
                this.descriptionOf[name].textContent = text;
        this.menu.setChecked(this.bandsItem, this.isBuilt("Image3") && !this.Image3.hidden);
        this.menu.setEnabled(this.bandsItem, !changes.taskOpen);
        this.menu.setEnabled(this.mapItem, !changes.taskOpen);
        if (changes.shown.includes("Panel5")) {
            const { column, row } = this.model.mapCell();
            this.mapCursor.moveTo(column, row);
        }
        if (changes.bandsWanted)
            this.hitWorkers.bands.post(this.model.bandJob());
        if (changes.mapWanted) {
            const [, , columns, rows] = this.design.Image5.box;
            this.hitWorkers.map.post("map", this.model.mapJob(), { columns, rows });
        }
        if (changes.announcement)
            this.announcer.say(changes.announcement);
        if (followAddress && this.addressText !== undefined) {
            const setting = this.model.settingText();
            if (setting !== this.addressText) {
                followInAddress(setting);
                this.addressText = setting;
            }
        }
        if (changes.runs > 0 || changes.target)
            this.printSheetOutdated();
        if (changes.focus && !this.element.isConnected)
            this.focusOnceShown = changes.focus;
        else if (changes.focus)
            this.controlNamed(changes.focus).focus();
        if (changes.close)
            this.onClose();
    }

    // Whether the changes show or draw on a part of the window not yet
    // built: everything but what hides such a part, which is hidden when
    // it is built anyway.
    needsRest(changes) {
        const named = [...Object.keys(changes.moved), ...Object.keys(changes.texts), ...changes.shown, ...changes.pictures,
                       ...(changes.focus ? [changes.focus] : [])];
        return changes.bandsWanted || changes.mapWanted || named.some(name => !this.isBuilt(name));
    }

    // The print sheet is filled a moment after the last change: a drag's
    // many runs need only the last one's readings.
    printSheetOutdated() {
        clearTimeout(this.printSheetTimer);
        this.printSheetTimer = setTimeout(() => {
            if (!this.signal.aborted)
                this.fillPrintSheet();
        }, 200);
    }

    // A slider or a button that takes input or not: greyed, and said so to
    // screen readers; the model refuses the input anyway.
    setEnabled(name, enabled) {
        if (this[name] instanceof ScrollBar)
            this[name].setEnabled(enabled);
        else
            this[name].disabled = !enabled;
    }

    show(name, shown) {
        const control = this.controlNamed(name);
        if (shown && name === "Panel3" && !this.infoDiagram.hasChildNodes())
            drawDiagram(this.infoDiagram, this.layout, this.fieldMap, this.exampleTraces());
        control.hidden = !shown;
        if (control.getAttribute("aria-modal") === "true")
            for (const panel of this.panels)
                if (panel !== control)
                    panel.inert = shown;
    }

    // The handlers: each is the model's action of that name.
    Button1Click() {
        this.applyChanges(this.model.Button1Click());
    }

    Button2Click() {
        this.applyChanges(this.model.Button2Click());
    }

    Button3Click() {
        this.applyChanges(this.model.Button3Click());
    }

    Button4Click() {
        this.applyChanges(this.model.Button4Click());
    }

    Button5Click() {
        this.applyChanges(this.model.Button5Click());
    }

    ShowReadings() {
        this.applyChanges(this.model.ShowReadings());
    }

    // "Kopieren": the readings as tab-separated text, for a spreadsheet.
    Button7Click() {
        this.applyChanges(this.model.Button7Click());
        return navigator.clipboard.writeText(this.readingsText()).catch(() => {});
    }

    Button8Click() {
        this.applyChanges(this.model.Button8Click());
    }

    Button9Click() {
        this.applyChanges(this.model.Button9Click());
    }

    Escape() {
        this.applyChanges(this.model.Escape());
    }

    // A new task of that level each time: the pick, which chooses among the
    // level's tasks, is random.
    OpenTaskOfLevel(level) {
        const [pick] = crypto.getRandomValues(new Uint32Array(1));
        this.applyChanges(this.model.OpenTaskOfLevel(level, pick));
    }

    // "Prüfen"
    Button10Click() {
        this.applyChanges(this.model.Button10Click());
    }

    // "Lösung zeigen"
    Button11Click() {
        this.applyChanges(this.model.Button11Click());
    }

    // "Aufgabe beenden"
    Button12Click() {
        this.applyChanges(this.model.Button12Click());
    }

    ToggleBands() {
        this.applyChanges(this.model.ToggleBands());
    }

    ShowMap() {
        this.applyChanges(this.model.ShowMap());
    }

    MapCellChosen(column, row) {
        this.applyChanges(this.model.MapCellChosen(column, row));
    }

    // A worker's counts go to the model, which drops those of a setting
    // that has moved on, and names the pictures to draw.
    hitsComputed({ kind, job, counts, columns, rows, b1, b3 }) {
        if (this.signal.aborted)
            return;
        this.applyChanges(kind === "bands" ? this.model.bandsReady(job.generation, b1, b3)
                                           : this.model.mapReady(job.generation, columns, rows, counts), false);
    }

    ScrollBar1Change(by) {
        this.applyChanges(this.model.sliderMoved("ScrollBar1", this.ScrollBar1.position, by));
    }

    ScrollBar2Change(by) {
        this.applyChanges(this.model.sliderMoved("ScrollBar2", this.ScrollBar2.position, by));
    }

    ScrollBar3Change(by) {
        this.applyChanges(this.model.sliderMoved("ScrollBar3", this.ScrollBar3.position, by));
    }

    ScrollBar5Change(by) {
        this.applyChanges(this.model.sliderMoved("ScrollBar5", this.ScrollBar5.position, by));
    }
}
