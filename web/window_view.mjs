// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window, TForm1, built from the core's layout table: the
// paint area with the field map, the traces and the target, the slider
// panel, the button panel and the info overlay, every control with the
// table's name as its id, its place and size. What the window does is the
// core's window model: each handler hands its input to the model, and
// applyChanges shows what the model says changed.
import { css, make, place, setBox, setFont } from "./dom.mjs";
import { fillInfoPage, keepKeysOnInfoPage } from "./info_page.mjs";
import { ScrollBar } from "./slider.mjs";

export class TForm1 {
    // layout: the core's layout table; tr: its texts in the page's language;
    // model: the window's model (core.mjs), which the window then owns;
    // fieldMap: the field map picture's image data; exampleTraces: the info
    // page's diagram; onClose: what "Ende" leads to.
    constructor({ layout, tr, model, fieldMap, exampleTraces, onClose }) {
        this.layout = layout;
        this.tr = tr;
        this.model = model;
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

        this.createPaintArea(fieldMap);
        this.createSliderPanel();
        this.createButtonPanel();
        this.createInfoOverlay(fieldMap, exampleTraces);
        this.panels = layout.controls.filter(control => control.kind === "Panel").map(control => this[control.name]);
        this.setTabOrder();
        this.describeForScreenReaders();
        this.applyChanges(model.everything());
        this.connectHandlers();
    }

    // The listeners go, and the model with them; the element stays for
    // whatever takes its place.
    teardown() {
        this.listening.abort();
        this.model.destroy();
    }

    caption(name) {
        return this.tr(this.design[name].caption);
    }

    // The element of a control of the layout table.
    controlNamed(name) {
        return this[name].element ?? this[name];
    }

    focusFirst() {
        this.controlNamed(this.layout.tabOrder[0]).focus();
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

        this.element.append(this.Image1, this.Shape1, this.Label5, this.PaintBox1);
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
        this.ScrollBar1 = this.makeSlider("ScrollBar1", () => this.ScrollBar1Change());
        this.Label2 = this.makeCaption("Label2");
        this.ScrollBar2 = this.makeSlider("ScrollBar2", () => this.ScrollBar2Change());
        this.Label3 = this.makeCaption("Label3");
        this.ScrollBar5 = this.makeSlider("ScrollBar5", () => this.ScrollBar5Change());
        this.Label4 = this.makeCaption("Label4");
        this.ScrollBar3 = this.makeSlider("ScrollBar3", () => this.ScrollBar3Change()); // vertical: 200 at the top end
        const sliders = ["ScrollBar1", "ScrollBar2", "ScrollBar5", "ScrollBar3"];
        this.Panel1.append(this.Label1, this.ScrollBar1.element, this.Label2, this.ScrollBar2.element, this.Label3,
                           this.ScrollBar5.element, this.Label4, this.ScrollBar3.element,
                           ...sliders.map(name => this[this.layout.sliderReadouts[name]]));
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
        // The result of every run, in words.
        this.Label7 = place(make("div", "result"), this.design.Label7);
        setFont(this.Label7, this.layout.fonts.result);
        this.Panel2.append(this.Label7, this.Button1, this.Button4, this.Button2, this.Button3);
    }

    // The explanatory page, laid over the whole working area while it is
    // shown: real text, and the example run as a diagram.
    createInfoOverlay(fieldMap, exampleTraces) {
        this.Panel3 = this.makePanel("Panel3");
        this.Panel3.setAttribute("role", "dialog");
        this.Panel3.setAttribute("aria-modal", "true");
        this.Panel3.setAttribute("aria-labelledby", "InfoHeading");
        this.Image2 = place(make("article", "info-page"), this.design.Image2);
        fillInfoPage(this.Image2, this.layout, this.tr, fieldMap, exampleTraces);
        this.Label6 = place(make("div", "credit"), this.design.Label6);
        this.Label6.textContent = this.caption("Label6");
        setFont(this.Label6, this.layout.fonts.credit);
        this.Button5 = this.makeButton("Button5");
        this.Panel3.append(this.Image2, this.Label6, this.Button5);
    }

    // The document's order is the tab order: within each panel the controls
    // are placed in it as the layout's tab order lists them, and the panels
    // are in theirs.
    setTabOrder() {
        for (const name of this.layout.tabOrder) {
            const control = this.controlNamed(name);
            control.parentElement.append(control);
        }
        this.Panel2.prepend(this.Label7);
    }

    // Each control's accessible name (its caption, or a name of its own) and
    // what it does, as the description.
    describeForScreenReaders() {
        for (const d of this.layout.descriptions) {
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
            control.setAttribute("aria-describedby", description.id);
        }
        // The status label and the result: screen readers say their text
        // whenever it changes.
        for (const name of this.layout.announcedLabels) {
            this[name].setAttribute("role", "status");
            this[name].setAttribute("aria-live", "polite");
        }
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
        this.Button5.addEventListener("click", () => this.Button5Click(), { signal });
        keepKeysOnInfoPage(this.Panel3, this.Button5, signal);
    }

    // Shows what the model says changed. A shown dialog (the info page)
    // takes the rest of the window out of reach until it goes; focus moves
    // once the control it goes to can take it; closing comes last, as it
    // ends the window.
    applyChanges(changes) {
        for (const [name, position] of Object.entries(changes.moved))
            this[name].follow(position);
        for (const [name, text] of Object.entries(changes.values))
            this[name].element.setAttribute("aria-valuetext", text);
        for (const [name, text] of Object.entries(changes.texts))
            this[name].textContent = text;
        if (changes.target)
            setBox(this.Shape1, changes.target);
        if (changes.traces) {
            const [left, top, width, height] = changes.traces;
            this.paintBoxContext.putImageData(this.layerImage, 0, 0, left, top, width, height);
        }
        for (const name of changes.shown)
            this.show(name, true);
        for (const name of changes.hidden)
            this.show(name, false);
        if (changes.focus)
            this.controlNamed(changes.focus).focus();
        if (changes.close)
            this.onClose();
    }

    show(name, shown) {
        const control = this.controlNamed(name);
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

    ScrollBar1Change() {
        this.applyChanges(this.model.sliderMoved("ScrollBar1", this.ScrollBar1.position));
    }

    ScrollBar2Change() {
        this.applyChanges(this.model.sliderMoved("ScrollBar2", this.ScrollBar2.position));
    }

    ScrollBar3Change() {
        this.applyChanges(this.model.sliderMoved("ScrollBar3", this.ScrollBar3.position));
    }

    ScrollBar5Change() {
        this.applyChanges(this.model.sliderMoved("ScrollBar5", this.ScrollBar5.position));
    }
}
