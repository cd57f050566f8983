#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes THIRD-PARTY.txt, the notices of everything a built program carries that is not its own.

It reads what was really linked, so a library added to the build shows up here or stops the build:

  hinweise.py linux --programm BIN [--laufzeit PAKET ...] --ausgabe OUT
      The Linux program links nothing statically: every library it loads comes from a Debian package,
      named with its version and the place of its licence; --laufzeit adds packages it reads at run time.
  hinweise.py windows --map MAP --qt QTSOURCE --qt-version V --jpeg JPEGSOURCE
                      [--eingebettet FILE ...] --ausgabe OUT
      The Windows program links everything statically: MAP is the linker's map of it (ld -Map), whose
      list of archive members names every archive that gave code. Qt's archives and those built with it
      take their versions and licence texts from Qt's sources (qt_attribution.json), libjpeg-turbo from
      its source, and an archive of the build machine's MinGW-w64, GCC or a font or translation
      compiled in (--eingebettet) from the Debian package that holds it. An archive of none of these
      ends the run with an error.
"""
import argparse
import json
import os
import re
import subprocess
import sys

KOPF = """Varnopel {version} – Hinweise zu fremden Bestandteilen / Third-party notices
=============================================================================

Varnopel ist freie Software unter der GNU General Public License, Version 3 oder später
(Datei LICENSE). Diese Datei nennt jeden fremden Bestandteil, den das Programm enthält oder
lädt, mit Version und Lizenz. Sie wird beim Bau aus dem gebauten Programm erzeugt.

Varnopel is free software under the GNU General Public License, version 3 or later (file
LICENSE). This file names every third-party component the program contains or loads, with its
version and licence. It is generated from the built program.
"""

# What Qt compiles into its own archives, by the archive: the attribution entries of code inside
# Qt Core and Qt GUI that a Windows build with the bundled libraries contains.
QT_INNEN = {
    "Qt6Core": ["zlib", "doubleconversion", "tinycbor", "easing", "blake2", "md4", "md5", "rfc6234", "sha1",
                "sha3_endian", "sha3_keccak", "siphash", "unicode-character-database", "unicode-cldr"],
    "Qt6Gui": ["grayraster", "smooth-scaling-algorithm", "xserverhelper", "aglfn", "icc-sRGB-color-profile",
               "md4c"],
}
# Qt's archives of bundled libraries, by the archive's name without "lib" and ".a".
QT_GEBUENDELT = {
    "Qt6BundledFreetype": ["freetype", "freetype-zlib", "freetype-bdf", "freetype-pcf"],
    "Qt6BundledHarfbuzz": ["harfbuzz-ng"],
    "Qt6BundledLibpng": ["libpng"],
    "Qt6BundledPcre2": ["pcre2", "pcre2-sljit"],
    "Qt6BundledZLIB": ["zlib"],
}


def fehler(text):
    print("hinweise.py: " + text, file=sys.stderr)
    sys.exit(1)


def lesen(pfad):
    with open(pfad, encoding="utf-8", errors="replace") as f:
        return f.read().rstrip() + "\n"


def abschnitt(titel, zeilen, texte):
    aus = ["", "-" * 77, titel, "-" * 77]
    aus += zeilen
    for name, text in texte:
        aus += ["", "--- " + name + " ---", "", text.rstrip()]
    return "\n".join(aus) + "\n"


def paket_von(pfad):
    """The Debian package holding a file, by either of its names (merged /usr), or None."""
    echt = os.path.realpath(pfad)
    kandidaten = [pfad, echt]
    if echt.startswith("/usr/"):
        kandidaten.append(echt[4:])
    for k in kandidaten:
        r = subprocess.run(["dpkg", "-S", k], capture_output=True, text=True, check=False)
        if r.returncode == 0 and r.stdout:
            return r.stdout.splitlines()[0].split(":")[0].split(",")[0].strip()
    return None


def paket_version(paket):
    r = subprocess.run(["dpkg-query", "-W", "-f=${Version}", paket], capture_output=True, text=True,
                       check=False)
    return r.stdout.strip() if r.returncode == 0 else "?"


def paket_lizenz(paket):
    pfad = os.path.realpath(f"/usr/share/doc/{paket}/copyright")
    if not os.path.isfile(pfad):
        fehler(f"package {paket} has no /usr/share/doc/{paket}/copyright")
    return pfad


def pakete_abschnitte(pakete, mit_text):
    """One section per Debian package: {package: [what of it is used]}; the licence as a text or, where
    the package is installed beside the program, as the place of its copyright file."""
    aus = []
    for paket in sorted(pakete):
        version = paket_version(paket)
        zeilen = ["Komponente / component: " + paket, "Version: " + version,
                  "Quelle / source: Debian-Paket " + paket,
                  "Enthalten / contained: " + ", ".join(sorted(pakete[paket]))]
        if mit_text:
            aus.append(abschnitt(f"{paket} {version}", zeilen, [("copyright", lesen(paket_lizenz(paket)))]))
        else:
            paket_lizenz(paket)
            zeilen.append(f"Lizenz / licence: /usr/share/doc/{paket}/copyright")
            aus.append(abschnitt(f"{paket} {version}", zeilen, []))
    return aus


def linux(a):
    r = subprocess.run(["objdump", "-p", a.programm], capture_output=True, text=True, check=True)
    benoetigt = re.findall(r"^\s*NEEDED\s+(\S+)", r.stdout, re.M)
    ldd = subprocess.run(["ldd", a.programm], capture_output=True, text=True, check=True).stdout
    pakete = {}
    for lib in benoetigt:
        m = re.search(r"^\s*" + re.escape(lib) + r" => (\S+)", ldd, re.M)
        pfad = m.group(1) if m else None
        if pfad is None and lib.startswith("ld-linux"):
            m = re.search(r"^\s*(/\S*" + re.escape(lib) + r")", ldd, re.M)
            pfad = m.group(1) if m else None
        paket = paket_von(pfad) if pfad else None
        if not paket:
            fehler(f"{lib}: no Debian package holds it")
        pakete.setdefault(paket, set()).add(lib)
    for paket in a.laufzeit:
        pakete.setdefault(paket, set()).add("zur Laufzeit gelesen / read at run time")
    teile = [KOPF.format(version=a.version),
             "\nDas Programm bindet keine fremde Bibliothek statisch ein. Die Bibliotheken, die es beim\n"
             "Start lädt, und was es zur Laufzeit liest, kommen aus diesen Debian-Paketen:\n"
             "The program links no third-party library statically. The libraries it loads at start and\n"
             "what it reads at run time come from these Debian packages:\n"]
    teile += pakete_abschnitte(pakete, False)
    return "".join(teile)


def attributionen(qtsrc):
    """Every attribution entry of Qt's sources by its Id, with the folder it was found in."""
    eintraege = {}
    for wurzel, _, dateien in os.walk(os.path.join(qtsrc, "src")):
        if "qt_attribution.json" not in dateien:
            continue
        with open(os.path.join(wurzel, "qt_attribution.json"), encoding="utf-8") as f:
            daten = json.loads(f.read(), strict=False)
        for e in daten if isinstance(daten, list) else [daten]:
            eintraege[e["Id"]] = (wurzel, e)
    return eintraege


