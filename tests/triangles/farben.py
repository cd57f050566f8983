#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The triangle window writes its colours by name: no file of triangles/ but DreieckFarben.h holds a
colour of its own, neither a platform constant (clRed), nor FarbeRGB(...), nor a colour as a number.

farben.py SOURCE_DIR   checks the tree; farben.py --selbsttest   finds a made-up literal of each kind.
"""
import pathlib
import re
import sys

HEADER = "DreieckFarben.h"
KONSTANTE = re.compile(r"\bcl[A-Z]\w*")
RGB = re.compile(r"\bFarbeRGB\s*\(")
HEX = re.compile(r"\b0[xX][0-9A-Fa-f]{6}\b")
# a decimal colour value (59110) where the line speaks of a colour or a marker
ZAHL = re.compile(r"\b\d{4,8}\b")
FARBIG = re.compile(r"Farbe|Color|TColor|Brush|\bMarke\(|\bEckpunkt\(")


def ohne_kommentare_und_texte(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def funde(name, text):
    for nr, zeile in enumerate(ohne_kommentare_und_texte(text).split("\n"), 1):
        for muster, was in ((KONSTANTE, "colour constant"), (RGB, "FarbeRGB"), (HEX, "colour number")):
            if m := muster.search(zeile):
                yield f"{name}:{nr}: {was} {m.group(0)}: name its role in {HEADER}"
        if FARBIG.search(zeile) and (m := ZAHL.search(zeile)):
            yield f"{name}:{nr}: colour number {m.group(0)}: name its role in {HEADER}"


def pruefen(ordner):
    fehler = []
    for datei in sorted(ordner.glob("*.[ch]*")):
        if datei.name != HEADER and datei.suffix in (".cpp", ".h"):
            fehler += funde(f"triangles/{datei.name}", datei.read_text(encoding="utf-8"))
    return fehler


def selbsttest():
    probe = (
        "void f() {\n"
        "    // clRed in a comment and \"clBlue\" in a text are no colours\n"
        "    g(clRed);\n"
        "    TColor t = FarbeRGB(1, 2, 3);\n"
        "    h(0x00FF00);\n"
        "    s = Marke(k, name, 59110, 144);\n"
        "    MarkeSetzen(s, std::clamp(v, -10000, 10000));  // a place, no colour\n"
        "}\n"
    )
    erwartet = [
        "probe.cpp:3: colour constant clRed: name its role in DreieckFarben.h",
        "probe.cpp:4: FarbeRGB FarbeRGB(: name its role in DreieckFarben.h",
        "probe.cpp:5: colour number 0x00FF00: name its role in DreieckFarben.h",
        "probe.cpp:6: colour number 59110: name its role in DreieckFarben.h",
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
