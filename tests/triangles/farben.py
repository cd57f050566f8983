#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The triangle window writes its colours by name. The architecture test's colour check finds colour
constants, FarbeRGB(...), Qt's colours and hex values in every window folder; this one adds what only a
look at the window's own calls tells apart from other numbers: a colour given as a decimal value
(59110) where a line speaks of a colour, a brush, a marker or a vertex handle, in any file of
triangles/ but DreieckFarben.h.

farben.py SOURCE_DIR   checks the tree; farben.py --selbsttest   finds a made-up value and no place.
"""
import pathlib
import re
import sys

HEADER = "DreieckFarben.h"
ZAHL = re.compile(r"\b\d{4,8}\b")
FARBIG = re.compile(r"Farbe|Color|TColor|Brush|\bMarke\(|\bEckpunkt\(")


def ohne_kommentare_und_texte(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def funde(name, text):
    for nr, zeile in enumerate(ohne_kommentare_und_texte(text).split("\n"), 1):
        if FARBIG.search(zeile) and (m := ZAHL.search(zeile)):
            yield f"{name}:{nr}: colour number {m.group(0)}: name its role in {HEADER}"


def pruefen(ordner):
    fehler = []
    for datei in sorted(ordner.iterdir()):
        if datei.name != HEADER and datei.suffix in (".cpp", ".h"):
            fehler += funde(f"triangles/{datei.name}", datei.read_text(encoding="utf-8"))
    return fehler


def selbsttest():
    probe = (
        "void f() {\n"
        "    // Marke(k, name, 59110, 144) in a comment is no colour\n"
        "    s = Marke(k, name, 59110, 144);\n"
        "    c.Brush.Color = 33023;\n"
        "    MarkeSetzen(s, std::clamp(v, -10000, 10000));  // a place\n"
        "    TextOut(1000, 2000, \"Farbe 59110\");\n"
        "}\n"
    )
    erwartet = [
        "probe.cpp:3: colour number 59110: name its role in DreieckFarben.h",
        "probe.cpp:4: colour number 33023: name its role in DreieckFarben.h",
    ]
    gefunden = list(funde("probe.cpp", probe))
    if gefunden != erwartet:
        print("self-test: expected", *erwartet, "found", *gefunden, sep="\n  ")
        return 1
    return 0


def main():
    if sys.argv[1:] == ["--selbsttest"]:
        return selbsttest()
    fehler = pruefen(pathlib.Path(sys.argv[1]) / "triangles")
    for f in fehler:
        print(f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