def attribution_abschnitt(ids, alle):
    zeilen, texte = [], []
    for i in ids:
        if i not in alle:
            fehler(f"Qt's sources have no attribution {i}")
        ordner, e = alle[i]
        zeilen.append(f"* {e['Name']}, Version {e.get('Version') or '-'}, Lizenz / licence "
                      f"{e.get('License') or e.get('LicenseId') or '-'}")
        if e.get("Copyright"):
            zeilen += ["  " + z.strip() for z in e["Copyright"].strip().splitlines()]
        if e.get("LicenseFile"):
            texte.append((f"{e['Name']}: {e['LicenseFile']}", lesen(os.path.join(ordner, e["LicenseFile"]))))
        else:
            zeilen.append("  (ohne Lizenzdatei / no licence file: " + (e.get("License") or "public domain") + ")")
    return zeilen, texte


def archive_aus_map(pfad):
    """Every archive that gave at least one member to the link, and the plain objects loaded."""
    archive, objekte = set(), set()
    with open(pfad, encoding="utf-8", errors="replace") as f:
        for zeile in f:
            m = re.match(r"^(/\S+\.a)\(", zeile)
            if m:
                archive.add(os.path.normpath(m.group(1)))
                continue
            m = re.match(r"^LOAD (/\S+\.(?:o|obj))$", zeile.strip())
            if m:
                objekte.add(os.path.normpath(m.group(1)))
    if not archive:
        fehler(f"{pfad} names no archive member: not a linker map")
    return archive, objekte


