#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's folders depend only downward.

Reads core/layers.txt (each folder of the program and what its files may
include: the core's layers, then the front ends) and fails on every
#include that breaks it, whatever its form: the path from the source root,
one relative to the including file ("../window/window_model.h", or a
neighbour's bare name), in quotes or in angle brackets, and the toolkits'
headers by module (<QtCore/QString>) or by class (<QString>). A C++ file of
core/, desktop/ or web/ that lies in no folder of the table is a break too.

    layers_test.py SOURCE_FOLDER        check the program
    layers_test.py --self-test          show that each kind of break is
                                        caught, and the allowed forms pass
"""
import os
import re
import sys
import tempfile
from pathlib import Path

TABLE = Path("core") / "layers.txt"
# The folders whose C++ files the table must cover.
PROGRAM = ("core", "desktop", "web")
SOURCES = (".h", ".cpp", ".hpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
QT = re.compile(r"^(Qt[A-Za-z0-9]*/.*|Q[A-Za-z0-9]+|q[a-z0-9_]+\.h)$")
EMSCRIPTEN = re.compile(r"^emscripten(\.h|/.*)$")
# What Qt's code generators write beside a file: its own.
GENERATED = re.compile(r"^(moc_.*\.cpp|.*\.moc|ui_.*\.h)$")


def read_table(root: Path):
    """{folder: the folders and toolkits its files may include}."""
    allowed = {}
    for line in (root / TABLE).read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            folder, _, below = line.partition(":")
            allowed[folder.strip()] = set(below.split())
    return allowed


def folder_of(path: str, allowed):
    """The table's folder that holds a path from the source root, the
    deepest that does; None for none."""
    holders = [folder for folder in allowed if path == folder or path.startswith(folder + "/")]
    return max(holders, key=len, default=None)


def target_of(root: Path, including: Path, form: str, name: str):
    """What an include names: a path from the source root, "qt",
    "emscripten", or None for the standard library and the system's."""
    if form == '"':
        if GENERATED.match(name):
            return including.parent.relative_to(root).as_posix() + "/" + name
        beside = Path(os.path.normpath(including.parent / name))
        if beside.exists():
            return os.path.relpath(beside, root)
    if (root / name).exists() or name.split("/")[0] in PROGRAM:
        return os.path.normpath(name)  # from the root, or written there by the build
    if QT.match(name):
        return "qt"
    if EMSCRIPTEN.match(name):
        return "emscripten"
    if form == '"':
        return os.path.normpath(os.path.relpath(including.parent / name, root))  # a file that is not there
    return None


def may_include(folder: str, target: str, allowed) -> bool:
    granted = allowed[folder] | {folder}
    return target in granted or ("core" in granted and target.startswith("core/"))


def breaks(root: Path):
    """Every file of the program out of the table, and every include that
    the table does not allow, as lines."""
    allowed = read_table(root)
    found = []
    for top in PROGRAM:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SOURCES or "node_modules" in path.parts:
                continue
            where = path.relative_to(root).as_posix()
            folder = folder_of(where, allowed)
            if folder is None:
                found.append(f"{where}: lies in {path.parent.relative_to(root).as_posix()}/, "
                             f"which is no folder of {TABLE.as_posix()}")
                continue
            for form, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
                target = target_of(root, path, form, name)
                if target is None:
                    continue
                if target.startswith(".."):
                    found.append(f"{where}: includes {name}, which lies outside the program's folders")
                    continue
                named = target if target in ("qt", "emscripten") else folder_of(target, allowed)
                if named is None:
                    found.append(f"{where}: includes {name} ({target}), from a folder that is no folder of "
                                 f"{TABLE.as_posix()}")
                elif not may_include(folder, named, allowed):
                    found.append(f"{where}: includes {name}, from {named}, which {folder} may not "
                                 f"(it may include {', '.join(sorted(allowed[folder])) or 'nothing but itself'})")
    return found


# A small program that keeps the table in every allowed form, and the
# breaks that must each be caught: (file, include line, what the report
# says of it).
TABLE_TEXT = """core/base:
core/physics: core/base
core/window: core/base core/physics
desktop: core qt
web/bridge: core emscripten
"""
ALLOWED = {
    "core/base/paint_area.h": "#include <cstdint>\n#include <vector>\n",
    "core/physics/beam_tracer.h": '#include "core/base/paint_area.h"\n',
    "core/physics/beam_tracer.cpp": '#include "beam_tracer.h"\n#include "../base/paint_area.h"\n#include <immintrin.h>\n',
    "core/window/window_model.cpp": '#include <core/physics/beam_tracer.h>\n#include "core/base/paint_area.h"\n',
    "desktop/Unit1.cpp": '#include "core/window/window_model.cpp"\n#include <QWidget>\n#include <QtCore/QString>\n'
                         '#include <qglobal.h>\n#include "desktop/ProgramInfo.h"\n#include "Unit1.moc"\n#include <unistd.h>\n',
    "web/bridge/core_exports.cpp": '#include "core/window/window_model.cpp"\n#include <emscripten/emscripten.h>\n'
                                   '#include <emscripten.h>\n',
}
BREAKS = [
    ("core/physics/upward.cpp", '#include "core/window/window_model.cpp"', "from core/window, which core/physics may not"),
    ("core/physics/relative.cpp", '#include "../window/window_model.cpp"', "from core/window, which core/physics may not"),
    ("core/physics/angled.cpp", "#include <core/window/window_model.cpp>", "from core/window, which core/physics may not"),
    ("core/base/module.h", "#include <QtCore/QString>", "from qt, which core/base may not"),
    ("core/base/class.h", "#include <QString>", "from qt, which core/base may not"),
    ("core/window/bridge.cpp", "#include <emscripten/emscripten.h>", "from emscripten, which core/window may not"),
    ("core/window/desktop.cpp", '#include "desktop/Unit1.cpp"', "from desktop, which core/window may not"),
    ("core/extra/tool.h", "#include <vector>", "lies in core/extra/, which is no folder"),
    ("desktop/page.cpp", '#include "web/bridge/core_exports.cpp"', "from web/bridge, which desktop may not"),
    ("desktop/wasm.cpp", "#include <emscripten/emscripten.h>", "from emscripten, which desktop may not"),
    ("desktop/fixture.cpp", '#include "tests/support/fixture.h"', "from a folder that is no folder"),
    ("web/bridge/window.cpp", '#include "../../desktop/Unit1.cpp"', "from desktop, which web/bridge may not"),
    ("web/bridge/qt.cpp", "#include <QtGui/QImage>", "from qt, which web/bridge may not"),
    ("web/bridge/outside.cpp", '#include "../../../elsewhere.h"', "lies outside the program's folders"),
]


def self_test() -> int:
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder) / "program"

        def write(path, text):
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text, encoding="utf-8")

        write(TABLE, TABLE_TEXT)
        for path, text in ALLOWED.items():
            write(path, text)
        (root / "tests" / "support").mkdir(parents=True)
        (root / "tests" / "support" / "fixture.h").write_text("", encoding="utf-8")
        found = breaks(root)
        if found:
            failures.append(f"the allowed forms were taken for breaks: {found}")
        for path, line, said in BREAKS:
            write(path, line + "\n")
            found = breaks(root)
            (root / path).unlink()
            if len(found) != 1 or not found[0].startswith(path + ":") or said not in found[0]:
                failures.append(f"{path} with {line}: expected one report saying '{said}', got {found}")
            else:
                print("caught:", found[0])
    for failure in failures:
        print(failure)
    return 1 if failures else 0


def main(argv) -> int:
    if argv[1:] == ["--self-test"]:
        return self_test()
    found = breaks(Path(argv[1]))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against {TABLE.as_posix()}")
        return 1
    print(f"every include of the program keeps to {TABLE.as_posix()}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
