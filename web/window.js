// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window, TForm1, built from the core's layout table: the
// paint area with the field map, the traces and the target, the slider
// panel, the button panel and the info overlay, every control with the
// table's name as its id, its place and size. The handlers are the desktop
// program's, with the same effects.
"use strict";

function Css(colour) {
    return `rgb(${colour.join(",")})`;
}

// Puts the element at a box of the layout: [left, top, width, height] in
// its parent's pixels.
function SetBox(element, [left, top, width, height]) {
    element.classList.add("control");
    Object.assign(element.style, { left: left + "px", top: top + "px", width: width + "px", height: height + "px" });
    return element;
}

// Gives the element its name and its place and size from the layout table.
function Place(element, design) {
    element.id = design.name;
    return SetBox(element, design.box);
}

function Make(tag, className = "") {
    const element = document.createElement(tag);
    if (className)
        element.className = className;
    return element;
}

function SetFont(element, font) {
    element.style.fontSize = font.pixelHeight + "px";
    element.style.fontWeight = font.bold ? "bold" : "normal";
}

class TForm1 {
    // core: the WebAssembly core (main.js); layout: its layout table.
    constructor(core, layout, catalogue, valueTexts, fieldMap) {
        this.core = core;
        this.layout = layout;
        this.catalogue = catalogue;
        this.valueTexts = valueTexts;
        this.design = Object.fromEntries(layout.controls.map(control => [control.name, control]));

        this.element = Make("div");
        this.element.id = "Form1";
        this.element.style.width = layout.window.clientWidth + "px";
        this.element.style.height = layout.window.clientHeight + "px";
        this.element.style.background = Css(layout.window.colour);
        SetFont(this.element, layout.fonts.window);

        this.CreatePaintArea(fieldMap);
        this.CreateSliderPanel();
        this.CreateButtonPanel();
        this.CreateInfoOverlay(fieldMap);
        this.SetTabOrder();
        this.DescribeForScreenReaders();
        // Handlers are bound last: setting the start values runs none of them.
        this.ConnectHandlers();
    }

    Caption(name) {
        return this.catalogue.Tr(this.design[name].caption);
    }

    // Stacked bottom to top: picture, target, status label, traces.
    CreatePaintArea(fieldMap) {
        this.Image1 = Place(Make("canvas"), this.design.Image1);
        this.Image1.width = fieldMap.width;
        this.Image1.height = fieldMap.height;
        this.Image1.getContext("2d").putImageData(fieldMap, 0, 0);

        this.Shape1 = Place(Make("div"), this.design.Shape1);
        this.Shape1.style.background = Css(this.layout.window.targetColour);
        this.targetBox = [...this.design.Shape1.box];

        this.Label5 = Place(Make("div"), this.design.Label5);
        this.Label5.textContent = this.Caption("Label5");
        SetFont(this.Label5, this.layout.fonts.status);
        this.Label5.hidden = true;
        // The label sizes itself to its text.
        this.Label5.style.width = "auto";

        const [, , width, height] = this.design.PaintBox1.box;
        this.PaintBox1 = Place(Make("canvas"), this.design.PaintBox1);
        this.PaintBox1.width = width;
        this.PaintBox1.height = height;
        this.paintBoxContext = this.PaintBox1.getContext("2d");
        // The core's layer as it lies in the WebAssembly memory; showing a run
        // copies just the area it changed onto the canvas.
        this.layerImage = new ImageData(this.core.LayerPixels(width, height), width, height);

        this.element.append(this.Image1, this.Shape1, this.Label5, this.PaintBox1);
    }

    MakePanel(name) {
        const panel = Place(Make("div", "panel"), this.design[name]);
        panel.style.background = Css(this.layout.window.panelColour);
        panel.setAttribute("role", "group");
        this.element.append(panel);
        return panel;
    }

    // The captions on the slider panel: white, bold, 13 pixels high.
    MakeCaption(name) {
        const caption = Place(Make("div", "caption"), this.design[name]);
        caption.textContent = this.Caption(name);
        SetFont(caption, this.layout.fonts.caption);
        return caption;
    }

    MakeSlider(name, valueText) {
        const slider = new ScrollBar(this.design[name]);
        slider.valueText = valueText;
        Place(slider.element, this.design[name]);
        // Beside the slider, in free space of the panel, its value in words.
        slider.readout = Place(Make("div", "readout"), this.design[this.layout.sliderReadouts[name]]);
        SetFont(slider.readout, this.layout.fonts.readout);
        if (this.design[name].slider.vertical)
            slider.readout.classList.add("beside-vertical");
        // The readout repeats the slider's value text, which screen readers
        // get from the slider itself.
        slider.readout.setAttribute("aria-hidden", "true");
        return slider;
    }

