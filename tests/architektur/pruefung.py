# SPDX-License-Identifier: GPL-3.0-or-later
"""What the architecture's source checks share: the walk over a tree's sources, a source's code without
its comments and texts, a made-up tree for a self-test with a table of cases, and the command line
(ROOT, or --selbsttest)."""
import contextlib
import os
import re
import sys
import tempfile

ENDUNGEN = (".cpp", ".h")
# a comment, a text (a raw one too) or a character (not a digit group's quote, 10'000)
_KOMMENTAR_ODER_TEXT = re.compile(
    r"//[^\n]*|/\*.*?\*/|\bR\"([^()\\\s]{0,16})\(.*?\)\1\"|\"(?:\\.|[^\"\\\n])*\"|(?<!\w)'(?:\\.|[^'\\\n])*'",
    re.S)


def dateien(wurzel):
    """The relative path of every source below ROOT, in a fixed order."""
    for ort, ordner, namen in os.walk(wurzel):
        # build folders and hidden folders (.git) hold no sources of ours
        ordner[:] = sorted(o for o in ordner if not o.startswith(("build", ".")))
        for name in sorted(namen):
            if name.endswith(ENDUNGEN):
                yield os.path.relpath(os.path.join(ort, name), wurzel)


def nur_code(text):
    """The text with comments blanked and texts and characters emptied ("", ''); line breaks kept."""
    def leer(m):
        was = m.group(0)
        ersatz = {"\"": '""', "R": '""', "'": "''"}.get(was[0], " ")
        return ersatz + "\n" * was.count("\n")
    return _KOMMENTAR_ODER_TEXT.sub(leer, text)


@contextlib.contextmanager
def erfundener_baum(inhalt):
    """A temporary tree with the files of {relative path: text}; yields its root."""
    with tempfile.TemporaryDirectory() as wurzel:
        for name, text in inhalt.items():
            os.makedirs(os.path.join(wurzel, os.path.dirname(name)), exist_ok=True)
            with open(os.path.join(wurzel, name), "w", encoding="utf-8") as f:
                f.write(text)
        yield wurzel


def faelle_pruefen(faelle, pruefen):
    """Each case (files, the expected faults' beginnings in order, none: it passes; then any further
    arguments of pruefen) checked in its own made-up tree; names every case that went otherwise. 0 when
    all went as expected, else 1."""
    schlecht = 0
    for nr, (baum, erwartet, *weiter) in enumerate(faelle, 1):
        with erfundener_baum(baum) as wurzel:
            gefunden = pruefen(wurzel, *weiter)
        if len(gefunden) != len(erwartet) or not all(g.startswith(e) for g, e in zip(gefunden, erwartet)):
            schlecht += 1
            print("case %d: expected %s, found %s" % (nr, erwartet, gefunden))
    print("%d of %d cases as expected" % (len(faelle) - schlecht, len(faelle)))
    return 1 if schlecht else 0


def hauptprogramm(doc, pruefen, selbsttest, bestanden, nicht_bestanden=None):
    """The command line of a check: ROOT prints every fault of pruefen(ROOT), then nicht_bestanden(faults)
    if given, and fails; or passes with bestanden(ROOT). --selbsttest runs selbsttest(). Anything else
    prints doc."""
    if sys.argv[1:] == ["--selbsttest"]:
        return selbsttest()
    if len(sys.argv) != 2:
        print(doc)
        return 2
    fehler = pruefen(sys.argv[1])
    for f in fehler:
        print(f)
    if fehler:
        if nicht_bestanden:
            print(nicht_bestanden(fehler))
        return 1
    print(bestanden(sys.argv[1]))
    return 0
