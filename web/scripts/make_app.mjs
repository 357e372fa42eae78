// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the app folder for a school's web server from the built page: the
// page as index.html, with the manifest named in its head and its security
// policy opened just enough for the manifest and the service worker from
// its own folder; the web app manifest with the icons rendered beside it;
// the service worker with this build's version. The single page itself is
// left as it is: opened from a file it loads nothing and needs no worker.
//
//   node make_app.mjs --page bahnwender.html --folder app --service-worker service_worker.js
//        --icons "icons/bahnwender-48.png icons/bahnwender-192.png ... icons/bahnwender.svg"
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { appManifest, themeColour } from "./app_manifest.mjs";
import { parseOptions } from "./build_options.mjs";

function parseArguments(argv) {
    return parseOptions(argv, ["page", "folder", "service-worker", "icons"]);
}

// Replaces the one place a text has in the page's head, or says what is missing.
function replaceOnce(head, what, by) {
    const parts = head.split(what);
    if (parts.length !== 2)
        throw new Error(`the page's head has ${parts.length - 1} times "${what}", not once`);
    return parts.join(by);
}

// The app's copy of the page. Its policy also lets the page name its
// manifest, register its service worker and load the manifest's icons (the
// browser loads them as the page's images), all from its own folder
// ('self'); everything else stays as strict as the single page's.
function appPage(page) {
    const end = page.indexOf("</head>");
    if (end < 0)
        throw new Error("the page has no </head>");
    let head = page.slice(0, end);
    head = replaceOnce(head, "img-src data:;", "img-src data: 'self';");
    head = replaceOnce(head, "worker-src blob:", "worker-src 'self' blob:; manifest-src 'self'");
    head = replaceOnce(head, "<!-- app head -->",
                       `<link rel="manifest" href="manifest.webmanifest">\n<meta name="theme-color" content="${themeColour}">`);
    return head + page.slice(end);
}

// The icon's size as the manifest gives it: "192x192" from bahnwender-192.png,
// "any" for the SVG, which draws at every size.
function iconEntry(file) {
    if (file.endsWith(".svg"))
        return { src: file, sizes: "any", type: "image/svg+xml" };
    const size = file.match(/-(\d+)\.png$/);
    if (!size)
        throw new Error(`${file}: an icon is named <name>-<size>.png`);
    return { src: file, sizes: `${size[1]}x${size[1]}`, type: "image/png" };
}

function writeApp(options) {
    const folder = options.folder;
    const icons = options.icons.split(/\s+/).filter(Boolean);
    writeFileSync(join(folder, "index.html"), appPage(readFileSync(options.page, "utf8")));
    writeFileSync(join(folder, "manifest.webmanifest"), JSON.stringify(appManifest(icons.map(iconEntry)), null, 2) + "\n");

    // The version changes with any kept file, so a new build replaces what
    // browsers keep.
    const files = ["index.html", "manifest.webmanifest", ...icons];
    const hash = createHash("sha256");
    for (const file of files)
        hash.update(file).update(readFileSync(join(folder, file)));
    const version = hash.digest("hex").slice(0, 16);
    const worker = readFileSync(options["service-worker"], "utf8");
    if (!worker.includes("@VERSION@") || !worker.includes("@FILES@"))
        throw new Error("the service worker has no place for the version or the files");
    writeFileSync(join(folder, "service_worker.js"),
                  worker.replace("@VERSION@", version).replace("@FILES@", files.join(" ")));
}

writeApp(parseArguments(process.argv.slice(2)));
