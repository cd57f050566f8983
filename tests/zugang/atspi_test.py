#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears of Varnopel, read from the AT-SPI bus while a pupil works the program by
keyboard alone (xdotool): the windows' trees with names and roles, the focused handle, and what is
announced after a key: the handle's new place, the angle panels' values, the step control's value and
the instruction of the step. Started by atspi.sh inside its own X display and D-Bus session."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

FRIST = 20.0  # seconds after which an answer that never came is a failure
fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)
        print("FEHLER:", text, file=sys.stderr)


def pumpen(bis, frist=FRIST):
    """Lets the bus deliver until bis() gives something, or the deadline has passed."""
    ende = time.monotonic() + frist
    kontext = GLib.MainContext.default()
    while True:
        for _ in range(200):  # a steady stream of events must not keep the deadline from coming
            if not kontext.iteration(False):
                break
        wert = bis()
        if wert or time.monotonic() > ende:
            return wert
        time.sleep(0.02)


def tasten(*folge):
    for t in folge:
        subprocess.run(["xdotool", "key", "--delay", "40", t], check=True)


def waehlen(f, menue, buchstabe, eintrag):
    """Alt and a menu's letter, then, once its menu is open, the letter of its item: keys that come
    before the menu has taken the keyboard would go to the window."""
    tasten(menue)
    offen = pumpen(lambda: next((o for o in alle(f) if o.getRoleName() == "menu item" and o.name == eintrag
                                 and o.getState().contains(pyatspi.STATE_SHOWING)), None))
    pruefe(offen is not None, f"the menu with {eintrag} opened")
    tasten(buchstabe)


def alle(o, tiefe=0):
    if o is None or tiefe > 12:
        return
    yield o
    for i in range(o.childCount):
        try:
            yield from alle(o.getChildAtIndex(i), tiefe + 1)
        except Exception:  # an object that went away while the tree was walked
            continue


def programm():
    desk = pyatspi.Registry.getDesktop(0)
    for i in range(desk.childCount):
        a = desk.getChildAtIndex(i)
        if a is not None and a.name == "Varnopel":
            return a
    return None


def fenster(name):
    def suchen():
        app = programm()
        if app is None:
            return None
        for i in range(app.childCount):
            f = app.getChildAtIndex(i)
            # active: the desktop gives it the keys
            if f is not None and f.name == name and f.getState().contains(pyatspi.STATE_ACTIVE):
                return f
        return None

    return pumpen(suchen)


def rollen_namen(f):
    return [(o.getRoleName(), o.name) for o in alle(f)]


def fokus(f):
    for o in alle(f):
        if o.getState().contains(pyatspi.STATE_FOCUSED):
            return o
    return None


ereignisse = []


def mitschreiben(e):
    try:
        ereignisse.append((e.type, e.source.getRoleName(), e.source.name, e.any_data))
    except Exception:
        pass


def namensereignis(muster):
    r = re.compile(muster)
    for typ, rolle, name, _ in ereignisse:
        if typ.startswith("object:property-change:accessible-name") and r.fullmatch(name or ""):
            return (rolle, name)
    return None


def wertereignis(rolle):
    for typ, r, name, _ in ereignisse:
        if typ.startswith("object:property-change:accessible-value") and r == rolle:
            return name
    return None


