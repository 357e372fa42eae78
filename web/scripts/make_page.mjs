// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the web edition into one HTML file: styles, the catalogues of the
// languages the page speaks (German's with the forms of its counted texts),
// the core's WebAssembly deflated, as base64 text, with the small script
// that starts inflating and compiling it, the hit counts' worker as text (with the core's JavaScript;
// the page posts it the compiled WebAssembly), and the page's modules,
// bundled by esbuild into one module script together with the core's
// JavaScript.
// One file, so that a teacher can copy it anywhere and open it offline, and
// so that it never loads anything.
//
//   node make_page.mjs --out page.html --template T --style S --entry main.mjs
//        --core bahnwender_core.mjs --core-wasm bahnwender_core.wasm --compile-entry core_compile.mjs
//        --worker hits_worker.mjs --translations FOLDER --languages "de en" --icon bahnwender.svg
//
// The catalogues are FOLDER/bahnwender_<code>.ts, one for each language code.
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { deflateRawSync } from "node:zlib";

import { coreElementId, workerElementId } from "../page/core_wasm.mjs";
import { catalogueAttribute, deflatedAttribute } from "../page/texts.mjs";
import { parseOptions } from "./build_options.mjs";

// Beyond this the page gets slow to open from a school's learning platform.
const maximumBytes = 1024 * 1024;

// The page's modules import the core under this name; the build tells
// where emscripten wrote it.
const coreModuleName = "bahnwender-core";

async function loadEsbuild() {
    try {
        return await import("esbuild");
    } catch (error) {
        const folder = dirname(dirname(fileURLToPath(import.meta.url)));
        throw new Error(`esbuild is missing: run "npm ci" in ${folder} (make web does) (${error.message})`);
    }
}

function parseArguments(argv) {
    return parseOptions(argv, ["out", "template", "style", "entry", "core", "core-wasm", "compile-entry", "worker", "translations", "languages", "icon"]);
}

function decodeXml(text) {
    return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|quot|apos);/g, (entity, name) => {
        if (name.startsWith("#x"))
            return String.fromCodePoint(parseInt(name.slice(2), 16));
        if (name.startsWith("#"))
            return String.fromCodePoint(parseInt(name.slice(1), 10));
        return { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" }[name];
    });
}

// Qt Linguist's catalogue as { scope: { German source: translation } }, a
// counted text's translation as the list of its forms. Entries still marked
// unfinished, or left empty, are left out: the page then shows the German
// text, as the desktop program does.
function readCatalogue(ts) {
    const catalogue = {};
    for (const [, context] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const scope = decodeXml(context.match(/<name>([\s\S]*?)<\/name>/)[1]);
        const messages = (catalogue[scope] ??= {});
        for (const [, message] of context.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
            const source = message.match(/<source>([\s\S]*?)<\/source>/);
            const translation = message.match(/<translation(\s+type="([^"]*)")?\s*>([\s\S]*?)<\/translation>/);
            if (!source || !translation)
                continue;
            const type = translation[2] ?? "";
            if (type === "unfinished" || type === "obsolete" || type === "vanished")
                continue;
            const forms = [...translation[3].matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)].map(([, form]) => decodeXml(form));
            if (forms.length > 0 ? forms.every(form => form === "") : translation[3] === "")
                continue;
            messages[decodeXml(source[1])] = forms.length > 0 ? forms : decodeXml(translation[3]);
        }
    }
    return catalogue;
}

// Text inside a <script> element ends at the first "</script", and after
// a "<!--" a "<script" would change how the browser reads the rest.
function scriptSafe(text, what) {
    if (/<\/script|<!--/i.test(text))
        throw new Error(`${what} contains "</script" or "<!--"`);
    return text;
}

// Every character outside ASCII as a \u escape.
function asciiOnly(json) {
    return json.replace(/[\u0080-\uffff]/g, ch => "\\u" + ch.charCodeAt(0).toString(16).padStart(4, "0"));
}

