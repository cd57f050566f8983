#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails on a colour written out in window or frame code, naming the file and line.

A colour of angles/, symmetry/, triangles/ or frame/ has a name by its role in that folder's colour
header (angles/WinkelFarben.h, symmetry/SymmetrieFarben.h, triangles/DreieckFarben.h,
frame/RahmenFarben.h); everywhere else in those folders the code uses the names. A colour literal is a
clXxx constant, FarbeRGB(...), a six-digit hex number or a decimal above 10000 (a colour given as a
number: 59110).

Files that still hold literals until their folder has its header are listed in farben-ausnahmen.txt
beside this script; the list only shrinks: a listed file without a literal fails too, so that its line
is taken off, until the list is empty.

    farben.py ROOT           checks the tree under ROOT
    farben.py --selbsttest   checks that a literal is found, and allowed in a colour header
"""
import os
import re
import sys
import tempfile

ORDNER = ("angles", "symmetry", "triangles", "frame")
KOEPFE = {"angles/WinkelFarben.h", "symmetry/SymmetrieFarben.h", "triangles/DreieckFarben.h", "frame/RahmenFarben.h"}
ENDUNGEN = (".cpp", ".h")
AUSNAHMEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "farben-ausnahmen.txt")

LITERALE = [
    re.compile(r"\bcl[A-Z][A-Za-z]*\b"),
    re.compile(r"\bFarbeRGB\s*\("),
    re.compile(r"\b0[xX][0-9A-Fa-f]{6,8}\b"),
]
# a decimal number alone, not a part of a fraction, an exponent or a name
ZAHL = re.compile(r"(?<![\w.'])(\d{5,})(?![\w.'])")
KOMMENTAR = re.compile(r"//.*$")
TEXT = re.compile(r'"(?:[^"\\]|\\.)*"')


def code(zeile):
    """The line without its comment and without the contents of its texts."""
    zeile = TEXT.sub('""', zeile)
    return KOMMENTAR.sub("", zeile)


def literale(text):
    """(line number, literal) of every colour literal in a file's text."""
    funde = []
    im_kommentar = False
    for nr, zeile in enumerate(text.splitlines(), 1):
        if im_kommentar:
            if "*/" not in zeile:
                continue
            zeile = zeile.split("*/", 1)[1]
            im_kommentar = False
        if "/*" in zeile:
            vorn, _, rest = zeile.partition("/*")
            im_kommentar = "*/" not in rest
            zeile = vorn + (rest.split("*/", 1)[1] if not im_kommentar else "")
        z = code(zeile)
        if z.lstrip().startswith("#include"):
            continue
        for muster in LITERALE:
            funde += [(nr, m.group(0)) for m in muster.finditer(z)]
        funde += [(nr, m.group(1)) for m in ZAHL.finditer(z) if int(m.group(1)) > 10000]
    return funde


def dateien(wurzel):
    for ordner in ORDNER:
        for ort, unter, namen in os.walk(os.path.join(wurzel, ordner)):
            unter.sort()
            for name in sorted(namen):
                if name.endswith(ENDUNGEN):
                    yield os.path.relpath(os.path.join(ort, name), wurzel).replace(os.sep, "/")


def ausnahmen_lesen(pfad):
    if not os.path.exists(pfad):
        return []
    with open(pfad, encoding="utf-8") as f:
        return [z.strip() for z in f if z.strip() and not z.lstrip().startswith("#")]


def pruefen(wurzel, ausnahmen):
    """All faults of the tree, one line each."""
    fehler = []
    mit_literal = set()
    for datei in dateien(wurzel):
        if datei in KOEPFE:
            continue
        with open(os.path.join(wurzel, datei), encoding="utf-8") as f:
            funde = literale(f.read())
        if funde:
            mit_literal.add(datei)
        if datei in ausnahmen:
            continue
        for nr, was in funde:
            fehler.append("%s:%d: colour literal %s outside the folder's colour header: give it a name by its "
                          "role there" % (datei, nr, was))
    for datei in ausnahmen:
        if datei not in mit_literal:
            fehler.append("%s: on %s but holds no colour literal (any more): take its line off"
                          % (datei, os.path.basename(AUSNAHMEN)))
    return fehler


