#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Colours by role: in the frame and in each window folder, one header names every colour, and no other
file of that folder holds a colour literal (a clXxx constant, FarbeRGB(...), a Qt colour, a hex colour).
A window folder is held to this once its colour header exists.

    farben.py ROOT           checks the tree under ROOT
    farben.py --selbsttest   checks that made-up faults are found and named
"""
import os
import re
import sys
import tempfile

# folder -> its colour header; the frame's always, a window's once it is there
KOPFDATEIEN = {
    "frame": "RahmenFarben.h",
    "angles": "WinkelFarben.h",
    "symmetry": "SymmetrieFarben.h",
    "triangles": "DreieckFarben.h",
}
IMMER = ("frame",)
LITERAL = re.compile(
    r"\bcl[A-Z][A-Za-z]*\b|\bFarbeRGB\s*\(|\bQColor\s*\(|\bqRgba?\s*\(|"
    r"\bQt::(white|black|red|green|blue|cyan|magenta|yellow|gray|grey|darkGray|lightGray|dark[A-Z]\w*)\b|"
    r"\b0x[0-9A-Fa-f]{6}\b")


def ohne_kommentar(zeile):
    zeile = re.sub(r'"(\\.|[^"\\])*"', '""', zeile)
    return zeile.split("//", 1)[0]


def pruefen(wurzel):
    fehler = []
    for ordner, kopf in KOPFDATEIEN.items():
        pfad = os.path.join(wurzel, ordner)
        if not os.path.isdir(pfad):
            continue
        if not os.path.isfile(os.path.join(pfad, kopf)):
            if ordner in IMMER:
                fehler.append(f"{ordner}/{kopf}: missing, the folder's colours have no header")
            continue
        for name in sorted(os.listdir(pfad)):
            if name == kopf or not name.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(pfad, name), encoding="utf-8") as f:
                for nr, zeile in enumerate(f, 1):
                    treffer = LITERAL.search(ohne_kommentar(zeile))
                    if treffer:
                        fehler.append(f"{ordner}/{name}:{nr}: colour literal {treffer.group(0)!r}; "
                                      f"name its role in {ordner}/{kopf}")
    return fehler


def selbsttest():
    faelle = {
        "frame/A.cpp": ("c.Brush.Color = clBtnFace;\n", "clBtnFace"),
        "frame/B.cpp": ("p.setPen(QPen(Qt::white, 4));\n", "Qt::white"),
        "frame/C.cpp": ("const TColor f = FarbeRGB(1, 2, 3);\n", "FarbeRGB"),
        "frame/D.cpp": ("TColor f = 0x336699;\n", "0x336699"),
        "angles/E.cpp": ("ZeichneLinie(C, A, B, clRed, 1, psSolid);\n", "clRed"),
    }
    sauber = {
        "frame/RahmenFarben.h": "inline constexpr TColor kFarbeZeichenflaeche = clWhite;\n",
        "frame/F.cpp": "// the white surface (clWhite) behind\nc.Brush.Color = kFarbeStatusfeld; x = \"clRed\";\n",
        "angles/WinkelFarben.h": "inline constexpr TColor kFarbeSchenkel = clRed;\n",
        "symmetry/G.cpp": "ZeichneLinie(C, A, B, clRed, 1, psSolid);\n",  # no header yet: not held
    }
    with tempfile.TemporaryDirectory() as wurzel:
        for name, inhalt in list(sauber.items()) + [(n, t) for n, (t, _) in faelle.items()]:
            os.makedirs(os.path.join(wurzel, os.path.dirname(name)), exist_ok=True)
            with open(os.path.join(wurzel, name), "w", encoding="utf-8") as f:
                f.write(inhalt)
        gefunden = pruefen(wurzel)
    ok = True
    for name, (_, wort) in faelle.items():
        if not any(z.startswith(name + ":1:") and wort in z for z in gefunden):
            print(f"not found: {wort} in {name}")
            ok = False
    for z in gefunden:
        if not any(z.startswith(n + ":") for n in faelle):
            print(f"found wrongly: {z}")
            ok = False
    with tempfile.TemporaryDirectory() as wurzel:
        os.makedirs(os.path.join(wurzel, "frame"))
        if not any("RahmenFarben.h: missing" in z for z in pruefen(wurzel)):
            print("not found: the frame without its colour header")
            ok = False
    return 0 if ok else 1


def main():
    if sys.argv[1:] == ["--selbsttest"]:
        return selbsttest()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    fehler = pruefen(sys.argv[1])
    for z in fehler:
        print(z)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
