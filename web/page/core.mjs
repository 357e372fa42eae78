// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly core (web/bridge/core_exports.cpp) as the page uses it: the
// one module that talks to it. Everything that is text is one call by name,
// its arguments and its answer JSON; pictures are read where they lie in the
// core's memory.
import createBahnwenderCore from "bahnwender-core";
import { pageCore } from "./core_wasm.mjs";

// The arguments pass on the core's stack (five megabytes, and up to four
// bytes a character on the way): a text of the user's, such as a setting
// pasted into the address, is cut well below this before it is handed over.
const longestArguments = 1 << 18; // characters

// An RGBA picture where it lies in the core's memory, as a canvas's image
// data: a view, not a copy. The memory never grows, so a view stays valid
// for as long as the core keeps the picture where it is.
function pixelsAt(module, pointer, width, height) {
    if (!pointer)
        throw new Error("the core has no such picture");
    return new ImageData(new Uint8ClampedArray(module.HEAPU8.buffer, pointer, 4 * width * height), width, height);
}

// bahnwender_call: a model's handle (0 for the core as a whole), the name,
// the arguments as an object. A name the core does not know is the page's
// mistake, and fails loudly.
function call(module, handle, name, args) {
    const json = JSON.stringify(args);
    if (json.length > longestArguments)
        throw new Error(`the arguments of ${name} are too long to hand over`);
    const answer = JSON.parse(module.ccall("bahnwender_call", "string", ["number", "string", "string"], [handle, name, json]));
    if (answer !== null && typeof answer === "object" && typeof answer.error === "string")
        throw new Error(`${name}: ${answer.error}`);
    return answer;
}

// A setting's text (or an address holding one) as the core is handed it:
// one character more than the core reads (core/lessons/setting_text.h, which
// it answers when asked), so that it still finds a longer text too long,
// while a megabyte pasted into the address never reaches its stack.
function settingTextFor(module, text) {
    module.longestSettingText ??= call(module, 0, "longestSettingText", {});
    return text.slice(0, module.longestSettingText + 1);
}

// A window's model. act: one of its actions (WindowModel::Act), answered
// with what changed (web/bridge/page_data.h); ask: a question about it. Both
// are the one call by name; the two words tell the reader which it is. The
// arguments are those the action or question reads: {text, first, second, pick}.
class WindowModel {
    constructor(module, handle) {
        this.module = module;
        this.handle = handle;
    }

    act(name, args = {}) {
        return call(this.module, this.handle, name, args);
    }

    ask(name, args = {}) {
        return call(this.module, this.handle, name, args);
    }

    settingText(text) {
        return settingTextFor(this.module, text);
    }

    // Counts a worker made, written into the core's room for them in this
    // order, then handed over by the question that reads them (BandsReady,
    // MapReady).
    handOver(name, args, ...counts) {
        const size = counts.reduce((sum, part) => sum + part.length, 0);
        let at = this.module._bahnwender_hit_counts(size);
        for (const part of counts) {
            this.module.HEAPU8.set(part, at);
            at += part.length;
        }
        return this.ask(name, args);
    }

    // A picture of the model's, in its box's size: "PaintBox1", the traces'
    // layer, which stays where it is for the model's life; the pictures it
    // draws (bands, map, legend), which may move when they are drawn anew:
    // their view is for showing at once.
    pixels(name, width, height) {
        return pixelsAt(this.module, this.module.ccall("bahnwender_pixels", "number", ["number", "string"], [this.handle, name]),
                        width, height);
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

    // A question of the core as a whole: "layout", "exampleTraces",
    // "chooseLanguage", "setCatalogue".
    call(name, args = {}) {
        return call(this.module, 0, name, args);
    }

    settingText(text) {
        return settingTextFor(this.module, text);
    }

    // A picture the core has compiled in: "Image1", the field map.
    pixels(name, width, height) {
        return pixelsAt(this.module, this.module.ccall("bahnwender_pixels", "number", ["number", "string"], [0, name]),
                        width, height);
    }

    // A new window's model, in the language set so far and with the page's
    // decimal separator.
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
