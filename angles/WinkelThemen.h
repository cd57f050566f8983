// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The angles window's topics in one table, a row per menu item that chooses one. A row names the item
// (its card, its submenu and caption), the topic it chooses and, for the parallel figures, the case it
// starts with; the topic's work (what its menu item sets up, what the window's update, draw, step,
// variant, scroll and drag handlers do in it) is one object in the topic's own file. The window builds
// its menus from the rows and every handler asks the current topic's object.
//
// A new topic: its file with a TWinkelAblauf, its enumerator and its function declared here, and its row.
#include "frame/Themen.h"
#include "kit/VektorU.h"

class Canvas;
class QWidget;
class Shape;
class TfrmWinkel;

// The window's topics; `Thema` holds one of them, kKeines while none is chosen since the window opened.
enum class TWinkelThema : int {
    kKeines = 0,
    kGradGanzzahlig = 1,       // "Grad: ganzzahlig"
    kGradMinutenSekunden = 2,  // "Grad, Minuten, Sekunden"
    kAddieren = 3,             // "Addieren"
    kSubtrahieren = 4,         // "Subtrahieren"
    kScheitelNebenwinkel = 5,  // "Scheitelwinkel" and "Nebenwinkel": a transversal crosses one line
    kGleichSupplementaer = 6,  // "Gleich große Winkel" and "Supplementärwinkel": it crosses two parallels
};

// The figure a parallel topic shows: a pair of equal angles (vertical angles at one line, equal angles at
// two parallels) or a pair that adds up to 180° (adjacent angles, supplementary angles), each in two
// placements that the variant button switches between.
enum class TWinkelFall : int {
    kKeiner = 0,
    kGleich1 = 1,
    kGleich2 = 2,
    kErgaenzend1 = 3,
    kErgaenzend2 = 4,
};
inline bool GleichePaar(TWinkelFall Fall) {
    return Fall == TWinkelFall::kGleich1 || Fall == TWinkelFall::kGleich2;
}

// The variant button's two placements; the caption names the number: "Variante 2".
enum class TWinkelVariante : int {
    kKeine = 0,
    kErste = 1,
    kZweite = 2,
};

struct TWinkelZeile;

// What one topic does in the window. Its state is the window's; the object only works on it.
class TWinkelAblauf {
public:
    virtual ~TWinkelAblauf() = default;
    // The menu item: the topic's state, its status-bar layout and controls, then the figure.
    virtual void Beginnen(TfrmWinkel& W, const TWinkelZeile& Zeile) const = 0;
    // Before each draw: what the figure is drawn from, brought up to date.
    virtual void Auffrischen(TfrmWinkel&) const {}
    virtual void Zeichnen(const TfrmWinkel&, Canvas&) const {}
    // The step control was clicked.
    virtual void Schritt(TfrmWinkel&) const {}
    // The variant button was clicked.
    virtual void Variante(TfrmWinkel&) const {}
    // The first angle's scroll bar set `Winkel1`.
    virtual void Winkel1Gesetzt(TfrmWinkel&) const {}
    // A handle is dragged to Q, in client pixels.
    virtual void Ziehen(TfrmWinkel&, Shape*, TVektor) const {}
    // The handles onto the points they stand for.
    virtual void GriffeSetzen(TfrmWinkel&) const {}
    // What the focus goes to when the topic was chosen with the keys; nullptr leaves it to the frame.
    virtual QWidget* Fokusziel(const TfrmWinkel&) const { return nullptr; }
    // The status panel whose hint or step text stays filled while the topic is shown, or -1.
    virtual int Hinweispanel(const TfrmWinkel&) const { return -1; }
};

// The topics' objects, defined in the topics' files.
const TWinkelAblauf& GanzzahligAblauf();
const TWinkelAblauf& MinutenSekundenAblauf();
const TWinkelAblauf& AddierenAblauf();
const TWinkelAblauf& SubtrahierenAblauf();
const TWinkelAblauf& ScheitelNebenwinkelAblauf();
const TWinkelAblauf& GleichSupplementaerAblauf();

// A submenu of the menu bar that holds topic items; opening it resets the figure.
struct TWinkelMenue {
    const char* Name;
    const char* Caption;
};
inline constexpr TWinkelMenue kWinkelMenues[] = {
    {"Arten", "&Arten von Winkeln"},
    {"Uebertragen", "&Übertragen von Winkeln"},
    {"Parallel", "&Parallelwinkel"},
};

struct TWinkelZeile {
    TThemaKarte Karte;
    const char* Menue;    // the submenu's name
    const char* Caption;  // the item's caption
    TWinkelThema Thema;
    TWinkelFall Fall;  // the case a parallel figure starts with
    const TWinkelAblauf& (*Ablauf)();
};

// In the order of the menus.
// clang-format off
inline constexpr TWinkelZeile kWinkelThemen[] = {
    {{"Ganz", "Ganz", "winkel-arten"}, "Arten", "&Grad: ganzzahlig",
     TWinkelThema::kGradGanzzahlig, TWinkelFall::kKeiner, GanzzahligAblauf},
    {{"Dezimal", "Dezimal", "winkel-dms"}, "Arten", "Grad, &Minuten, Sekunden",
     TWinkelThema::kGradMinutenSekunden, TWinkelFall::kKeiner, MinutenSekundenAblauf},
    {{"Addieren", "Addieren", "winkel-uebertragen"}, "Uebertragen", "&Addieren",
     TWinkelThema::kAddieren, TWinkelFall::kKeiner, AddierenAblauf},
    {{"Subtrahieren", "Subtrahieren", "winkel-subtrahieren"}, "Uebertragen", "&Subtrahieren",
     TWinkelThema::kSubtrahieren, TWinkelFall::kKeiner, SubtrahierenAblauf},
    {{"Scheitelwinkel", "Parallel1", "winkel-scheitel"}, "Parallel", "&Scheitelwinkel",
     TWinkelThema::kScheitelNebenwinkel, TWinkelFall::kGleich1, ScheitelNebenwinkelAblauf},
    {{"Nebenwinkel", "Parallel2", "winkel-scheitel"}, "Parallel", "&Nebenwinkel",
     TWinkelThema::kScheitelNebenwinkel, TWinkelFall::kErgaenzend1, ScheitelNebenwinkelAblauf},
    {{"GleichGross", "Parallel3", "winkel-parallel"}, "Parallel", "&Gleich große Winkel",
     TWinkelThema::kGleichSupplementaer, TWinkelFall::kGleich1, GleichSupplementaerAblauf},
    {{"Supplementaer", "Parallel4", "winkel-parallel"}, "Parallel", "S&upplementärwinkel",
     TWinkelThema::kGleichSupplementaer, TWinkelFall::kErgaenzend1, GleichSupplementaerAblauf},
};
// clang-format on

// The row of a topic: the first that chooses it; nullptr for kKeines.
const TWinkelZeile* Themenzeile(TWinkelThema Thema);