def windows(a):
    archive, objekte = archive_aus_map(a.map)
    alle = attributionen(a.qt)
    qt_module, qt_ids, jpeg, pakete, eigene, unbekannt = set(), [], set(), {}, set(), []
    bau = os.path.realpath(a.bau) if a.bau else None
    qt_wurzel = os.path.realpath(a.qt_prefix) + os.sep if a.qt_prefix else None
    for pfad in sorted(archive | objekte):
        name = os.path.basename(pfad)
        kern = re.sub(r"^lib|\.a$", "", name)
        if bau and os.path.realpath(pfad).startswith(bau + os.sep):
            eigene.add(name)  # the program's own libraries
        elif kern in QT_GEBUENDELT:
            qt_ids += [i for i in QT_GEBUENDELT[kern] if i not in qt_ids]
            qt_module.add(name)
        elif qt_wurzel and os.path.realpath(pfad).startswith(qt_wurzel):
            qt_module.add(name)
            for modul, ids in QT_INNEN.items():
                if kern == modul:
                    qt_ids += [i for i in ids if i not in qt_ids]
        elif name in ("libjpeg.a",):
            jpeg.add(name)
        elif paket := paket_von(pfad):
            pakete.setdefault(paket, set()).add(name)
        else:
            unbekannt.append(pfad)
    if unbekannt:
        fehler("linked archives of unknown origin, add them to hinweise.py: " + " ".join(unbekannt))
    for datei in a.eingebettet:
        paket = paket_von(datei)
        if not paket:
            fehler(f"{datei}: no Debian package holds it")
        pakete.setdefault(paket, set()).add(os.path.basename(datei) + " (eingebettet / embedded)")

    teile = [KOPF.format(version=a.version),
             "\nDas Windows-Programm enthält alle Bibliotheken fest eingebunden (statisch gelinkt).\n"
             "The Windows program contains all of its libraries (statically linked).\n"]
    lizenzen = os.path.join(a.qt, "LICENSES")
    teile.append(abschnitt(
        f"Qt {a.qt_version}",
        ["Komponente / component: Qt", "Version: " + a.qt_version,
         "Lizenz / licence: LGPL-3.0-only (auch / also GPL-2.0-only, GPL-3.0-only)",
         "Quelle / source: https://download.qt.io/archive/qt/ (Debian: qt6-base " + a.qt_version + ")",
         "Enthalten / contained: " + ", ".join(sorted(qt_module))],
        [("LGPL-3.0-only", lesen(os.path.join(lizenzen, "LGPL-3.0-only.txt"))),
         ("GPL-3.0-only", lesen(os.path.join(lizenzen, "GPL-3.0-only.txt")))]))
    zeilen, texte = attribution_abschnitt(qt_ids, alle)
    teile.append(abschnitt("In Qt enthaltene fremde Bestandteile / third-party code inside Qt",
                           ["Mit Qt gebaut und in seine Bibliotheken eingebunden / built with Qt:"] + zeilen, texte))
    if jpeg:
        cm = os.path.join(a.jpeg, "CMakeLists.txt")
        m = re.search(r"set\(VERSION (\S+)\)", lesen(cm)) if os.path.isfile(cm) else None
        version = m.group(1) if m else os.path.basename(os.path.normpath(a.jpeg)).rsplit("-", 1)[-1]
        teile.append(abschnitt(
            f"libjpeg-turbo {version}",
            ["Komponente / component: libjpeg-turbo", "Version: " + version,
             "Lizenz / licence: IJG AND BSD-3-Clause AND Zlib",
             "Dieses Programm verwendet zum Teil Arbeit der Independent JPEG Group.",
             "This software is based in part on the work of the Independent JPEG Group.",
             "Enthalten / contained: " + ", ".join(sorted(jpeg))],
            [("LICENSE.md", lesen(os.path.join(a.jpeg, "LICENSE.md"))),
             ("README.ijg", lesen(os.path.join(a.jpeg, "README.ijg")))]))
    teile += pakete_abschnitte(pakete, True)
    return "".join(teile)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("art", choices=["linux", "windows"])
    p.add_argument("--ausgabe", required=True)
    p.add_argument("--version", default="1.0")
    p.add_argument("--programm")
    p.add_argument("--laufzeit", nargs="*", default=[])
    p.add_argument("--map")
    p.add_argument("--bau", help="the build folder: archives in it are the program's own")
    p.add_argument("--qt")
    p.add_argument("--qt-prefix")
    p.add_argument("--qt-version")
    p.add_argument("--jpeg")
    p.add_argument("--eingebettet", nargs="*", default=[])
    a = p.parse_args()
    text = linux(a) if a.art == "linux" else windows(a)
    with open(a.ausgabe + ".neu", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(a.ausgabe + ".neu", a.ausgabe)


if __name__ == "__main__":
    main()
