// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of what the pupil chooses in the triangle window: the topic, the choice within it, and the
// number of intersection points of SSW. The window, its line-selection dialog and the construction
// figures share them.

// The window's topics, named by their menus; `Thema` holds one of them, kKeines while none is chosen.
enum class TDreieckThema : int {
    kKeines = 0,
    kEinteilung = 1,      // "Dreieck Einteilung"
    kKonstruktionen = 2,  // "Konstruktionen"
    kEigenschaften = 3,   // "Besondere Eigenschaften"
    kThaleskreis = 4,     // "Thaleskreis"
};

// The choice within the topic (`Variante`), named by its menu item. Each value counts only under its
// own topic; kKeine while none is chosen, and in the Thales circle.
enum class TDreieckVariante : int {
    kKeine = 0,
    // classification
    kNachSeiten = 1,
    kNachWinkeln = 2,
    // congruence theorems
    kSSS = 1,
    kWSW = 2,
    kSWS = 3,
    kSSW = 4,
    // special lines
    kHoehen = 1,
    kSeitensymmetralen = 2,
    kWinkelsymmetralen = 3,
    kSchwerlinien = 4,
    kEuler = 5,
};

// The vertices whose handles are put on them: all that are set, or one alone.
enum class TEcken : int {
    kAlle = 0,
    kNurA = 1,
    kNurB = 2,
    kNurC = 3,
};

// How many intersection points the construction of SSW shows (`Loesung`).
enum class TSchnittpunkte : int {
    kEiner = 1,
    kZwei = 2,
};
