// SPDX-License-Identifier: GPL-3.0-or-later
// The triangle window's topics: what each topic does in the window's handlers, and a row for each menu
// item that chooses one, in the order of the menu. The window builds its menu from these tables and
// reaches every topic through them; a new topic is a file of its own and its rows here.
#include <iterator>

#include "triangles/DreieckU.h"

namespace {

using F = TfrmDreieck;

// Both tables are plain arrays, so that a new row is all it takes: the compiler counts them.
const TDreieckThemaArt kThemenarten[] = {
    {
        .Thema = TDreieckThema::kEinteilung,
        .Menue = "Einteilung",
        .Beschriftung = "&Dreieck Einteilung",
        .Feld = &F::Einteilung,
        .Oeffnen = [](F& f) { f.EinteilungClick(); },
        .Auffrischen = [](F& f) { f.KlassifikationAuffrischen(); },
        .Zeichnen = [](const F& f, Canvas& C) { f.KlassifikationZeichnen(C); },
        .Waagrecht = [](F& f) { f.SpitzeWaagrecht(); },
        .Senkrecht = [](F& f) { f.SpitzeSenkrecht(); },
        // by sides, the relation of the sides follows the class
        .Ueberschrift =
            [](const F& f) {
                // An empty Meldung2 leaves Meldung alone, so that no blank trails after the
                // heading.
                return f.Meldung2.isEmpty() ? f.Meldung : f.Meldung + QLatin1Char(' ') + f.Meldung2;
            },
        // the apex moves with the two up-down controls
        .Fokusziel = [](const F& f) -> QWidget* {
            // Under Qt's isVisible a control counts as visible only if its parents are visible
            // too. On nullptr TfrmDreieck::Fokusziel falls back to the base class's choice.
            return f.UpDownHorizontal->isVisible() ? f.UpDownHorizontal : nullptr;
        },
    },
    {
        .Thema = TDreieckThema::kKonstruktionen,
        .Menue = "Konstruktion",
        .Beschriftung = "&Konstruktionen",
        .Feld = &F::Konstruktion,
        .Oeffnen = [](F& f) { f.KonstruktionClick(); },
        .Auffrischen = [](F& f) { f.KonstruktionAuffrischen(); },
        .Zeichnen = [](const F& f, Canvas& C) { f.KonstruktionZeichnen(C); },
        .Schritt = [](F& f) { f.KonstruktionSchritt(); },
    },
    {
        .Thema = TDreieckThema::kEigenschaften,
        .Menue = "Eigenschaften",
        .Beschriftung = "&Besondere Eigenschaften",
        .Feld = &F::Eigenschaften,
        .Oeffnen = [](F& f) { f.EigenschaftenClick(); },
        .VorEintrag = "PunkteSetzen",
        .VorBeschriftung = "&Punkte setzen",
        .VorFeld = &F::PunkteSetzen,
        .VorKlick = [](F& f) { f.PunkteSetzenClick(); },
        .Auffrischen = [](F& f) { f.LinienAuffrischen(); },
        .Zeichnen = [](const F& f, Canvas& C) { f.LinienZeichnen(C); },
        .Klick = [](F& f, int X, int Y) { f.EckeSetzen(X, Y); },
        .KlickErwartet = [](const F& f) { return f.Punktzahl < 3; },
        .Ziehen = [](F& f, Shape* Sender, int X, int Y) { f.EckeZiehen(Sender, X, Y); },
        .GriffeSetzen = [](F& f, TEcken Welche) { f.EckenGriffeSetzen(Welche); },
    },
    {
        .Thema = TDreieckThema::kThaleskreis,
        .Zeichnen = [](const F& f, Canvas& C) { f.ThalesZeichnen(C); },
        .Waagrecht = [](F& f) { f.ThalesUpDownClick(); },
        // only C moves, and only on the circle
        .Ziehen =
            [](F& f, Shape* Sender, int X, int Y) {
                // A move of the other two handles is dropped here, so A, B and the circle between
                // them stay fixed; shpPktMouseMove repaints in either case.
                if (Sender == f.shpPkt3) f.ThalesZiehen(Sender, X, Y);
            },
        .GriffeSetzen = [](F& f, TEcken) { GriffAuf(f.shpPkt3, f.PktC); },
    },
};

// These three adapt member functions to the signature of Waehlen, form first and action second.
// The rows of a topic share one of them, and the action passed along tells the member function
// which row was chosen.
void Art(F& f, QAction* Sender) { f.ArtClick(Sender); }
void Satz(F& f, QAction* Sender) { f.SatzClick(Sender); }
void Linien(F& f, QAction* Sender) { f.LinienClick(Sender); }

using V = TDreieckVariante;
using T = TDreieckThema;

// The rows must stay grouped by topic, with the groups in the order of kThemenarten. MenueAnlegen
// creates the actions topic by topic, while Aktion finds an action by the row's place in this
// array; a row put into the wrong group would shift the pairing and hand out another row's action.
// Fields left out of a row are null or false, and callers test the optional ones before use.
const TDreieckEintrag kEintraege[] = {
    {.Karte = {"Seiten", "Seitenlaenge", "dreieck-einteilung"},
     .Thema = T::kEinteilung,
     .Variante = V::kNachSeiten,
     .Beschriftung = "Nach &Seitenlänge",
     .Feld = &F::Seitenlaenge,
     .Waehlen = Art,
     .Rechnen = [](F& f) { f.NachSeitenEinteilen(); },
     .Figur = [](const F& f, Canvas& C) { f.SeitenMitNamenZeichnen(C); }},
    {.Karte = {"Winkelart", "Winkelart", "dreieck-einteilung"},
     .Thema = T::kEinteilung,
     .Variante = V::kNachWinkeln,
     .Beschriftung = "Nach &Winkeln",
     .Feld = &F::Winkelart,
     .Waehlen = Art,
     .Rechnen = [](F& f) { f.NachWinkelnEinteilen(); },
     .Figur = [](const F& f, Canvas& C) { f.WinkelZeichnen(C); }},

    // the theorem's figure, step by step, is KonstruktionFigur's
    {.Karte = {"SSS", "Satz1", "dreieck-konstruktion"},
     .Thema = T::kKonstruktionen,
     .Variante = V::kSSS,
     .Beschriftung = "Satz &1 (SSS)",
     .Feld = &F::Satz1,
     .Waehlen = Satz},
    {.Karte = {"WSW", "Satz2", "dreieck-konstruktion"},
     .Thema = T::kKonstruktionen,
     .Variante = V::kWSW,
     .Beschriftung = "Satz &2 WSW)",
     .Feld = &F::Satz2,
     .Waehlen = Satz},
    {.Karte = {"SWS", "Satz3", "dreieck-konstruktion"},
     .Thema = T::kKonstruktionen,
     .Variante = V::kSWS,
     .Beschriftung = "Satz &3 (SWS)",
     .Feld = &F::Satz3,
     .Waehlen = Satz},
    {.Karte = {"SSW", "Satz4", "dreieck-konstruktion"},
     .Thema = T::kKonstruktionen,
     .Variante = V::kSSW,
     .Beschriftung = "Satz &4 (SSW)",
     .Feld = &F::Satz4,
     .Waehlen = Satz},

    // the altitudes' feet are found as they are drawn
    {.Karte = {"Hoehen", "Hoehen", "dreieck-linien"},
     .Thema = T::kEigenschaften,
     .Variante = V::kHoehen,
     .Beschriftung = "&Höhen",
     .Feld = &F::Hoehen,
     .Waehlen = Linien,
     .ErstMitEcke = true,
     .Figur = [](const F& f, Canvas& C) { f.HoehenZeichnen(C); }},
    {.Karte = {"Seitensymmetralen", "Seiten", "dreieck-linien"},
     .Thema = T::kEigenschaften,
     .Variante = V::kSeitensymmetralen,
     .Beschriftung = "&Seitensymmetralen",
     .Feld = &F::Seiten,
     .Waehlen = Linien,
     .ErstMitEcke = true,
     .Rechnen = [](F& f) { f.UmkreisRechnen(); },
     .Figur = [](const F& f, Canvas& C) { f.SeitensymmetralenZeichnen(C); }},
    {.Karte = {"Winkelsymmetralen", "Winkel", "dreieck-linien"},
     .Thema = T::kEigenschaften,
     .Variante = V::kWinkelsymmetralen,
     .Beschriftung = "&Winkelsymmetralen",
     .Feld = &F::Winkel,
     .Waehlen = Linien,
     .ErstMitEcke = true,
     .Rechnen = [](F& f) { f.InkreisRechnen(); },
     .Figur = [](const F& f, Canvas& C) { f.WinkelsymmetralenZeichnen(C); }},
    {.Karte = {"Schwerlinien", "Schwer", "dreieck-linien"},
     .Thema = T::kEigenschaften,
     .Variante = V::kSchwerlinien,
     .Beschriftung = "Sch&werlinien",
     .Feld = &F::Schwer,
     .Waehlen = Linien,
     .ErstMitEcke = true,
     .Rechnen = [](F& f) { f.SchwerpunktRechnen(); },
     .Figur = [](const F& f, Canvas& C) { f.SchwerlinienZeichnen(C); }},
    {.Karte = {"Euler", "Euler", "dreieck-linien"},
     .Thema = T::kEigenschaften,
     .Variante = V::kEuler,
     .Beschriftung = "&Eulersche Gerade",
     .Feld = &F::Euler,
     .Waehlen = Linien,
     .ErstMitEcke = true,
     .Rechnen = [](F& f) { f.EulerpunkteRechnen(); },
     .Figur = [](const F& f, Canvas& C) { f.EulerZeichnen(C); }},

    // the Thales circle is a command of the menu bar
    {.Karte = {"Thales", "Thales", "dreieck-thales"},
     .Thema = T::kThaleskreis,
     .Variante = V::kKeine,
     .Beschriftung = "&Thaleskreis",
     .Feld = &F::Thales,
     .Waehlen = [](F& f, QAction*) { f.ThalesClick(); }},
};

}  // namespace

