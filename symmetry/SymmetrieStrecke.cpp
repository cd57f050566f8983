// SPDX-License-Identifier: GPL-3.0-or-later
// The perpendicular bisector of a segment, constructed with two compass arcs of equal opening.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "kit/GlobalU.h"
#include "kit/PolKartU.h"
#include "kit/Runden.h"
#include "platform/Services.h"
#include "symmetry/SymmetrieU.h"

TZirkel Zirkeloeffnung(TVektor A, TVektor B) {
    const long double L = Betrag(VektorAB(A, B));
    const long double h2 = Betrag(VektorAB(A, Mittelpunkt(A, B)));
    TZirkel z;
    // A short segment gets arcs that cross a fixed 100 pixels off it, so that the crossings stay clear
    // of the segment; a longer one gets an opening well past its half length.
    if (L <= 200) {
        z.Hoehe = 100;
        z.Radius = Einzel(std::sqrt(h2 * h2 + 100.0L * 100.0L));
    } else {
        z.Radius = L > 400 ? Einzel(0.6L * L) : Einzel(0.75L * L);
        z.Hoehe = Einzel(std::sqrt(std::max(0.0L, (long double)z.Radius * z.Radius - h2 * h2)));
    }
    return z;
}

void TfrmSymmetrie::StreckenClick() {
    SymmetraleBeginnen(
        TSymmetrieThema::kStreckensymmetrale, {kFarbeGriffStrecke, kFarbeGriffStrecke},
        int(std::size(kFarbenSchritteStrecke)) - 1,
        QStringLiteral("Zwei Punkte für die Symmetrieachse mit der linken Maustaste im Rechteck anklicken!"));
}

bool TfrmSymmetrie::StreckeMaus(TVektor P) {
    if (Punktzahl >= PunktzahlSoll || !ImRechteck(P)) return true;
    if (Punktzahl == 0) {
        StreckeA = P;
        GriffSetzen(shpPkt[0], P);
        Punktzahl = 1;
        return true;
    }
    if (Abstand(StreckeA, P) < 50) {
        Platform::ShowMessage(this,
                              QStringLiteral("Der Abstand zwischen den Punkten muss größer als 50pt sein!"));
        return false;
    }
    StreckeB = P;
    GriffSetzen(shpPkt[1], P);
    Punktzahl = 2;
    RechteckZeigen = false;
    return true;
}

void TfrmSymmetrie::StreckeSchritt() {
    static const char* const Anweisung[] = {
        "Führe die Schrittweise Konstruktion durch!",
        "Zeichne um den 1.Punkt einen Kreisbogen.",
        "Zeichne um den 2.Punkt einen Kreisbogen mit vom selben Radius.",
        "Lege durch die beiden Schnittpunkte die Streckensymmetrale.",
    };
    AnweisungSetzen(Anweisung);
}

// Once both points are in: the ends are put left to right before they are drawn, their handles give way
// to the segment's end marks, and the opening, the arcs' crossings and the step's colour, panel text and
// heading follow.
void TfrmSymmetrie::StreckeAuffrischen() {
    if (!EingabeFertig) return;
    if (StreckeA.x > StreckeB.x) std::swap(StreckeA, StreckeB);
    GezeichnetA = StreckeA;
    GezeichnetB = StreckeB;
    shpPkt[0]->hide();
    shpPkt[1]->hide();
    KonstruktionsleisteZeigen(260, std::clamp(Schritt, 0, 3));

    StreckenMitte = Mittelpunkt(StreckeA, StreckeB);
    const TZirkel z = Zirkeloeffnung(StreckeA, StreckeB);
    Radius = z.Radius;
    const TVektor U = Einheitsvektor(Normalvektor(VektorAB(StreckeA, StreckeB)));
    Bogenschnitt1 = VektorSumme(StreckenMitte, VektorMal(U, z.Hoehe));
    Bogenschnitt2 = VektorAB(VektorMal(U, z.Hoehe), StreckenMitte);

    Schrittueberschrift(kFarbenSchritteStrecke);
}

void TfrmSymmetrie::StreckeZeichnen(Canvas& C) const {
    RechteckZeichnen(C, bsSolid);
    if (!EingabeFertig) return;
    const TVektor A = GezeichnetA, B = GezeichnetB;
    const TVektor AB = VektorAB(A, B);
    ZeichneLinie(C, VektorSumme(A, VektorMal(AB, 1.1f)), VektorSumme(B, VektorMal(VektorAB(B, A), 1.1f)),
                 kFarbeStrecke, 2, psSolid);
    // The end marks stand 5 pixels to either side, across the segment.
    const float L = Betrag(AB);
    const TVektor T = L > 0 ? VektorMal(Normalvektor(AB), 5 / L) : TVektor{};
    ZeichneLinie(C, VektorSumme(A, T), VektorAB(T, A), kFarbeStrecke, 2, psSolid);
    ZeichneLinie(C, VektorSumme(B, T), VektorAB(T, B), kFarbeStrecke, 2, psSolid);

    // Each arc passes through both crossing points and 5 degrees beyond them; an arc is drawn in its step's
    // colour while its step is shown, which is then the heading's colour.
    if (Schritt >= 1)
        Zirkelbogen(C, 1, StreckeB, Richtungswinkel(VektorAB(StreckeB, Bogenschnitt1)) - 5,
                    Richtungswinkel(VektorAB(StreckeB, Bogenschnitt2)) + 5);
    if (Schritt >= 2)
        Zirkelbogen(C, 2, StreckeA, Richtungswinkel(VektorAB(StreckeA, Bogenschnitt2)) - 5,
                    Richtungswinkel(VektorAB(StreckeA, Bogenschnitt1)) + 5);
    if (Schritt >= 3) ZeichneGerade(C, Bogenschnitt1, Bogenschnitt2, kFarbeSymmetrale, 1, psDashDot);
    TitelSchreiben(C, Titel, TitelBreite, TitelFarbe);
}
