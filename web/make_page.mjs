// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the web edition into one HTML file: styles, the field map picture,
// the English catalogue and the page's modules, bundled by esbuild into one
// module script together with the core (its WebAssembly inside as base64).
// One file, so that a teacher can copy it anywhere and open it offline, and
// so that it never loads anything.
//
//   node make_page.mjs --out page.html --template T --style S --entry main.mjs
//        --core bahnwender_core.mjs --worker hits_worker.mjs --field-map PNG --catalogue TS
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

// Beyond this the page gets slow to open from a school's learning platform.
const maximumBytes = 1024 * 1024;

// The page's modules import the core under this name; the build tells
// where emscripten wrote it.
const coreModuleName = "bahnwender-core";
// The page imports its worker's code, bundled on its own, as a string under this name.
const workerModuleName = "bahnwender-hits-worker";

async function loadEsbuild() {
    try {
        return await import("esbuild");
    } catch (error) {
        const folder = dirname(fileURLToPath(import.meta.url));
        throw new Error(`esbuild is missing: run "npm ci" in ${folder} (make web does) (${error.message})`);
    }
}

function parseArguments(argv) {
    const options = {};
    for (let i = 0; i < argv.length; i += 2) {
        if (!argv[i].startsWith("--") || i + 1 >= argv.length)
            throw new Error(`unexpected argument ${argv[i]}`);
        options[argv[i].slice(2)] = argv[i + 1];
    }
    for (const required of ["out", "template", "style", "entry", "core", "worker", "field-map", "catalogue"])
        if (!options[required])
            throw new Error(`missing --${required}`);
    return options;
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

// Qt Linguist's catalogue as { scope: { German source: English } }. Entries
// still marked unfinished, or left empty, are left out: the page then shows
// the German text, as the desktop program does.
function readCatalogue(ts) {
    const catalogue = {};
    for (const [, context] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const scope = decodeXml(context.match(/<name>([\s\S]*?)<\/name>/)[1]);
        const messages = (catalogue[scope] ??= {});
        for (const [, message] of context.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
            const source = message.match(/<source>([\s\S]*?)<\/source>/);
            const translation = message.match(/<translation(\s+type="([^"]*)")?\s*>([\s\S]*?)<\/translation>/);
            if (!source || !translation)
                continue;
            const type = translation[2] ?? "";
            if (type === "unfinished" || type === "obsolete" || type === "vanished" || translation[3] === "")
                continue;
            messages[decodeXml(source[1])] = decodeXml(translation[3]);
        }
    }
    return catalogue;
}

// Text inside a <script> element ends at the first "</script".
function scriptSafe(text, what) {
    if (/<\/script/i.test(text))
        throw new Error(`${what} contains "</script"`);
    return text;
}

function jsonScript(id, value) {
    // "<" escaped keeps "</script" and "<!--" out of the element.
    const json = JSON.stringify(value).replace(/</g, "\\u003c");
    return `<script type="application/json" id="${id}">${json}</script>`;
}

// The modules from an entry on, with the core, as one ES module: a module
// script's names stay its own, so the page adds no globals. `worker`: the
// worker's own bundle, which the entry imports as text.
async function bundleModules(entry, core, worker = null, format = "esm") {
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
        charset: "utf8",
        logLevel: "warning",
        plugins: [{
            name: "core",
            setup(build) {
                build.onResolve({ filter: new RegExp(`^${coreModuleName}$`) }, () => ({ path: corePath }));
                build.onResolve({ filter: new RegExp(`^${workerModuleName}$`) },
                                () => ({ path: workerModuleName, namespace: "worker" }));
                build.onLoad({ filter: /.*/, namespace: "worker" }, () => {
                    if (worker === null)
                        throw new Error("a worker imports the worker");
                    return { contents: worker, loader: "text" };
                });
            },
        }],
    });
    return result.outputFiles[0].text;
}

async function writePage(options) {
    const template = readFileSync(options.template, "utf8");
    const style = readFileSync(options.style, "utf8");
    const catalogue = readCatalogue(readFileSync(options.catalogue, "utf8"));
    const fieldMap = readFileSync(options["field-map"]).toString("base64");
    // A classic script: a module worker from a blob: URL does not start in a
    // page opened from a file.
    const worker = await bundleModules(options.worker, options.core, null, "iife");
    const program = scriptSafe(await bundleModules(options.entry, options.core, worker), "the bundled modules");

    const scripts = [
        jsonScript("catalogue", catalogue),
        jsonScript("fieldMapPng", fieldMap),
        `<script type="module">\n${program}</script>`,
    ];
    const page = template
        .replace("/* page.css */", () => style)
        .replace("<!-- scripts -->", () => scripts.join("\n"));
    const bytes = Buffer.byteLength(page, "utf8");
    if (bytes > maximumBytes)
        throw new Error(`the page has ${bytes} bytes, more than ${maximumBytes}`);
    writeFileSync(options.out, page);
}

await writePage(parseArguments(process.argv.slice(2)));