// The span views an array that lives as long as the program, so callers may keep pointers and
// references to its elements; MenueAnlegen relies on the same for the rows.
std::span<const TDreieckThemaArt> TfrmDreieck::Themenarten() { return kThemenarten; }

std::span<const TDreieckEintrag> TfrmDreieck::Eintraege() { return kEintraege; }

// Looks the current topic up anew on each call, so a change of Thema redirects the window's
// handlers at once, with nothing else to update.
const TDreieckThemaArt* TfrmDreieck::Art() const {
    for (const TDreieckThemaArt& a : kThemenarten)
        if (a.Thema == Thema) return &a;
    // Without a row for the topic the answer is null. The handlers therefore test both this
    // pointer and the callback they want, since a topic fills in only the callbacks it needs.
    return nullptr;
}

// The parameters hide the members of the same names: the search uses the pair passed in, not the
// window's current state.
const TDreieckEintrag* TfrmDreieck::Zeile(TDreieckThema Thema, TDreieckVariante Variante) {
    for (const TDreieckEintrag& e : kEintraege)
        if (e.Thema == Thema && e.Variante == Variante) return &e;
    // Null is a normal result: kEigenschaften with kKeine, the state PunkteSetzenClick leaves
    // behind, has no row.
    return nullptr;
}

// The Thales circle is found here too, because ThalesClick sets kThaleskreis with kKeine and its
// row carries exactly that pair.
const TDreieckEintrag* TfrmDreieck::Wahl() const { return Zeile(Thema, Variante); }