def selbsttest():
    faelle = [
        # (files, allowed files, parts of the expected faults; empty: the tree passes)
        ({"angles/WinkelNeu.cpp": "void f(Canvas& C) { C.Pen.Color = clRed; }\n"}, [],
         ["angles/WinkelNeu.cpp:1: colour literal clRed"]),
        ({"angles/WinkelFarben.h": "inline constexpr TColor kFarbeNeu = clRed;\n",
          "angles/WinkelNeu.cpp": "void f(Canvas& C) { C.Pen.Color = kFarbeNeu; }\n"}, [], []),
        ({"triangles/DreieckNeu.cpp": "auto m = Marke(k, \"shpSP\", 59110, 144);\n"}, [],
         ["triangles/DreieckNeu.cpp:1: colour literal 59110"]),
        ({"symmetry/SymmetrieNeu.cpp": "\n\nTitelFarbe = FarbeRGB(51, 204, 153);\n"}, [],
         ["symmetry/SymmetrieNeu.cpp:3: colour literal FarbeRGB("]),
        ({"frame/RahmenNeu.cpp": "Shape s(this, n, clBtnFace);\nauto c = 0x00FF00;\n"}, [],
         ["frame/RahmenNeu.cpp:1: colour literal clBtnFace", "frame/RahmenNeu.cpp:2: colour literal 0x00FF00"]),
        # comments, texts, fractions, a clamp and the bound of the figure are no colours
        ({"frame/RahmenNeu.cpp": "// clRed here\n/* FarbeRGB(1, 2, 3)\n clBlue */ int x = std::clamp(v, -10000, 10000);\n"
                                 "auto t = \"clRed\"; double p = 3.14159265;\n"}, [], []),
        # a folder outside the window and frame code is not judged
        ({"kit/GlobalU.cpp": "TColor Farbe1 = clRed;\n"}, [], []),
        # the allow-list: a listed file may keep its literals; a listed file without any fails
        ({"angles/WinkelU.cpp": "C.Pen.Color = clRed;\n"}, ["angles/WinkelU.cpp"], []),
        ({"angles/WinkelU.cpp": "C.Pen.Color = kFarbeNeu;\n"}, ["angles/WinkelU.cpp"],
         ["angles/WinkelU.cpp: on farben-ausnahmen.txt but holds no colour literal"]),
    ]
    schlecht = 0
    for nr, (baum, erlaubt, erwartet) in enumerate(faelle, 1):
        with tempfile.TemporaryDirectory() as wurzel:
            for name, inhalt in baum.items():
                os.makedirs(os.path.join(wurzel, os.path.dirname(name)), exist_ok=True)
                with open(os.path.join(wurzel, name), "w", encoding="utf-8") as f:
                    f.write(inhalt)
            gefunden = pruefen(wurzel, erlaubt)
        passt = len(gefunden) == len(erwartet) and all(g.startswith(e) for g, e in zip(gefunden, erwartet))
        if not passt:
            schlecht += 1
            print("case %d: expected %s, found %s" % (nr, erwartet, gefunden))
    print("%d of %d cases as expected" % (len(faelle) - schlecht, len(faelle)))
    return 1 if schlecht else 0


def main():
    if sys.argv[1:] == ["--selbsttest"]:
        return selbsttest()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    ausnahmen = ausnahmen_lesen(AUSNAHMEN)
    fehler = pruefen(sys.argv[1], ausnahmen)
    for f in fehler:
        print(f)
    if fehler:
        return 1
    print("no colour literal outside the colour headers; %d file(s) still listed in %s"
          % (len(ausnahmen), os.path.basename(AUSNAHMEN)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
