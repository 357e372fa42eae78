// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson for a learning platform: a SCORM 1.2 package, a zip with the
// manifest (imsmanifest.xml) and the page, which a platform imports as an
// activity and launches with the lesson's numbers as the item's parameters
// (learning_platform.mjs then reports to it). The page writes one of its
// own markup (the menu); the build writes one beside the page
// (web/scripts/make_scorm_package.mjs).
import { strToU8, zipSync } from "fflate";

// The page inside the package. File names in a package are plain ASCII:
// platforms unpack them on servers of every kind.
export const packagePageName = "bahnwender.html";

const identifierOf = numbers => `bahnwender-lesson-${numbers.join("-")}`;

// Non-negative whole numbers, 1 or more: what a lesson's numbers can be.
// The core says which are tasks; here only what would break the manifest
// is refused.
function checkedNumbers(numbers) {
    if (!Array.isArray(numbers) || numbers.length === 0 || !numbers.every(n => Number.isSafeInteger(n) && n >= 0))
        throw new RangeError(`a lesson's numbers are whole numbers, at least one: ${JSON.stringify(numbers)}`);
    return numbers;
}

// The package's file name: "bahnwender-lesson-1142-2388-3640.zip".
export function packageFileName(numbers) {
    return `${identifierOf(checkedNumbers(numbers))}.zip`;
}

function xmlEscaped(text) {
    return text.replace(/[&<>"]/g, ch => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[ch]);
}

// The manifest of a package with one activity: the page, launched with
// "?lesson=1142,2388,3640". Its identifier names the lesson, so that a
// platform tells two lessons' packages apart; the others are fixed words,
// valid identifiers (XML's NCName) whatever the numbers. The title is the
// program's name and the numbers, in no language: the platform's list of
// activities shows it, and a teacher names the activity there.
//
// No mastery score: with one a platform may set "failed" itself for a
// score below it, also for a lesson the student has only interrupted.
export function scormManifest(numbers) {
    const list = checkedNumbers(numbers);
    const title = xmlEscaped(`Bahnwender ${list.join(", ")}`);
    const lesson = xmlEscaped(`?lesson=${list.join(",")}`);
    return `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="${identifierOf(list)}" version="1"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="bahnwender">
    <organization identifier="bahnwender">
      <title>${title}</title>
      <item identifier="lesson" identifierref="page" isvisible="true" parameters="${lesson}">
        <title>${title}</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="page" type="webcontent" adlcp:scormtype="sco" href="${packagePageName}">
      <file href="${packagePageName}"/>
    </resource>
  </resources>
</manifest>
`;
}

// A zip entry's time is a DOS date, from 1980 to 2107; a clock outside it
// (a computer's battery gone flat) gives the earliest.
function zipTime(date) {
    const year = date.getFullYear();
    return year >= 1980 && year <= 2099 ? date : new Date(1980, 0, 1);
}

// The package as the bytes of a zip: the manifest and the page's markup
// (a text), both dated `modified`.
export function scormPackage(numbers, pageMarkup, modified = new Date()) {
    const mtime = zipTime(modified);
    return zipSync({
        "imsmanifest.xml": [strToU8(scormManifest(numbers)), { mtime }],
        [packagePageName]: [strToU8(pageMarkup), { mtime }],
    }, { level: 9 });
}

// The page's own markup as the document holds it before the window is
// built: a page opened from a file cannot read its own file, so it keeps a
// copy of its document at start-up (cheap: the copy shares the scripts'
// text) and writes it out only when a package is asked for. The app
// folder's copy names its manifest and colour in its head (make_app.mjs);
// in a package they would name files it does not have.
export function keepPageMarkup(document) {
    const root = document.documentElement.cloneNode(true);
    for (const appOnly of root.querySelectorAll('link[rel="manifest"], meta[name="theme-color"]'))
        appOnly.remove();
    return () => `<!DOCTYPE html>\n${root.outerHTML}\n`;
}
