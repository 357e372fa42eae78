// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the web edition into one HTML file: styles, the core (its
// WebAssembly inside the script as base64), the field map picture, the
// English catalogue and the page's scripts. One file, so that a teacher can
// copy it anywhere and open it offline, and so that it never loads anything.
//
//   node make_page.mjs --out page.html --template T --style S --core C
//        --field-map PNG --catalogue TS script.js...
import { readFileSync, writeFileSync } from "node:fs";
import { basename } from "node:path";

// Beyond this the page gets slow to open from a school's learning platform.
const maximumBytes = 1024 * 1024;

function ParseArguments(argv) {
    const options = { scripts: [] };
    for (let i = 0; i < argv.length; ++i) {
        if (argv[i].startsWith("--"))
            options[argv[i].slice(2)] = argv[++i];
        else
            options.scripts.push(argv[i]);
    }
    for (const required of ["out", "template", "style", "core", "field-map", "catalogue"])
        if (!options[required])
            throw new Error(`missing --${required}`);
    return options;
}

function DecodeXml(text) {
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
function ReadCatalogue(ts) {
    const catalogue = {};
    for (const [, context] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const scope = DecodeXml(context.match(/<name>([\s\S]*?)<\/name>/)[1]);
        const messages = (catalogue[scope] ??= {});
        for (const [, message] of context.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
            const source = message.match(/<source>([\s\S]*?)<\/source>/);
            const translation = message.match(/<translation(\s+type="([^"]*)")?\s*>([\s\S]*?)<\/translation>/);
            if (!source || !translation)
                continue;
            const type = translation[2] ?? "";
            if (type === "unfinished" || type === "obsolete" || type === "vanished" || translation[3] === "")
                continue;
            messages[DecodeXml(source[1])] = DecodeXml(translation[3]);
        }
    }
    return catalogue;
}

// Text inside a <script> element ends at the first "</script".
function ScriptSafe(text, what) {
    if (/<\/script/i.test(text))
        throw new Error(`${what} contains "</script"`);
    return text;
}

function JsonScript(id, value) {
    // "<" escaped keeps "</script" and "<!--" out of the element.
    const json = JSON.stringify(value).replace(/</g, "\\u003c");
    return `<script type="application/json" id="${id}">${json}</script>`;
}

function Build(options) {
    const template = readFileSync(options.template, "utf8");
    const style = readFileSync(options.style, "utf8");
    const core = ScriptSafe(readFileSync(options.core, "utf8"), basename(options.core));
    const catalogue = ReadCatalogue(readFileSync(options.catalogue, "utf8"));
    const fieldMap = readFileSync(options["field-map"]).toString("base64");

    const scripts = [
        JsonScript("catalogue", catalogue),
        JsonScript("fieldMapPng", fieldMap),
        `<script>${core}</script>`,
        ...options.scripts.map(file => `<script>\n${ScriptSafe(readFileSync(file, "utf8"), basename(file))}</script>`),
    ];
    const page = template
        .replace("/* page.css */", () => style)
        .replace("<!-- scripts -->", () => scripts.join("\n"));
    const bytes = Buffer.byteLength(page, "utf8");
    if (bytes > maximumBytes)
        throw new Error(`the page has ${bytes} bytes, more than ${maximumBytes}`);
    writeFileSync(options.out, page);
}

Build(ParseArguments(process.argv.slice(2)));
