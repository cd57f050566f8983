// SPDX-License-Identifier: GPL-3.0-or-later
// The special lines and circles of a triangle whose vertices the pupil sets and drags: altitudes,
// perpendicular bisectors with the circumcircle, angle bisectors with the incircle, medians and the
// Euler line. Every point that is an intersection may be missing (a collinear triangle, coinciding
// vertices); what depends on it is then left out, and the point keeps its last value.
#include <algorithm>

#include "kit/GlobalU.h"
#include "kit/Runden.h"
#include "triangles/DreieckU.h"
#include "triangles/EinstellungenU.h"
#include "triangles/LinienU.h"

namespace {
// The altitude from Ecke on the side S1-S2: the dashed line through the vertex and its foot, the
// altitude itself, and the dotted extension of the side, on which a foot outside the side lies.
void Hoehe(Canvas& C, const TBereich& Bereich, TVektor Ecke, TVektor S1, TVektor S2, TColor Farbe) {
    if (const auto f = Linien::Lotfuss(Ecke, S1, S2)) {
        const TVektor Fuss = *f;
        // A vertex on the line of its side has no altitude whose direction could be drawn.
        if (!Linien::Zusammenfallend(Ecke, Fuss)) ZeichneGerade(C, Bereich, Ecke, Fuss, Farbe, 1, psDash);
        ZeichneLinie(C, Ecke, Fuss, Farbe, 2, psSolid);
    }
    ZeichneGerade(C, Bereich, S1, S2, kFarbeSeitenverlaengerung, 1, psDot);
}

void Kreis(Canvas& C, TVektor M, float Radius) {
    C.Pen.Style = psSolid;
    ZeichneKreis(C, M, kFarbeKreis, Radius, 2, bsClear);
}

// The radius from the incentre to where the incircle touches the side S1-S2.
void Beruehrradius(Canvas& C, TVektor Mitte, TVektor S1, TVektor S2, TColor Farbe) {
    if (const auto f = Linien::Lotfuss(Mitte, S1, S2)) ZeichneLinie(C, Mitte, *f, Farbe, 1, psDot);
}

// A marker far off the window keeps a place the widget system can still take.
int MarkenKoordinate(int v) { return std::clamp(v, -10000, 10000); }

void MarkeSetzen(Shape* s, int Left, int Top) { s->move(MarkenKoordinate(Left), MarkenKoordinate(Top)); }
}  // namespace

void TfrmDreieck::EigenschaftenClick() {
    ErstesPanelFensterbreit();
    SBar->SetPanelText(0, {});
    SBar->SetPanelText(2, {});
    Meldung.clear();
    for (QWidget* w :
         std::initializer_list<QWidget*>{UpDownHorizontal, UpDownVertikal, UpDownSchritt, btnLoesung})
        w->hide();
    if (Thema != TDreieckThema::kEigenschaften) {
        Zeichnen = false;
        GriffeAusblenden();
    }
    if (shpPkt1->isHidden()) LinienItemsFreigeben(false);
    Repaint();
}

void TfrmDreieck::LinienClick(QObject* Sender) {
    Thema = TDreieckThema::kEigenschaften;
    for (QWidget* w : std::initializer_list<QWidget*>{shpSP, shpHP, shpUP}) w->hide();
    ErstesPanelUeberAlles();
    if (const TDreieckEintrag* art = EintragZu(Sender); art && art->Thema == TDreieckThema::kEigenschaften)
        Variante = art->Variante;
    // the Euler line asks nothing: it shows its three points and names them
    if (Variante == TDreieckVariante::kEuler) {
        shpHP->SetBrushColor(kFarbeHoehenschnittpunkt);
        shpSP->SetBrushColor(kFarbeSchwerpunkt);
        shpUP->SetBrushColor(kFarbeUmkreismitte);
        for (QWidget* w : std::initializer_list<QWidget*>{shpHP, shpSP, shpUP}) {
            // A marker only shows its point: H lies on C in a right triangle, and C must stay draggable.
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
            w->setVisible(true);
        }
        PanelBreiten({645, 50, 50, 50});
        // the legend names the markers in their colours
        SBar->SetPanelText(1, QStringLiteral("H"));
        SBar->SetPanelText(2, QStringLiteral("S"));
        SBar->SetPanelText(3, QStringLiteral("U"));
    } else {
        EinstellungenZeigen();
    }
    SBar->SetPanelText(
        0, QStringLiteral("Ziehe die Eckpunkte des Dreiecks mit der Maustaste (Kleinster Abstand: 50 pt)!"));
    Repaint();
}

