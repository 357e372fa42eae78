// SPDX-License-Identifier: GPL-3.0-or-later
// What a camera reads from a picture's QR codes: Debian's zbarimg
// (zbar-tools), a decoder that shares nothing with the page's encoder.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// zbarimg's exit status when the picture holds no code it can read.
const noCodeFound = 4;

// The texts of the QR codes in a PNG (a screenshot, a rendered page), in
// the order zbarimg finds them; none when it finds none.
export function ReadQrCodes(png) {
    const folder = mkdtempSync(join(tmpdir(), "bahnwender-qr-"));
    try {
        const file = join(folder, "picture.png");
        writeFileSync(file, png);
        const output = execFileSync("zbarimg", ["--quiet", "--raw", "-Sdisable", "-Sqrcode.enable", file],
                                    // Its complaints about a missing system bus are no reading.
                                    { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
        return output.split("\n").filter(line => line !== "");
    } catch (error) {
        if (error.status === noCodeFound)
            return [];
        throw error;
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}
