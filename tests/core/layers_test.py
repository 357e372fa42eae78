#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The core's layers depend only downward.

Reads core/layers.txt (each layer and the layers below it that its files
may include) and fails on every #include of the core that breaks it: a file
that includes from its own layer or one it names is fine; one that includes
from a layer above, or from a folder that is no layer, is not. No file of
the core includes Qt, emscripten or a front end.

    layers_test.py CORE_FOLDER          check the core
    layers_test.py --self-test          show that a break is caught: the
                                        tracer including the window model
"""
import re
import sys
import tempfile
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)
FOREIGN = re.compile(r"^(Q[A-Za-z]*|qt[A-Za-z]*/.*|emscripten/.*|emscripten\.h|desktop/.*|web/.*)$")


def read_layers(table: Path):
    allowed = {}
    for line in table.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        layer, _, below = line.partition(":")
        allowed[layer.strip()] = set(below.split())
    return allowed


def breaks(core: Path):
    """Every include of the core that the table does not allow, as lines."""
    allowed = read_layers(core / "layers.txt")
    found = []
    for path in sorted(core.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        layer = path.relative_to(core).parts[0]
        where = path.relative_to(core.parent)
        if layer not in allowed:
            found.append(f"{where}: lies in {layer}/, which is no layer of core/layers.txt")
            continue
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if FOREIGN.match(included):
                found.append(f"{where}: includes {included}, which the core must not")
                continue
            parts = included.split("/")
            if parts[0] != "core" or len(parts) < 3:
                continue  # the standard library
            target = parts[1]
            if target != layer and target not in allowed[layer]:
                found.append(f"{where}: includes {included}, from {target}/, which {layer}/ may not "
                             f"(it may include {', '.join(sorted(allowed[layer])) or 'nothing but itself'})")
    return found


def self_test() -> int:
    with tempfile.TemporaryDirectory() as folder:
        core = Path(folder) / "core"
        (core / "physics").mkdir(parents=True)
        (core / "window").mkdir()
        (core / "layers.txt").write_text("physics:\nwindow: physics\n", encoding="utf-8")
        (core / "window" / "window_model.h").write_text('#include "core/physics/beam_tracer.h"\n', encoding="utf-8")
        (core / "physics" / "beam_tracer.cpp").write_text(
            '#include "core/physics/beam_tracer.h"\n#include "core/window/window_model.h"\n#include <vector>\n',
            encoding="utf-8")
        found = breaks(core)
    expected = ["core/physics/beam_tracer.cpp: includes core/window/window_model.h"]
    if len(found) != 1 or not found[0].startswith(expected[0]):
        print("the check missed the tracer including the window model, or found more:", found)
        return 1
    print("caught:", found[0])
    return 0


def main(argv) -> int:
    if argv[1:] == ["--self-test"]:
        return self_test()
    core = Path(argv[1])
    found = breaks(core)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against core/layers.txt")
        return 1
    print("every include of the core goes downward")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
