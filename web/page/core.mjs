// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly core (web/bridge/core_exports.cpp) as the page uses it: the one
// module that talks to it. Texts come back as JSON in the core's memory;
// the layer's pixels are read where they lie.
import createBahnwenderCore from "bahnwender-core";
import { pageCore } from "./core_wasm.mjs";

// A window's model: its actions, each answering with what changed
// (web/bridge/page_data.h), and the layer of its traces.
class WindowModel {
    constructor(module, handle) {
        this.module = module;
        this.handle = handle;
    }

    json(pointer) {
        return JSON.parse(this.module.UTF8ToString(pointer));
    }

    // The whole window as one change: what a new view shows first.
    everything() {
        return this.json(this.module._bahnwender_model_everything(this.handle));
    }

    // The window's actions, under their handlers' names.
    Button1Click() {
        return this.json(this.module._bahnwender_model_Button1Click(this.handle));
    }

    Button2Click() {
        return this.json(this.module._bahnwender_model_Button2Click(this.handle));
    }

    Button3Click() {
        return this.json(this.module._bahnwender_model_Button3Click(this.handle));
    }

    Button4Click() {
        return this.json(this.module._bahnwender_model_Button4Click(this.handle));
    }

    Button5Click() {
        return this.json(this.module._bahnwender_model_Button5Click(this.handle));
    }

    // by: "key" (also a click beside the thumb) or "drag"; only a key's
    // run has its result announced.
    sliderMoved(slider, position, by = "key") {
        return JSON.parse(this.module.ccall("bahnwender_model_slider_moved", "string",
                                            ["number", "string", "number", "number"],
                                            [this.handle, slider, position, by === "drag" ? 1 : 0]));
    }

    Escape() {
        return this.json(this.module._bahnwender_model_Escape(this.handle));
    }

    ShowReadings() {
        return this.json(this.module._bahnwender_model_ShowReadings(this.handle));
    }

    Button7Click() {
        return this.json(this.module._bahnwender_model_Button7Click(this.handle));
    }

    Button8Click() {
        return this.json(this.module._bahnwender_model_Button8Click(this.handle));
    }

    Button9Click() {
        return this.json(this.module._bahnwender_model_Button9Click(this.handle));
    }

    // Opens the window at the setting the text names, or at the start
    // values with "settingError" saying why not. A text far longer than any
    // setting is cut before it is handed over (strings pass on the core's
    // small stack); what is left is still too long, and the core says so.
    open(text) {
        const longestHandedOver = 4096;
        return this.string("bahnwender_model_open", text.slice(0, longestHandedOver), true);
    }

    string(name, argument, parse = false) {
        const types = argument === undefined ? ["number"] : ["number", "string"];
        const args = argument === undefined ? [this.handle] : [this.handle, argument];
        const text = this.module.ccall(name, "string", types, args);
        return parse ? JSON.parse(text) : text;
    }

    // The current setting as the address carries it: b1=...&b3=...
    settingText() {
        return this.string("bahnwender_model_setting_text");
    }

    shareLine() {
        return this.string("bahnwender_model_share_line");
    }

    pictureCaption() {
        return this.string("bahnwender_model_picture_caption");
    }

    pictureFileName() {
        return this.string("bahnwender_model_picture_file_name");
    }

    // Tab-separated, a header line first.
    readingsTable(decimalSeparator) {
        return this.string("bahnwender_model_readings_table", decimalSeparator);
    }

    // A picture the model draws (bands, map, legend), as a canvas's image data.
    pictureImage(name, width, height) {
        const pointer = this.module.ccall("bahnwender_model_pixels", "number", ["number", "string"], [this.handle, name]);
        return new ImageData(new Uint8ClampedArray(this.module.HEAPU8.buffer, pointer, 4 * width * height).slice(),
                             width, height);
    }

    ToggleBands() {
        return this.json(this.module._bahnwender_model_ToggleBands(this.handle));
    }

    ShowMap() {
        return this.json(this.module._bahnwender_model_ShowMap(this.handle));
    }

    // column from the left, row from the bottom
    MapCellChosen(column, row) {
        return this.json(this.module._bahnwender_model_MapCellChosen(this.handle, column, row));
    }

    // The task mode: a task of a level (1 to 3), the pick any 32-bit number
    // that chooses among the level's tasks; "Prüfen", "Lösung zeigen",
    // "Aufgabe beenden".
    OpenTaskOfLevel(level, pick) {
        return this.json(this.module._bahnwender_model_OpenTaskOfLevel(this.handle, level, pick));
    }

    Button10Click() {
        return this.json(this.module._bahnwender_model_Button10Click(this.handle));
    }

    Button11Click() {
        return this.json(this.module._bahnwender_model_Button11Click(this.handle));
    }

    Button12Click() {
        return this.json(this.module._bahnwender_model_Button12Click(this.handle));
    }

    // What a worker is to compute: { generation, b1, b3, dispersion,
    // targetTop, b1Band, b3Band }, the last two the bands to count.
    bandJob() {
        return this.json(this.module._bahnwender_model_band_job(this.handle));
    }