    // Each slider's readout and accessible value text say the value it sets.
    ShowValue(slider) {
        const text = slider.valueText(slider.position);
        slider.readout.textContent = text;
        slider.element.setAttribute("aria-valuetext", text);
    }

    CreateSliderPanel() {
        const texts = this.valueTexts;
        this.Panel1 = this.MakePanel("Panel1");
        this.Label1 = this.MakeCaption("Label1");
        this.ScrollBar1 = this.MakeSlider("ScrollBar1", position => texts.FieldB1Readout(position));
        this.Label2 = this.MakeCaption("Label2");
        this.ScrollBar2 = this.MakeSlider("ScrollBar2", position => texts.DispersionReadout(position));
        this.Label3 = this.MakeCaption("Label3");
        this.ScrollBar5 = this.MakeSlider("ScrollBar5", position => texts.FieldB3Readout(position));
        this.Label4 = this.MakeCaption("Label4");
        this.ScrollBar3 = this.MakeSlider("ScrollBar3", position => texts.TargetReadout(position)); // vertical: 200 at the top end
        this.sliders = [this.ScrollBar1, this.ScrollBar2, this.ScrollBar5, this.ScrollBar3];
        for (const slider of this.sliders)
            this.ShowValue(slider);
        this.Panel1.append(this.Label1, this.ScrollBar1.element, this.Label2, this.ScrollBar2.element, this.Label3,
                           this.ScrollBar5.element, this.Label4, this.ScrollBar3.element,
                           ...this.sliders.map(slider => slider.readout));
    }

    MakeButton(name) {
        const button = Place(Make("button", "button"), this.design[name]);
        button.type = "button";
        button.textContent = this.Caption(name);
        SetFont(button, this.layout.fonts.button);
        return button;
    }

    CreateButtonPanel() {
        this.Panel2 = this.MakePanel("Panel2");
        this.Button1 = this.MakeButton("Button1");
        this.Button4 = this.MakeButton("Button4");
        this.Button2 = this.MakeButton("Button2");
        this.Button3 = this.MakeButton("Button3");
        // The result of every run, in words.
        this.Label7 = Place(Make("div", "result"), this.design.Label7);
        SetFont(this.Label7, this.layout.fonts.result);
        this.Panel2.append(this.Label7, this.Button1, this.Button4, this.Button2, this.Button3);
    }

    // The explanatory page, laid over the whole working area while it is
    // shown: real text, and the example run as a diagram.
    CreateInfoOverlay(fieldMap) {
        this.Panel3 = this.MakePanel("Panel3");
        this.Panel3.setAttribute("role", "dialog");
        this.Panel3.setAttribute("aria-modal", "true");
        this.Panel3.setAttribute("aria-labelledby", "InfoHeading");
        this.Image2 = Place(Make("article", "info-page"), this.design.Image2);
        FillInfoPage(this.Image2, this.layout, this.catalogue, fieldMap, this.core.ExampleTraces());
        this.Label6 = Place(Make("div", "credit"), this.design.Label6);
        this.Label6.textContent = this.Caption("Label6");
        SetFont(this.Label6, this.layout.fonts.credit);
        this.Button5 = this.MakeButton("Button5");
        this.Panel3.append(this.Image2, this.Label6, this.Button5);
        this.Panel3.hidden = true;
    }

    // The document's order is the tab order: within each panel the controls
    // are placed in it as the layout's tab order lists them, and the panels
    // are in theirs.
    SetTabOrder() {
        for (const name of this.layout.tabOrder) {
            const control = this.ControlNamed(name);
            control.parentElement.append(control);
        }
        this.Panel2.prepend(this.Label7);
    }

    ControlNamed(name) {
        return this[name].element ?? this[name];
    }

