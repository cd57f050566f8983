#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Colours by role: in the frame and in each window folder one header names every colour, and no other
file of that folder holds a colour literal: a clXxx constant, FarbeRGB(...), a QColor, qRgb or Qt colour,
a six-digit hex number, or a decimal above 10000 (a colour given as a number: 59110). A folder is held to
this once its colour header exists; a folder listed in PFLICHT must have its header.

    farben.py ROOT           checks the tree under ROOT
    farben.py --selbsttest   checks that made-up faults are found and named, and nothing else
"""
import os
import re
import sys
import tempfile

# folder -> its colour header
KOPFDATEIEN = {
    "frame": "RahmenFarben.h",
    "angles": "WinkelFarben.h",
    "symmetry": "SymmetrieFarben.h",
    "triangles": "DreieckFarben.h",
}
# The folders that must have their header: every one of them.
PFLICHT = ("frame", "angles", "symmetry", "triangles")
ENDUNGEN = (".cpp", ".h")

LITERAL = re.compile(
    r"\bcl[A-Z][A-Za-z]*\b|\bFarbeRGB\s*\(|\bQColor\s*[({]|\bqRgba?\s*\(|"
    r"\bQt::(?:white|black|red|green|blue|cyan|magenta|yellow|gray|grey|darkGray|lightGray|dark[A-Z]\w*)\b|"
    r"\b0[xX][0-9A-Fa-f]{6}\b")
# a decimal number alone, not a part of a fraction, an exponent, a digit group or a name
ZAHL = re.compile(r"(?<![\w.'])(\d{5,})(?![\w.'])")
TEXT = re.compile(r'"(?:\\.|[^"\\])*"')


def literale(text):
    """(line number, literal) of every colour literal in a file's text, comments and texts left out."""
    funde = []
    im_kommentar = False
    for nr, zeile in enumerate(text.splitlines(), 1):
        code = ""
        rest = TEXT.sub('""', zeile)
        while rest:
            if im_kommentar:
                ende = rest.find("*/")
                if ende < 0:
                    break
                rest, im_kommentar = rest[ende + 2:], False
                continue
            block, zeilen_kommentar = rest.find("/*"), rest.find("//")
            if zeilen_kommentar >= 0 and (block < 0 or zeilen_kommentar < block):
                code += rest[:zeilen_kommentar]
                break
            if block < 0:
                code += rest
                break
            code, rest, im_kommentar = code + rest[:block] + " ", rest[block + 2:], True
        if code.lstrip().startswith("#include"):
            continue
        funde += [(nr, m.group(0)) for m in LITERAL.finditer(code)]
        funde += [(nr, m.group(1)) for m in ZAHL.finditer(code) if int(m.group(1)) > 10000]
    return funde


def pruefen(wurzel, pflicht=PFLICHT):
    """All faults of the tree, one line each."""
    fehler = []
    for ordner, kopf in KOPFDATEIEN.items():
        pfad = os.path.join(wurzel, ordner)
        if not os.path.isdir(pfad):
            continue
        if not os.path.isfile(os.path.join(pfad, kopf)):
            if ordner in pflicht:
                fehler.append("%s/%s: missing, the folder's colours have no header" % (ordner, kopf))
            continue
        for name in sorted(os.listdir(pfad)):
            if name == kopf or not name.endswith(ENDUNGEN):
                continue
            with open(os.path.join(pfad, name), encoding="utf-8") as f:
                for nr, was in literale(f.read()):
                    fehler.append("%s/%s:%d: colour literal %s; name its role in %s/%s"
                                  % (ordner, name, nr, was, ordner, kopf))
    return fehler


def selbsttest():
    faelle = [
        # (files, folders that must have their header, the expected faults' beginnings; none: it passes)
        ({"angles/WinkelFarben.h": "", "angles/WinkelNeu.cpp": "void f(Canvas& C) { C.Pen.Color = clRed; }\n"},
         (), ["angles/WinkelNeu.cpp:1: colour literal clRed"]),
        ({"angles/WinkelFarben.h": "inline constexpr TColor kFarbeNeu = clRed;\n",
          "angles/WinkelNeu.cpp": "void f(Canvas& C) { C.Pen.Color = kFarbeNeu; }\n"}, (), []),
        ({"triangles/DreieckFarben.h": "", "triangles/DreieckNeu.cpp": "auto m = Marke(k, \"shpSP\", 59110, 144);\n"},
         (), ["triangles/DreieckNeu.cpp:1: colour literal 59110"]),
        ({"symmetry/SymmetrieFarben.h": "", "symmetry/SymmetrieNeu.cpp": "\n\nTitelFarbe = FarbeRGB(51, 204, 153);\n"},
         (), ["symmetry/SymmetrieNeu.cpp:3: colour literal FarbeRGB("]),
        ({"frame/RahmenFarben.h": "",
          "frame/RahmenNeu.cpp": "p.setPen(QPen(Qt::white, 4));\nauto c = 0x336699;\nauto q = QColor(1, 2, 3);\n"},
         (), ["frame/RahmenNeu.cpp:1: colour literal Qt::white", "frame/RahmenNeu.cpp:2: colour literal 0x336699",
              "frame/RahmenNeu.cpp:3: colour literal QColor("]),
        # comments, texts, fractions, a clamp and the bound of the figure are no colours
        ({"frame/RahmenFarben.h": "",
          "frame/RahmenNeu.cpp": "// clRed here\n/* FarbeRGB(1, 2, 3)\n clBlue */ int x = std::clamp(v, -10000, 10000);\n"
                                 "auto t = \"clRed\"; double p = 3.14159265; /* clRed */ int n = 10'000;\n"}, (), []),
        # a folder without its header is not held yet, unless it must have one; kit is no window folder
        ({"symmetry/SymmetrieNeu.cpp": "ZeichneLinie(C, A, B, clRed, 1, psSolid);\n",
          "kit/GlobalU.cpp": "TColor Farbe1 = clRed;\n"}, (), []),
        ({"frame/Rahmen.cpp": "int x = 1;\n"}, ("frame",), ["frame/RahmenFarben.h: missing"]),
    ]
    schlecht = 0
    for nr, (baum, pflicht, erwartet) in enumerate(faelle, 1):
        with tempfile.TemporaryDirectory() as wurzel:
            for name, inhalt in baum.items():
                os.makedirs(os.path.join(wurzel, os.path.dirname(name)), exist_ok=True)
                with open(os.path.join(wurzel, name), "w", encoding="utf-8") as f:
                    f.write(inhalt)
            gefunden = pruefen(wurzel, pflicht)
        if len(gefunden) != len(erwartet) or not all(g.startswith(e) for g, e in zip(gefunden, erwartet)):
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
    fehler = pruefen(sys.argv[1])
    for z in fehler:
        print(z)
    if fehler:
        return 1
    gehalten = [o for o, k in KOPFDATEIEN.items() if os.path.isfile(os.path.join(sys.argv[1], o, k))]
    print("no colour literal outside the colour headers of %s" % (", ".join(gehalten) or "no folder yet"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