    mapJob() {
        return this.json(this.module._bahnwender_model_map_job(this.handle));
    }

    // b1, b3: the workers' counts, empty for a band the job did not ask
    // for; an older generation's changes nothing.
    bandsReady(generation, b1, b3) {
        const room = this.module._bahnwender_hit_counts(b1.length + b3.length);
        this.module.HEAPU8.set(b1, room);
        this.module.HEAPU8.set(b3, room + b1.length);
        return this.json(this.module._bahnwender_model_bands_ready(this.handle, generation, b1.length, b3.length));
    }

    mapReady(generation, columns, rows, counts) {
        this.module.HEAPU8.set(counts, this.module._bahnwender_hit_counts(counts.length));
        return this.json(this.module._bahnwender_model_map_ready(this.handle, generation, columns, rows));
    }

    // The map's cell of the current setting: { column, row }, row from the bottom.
    mapCell() {
        return this.json(this.module._bahnwender_model_map_cell(this.handle));
    }

    // What the map's cursor says of a cell, row from the bottom.
    mapCellText(column, row) {
        return this.module.UTF8ToString(this.module._bahnwender_model_map_cell_text(this.handle, column, row));
    }

    // The layer's RGBA bytes as a canvas's image data; a view, not a copy
    // (the core's memory never grows, so the view stays valid).
    layerImage(width, height) {
        const pixels = new Uint8ClampedArray(this.module.HEAPU8.buffer,
                                             this.module._bahnwender_model_layer_pixels(this.handle), 4 * width * height);
        return new ImageData(pixels, width, height);
    }

    // How many beam runs the model has made.
    runs() {
        return this.module._bahnwender_model_runs(this.handle);
    }

    destroy() {
        this.module._bahnwender_model_destroy(this.handle);
        this.handle = 0;
    }
}

class Core {
    constructor(module) {
        this.module = module;
    }

    json(pointer) {
        return JSON.parse(this.module.UTF8ToString(pointer));
    }

    // The layout table, with every text as { scope, source } (web/bridge/page_data.h).
    layout() {
        return this.json(this.module._bahnwender_layout_json());
    }

    // The example run's traces, as the info page's diagram draws them.
    exampleTraces() {
        return this.json(this.module._bahnwender_example_traces_json());
    }

    // The field map picture the core has compiled in, as a canvas's image
    // data: a view of the core's memory, not a copy (the memory never
    // grows, so the view stays valid; a fresh megabyte costs a new page
    // milliseconds).
    fieldMapImage(width, height) {
        const pixels = new Uint8ClampedArray(this.module.HEAPU8.buffer, this.module._bahnwender_field_map_rgba(),
                                             4 * width * height);
        return new ImageData(pixels, width, height);
    }

    // "de" or "en", for the browser's languages in their order.
    chooseLanguage(languages) {
        return this.module.ccall("bahnwender_choose_language", "string", ["string"], [languages.join("\n")]);
    }

    addTranslation(scope, source, translation) {
        this.module.ccall("bahnwender_add_translation", null, ["string", "string", "string"], [scope, source, translation]);
    }

    translate(scope, source) {
        return this.module.ccall("bahnwender_translate", "string", ["string", "string"], [scope, source]);
    }

    // A new window's model, with the texts added so far and the decimal separator.
    createModel(decimalSeparator) {
        return new WindowModel(this.module,
                               this.module.ccall("bahnwender_model_create", "number", ["string"], [decimalSeparator]));
    }
}

// The hit counts as a worker computes them, in a core of its own.
class HitCounter {
    constructor(module) {
        this.module = module;
    }

    // Positions first to end - 1 of the band of "b1" or "b3".
    computeBandPart({ b1, b3, dispersion, targetTop }, band, first, end) {
        const pointer = this.module._bahnwender_compute_band_part(b1, b3, dispersion, targetTop, band === "b1" ? 1 : 3,
                                                                  first, end);
        return this.module.HEAPU8.slice(pointer, pointer + (end - first));
    }

    // Row after row, the smallest B3 first.
    computeMap({ b1, b3, dispersion, targetTop }, columns, rows) {
        const pointer = this.module._bahnwender_compute_map(b1, b3, dispersion, targetTop, columns, rows);
        return this.module.HEAPU8.slice(pointer, pointer + columns * rows);
    }
}

// A core of its own made from the compiled WebAssembly: emscripten's own
// loader would look for the WebAssembly in a file beside the page.
function createCore(wasmModule) {
    return createBahnwenderCore({
        // Nothing is looked for beside the page (in a worker from a blob:
        // URL there is no "beside" to find).
        locateFile: file => file,
        instantiateWasm(imports, receiveInstance) {
            WebAssembly.instantiate(wasmModule, imports).then(instance => receiveInstance(instance, wasmModule));
            return {};
        },
    });
}

// In a worker, from the page's compiled core (hits.mjs posts it).
export async function loadHitCounter(wasmModule) {
    return new HitCounter(await createCore(wasmModule));
}

export async function loadCore() {
    return new Core(await createCore(await pageCore()));
}
