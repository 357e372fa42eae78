// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the field map picture (assets/fieldmap.png) as C++ source for the
// WebAssembly core: its colours and its rows as runs of one colour. The
// core then has the picture from the moment it starts, and the page needs
// no PNG decoder at start-up (the browser's took a tenth of a second); the
// runs are smaller than the PNG, as the picture is mostly white and grey.
//
//   node field_map_source.mjs --png assets/fieldmap.png --out field_map_runs_data.cpp
import { readFileSync, writeFileSync } from "node:fs";
import { inflateSync } from "node:zlib";
import { parseOptions } from "./build_options.mjs";

function parseArguments(argv) {
    return parseOptions(argv, ["png", "out"]);
}

// The PNG's pixels as RGB bytes, row 0 first. Only the kind of PNG the
// field map's generator writes: 8-bit RGB, not interlaced.
function decodePng(bytes) {
    const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
    if (!signature.every((byte, i) => bytes[i] === byte))
        throw new Error("not a PNG");
    let width = 0, height = 0;
    const data = [];
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.toString("latin1", at + 4, at + 8);
        const chunk = bytes.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            width = chunk.readUInt32BE(0);
            height = chunk.readUInt32BE(4);
            const [depth, colourType, , , interlace] = chunk.subarray(8, 13);
            if (depth !== 8 || colourType !== 2 || interlace !== 0)
                throw new Error(`a PNG of depth ${depth}, colour type ${colourType}, interlace ${interlace}: only 8-bit RGB`);
        } else if (type === "IDAT") {
            data.push(chunk);
        }
        at += 12 + length;
    }
    const filtered = inflateSync(Buffer.concat(data));
    const stride = 3 * width;
    const rgb = new Uint8Array(stride * height);
    for (let row = 0; row < height; ++row) {
        const filter = filtered[row * (stride + 1)];
        const line = filtered.subarray(row * (stride + 1) + 1, (row + 1) * (stride + 1));
        const out = row * stride;
        for (let i = 0; i < stride; ++i) {
            const left = i >= 3 ? rgb[out + i - 3] : 0;
            const up = row > 0 ? rgb[out - stride + i] : 0;
            const upLeft = row > 0 && i >= 3 ? rgb[out - stride + i - 3] : 0;
            let predicted;
            switch (filter) {
            case 0: predicted = 0; break;
            case 1: predicted = left; break;
            case 2: predicted = up; break;
            case 3: predicted = (left + up) >> 1; break;
            case 4: {
                const p = left + up - upLeft;
                const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
                predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
                break;
            }
            default: throw new Error(`PNG filter ${filter}`);
            }
            rgb[out + i] = (line[i] + predicted) & 0xff;
        }
    }
    return { width, height, rgb };
}

// The colours in the order they first appear, and the picture as runs of
// one colour, row after row without a break: each run its colour's index
// (one byte) and its length in pixels (7 bits a byte, low bits first, the
// high bit saying another byte follows).
function encodeRuns({ rgb }) {
    const colours = new Map();
    const runs = [];
    const colourAt = pixel => (rgb[3 * pixel] << 16) | (rgb[3 * pixel + 1] << 8) | rgb[3 * pixel + 2];
    const pixels = rgb.length / 3;
    for (let pixel = 0; pixel < pixels;) {
        const colour = colourAt(pixel);
        let length = 1;
        while (pixel + length < pixels && colourAt(pixel + length) === colour)
            ++length;
        pixel += length;
        if (!colours.has(colour))
            colours.set(colour, colours.size);
        if (colours.size > 256)
            throw new Error("more than 256 colours");
        runs.push(colours.get(colour));
        for (; length >= 0x80; length >>>= 7)
            runs.push((length & 0x7f) | 0x80);
        runs.push(length);
    }
    return { colours: [...colours.keys()], runs };
}

// Bytes as C++ initialiser lines.
function byteLines(bytes) {
    const lines = [];
    for (let i = 0; i < bytes.length; i += 24)
        lines.push("    " + [...bytes.slice(i, i + 24)].join(",") + ",");
    return lines.join("\n");
}

function writeSource(options) {
    const picture = decodePng(readFileSync(options.png));
    const { colours, runs } = encodeRuns(picture);
    const palette = colours.flatMap(colour => [colour >> 16, (colour >> 8) & 0xff, colour & 0xff]);
    writeFileSync(options.out, `// Written by web/field_map_source.mjs from ${options.png.split("/").pop()}; not to be edited.
#include "web/bridge/field_map_runs.h"

namespace bahnwender::web {

const int fieldMapRunsWidth = ${picture.width};
const int fieldMapRunsHeight = ${picture.height};

const std::uint8_t fieldMapPalette[] = {
${byteLines(palette)}
};

const std::uint8_t fieldMapRuns[] = {
${byteLines(runs)}
};

const std::size_t fieldMapRunsSize = sizeof fieldMapRuns;

} // namespace bahnwender::web
`);
}

writeSource(parseArguments(process.argv.slice(2)));
