#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads every #include of the tree and fails on one that breaks the layers, naming it.

    platform/ < kit/ < frame/ < angles/, symmetry/, triangles/ < app/

A source file includes only its own folder and the folders below it; the three window folders never
include each other. Every include of one of our headers names its folder ("kit/VektorU.h"); in tests/,
bench/ and tools/ a helper header of that same folder (beside the including file, or a test helper
library's own header such as the scenario driver's; in tests/ also the benchmarks' topic list) goes by
its own name.

    schichten.py ROOT           checks the tree under ROOT
    schichten.py --selbsttest   checks that made-up faults are found and named
"""
import os
import re
import sys

import pruefung

STUFEN = {"platform": 0, "kit": 1, "frame": 2, "angles": 3, "symmetry": 3, "triangles": 3, "app": 4}
WERKZEUGE = ("tests", "bench", "tools")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
REIHE = "platform/ < kit/ < frame/ < angles/, symmetry/, triangles/ < app/"


def pruefen(wurzel):
    """All faults of the tree, one line each."""
    fehler = []
    alle = list(pruefung.dateien(wurzel))
    # the helper headers of tests/, bench/ and tools/, by file name
    helfer = {w: {os.path.basename(d) for d in alle if d.split(os.sep)[0] == w} for w in WERKZEUGE}
    # the benchmarks' topic list is a helper library of the tests too (test_themen checks it)
    helfer["tests"] |= helfer["bench"]
    for datei in alle:
        teile = datei.split(os.sep)
        oben = teile[0]
        if oben not in STUFEN and oben not in WERKZEUGE:
            continue
        with open(os.path.join(wurzel, datei), encoding="utf-8") as f:
            zeilen = f.read().splitlines()
        for nr, zeile in enumerate(zeilen, 1):
            m = INCLUDE.match(zeile)
            if not m:
                continue
            klammer, ziel = m.groups()
            ort = "%s:%d: #include %s" % (datei.replace(os.sep, "/"), nr, ziel)
            ziel_ordner = ziel.split("/")[0] if "/" in ziel else None
            if klammer == "<":
                # a system or Qt header, unless it names one of our folders
                if ziel_ordner in STUFEN:
                    fehler.append('%s: write our own headers in quotes ("%s")' % (ort, ziel))
                continue
            if ziel_ordner not in STUFEN:
                neben = os.path.join(wurzel, os.path.dirname(datei), ziel)
                if oben in WERKZEUGE and (os.path.isfile(neben) or ziel in helfer[oben]):
                    continue
                fehler.append("%s: name the header with its folder, e.g. \"kit/VektorU.h\"" % ort)
                continue
            if not os.path.isfile(os.path.join(wurzel, ziel)):
                fehler.append("%s: no such header" % ort)
                continue
            if oben in WERKZEUGE:
                continue
            if STUFEN[ziel_ordner] > STUFEN[oben]:
                fehler.append("%s: %s/ lies above %s/ (%s)" % (ort, ziel_ordner, oben, REIHE))
            elif STUFEN[ziel_ordner] == STUFEN[oben] and ziel_ordner != oben:
                fehler.append("%s: one window's folder includes another's (%s/ from %s/)"
                              % (ort, ziel_ordner, oben))
    return fehler


def selbsttest():
    """A made-up tree with one fault of each kind: each must be found and named, nothing else."""
    dateien_ = {
        "platform/Canvas.h": "#pragma once\n",
        "kit/VektorU.h": '#pragma once\n#include "platform/Canvas.h"\n',
        "kit/Hoch.cpp": '#include "frame/Rahmen.h"\n',
        "frame/Rahmen.h": '#include "kit/VektorU.h"\n#include <QWidget>\n',
        "angles/WinkelU.h": '#include "frame/Rahmen.h"\n#include "symmetry/SymmetrieU.h"\n',
        "symmetry/SymmetrieU.h": '#include "app/StartU.h"\n',
        "triangles/DreieckU.h": '#include "VektorU.h"\n#include <kit/VektorU.h>\n#include "kit/Fehlt.h"\n',
        "app/StartU.h": '#include "angles/WinkelU.h"\n',
        "tests/kit/Hilfe.h": "#pragma once\n",
        "tests/driver/Driver.h": "#pragma once\n",
        "bench/Liste.h": "#pragma once\n",
        "tests/kit/Test.cpp": '#include "Hilfe.h"\n#include "app/StartU.h"\n#include "Fremd.h"\n'
                              '#include "Driver.h"\n#include "Liste.h"\n',
    }
    erwartet = [
        "kit/Hoch.cpp:1: #include frame/Rahmen.h: frame/ lies above kit/",
        "angles/WinkelU.h:2: #include symmetry/SymmetrieU.h: one window's folder includes another's",
        "symmetry/SymmetrieU.h:1: #include app/StartU.h: app/ lies above symmetry/",
        "triangles/DreieckU.h:1: #include VektorU.h: name the header with its folder",
        "triangles/DreieckU.h:2: #include kit/VektorU.h: write our own headers in quotes",
        "triangles/DreieckU.h:3: #include kit/Fehlt.h: no such header",
        "tests/kit/Test.cpp:3: #include Fremd.h: name the header with its folder",
    ]
    with pruefung.erfundener_baum(dateien_) as wurzel:
        gefunden = pruefen(wurzel)
    ok = len(gefunden) == len(erwartet)
    for e in erwartet:
        if not any(g.startswith(e) for g in gefunden):
            print("not found: " + e)
            ok = False
    for g in gefunden:
        print("found: " + g)
    print("self-test " + ("passed" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(pruefung.hauptprogramm(__doc__, pruefen, selbsttest,
                                    lambda _: "every include keeps the layers " + REIHE,
                                    lambda f: "%d include(s) break the layers %s" % (len(f), REIHE)))