// A language's catalogue, in an element the page finds by its language's
// code. German's holds only the forms of its counted texts and is written
// as it is; every other is deflated, as base64: a page carries eight
// languages and its user reads one, and the browser's own inflating (which
// the page does only for the language chosen) takes a millisecond where
// reading the catalogues whole would cost every start some tens.
function catalogueScript(code, catalogue) {
    const json = JSON.stringify(catalogue);
    if (code === "de") {
        // "<" escaped keeps "</script" and "<!--" out of the element.
        return `<script type="application/json" ${catalogueAttribute}="${code}">${asciiOnly(json.replace(/</g, "\\u003c"))}</script>`;
    }
    const deflated = deflateRawSync(Buffer.from(json, "utf8"), { level: 9 }).toString("base64");
    return `<script type="text/plain" ${catalogueAttribute}="${code}" ${deflatedAttribute}>${deflated}</script>`;
}

// The modules from an entry on, with the core, as one ES module: a module
// script's names stay its own, so the page adds no globals. A worker's as a
// classic script (format "iife").
async function bundleModules(entry, core, format = "esm") {
    const esbuild = await loadEsbuild();
    const corePath = resolve(core);
    const result = await esbuild.build({
        entryPoints: [entry],
        bundle: true,
        write: false,
        format,
        // The core asks for its own address only to find files beside it;
        // it has none, its WebAssembly is inside it.
        define: format === "iife" ? { "import.meta.url": '""' } : {},
        platform: "browser",
        // Minified: the browser reads and compiles a third less before the
        // window can start. The modules in web/ are the source to read.
        minify: true,
        logLevel: "warning",
        plugins: [{
            name: "core",
            setup(build) {
                build.onResolve({ filter: new RegExp(`^${coreModuleName}$`) }, () => ({ path: corePath }));
            },
        }],
    });
    return result.outputFiles[0].text;
}

async function writePage(options) {
    const template = readFileSync(options.template, "utf8");
    // Minified as the modules are: page.css is the source to read.
    const style = (await loadEsbuild()).transformSync(readFileSync(options.style, "utf8"), { loader: "css", minify: true }).code;
    if (/<\/style/i.test(style))
        throw new Error('the style sheet contains "</style"');
    const catalogues = options.languages.split(" ").filter(code => code !== "").map(code =>
        catalogueScript(code, readCatalogue(readFileSync(join(options.translations, `bahnwender_${code}.ts`), "utf8"))));
    // Deflated, the core's WebAssembly is a third of its size; inflating
    // it as the compiler takes it costs the browser a millisecond or two.
    const wasmBase64 = deflateRawSync(readFileSync(options["core-wasm"]), { level: 9 }).toString("base64");
    // A classic script: a module worker from a blob: URL does not start in a
    // page opened from a file.
    const worker = scriptSafe(await bundleModules(options.worker, options.core, "iife"), "the worker");
    const program = scriptSafe(await bundleModules(options.entry, options.core), "the bundled modules");
    const compile = scriptSafe(await bundleModules(options["compile-entry"], options.core, "iife"),
                               "the core's compiling script");

    // The core's WebAssembly first, in an element the browser only reads,
    // and right after it the classic script that starts compiling it: the
    // browser runs that at once, and parses the modules while the core
    // compiles. The worker's code is only read too, until a worker starts:
    // as a string in the modules the browser would parse it with them.
    const scripts = [
        `<script type="text/plain" id="${coreElementId}">${wasmBase64}</script>`,
        `<script>\n${compile}</script>`,
        `<script type="text/plain" id="${workerElementId}">${worker}</script>`,
        ...catalogues,
        `<script type="module">\n${program}</script>`,
    ];
    // The program's icon for the browser's tab, inside the page like
    // everything else: served from a school's web server, a page without
    // one has the browser ask the server for /favicon.ico.
    const icon = `data:image/svg+xml;base64,${readFileSync(options.icon).toString("base64")}`;
    const page = template
        .replace("<!-- icon -->", () => `<link rel="icon" type="image/svg+xml" href="${icon}">`)
        .replace("/* page.css */", () => style)
        .replace("<!-- scripts -->", () => scripts.join("\n"));
    // An ASCII page is one the browser keeps in one byte a character and
    // decodes some 10 ms sooner; esbuild writes other characters as
    // escapes, and the catalogue is written so.
    const notAscii = page.search(/[^\x00-\x7f]/);
    if (notAscii >= 0)
        throw new Error(`the page is not ASCII: ${JSON.stringify(page.slice(notAscii, notAscii + 40))}`);
    const bytes = Buffer.byteLength(page, "utf8");
    if (bytes > maximumBytes)
        throw new Error(`the page has ${bytes} bytes, more than ${maximumBytes}`);
    writeFileSync(options.out, page);
}

await writePage(parseArguments(process.argv.slice(2)));