void TfrmDreieck::EinstellungenZeigen() {
    if (!frmEinstellungen) return;
    frmEinstellungen->Verbinden(Variante, Anzahl, MitKreis, MitHoehen);
    frmEinstellungen->Bezugsfenster = Hauptfenster;
    frmEinstellungen->ShowModal();
    frmEinstellungen->Loesen();
}

// The sides' vectors, normals, midpoints and bisector directions, then the kind's own points: the
// circumcentre or incentre with its radius, the centroid, and the Euler line's three points with their
// markers. A point that is missing keeps its last value. A dragged vertex's handle follows its vertex.
void TfrmDreieck::LinienAuffrischen() {
    VekAB = VektorAB(PktA, PktB);
    VekBC = VektorAB(PktB, PktC);
    VekAC = VektorAB(PktA, PktC);
    VekBA = VektorAB(PktB, PktA);
    VekCB = VektorAB(PktC, PktB);
    VekCA = VektorAB(PktC, PktA);
    NormAB = Normalvektor(VekAB);
    NormBC = Normalvektor(VekBC);
    NormAC = Normalvektor(VekAC);
    MitteAB = Mittelpunkt(PktA, PktB);
    MitteBC = Mittelpunkt(PktB, PktC);
    MitteAC = Mittelpunkt(PktA, PktC);
    RichtungWA = Winkelhalbierende(VekAB, VekAC);
    RichtungWB = Winkelhalbierende(VekBA, VekBC);
    RichtungWC = Winkelhalbierende(VekCA, VekCB);

    if (const TDreieckEintrag* art = Wahl(); art && art->Rechnen) art->Rechnen(*this);
    if (Ziehen) GriffeSetzen();
}

void TfrmDreieck::UmkreisRechnen() {
    if (!MitKreis) return;
    if (const auto u = Linien::Umkreismitte(PktA, PktB, PktC)) {
        Umkreismitte = *u;
        Radius = Abstand(PktA, Umkreismitte);
    }
}

void TfrmDreieck::InkreisRechnen() {
    if (const auto mitte = Linien::Inkreismitte(PktA, PktB, PktC)) {
        Inkreismitte = *mitte;
        if (MitKreis) Radius = Normalabstand(VektorAB(PktA, Inkreismitte), NormAB);
    }
}

void TfrmDreieck::SchwerpunktRechnen() { Schwerpunkt = Linien::Schwerpunkt(PktA, PktB, PktC); }

void TfrmDreieck::EulerpunkteRechnen() {
    Schwerpunkt = Linien::Schwerpunkt(PktA, PktB, PktC);
    MarkeSetzen(shpSP, Round(Schwerpunkt.x) - 4, Round(Schwerpunkt.y) - 4);
    // A missing intersection leaves its marker where it was.
    if (const auto h = Linien::Hoehenschnittpunkt(PktA, PktB, PktC)) {
        Hoehenschnittpunkt = *h;
        MarkeSetzen(shpHP, Round(Hoehenschnittpunkt.x) - 4, Round(Hoehenschnittpunkt.y) - 4);
    }
    if (const auto u = Linien::Umkreismitte(PktA, PktB, PktC)) {
        Umkreismitte = *u;
        MarkeSetzen(shpUP, Round(Umkreismitte.x) - 4, Round(Umkreismitte.y) - 4);
    }
}

