#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Colours by role: in the frame and in each window folder one header names every colour, and no other
file of that folder holds a colour literal: a clXxx constant, FarbeRGB(...), a QColor, qRgb or Qt colour,
a hex number, a colour built from a number (TColor(33023)) or a number given to one (TitelFarbe = 255),
a decimal above 10000 (a colour given as a number: 59110), or one of four to eight digits in a line that
speaks of a colour, a brush, a marker or a vertex handle. A folder is held to this once its colour header
exists; a folder listed in PFLICHT must have its header. The header names colours, and the folder has
other sources to read.

    farben.py ROOT           checks the tree under ROOT
    farben.py --selbsttest   checks that made-up faults are found and named, and nothing else
"""
import os
import re
import sys

import pruefung

# folder -> its colour header
KOPFDATEIEN = {
    "frame": "RahmenFarben.h",
    "angles": "WinkelFarben.h",
    "symmetry": "SymmetrieFarben.h",
    "triangles": "DreieckFarben.h",
}
# The folders that must have their header: every one of them.
PFLICHT = ("frame", "angles", "symmetry", "triangles")

LITERAL = re.compile(
    r"\bcl[A-Z]\w*|\bFarbeRGB\s*\(|\bQColor\s*[({]|\bqRgba?\s*\(|"
    r"\bQt::(?:white|black|red|green|blue|cyan|magenta|yellow|gray|grey|darkGray|lightGray|dark[A-Z]\w*)\b|"
    r"\b0[xX][0-9A-Fa-f]+|"
    # a colour built from a number, or a number given to a colour
    r"\bTColor\s*[({]\s*\d+|[A-Za-z]*(?:Color|Farbe)\w*\s*=\s*\d[\w.']*")
# a decimal number alone, not a part of a fraction, an exponent, a digit group or a name
ZAHL = re.compile(r"(?<![\w.'])(\d+)(?![\w.'])")
# a line that speaks of a colour, where a number of four to eight digits is one (a marker's or a vertex
# handle's colour: Marke(k, "shpSP", 59110, 144))
FARBIG = re.compile(r"Farbe|Color|Brush|\bMarke\(|\bEckpunkt\(")
FARBZAHL = re.compile(r"\b\d{4,8}\b")


def literale(text):
    """(line number, literal) of every colour literal in a file's text, comments and texts left out."""
    funde = []
    for nr, code in enumerate(pruefung.nur_code(text).splitlines(), 1):
        treffer = [(m.start(), m.end(), m.group(0)) for m in LITERAL.finditer(code)]
        treffer += [(m.start(), m.end(), m.group(1)) for m in ZAHL.finditer(code) if int(m.group(1)) > 10000]
        if FARBIG.search(code):
            treffer += [(m.start(), m.end(), m.group(0)) for m in FARBZAHL.finditer(code)]
        # one literal once, however many of the patterns see it
        bis = -1
        for anfang, ende, was in sorted(treffer):
            if anfang >= bis:
                funde.append((nr, was))
                bis = ende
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
        # the header holds the colours, and the other sources are read
        with open(os.path.join(pfad, kopf), encoding="utf-8") as f:
            if not literale(f.read()):
                fehler.append("%s/%s: names no colour" % (ordner, kopf))
        andere = [n for n in pruefung.dateien(pfad) if n != kopf]
        if not andere:
            fehler.append("%s/: no source beside %s" % (ordner, kopf))
        for name in andere:
            with open(os.path.join(pfad, name), encoding="utf-8") as f:
                for nr, was in literale(f.read()):
                    fehler.append("%s/%s:%d: colour literal %s; name its role in %s/%s"
                                  % (ordner, name.replace(os.sep, "/"), nr, was, ordner, kopf))
    return fehler


