// SPDX-License-Identifier: GPL-3.0-or-later
// A learning platform's server as the browser tests play one, on
// 127.0.0.1: its player page (host.html), the run-times, the package
// unzipped under /package/, and /commit, where the strict run-time's
// commits arrive and are kept (as a platform's database keeps them, out of
// the browser's reach).
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { dirname, extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const tests = dirname(here);

const contentTypes = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript", ".xml": "application/xml" };

// Every path asked for that the server has no file for is recorded: the
// page must ask for nothing but itself. commits: what each commit held.
export async function ServePlatform(folder) {
    const files = {
        "/": join(here, "host.html"),
        "/platform.mjs": join(here, "platform.mjs"),
        "/strict_runtime.mjs": join(here, "strict_runtime.mjs"),
        "/scorm-again.js": join(tests, "node_modules", "scorm-again", "dist", "esm", "scorm12.js"),
    };
    const missing = [];
    const commits = [];
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
        if (path === "/commit" && request.method === "POST") {
            let body = "";
            request.on("data", chunk => { body += chunk; });
            request.on("end", () => {
                commits.push(JSON.parse(body));
                response.writeHead(204).end();
            });
            return;
        }
        const file = path.startsWith("/package/") ? normalize(join(folder, path.slice("/package/".length))) : files[path];
        if (!file || !file.startsWith(path.startsWith("/package/") ? folder : tests) || !existsSync(file)) {
            missing.push(path);
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { "Content-Type": contentTypes[extname(file) || ".html"] }).end(readFileSync(file));
    });
    await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        missing,
        commits,
        stop: () => new Promise(resolve => { server.close(resolve); server.closeAllConnections(); }),
    };
}

// The package unzipped by unzip, as a platform unpacks an upload.
export function Unzip(zip) {
    const folder = mkdtempSync(join(tmpdir(), "bahnwender-scorm-run-"));
    execFileSync("unzip", ["-q", zip, "-d", folder]);
    return folder;
}

// make web's package, beside the page.
export function BuiltPackage(pageFile) {
    const folder = dirname(pageFile);
    const name = execFileSync("ls", [folder], { encoding: "utf8" }).split("\n").find(file => file.endsWith(".zip"));
    return join(folder, name);
}