// Matches by identity of the action, so neither the name nor the caption of a menu item matters.
// The early return keeps a missing sender from being compared with the stored actions.
const TDreieckEintrag* TfrmDreieck::EintragZu(const QObject* Sender) const {
    if (!Sender) return nullptr;
    for (const TDreieckEintrag& e : kEintraege)
        if (Aktion(e) == Sender) return &e;
    // Reached for a sender that belongs to no row, such as the PunkteSetzen item, which comes from
    // the topic table and is not kept in aktionen_.
    return nullptr;
}

QAction* TfrmDreieck::Aktion(const TDreieckEintrag& e) const {
    // The index is the distance of e from the start of the array: the row for Hoehen is the
    // seventh, so it gives 6 and the seventh action created. Hence e must refer to the element
    // inside kEintraege; the address of a copy would give a meaningless index, which is why the
    // loops take rows by reference. If the menu has not been built as far as this row, at() throws
    // instead of reading past the end.
    return aktionen_.at(&e - std::begin(kEintraege));
}

TThemenkarten TfrmDreieck::Themenkarten() const {
    TThemenkarten karten;
    // Every row contributes its card, in the order of the table, so a new row appears here without
    // further work.
    for (const TDreieckEintrag& e : kEintraege) karten.push_back(e.Karte);
    return karten;
}
