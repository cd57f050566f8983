#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program shows a widget with setVisible(true), never with show() (x->show(), x.show(), a bare
show(); in a member function): Qt's browser platform takes show() of a plain widget for a full-screen
show and activates its window, which with a message box open hands the activation back and forth
between the two for ever (the page hangs). Comments and texts do not count.

    anzeigen.py ROOT           checks the program's folders under ROOT
    anzeigen.py --selbsttest   checks that made-up calls are found and named, and nothing else
"""
import os
import re
import sys

import pruefung

ORDNER = ("platform", "kit", "frame", "angles", "symmetry", "triangles", "app")
SHOW = re.compile(r"\bshow\s*\(\s*\)")
GRUND = ("use setVisible(true): Qt's browser platform takes show() of a plain widget for a full-screen show "
         "and activates its window, which with a message box open hands the activation back and forth "
         "between the two for ever (the page hangs)")


def pruefen(wurzel):
    """Every call of show() in the program's folders, one line each."""
    fehler = []
    for ordner in ORDNER:
        pfad = os.path.join(wurzel, ordner)
        for name in pruefung.dateien(pfad) if os.path.isdir(pfad) else ():
            with open(os.path.join(pfad, name), encoding="utf-8") as f:
                code = pruefung.nur_code(f.read())
            for nr, zeile in enumerate(code.splitlines(), 1):
                if SHOW.search(zeile):
                    fehler.append("%s/%s:%d: show() of a widget" % (ordner, name.replace(os.sep, "/"), nr))
    return fehler


def selbsttest():
    faelle = [
        # (files, the expected faults' beginnings; none: it passes)
        ({"angles/WinkelNeu.cpp": "void TfrmWinkel::Neu() {\n    pnlHilfe->show();\n}\n",
          "frame/Rahmen.cpp": "void f(QWidget& w) {\n    if (a) w.show ( );\n}\n",
          "triangles/DreieckNeu.cpp": "void TfrmDreieck::Zeigen() { show(); }\n",
          "app/resources/Probe.h": "inline void f(QWidget* w) { w->QWidget::show(); }\n"},
         ["frame/Rahmen.cpp:2: show() of a widget", "angles/WinkelNeu.cpp:2: show() of a widget",
          "triangles/DreieckNeu.cpp:1: show() of a widget", "app/resources/Probe.h:1: show() of a widget"]),
        # comments, texts and the other ways of showing are no call of show(); the tests may call it
        ({"symmetry/SymmetrieNeu.cpp": "// not show(), which\n/* x->show();\n show(); */ w->setVisible(true);\n"
                                       "auto t = \"show()\"; w->showMaximized(); f->Show(); f->ShowModal();\n"
                                       "void showEvent(QShowEvent*) override; bool showen = zeige.show_; diashow();\n",
          "tests/frame/RahmenTest.cpp": "w.show();\n", "bench/Bench.cpp": "w->show();\n"}, []),
    ]
    return pruefung.faelle_pruefen(faelle, pruefen)


if __name__ == "__main__":
    sys.exit(pruefung.hauptprogramm(__doc__, pruefen, selbsttest,
                                    lambda _: "no show() in " + ", ".join(o + "/" for o in ORDNER),
                                    lambda f: GRUND))