void TfrmDreieck::LinienZeichnen(Canvas& C) const {
    if (const TDreieckEintrag* art = Wahl(); art && art->Figur) art->Figur(*this, C);

    // The triangle lies over the special lines.
    if (Punktzahl >= 2) ZeichneLinie(C, PktA, PktB, kFarbeStrich, 2, psSolid);
    if (Punktzahl >= 3) {
        ZeichneLinie(C, PktB, PktC, kFarbeStrich, 2, psSolid);
        ZeichneLinie(C, PktC, PktA, kFarbeStrich, 2, psSolid);
    }
}

void TfrmDreieck::HoehenZeichnen(Canvas& C) const {
    if (Anzahl >= 1) Hoehe(C, Bereich, PktC, PktA, PktB, kFarbeHoehen.C);
    if (Anzahl >= 2) Hoehe(C, Bereich, PktB, PktA, PktC, kFarbeHoehen.B);
    if (Anzahl >= 3) Hoehe(C, Bereich, PktA, PktB, PktC, kFarbeHoehen.A);
}

void TfrmDreieck::SeitensymmetralenZeichnen(Canvas& C) const {
    const TDreiFarben& f = kFarbeSeitensymmetralen;
    if (Anzahl >= 1) ZeichneGerade(C, MitteAB, VektorSumme(MitteAB, NormAB), f.C, 1, psSolid);
    if (Anzahl >= 2) ZeichneGerade(C, MitteBC, VektorSumme(MitteBC, NormBC), f.A, 1, psSolid);
    if (Anzahl >= 3) ZeichneGerade(C, MitteAC, VektorSumme(MitteAC, NormAC), f.B, 1, psSolid);
    if (MitKreis && Linien::Umkreismitte(PktA, PktB, PktC)) Kreis(C, Umkreismitte, Radius);
}

void TfrmDreieck::WinkelsymmetralenZeichnen(Canvas& C) const {
    const TDreiFarben& f = kFarbeWinkelsymmetralen;
    if (Anzahl >= 1) ZeichneGerade(C, PktA, VektorSumme(PktA, RichtungWA), f.A, 1, psSolid);
    if (Anzahl >= 2) ZeichneGerade(C, PktB, VektorSumme(PktB, RichtungWB), f.B, 1, psSolid);
    if (Anzahl >= 3) ZeichneGerade(C, PktC, VektorSumme(PktC, RichtungWC), f.C, 1, psSolid);
    if (!Linien::Inkreismitte(PktA, PktB, PktC)) return;
    if (MitKreis) Kreis(C, Inkreismitte, Radius);
    // The radii to the touching points are drawn with or without the circle.
    if (MitHoehen) {
        Beruehrradius(C, Inkreismitte, PktA, PktB, kFarbeBeruehrradien.C);
        Beruehrradius(C, Inkreismitte, PktB, PktC, kFarbeBeruehrradien.A);
        Beruehrradius(C, Inkreismitte, PktC, PktA, kFarbeBeruehrradien.B);
    }
}

void TfrmDreieck::SchwerlinienZeichnen(Canvas& C) const {
    if (Anzahl >= 1) ZeichneLinie(C, PktA, MitteBC, kFarbeSchwerlinien.A, 2, psSolid);
    if (Anzahl >= 2) ZeichneLinie(C, PktB, MitteAC, kFarbeSchwerlinien.B, 2, psSolid);
    if (Anzahl >= 3) ZeichneLinie(C, PktC, MitteAB, kFarbeSchwerlinien.C, 2, psSolid);
}

void TfrmDreieck::EulerZeichnen(Canvas& C) const {
    // Vertices in one line have neither H nor U: the points kept from an earlier triangle would give a
    // line that misses S. An equilateral triangle has H = U and no Euler line either.
    if (Linien::Hoehenschnittpunkt(PktA, PktB, PktC) && Linien::Umkreismitte(PktA, PktB, PktC) &&
        !Linien::Zusammenfallend(Hoehenschnittpunkt, Umkreismitte))
        ZeichneGerade(C, Hoehenschnittpunkt, Umkreismitte, kFarbeEulerGerade, 2, psSolid);
}