def selbsttest():
    KOPF = "inline constexpr TColor kFarbe = clRed;\n"
    faelle = [
        # (files, the expected faults' beginnings; none: it passes[, folders that must have their header])
        ({"angles/WinkelFarben.h": KOPF, "angles/WinkelNeu.cpp": "void f(Canvas& C) { C.Pen.Color = clRed; }\n"},
         ["angles/WinkelNeu.cpp:1: colour literal clRed"]),
        ({"angles/WinkelFarben.h": "inline constexpr TColor kFarbeNeu = clRed;\n",
          "angles/WinkelNeu.cpp": "void f(Canvas& C) { C.Pen.Color = kFarbeNeu; }\n"}, []),
        ({"triangles/DreieckFarben.h": KOPF,
          "triangles/DreieckNeu.cpp": "auto m = Marke(k, \"shpSP\", 59110, 144);\n"},
         ["triangles/DreieckNeu.cpp:1: colour literal 59110"]),
        # a number of four digits and more where a line speaks of a colour, a brush, a marker or a vertex
        # handle; a place, a text and a comment with such a number are none
        ({"triangles/DreieckFarben.h": KOPF,
          "triangles/DreieckNeu.cpp": "void f() {\n"
                                      "    // Marke(k, name, 59110, 144) in a comment is no colour\n"
                                      "    s = Marke(k, name, 59110, 144);\n"
                                      "    c.Brush.Color = 33023;\n"
                                      "    MarkeSetzen(s, std::clamp(v, -10000, 10000));  // a place\n"
                                      "    TextOut(1000, 2000, \"Farbe 59110\");\n"
                                      "    e = Eckpunkt(k, 1, 8421);\n"
                                      "    m = Marke(k, name, 4095, 144);\n"
                                      "}\n"},
         ["triangles/DreieckNeu.cpp:%s: colour literal %s" % f
          for f in (("3", "59110"), ("4", "Color = 33023"), ("7", "8421"), ("8", "4095"))]),
        ({"symmetry/SymmetrieFarben.h": KOPF,
          "symmetry/SymmetrieNeu.cpp": "\n\nTitelFarbe = FarbeRGB(51, 204, 153);\n"},
         ["symmetry/SymmetrieNeu.cpp:3: colour literal FarbeRGB("]),
        # one of each kind a line, each found once
        ({"symmetry/SymmetrieFarben.h": KOPF,
          "symmetry/SymmetrieNeu.cpp": "ZeichneLinie(C, A, B, clRed, 2, psSolid);\n"
                                       "const TColor f = FarbeRGB (51, 204, 153);\n"
                                       "const TColor f = 0x0000FF;\n"
                                       "C.Pen.Color = 255;\n"
                                       "TitelFarbe = 59110;\n"
                                       "Elementfarbe(1, TColor(33023));\n"
                                       "Elementfarbe(2, TColor{3});\n"
                                       "a;\n/* x\ny */ b(clLime_2);\n"
                                       "auto c = 0x00FF00FF;\n"
                                       "C.Font.Color = 255u;\n"},
         ["symmetry/SymmetrieNeu.cpp:%s: colour literal %s" % f
          for f in (("1", "clRed"), ("2", "FarbeRGB"), ("3", "0x0000FF"), ("4", "Color = 255"),
                    ("5", "TitelFarbe = 59110"), ("6", "TColor(33023"), ("7", "TColor{3"), ("10", "clLime_2"),
                    ("11", "0x00FF00FF"), ("12", "Color = 255u"))]),
        # named colours, comments, texts, characters and a part of a word are none
        ({"symmetry/SymmetrieFarben.h": KOPF,
          "symmetry/SymmetrieNeu.cpp": "ZeichneLinie(C, A, B, kFarbeSymmetrale, 2, psSolid);\n"
                                       "// clRed\nf(\"clRed 0xFF\"); /* FarbeRGB(1, 2, 3)\n clBlue */ g('c');\n"
                                       "int Nummer = declRed + 0; TColor x = kFarbeTitel; TColor y{};\n"
                                       "Farbe1 = kFarbeBildfigur; k = '\"'; m(clRedX); t = \"\";\n"
                                       "auto s = R\"x(a \" clRed \" 0xFF)x\" + f(clBlue);\n"
                                       "if (Farbe == 3 || Farbe <= 123.5) Farbe = kFarbe;\n"},
         ["symmetry/SymmetrieNeu.cpp:6: colour literal clRedX", "symmetry/SymmetrieNeu.cpp:7: colour literal clBlue"]),
        ({"frame/RahmenFarben.h": KOPF,
          "frame/RahmenNeu.cpp": "p.setPen(QPen(Qt::white, 4));\nauto c = 0x336699;\nauto q = QColor(1, 2, 3);\n"
                                 "Setzen(k, 16777215);\n"},
         ["frame/RahmenNeu.cpp:1: colour literal Qt::white", "frame/RahmenNeu.cpp:2: colour literal 0x336699",
          "frame/RahmenNeu.cpp:3: colour literal QColor(", "frame/RahmenNeu.cpp:4: colour literal 16777215"]),
        # comments, texts, fractions, a clamp and the bound of the figure are no colours
        ({"frame/RahmenFarben.h": KOPF,
          "frame/RahmenNeu.cpp": "// clRed here\n/* FarbeRGB(1, 2, 3)\n"
                                 " clBlue */ int x = std::clamp(v, -10000, 10000);\n"
                                 "auto t = \"clRed\"; double p = 3.14159265; /* clRed */ int n = 10'000;\n"}, []),
        # a folder without its header is not held yet, unless it must have one; kit is no window folder
        ({"symmetry/SymmetrieNeu.cpp": "ZeichneLinie(C, A, B, clRed, 1, psSolid);\n",
          "kit/GlobalU.cpp": "TColor Farbe1 = clRed;\n"}, []),
        ({"frame/Rahmen.cpp": "int x = 1;\n"}, ["frame/RahmenFarben.h: missing"], ("frame",)),
        # a header that names no colour, a folder that holds nothing but its header
        ({"frame/RahmenFarben.h": "// none yet\n", "frame/Rahmen.cpp": "int x = 1;\n",
          "angles/WinkelFarben.h": KOPF}, ["frame/RahmenFarben.h: names no colour", "angles/: no source beside"]),
    ]
    return pruefung.faelle_pruefen(faelle, lambda wurzel, pflicht=(): pruefen(wurzel, pflicht))


def bestanden(wurzel):
    gehalten = [o for o, k in KOPFDATEIEN.items() if os.path.isfile(os.path.join(wurzel, o, k))]
    return "no colour literal outside the colour headers of %s" % (", ".join(gehalten) or "no folder yet")


if __name__ == "__main__":
    sys.exit(pruefung.hauptprogramm(__doc__, pruefen, selbsttest, bestanden))
