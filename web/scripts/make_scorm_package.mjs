// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a SCORM 1.2 package of the built page with a lesson, for a teacher
// to upload to a learning platform as it is: the same package the page's
// menu writes (web/page/scorm_package.mjs), with the page's own bytes.
//
//   node make_scorm_package.mjs --page bahnwender.html --lesson 1142,2388,3640 --out-folder FOLDER
import { readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { packageFileName, scormPackage } from "../page/scorm_package.mjs";
import { parseOptions } from "./build_options.mjs";

function writePackage(options) {
    if (!/^\d+(,\d+)*$/.test(options.lesson))
        throw new Error(`--lesson: task numbers with commas between, not ${JSON.stringify(options.lesson)}`);
    const numbers = options.lesson.split(",").map(Number);
    // Dated as the page is, so that the same page makes the same package.
    const page = readFileSync(options.page, "utf8");
    const bytes = scormPackage(numbers, page, statSync(options.page).mtime);
    const out = join(options["out-folder"], packageFileName(numbers));
    writeFileSync(out, bytes);
    console.log(out);
}

writePackage(parseOptions(process.argv.slice(2), ["page", "lesson", "out-folder"]));
