#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text the program shows is translated into every language it speaks.

Brings a copy of each catalogue up to date from the sources, as
`cmake --build build --target update_translations` would, and fails on
every entry left unfinished or empty there, every counted text without all
of its language's forms, and every translation whose placeholders (%1 to
%9) are not the source's: a text added to the core or a front end without
its translations, or one whose translation was never finished. German's own
catalogue holds only the forms of its counted texts. The committed
catalogues are not touched.

    check_catalogue.py LUPDATE SOURCE_LIST CATALOGUE...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from collections import Counter
from pathlib import Path

PLACEHOLDER = re.compile(r"%[1-9]")


def problems(catalogue: Path):
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        scope = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            if kind in ("vanished", "obsolete"):
                continue
            if kind:
                yield scope, source, kind
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            texts = forms if message.get("numerus") == "yes" else [translation.text or ""]
            for text in texts:
                if not text.strip():
                    yield scope, source, "empty"
                elif Counter(PLACEHOLDER.findall(text)) != Counter(PLACEHOLDER.findall(source)):
                    yield scope, source, f"placeholders differ in {text!r}"


def main(lupdate: str, source_list: str, *catalogues: str) -> int:
    missing = []
    with tempfile.TemporaryDirectory() as folder:
        for catalogue in map(Path, catalogues):
            updated = Path(folder) / catalogue.name
            shutil.copyfile(catalogue, updated)
            own_language = catalogue.stem.endswith("_de")
            subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete",
                            *(["-pluralonly"] if own_language else []), "@" + source_list, "-ts", str(updated)],
                           check=True)
            missing += [(catalogue.name, *problem) for problem in problems(updated)]
    for name, scope, source, kind in missing:
        print(f"{name}: {kind}: [{scope}] {source!r}")
    if missing:
        print(f"{len(missing)} text(s) without their translation")
        return 1
    print(f"every text has its translation in {len(catalogues)} catalogue(s)")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
