// SPDX-License-Identifier: GPL-3.0-or-later
// The triangle window's topics: what each topic does in the window's handlers, and a row for each menu
// item that chooses one, in the order of the menu. The window builds its menu from these tables and
// reaches every topic through them; a new topic is a file of its own and its rows here.
#include <algorithm>
#include <array>

#include "triangles/DreieckU.h"

namespace {

using F = TfrmDreieck;

const std::array<TDreieckThemaArt, 4> kThemenarten{{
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
                return f.Meldung2.isEmpty() ? f.Meldung : f.Meldung + QLatin1Char(' ') + f.Meldung2;
            },
        // the apex moves with the two up-down controls
        .Fokusziel = [](const F& f) -> QWidget* {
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
                if (Sender == f.shpPkt3) f.ThalesZiehen(Sender, X, Y);
            },
        .GriffeSetzen = [](F& f, TEcken) { GriffAuf(f.shpPkt3, f.PktC); },
    },
}};

void Art(F& f, QAction* Sender) { f.ArtClick(Sender); }
void Satz(F& f, QAction* Sender) { f.SatzClick(Sender); }
void Linien(F& f, QAction* Sender) { f.LinienClick(Sender); }

using V = TDreieckVariante;
using T = TDreieckThema;

const std::array<TDreieckEintrag, 12> kEintraege{{
    {{"Seiten", "Seitenlaenge", "dreieck-einteilung"},
     T::kEinteilung,
     V::kNachSeiten,
     "Nach &Seitenlänge",
     &F::Seitenlaenge,
     Art,
     false,
     [](F& f) { f.NachSeitenEinteilen(); },
     [](const F& f, Canvas& C) { f.SeitenMitNamenZeichnen(C); }},
    {{"Winkelart", "Winkelart", "dreieck-einteilung"},
     T::kEinteilung,
     V::kNachWinkeln,
     "Nach &Winkeln",
     &F::Winkelart,
     Art,
     false,
     [](F& f) { f.NachWinkelnEinteilen(); },
     [](const F& f, Canvas& C) { f.WinkelZeichnen(C); }},

    {{"SSS", "Satz1", "dreieck-konstruktion"}, T::kKonstruktionen, V::kSSS, "Satz &1 (SSS)", &F::Satz1, Satz},
    {{"WSW", "Satz2", "dreieck-konstruktion"}, T::kKonstruktionen, V::kWSW, "Satz &2 WSW)", &F::Satz2, Satz},
    {{"SWS", "Satz3", "dreieck-konstruktion"}, T::kKonstruktionen, V::kSWS, "Satz &3 (SWS)", &F::Satz3, Satz},
    {{"SSW", "Satz4", "dreieck-konstruktion"}, T::kKonstruktionen, V::kSSW, "Satz &4 (SSW)", &F::Satz4, Satz},

    {{"Hoehen", "Hoehen", "dreieck-linien"},
     T::kEigenschaften,
     V::kHoehen,
     "&Höhen",
     &F::Hoehen,
     Linien,
     true,
     nullptr,
     [](const F& f, Canvas& C) { f.HoehenZeichnen(C); }},
    {{"Seitensymmetralen", "Seiten", "dreieck-linien"},
     T::kEigenschaften,
     V::kSeitensymmetralen,
     "&Seitensymmetralen",
     &F::Seiten,
     Linien,
     true,
     [](F& f) { f.UmkreisRechnen(); },
     [](const F& f, Canvas& C) { f.SeitensymmetralenZeichnen(C); }},
    {{"Winkelsymmetralen", "Winkel", "dreieck-linien"},
     T::kEigenschaften,
     V::kWinkelsymmetralen,
     "&Winkelsymmetralen",
     &F::Winkel,
     Linien,
     true,
     [](F& f) { f.InkreisRechnen(); },
     [](const F& f, Canvas& C) { f.WinkelsymmetralenZeichnen(C); }},
    {{"Schwerlinien", "Schwer", "dreieck-linien"},
     T::kEigenschaften,
     V::kSchwerlinien,
     "Sch&werlinien",
     &F::Schwer,
     Linien,
     true,
     [](F& f) { f.SchwerpunktRechnen(); },
     [](const F& f, Canvas& C) { f.SchwerlinienZeichnen(C); }},
    {{"Euler", "Euler", "dreieck-linien"},
     T::kEigenschaften,
     V::kEuler,
     "&Eulersche Gerade",
     &F::Euler,
     Linien,
     true,
     [](F& f) { f.EulerpunkteRechnen(); },
     [](const F& f, Canvas& C) { f.EulerZeichnen(C); }},

    // the Thales circle is a command of the menu bar
    {{"Thales", "Thales", "dreieck-thales"},
     T::kThaleskreis,
     V::kKeine,
     "&Thaleskreis",
     &F::Thales,
     [](F& f, QAction*) { f.ThalesClick(); }},
}};

}  // namespace

std::span<const TDreieckThemaArt> TfrmDreieck::Themenarten() { return kThemenarten; }

std::span<const TDreieckEintrag> TfrmDreieck::Eintraege() { return kEintraege; }

const TDreieckThemaArt* TfrmDreieck::Art() const {
    const auto it = std::find_if(kThemenarten.begin(), kThemenarten.end(),
                                 [this](const TDreieckThemaArt& a) { return a.Thema == Thema; });
    return it == kThemenarten.end() ? nullptr : &*it;
}

const TDreieckEintrag* TfrmDreieck::Zeile(TDreieckThema Thema, TDreieckVariante Variante) {
    const auto it = std::find_if(kEintraege.begin(), kEintraege.end(), [&](const TDreieckEintrag& e) {
        return e.Thema == Thema && e.Variante == Variante;
    });
    return it == kEintraege.end() ? nullptr : &*it;
}

const TDreieckEintrag* TfrmDreieck::Wahl() const { return Zeile(Thema, Variante); }

const TDreieckEintrag* TfrmDreieck::EintragZu(const QObject* Sender) const {
    if (!Sender) return nullptr;
    const auto it = std::find_if(kEintraege.begin(), kEintraege.end(),
                                 [&](const TDreieckEintrag& e) { return this->*e.Feld == Sender; });
    return it == kEintraege.end() ? nullptr : &*it;
}

TThemenkarten TfrmDreieck::Themenkarten() const {
    TThemenkarten karten;
    for (const TDreieckEintrag& e : kEintraege) karten.push_back(e.Karte);
    return karten;
}