    // Each control's accessible name (its caption, or a name of its own) and
    // what it does, as the description.
    DescribeForScreenReaders() {
        for (const d of this.layout.descriptions) {
            const control = this.ControlNamed(d.control);
            const captionLabel = this.layout.sliderCaptions[d.control];
            if (captionLabel)
                control.setAttribute("aria-labelledby", captionLabel);
            else if (d.name)
                control.setAttribute("aria-label", this.catalogue.Tr(d.name));
            const description = Make("span");
            description.id = d.control + "Description";
            description.hidden = true;
            description.textContent = this.catalogue.Tr(d.description);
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

    ConnectHandlers() {
        this.Button1.addEventListener("click", () => this.Button1Click());
        this.Button2.addEventListener("click", () => this.Button2Click());
        this.Button3.addEventListener("click", () => this.Button3Click());
        this.Button4.addEventListener("click", () => this.Button4Click());
        this.Button5.addEventListener("click", () => this.Button5Click());
        const handlers = {
            ScrollBar1: () => this.ScrollBar1Change(),
            ScrollBar2: () => this.ScrollBar2Change(),
            ScrollBar3: () => this.ScrollBar3Change(),
            ScrollBar5: () => this.ScrollBar5Change(),
        };
        for (const slider of this.sliders) {
            const handler = handlers[slider.element.id];
            slider.onChange = () => {
                this.ShowValue(slider);
                handler();
            };
        }
        // Escape closes the info page exactly as "Zurück" does; while the page
        // is shown, Tab and Shift+Tab stay on it.
        document.addEventListener("keydown", event => {
            if (!this.element.isConnected || this.Panel3.hidden)
                return;
            if (event.key === "Escape") {
                event.preventDefault();
                this.Button5.click();
            } else if (event.key === "Tab") {
                event.preventDefault();
                KeepFocusInside(this.Panel3, event.shiftKey);
            }
        });
    }

    // What a beam run is given: the sliders' positions and the target's place.
    ReadRunSettings() {
        return {
            fieldB1Position: this.ScrollBar1.position,
            fieldB3Position: this.ScrollBar5.position,
            dispersionPosition: this.ScrollBar2.position,
            target: this.targetBox,
        };
    }

    // Puts what the last run changed on the layer onto the canvas.
    ShowRun() {
        const [left, top, width, height] = this.core.TakeChangedArea();
        if (width > 0 && height > 0)
            this.paintBoxContext.putImageData(this.layerImage, 0, 0, left, top, width, height);
    }

    // The Start action: the one entry to the simulation. Everything else that
    // changes what the beam would do ends by clicking this button in code.
    Button1Click() {
        this.Label5.hidden = false;
        const onTarget = this.core.Run(this.ReadRunSettings());
        this.ShowRun();
        this.Label7.textContent = this.valueTexts.ResultText(onTarget);
    }

    // Shows the explanatory page. Keyboard users land on its "Zurück" button,
    // rather than on a control the page now covers, which cannot be reached
    // while it is shown.
    Button2Click() {
        this.Panel3.hidden = false;
        for (const panel of [this.Panel1, this.Panel2])
            panel.inert = true;
        this.Button5.focus();
    }

    Button3Click() {
        EndProgram(this);
    }

    // Settings for which all five traces end in the target. Each slider that
    // really moves makes a run of its own; the last run is the Start action's.
    Button4Click() {
        const example = this.layout.exampleSettings;
        this.ScrollBar1.SetPosition(example.fieldB1Position);
        this.ScrollBar5.SetPosition(example.fieldB3Position);
        this.ScrollBar2.SetPosition(example.dispersionPosition);
        this.Button1.click();
    }

    // Hides the page, then runs the beam again, so that the paint area shows
    // the traces of the current settings, also when there was no run before.
    Button5Click() {
        this.Panel3.hidden = true;
        for (const panel of [this.Panel1, this.Panel2])
            panel.inert = false;
        this.Button2.focus();
        this.Button1.click();
    }

    ScrollBar1Change() {
        this.Button1.click();
    }

    ScrollBar2Change() {
        this.Button1.click();
        this.Label5.textContent = this.valueTexts.DispersionText(this.ScrollBar2.position);
    }

    ScrollBar3Change() {
        this.targetBox[1] = this.ScrollBar3.position;
        this.Shape1.style.top = this.ScrollBar3.position + "px";
        this.Button1.click();
    }

    ScrollBar5Change() {
        this.Button1.click();
    }
}

// Moves focus to the next (or, backwards, the previous) control inside the
// container, round in a circle.
function KeepFocusInside(container, backwards) {
    const focusable = [...container.querySelectorAll("button, [tabindex]")].filter(element => element.tabIndex >= 0);
    if (focusable.length === 0)
        return;
    const here = focusable.indexOf(document.activeElement);
    const next = here < 0 ? 0 : (here + (backwards ? -1 : 1) + focusable.length) % focusable.length;
    focusable[next].focus();
}
