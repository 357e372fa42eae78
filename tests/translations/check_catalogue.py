#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text the program shows has an English translation.

Brings a copy of the catalogue up to date from the sources, as
`cmake --build build --target update_translations` would, and fails on
every entry left unfinished or empty there: a text added to the core or a
front end without its translation, or one whose translation was never
finished. The committed catalogue is not touched.

    check_catalogue.py LUPDATE CATALOGUE SOURCE_LIST
"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def untranslated(catalogue: Path):
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        scope = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            if kind in ("vanished", "obsolete"):
                continue
            if kind or not (translation.text or "").strip():
                yield scope, message.findtext("source"), kind or "empty"


def main(lupdate: str, catalogue: str, source_list: str) -> int:
    with tempfile.TemporaryDirectory() as folder:
        updated = Path(folder) / Path(catalogue).name
        shutil.copyfile(catalogue, updated)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "@" + source_list, "-ts", str(updated)],
                       check=True)
        missing = list(untranslated(updated))
    for scope, source, kind in missing:
        print(f"{kind}: [{scope}] {source!r}")
    if missing:
        print(f"{len(missing)} text(s) without an English translation in {catalogue}")
        return 1
    print("every text has its English translation")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