pyatspi.Registry.registerEventListener(mitschreiben, "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(mitschreiben, "object:property-change:accessible-value")
pyatspi.Registry.registerEventListener(mitschreiben, "object:value-changed")

start = fenster("Varnopel")
if start is None:
    app = programm()
    print("FEHLER: the start window never became active on the accessibility bus:",
          app and [(app.getChildAtIndex(i).name, [pyatspi.stateToString(z) for z in
                    app.getChildAtIndex(i).getState().getStates()]) for i in range(app.childCount)],
          file=sys.stderr)
    sys.exit(1)
befehle = {n for r, n in rollen_namen(start) if r == "menu item"}
pruefe({"Winkel", "Symmetrie", "Dreieck", "Beenden"} <= befehle, f"start window's menu: {befehle}")
pruefe(("image", "Varnopel") in rollen_namen(start), "the start window's title picture is named")

# ---- angles: the vertical angles, a handle moved by the arrows -------------------------------------
tasten("alt+w")
winkel = fenster("Winkel")
pruefe(winkel is not None, "the angles window opened by Alt+W")
if winkel is not None:
    waehlen(winkel, "alt+p", "s", "Scheitelwinkel")
    punkt_a = pumpen(lambda: next((o for o in alle(winkel) if (o.name or "").startswith("Punkt A")), None))
    baum = rollen_namen(winkel)
    for erwartet in [("canvas", "Zeichenfläche"), ("status bar", "Statusleiste"),
                     ("spin button", "Konstruktionsschritt"), ("scroll bar", "Winkel 1"),
                     ("scroll bar", "Winkel 2"), ("push button", "Variante 1"), ("menu item", "Scheitelwinkel")]:
        pruefe(erwartet in baum, f"angles window has {erwartet}")
    pruefe(any(r == "image" and re.fullmatch(r"Punkt B, x \d+, y \d+", n or "") for r, n in baum),
           "handle B is an image named by its place")
    pruefe(any(r == "label" and n == "Scheitelwinkel sind immer gleich groß." for r, n in baum),
           "the instruction is a label on the surface")
    f = pumpen(lambda: fokus(winkel))
    pruefe(f is not None and re.fullmatch(r"Punkt A, x \d+, y \d+", f.name or ""),
           f"the topic chosen by keys gives point A the focus, not {f.name if f else None}")
    if f is not None and (m := re.fullmatch(r"Punkt A, x (\d+), y (\d+)", f.name or "")):
        x, y = int(m.group(1)), int(m.group(2))
        ereignisse.clear()
        tasten("shift+Right")
        pruefe(pumpen(lambda: namensereignis(rf"Punkt A, x {x + 10}, y {y}")) is not None,
               "the handle's new place is announced after Shift+Right")
        wert = pumpen(lambda: namensereignis(r"Winkel: \d+,\d\d°"))
        pruefe(wert is not None and wert[0] == "label", f"the angle panel announces its value: {wert}")
    waehlen(winkel, "alt+f", "s", "Schliessen")

# ---- symmetry: two points set with the cross, then the construction stepped ------------------------
symmetrie = None
if fenster("Varnopel") is not None:
    tasten("alt+s")
    symmetrie = fenster("Symmetrie")
pruefe(symmetrie is not None, "the symmetry window opened by Alt+S")
if symmetrie is not None:
    waehlen(symmetrie, "alt+s", "s", "Streckensymmetrale")
    flaeche = pumpen(lambda: next((o for o in alle(symmetrie) if o.name == "Zeichenfläche"), None))
    f = pumpen(lambda: fokus(symmetrie))
    pruefe(f is not None and f.name == "Zeichenfläche", "the surface takes the focus to set points")
    tasten(*["shift+Left"] * 10, "Return", *["shift+Right"] * 20, "Return")
    schritt = pumpen(lambda: (lambda o: o if o is not None and o.name == "Konstruktionsschritt" else None)(
        fokus(symmetrie)))
    pruefe(schritt is not None, "after the second point the step control has the focus")
    ereignisse.clear()
    tasten("Right")
    pruefe(pumpen(lambda: namensereignis(r"Zeichne um den 1\.Punkt einen Kreisbogen\.")) is not None,
           "the first step announces its instruction")
    pruefe(pumpen(lambda: namensereignis(r"Schrittweise Konstruktion: 1")) is not None,
           "the step panel announces the step")
    if schritt is not None:
        wert = schritt.queryValue().currentValue
        pruefe(wert == 1, f"the step control's value is 1, not {wert}")
    waehlen(symmetrie, "alt+f", "s", "Schliessen")

# ---- triangles: the Thales circle, point C by the arrows ------------------------------------------
dreieck = None
if fenster("Varnopel") is not None:
    tasten("alt+d")
    dreieck = fenster("Dreieck")
pruefe(dreieck is not None, "the triangle window opened by Alt+D")
if dreieck is not None:
    tasten("alt+t")
    f = pumpen(lambda: (lambda o: o if o is not None and (o.name or "").startswith("Punkt C") else None)(
        fokus(dreieck)))
    pruefe(f is not None, "the Thales circle gives point C the focus")
    baum = rollen_namen(dreieck)
    pruefe(("spin button", "Punkt C waagrecht") in baum, "the Thales up-down is named")
    ereignisse.clear()
    tasten("shift+Left")
    pruefe(pumpen(lambda: namensereignis(r"Punkt C, x \d+, y \d+")) is not None,
           "point C's new place on the circle is announced")
    # Three vertices set with the cross, then the line-selection dialog read and confirmed by Return.
    waehlen(dreieck, "alt+b", "p", "Punkte setzen")
    pumpen(lambda: (lambda o: o if o is not None and o.name == "Zeichenfläche" else None)(fokus(dreieck)))
    tasten("Return", *["shift+Right"] * 10, "Return", *["shift+Up"] * 8, "Return")
    pumpen(lambda: (lambda o: o if o is not None and (o.name or "").startswith("Punkt A") else None)(
        fokus(dreieck)))
    waehlen(dreieck, "alt+b", "h", "Höhen")
    dialog = fenster("Einstellungen")
    pruefe(dialog is not None, "the line-selection dialog opened from the keyboard")
    if dialog is not None:
        baum = rollen_namen(dialog)
        pruefe(("push button", "OK") in baum, f"the dialog's OK button: {baum}")
        pruefe(any(r == "radio button" for r, _ in baum), "the dialog's choices are radio buttons")
        tasten("Return")
        pruefe(fenster("Dreieck") is not None, "Return confirms the dialog")
    waehlen(dreieck, "alt+f", "s", "Schliessen")

if fenster("Varnopel") is not None:
    tasten("alt+b")

if fehler:
    print(f"{len(fehler)} failures", file=sys.stderr)
    sys.exit(1)
print("zugang: every window read through AT-SPI")
