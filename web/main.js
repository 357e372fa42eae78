// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: load the core, let the browser decode the field map picture and
// hand its pixels to the core, then build the window from the core's layout
// table. Nothing is traced until the first action.
"use strict";

// The core's C functions (web/core_exports.cpp) over its memory.
class Core {
    constructor(module) {
        this.module = module;
        this.run = module._bahnwender_run;
    }

    static async Load() {
        return new Core(await createBahnwenderCore());
    }

    Bytes(pointer, length) {
        return new Uint8Array(this.module.HEAPU8.buffer, pointer, length);
    }

    Json(pointer) {
        return JSON.parse(this.module.UTF8ToString(pointer));
    }

    Layout() {
        return this.Json(this.module._bahnwender_layout_json());
    }

    SetFieldMap(imageData) {
        const rgb = this.Bytes(this.module._bahnwender_field_map_pixels(), 3 * imageData.width * imageData.height);
        const rgba = imageData.data;
        for (let i = 0, j = 0; j < rgb.length; i += 4, j += 3) {
            rgb[j] = rgba[i];
            rgb[j + 1] = rgba[i + 1];
            rgb[j + 2] = rgba[i + 2];
        }
    }

    // Returns how many electrons ended in the target.
    Run(settings) {
        const [left, top, width, height] = settings.target;
        return this.run(settings.fieldB1Position, settings.fieldB3Position, settings.dispersionPosition,
                        left, top, width, height);
    }

    // The layer's RGBA bytes, as a canvas's image data takes them; a view,
    // not a copy (the core's memory never grows, so the view stays valid).
    LayerPixels(width, height) {
        return new Uint8ClampedArray(this.module.HEAPU8.buffer, this.module._bahnwender_layer_pixels(), 4 * width * height);
    }

    TakeChangedArea() {
        const area = new Int32Array(this.module.HEAPU8.buffer, this.module._bahnwender_take_changed_area(), 4);
        return [...area];
    }

    DispersionPercent(position) {
        return this.module._bahnwender_dispersion_percent(position);
    }

    ExampleTraces() {
        return this.Json(this.module._bahnwender_example_traces_json());
    }
}

// The field map picture's pixels exactly as the PNG holds them: no colour
// management, so that white stays 255, 255, 255 and the field map the core
// reads is the picture the user sees.
async function DecodeFieldMap() {
    const base64 = JSON.parse(document.getElementById("fieldMapPng").textContent);
    const bytes = Uint8Array.from(atob(base64), ch => ch.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }),
                                           { colorSpaceConversion: "none", premultiplyAlpha: "none" });
    const canvas = document.createElement("canvas");
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const context = canvas.getContext("2d", { willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    return context.getImageData(0, 0, bitmap.width, bitmap.height);
}

// The window keeps its layout and is scaled as a whole to fit the browser's
// viewport, with its aspect kept; pixels stay crisp (see page.css).
function FitToViewport(form) {
    const width = form.layout.window.clientWidth, height = form.layout.window.clientHeight;
    const fit = () => {
        const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
        const style = form.element.style;
        style.transform = `scale(${scale})`;
        style.left = Math.max(0, (window.innerWidth - width * scale) / 2) + "px";
        style.top = Math.max(0, (window.innerHeight - height * scale) / 2) + "px";
    };
    fit();
    return fit;
}

const program = { core: null, layout: null, fieldMap: null, catalogue: null, valueTexts: null, form: null, fit: null };

// Builds the window from the start values; also what "start again" after
// "Ende" does.
function StartProgram() {
    const form = new TForm1(program.core, program.layout, program.catalogue, program.valueTexts, program.fieldMap);
    document.body.append(form.element);
    program.form = form;
    window.Form1 = form;
    if (program.fit)
        window.removeEventListener("resize", program.fit);
    program.fit = FitToViewport(form);
    window.addEventListener("resize", program.fit);
    form.ScrollBar1.element.focus();
}

async function Main() {
    const language = ChooseLanguage(navigator.languages?.length ? navigator.languages : [navigator.language ?? ""]);
    document.documentElement.lang = language;
    const english = JSON.parse(document.getElementById("catalogue").textContent);
    program.catalogue = new Catalogue(english, language);
    program.core = await Core.Load();
    program.layout = program.core.Layout();
    program.fieldMap = await DecodeFieldMap();
    program.core.SetFieldMap(program.fieldMap);
    program.valueTexts = new ValueTexts(program.core, program.layout, program.catalogue, new NumberWriter(navigator.language));
    document.title = program.catalogue.Tr(program.layout.window.title);
    StartProgram();
    document.body.dataset.ready = "true";
}

Main();
