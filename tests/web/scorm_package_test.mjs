// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's SCORM 1.2 package (web/page/scorm_package.mjs) as a learning
// platform takes it in: unzip opens it, xmllint holds its manifest to what
// a platform reads (scorm/manifest.xsd), for lessons of every size and any
// numbers; and the package `make web` writes beside the page.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, join } from "node:path";
import { after, describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { packageFileName, packagePageName, scormManifest, scormPackage } from "../../web/page/scorm_package.mjs";
import { NativeReference } from "./browser.mjs";

const schema = join(dirname(fileURLToPath(import.meta.url)), "scorm", "manifest.xsd");
const folder = mkdtempSync(join(tmpdir(), "bahnwender-scorm-"));
after(() => rmSync(folder, { recursive: true, force: true }));

// xmllint's verdict on a manifest: "" when it is what a platform reads,
// else what xmllint says is wrong.
function manifestProblems(manifest) {
    const file = join(folder, "imsmanifest.xml");
    writeFileSync(file, manifest);
    const result = spawnSync("xmllint", ["--noout", "--schema", schema, file], { encoding: "utf8" });
    if (result.error)
        throw result.error;
    return result.status === 0 ? "" : result.stderr.trim();
}

// A value in a manifest, by an XPath over its elements' local names.
function xpath(manifest, expression) {
    const file = join(folder, "query.xml");
    writeFileSync(file, manifest);
    return execFileSync("xmllint", ["--xpath", expression, file], { encoding: "utf8" }).replace(/\n$/, "");
}

const element = name => `*[local-name()='${name}']`;

// The package's files as unzip lists and extracts them.
function unzipped(bytes) {
    const zip = join(folder, "package.zip");
    writeFileSync(zip, bytes);
    execFileSync("unzip", ["-tq", zip]);
    const names = execFileSync("unzip", ["-Z1", zip], { encoding: "utf8" }).split("\n").filter(Boolean);
    return Object.fromEntries(names.map(name => [name, execFileSync("unzip", ["-p", zip, name], { maxBuffer: 16 << 20 })]));
}

describe("the manifest is what a platform reads, for any lesson", () => {
    const lessons = [
        [1142],
        [1142, 2388, 3640],
        [1000, 1999, 2000, 2999, 3000, 3999, 1001, 2002, 3003, 1142],
        [1142, 1142],
        [0],
        [Number.MAX_SAFE_INTEGER, 7],
    ];
    for (const numbers of lessons)
        test(numbers.join(","), () => {
            const manifest = scormManifest(numbers);
            assert.equal(manifestProblems(manifest), "");
            // One activity, the page, launched with the lesson.
            assert.equal(xpath(manifest, `count(//${element("item")}[@identifierref])`), "1");
            assert.equal(xpath(manifest, `string(//${element("resource")}/@href)`), packagePageName);
            assert.equal(xpath(manifest, `count(//${element("resource")}/${element("file")}[@href='${packagePageName}'])`), "1");
            assert.equal(xpath(manifest, `string(//${element("item")}/@parameters)`), `?lesson=${numbers.join(",")}`);
        });

    test("two lessons' packages are told apart by their identifiers", () => {
        const identifier = numbers => xpath(scormManifest(numbers), `string(/${element("manifest")}/@identifier)`);
        assert.notEqual(identifier([1142, 2388]), identifier([1142, 2389]));
        assert.notEqual(identifier([1142, 2388]), identifier([2388, 1142]));
    });
});

// The schema itself, as the check a platform makes: each of these breaks
// a manifest it would refuse.
test("xmllint with the schema refuses what a platform would", () => {
    const good = scormManifest([1142, 2388, 3640]);
    const broken = [
        ["an item naming no resource", good.replace('identifierref="page"', 'identifierref="pages"')],
        ["a default naming no organization", good.replace('default="bahnwender"', 'default="lesson"')],
        ["an identifier that starts with a digit", good.replace('identifier="lesson"', 'identifier="1142"')],
        ["an identifier twice", good.replace('identifier="lesson"', 'identifier="page"')],
        ["a resource of no SCORM type", good.replace('adlcp:scormtype="sco"', 'adlcp:scormtype="scorm"')],
        ["a resource without its file", good.replace(/\s*<file [^>]*\/>/, "")],
        ["no resources", good.replace(/<resources>[\s\S]*<\/resources>/, "")],
        ["a file name not in plain ASCII", good.replaceAll("bahnwender.html", "bahnw\u00e4nder.html")],
        ["not well-formed", good.replace("</organizations>", "")],
        ["the default namespace missing", good.replace(' xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"', "")],
    ];
    for (const [what, manifest] of broken)
        assert.notEqual(manifestProblems(manifest), "", what);
});

test("numbers that would break the manifest are refused", () => {
    for (const numbers of [[], [-1], [1.5], ["1142"], [NaN], [2 ** 53], "1142", null])
        for (const write of [scormManifest, packageFileName, list => scormPackage(list, "")])
            assert.throws(() => write(numbers), RangeError, JSON.stringify(numbers));
});

test("the package holds the manifest and the page, under plain ASCII names", () => {
    const numbers = [1142, 2388, 3640];
    const page = "<!DOCTYPE html>\n<html lang=\"de\"><title>Bahnwender</title><p>\u00dcber Felder, \u2192 B1</p></html>\n";
    assert.equal(packageFileName(numbers), "bahnwender-lesson-1142-2388-3640.zip");
    for (const modified of [new Date(2026, 5, 1), new Date(0), new Date(2150, 0, 1)]) {
        const files = unzipped(scormPackage(numbers, page, modified));
        assert.deepEqual(Object.keys(files).sort(), ["bahnwender.html", "imsmanifest.xml"]);
        assert.equal(files["imsmanifest.xml"].toString("utf8"), scormManifest(numbers));
        assert.equal(files["bahnwender.html"].toString("utf8"), page);
    }
    for (const name of [packageFileName(numbers), packagePageName])
        assert.match(name, /^[A-Za-z0-9._-]+$/);
});

// make web writes one package beside the page: that page, byte for byte,
// with a lesson of one task of each level.
test("make web's package is the built page with a lesson of every level", { skip: !process.env.BAHNWENDER_WEB_PAGE }, () => {
    const pagePath = process.env.BAHNWENDER_WEB_PAGE;
    const packages = readdirSync(dirname(pagePath)).filter(name => name.endsWith(".zip"));
    assert.equal(packages.length, 1, `one package beside the page: ${packages}`);
    const files = unzipped(readFileSync(join(dirname(pagePath), packages[0])));
    assert.deepEqual(Object.keys(files).sort(), ["bahnwender.html", "imsmanifest.xml"]);
    assert.ok(files["bahnwender.html"].equals(readFileSync(pagePath)), `the page in the package is ${basename(pagePath)}`);
    const manifest = files["imsmanifest.xml"].toString("utf8");
    assert.equal(manifestProblems(manifest), "");
    const lesson = xpath(manifest, `string(//${element("item")}/@parameters)`).match(/^\?lesson=(\d+(?:,\d+)*)$/);
    assert.ok(lesson, "launched with a lesson");
    const numbers = lesson[1].split(",").map(Number);
    assert.equal(packages[0], packageFileName(numbers));
    assert.deepEqual(numbers.map(number => NativeReference("task", number) !== null && Math.floor(number / 1000)), [1, 2, 3]);
});
