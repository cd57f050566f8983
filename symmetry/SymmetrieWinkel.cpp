// SPDX-License-Identifier: GPL-3.0-or-later
// The bisector of an angle: an arc around the vertex cuts both arms, two circles of the same opening
// around those cuts meet in the fourth corner of a rhombus, which lies on the bisector.
#include <algorithm>
#include <iterator>
#include <utility>

#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/PolKartU.h"
#include "kit/Runden.h"
#include "platform/Services.h"
#include "symmetry/SymmetrieU.h"

void SchenkelOrdnen(TVektor& SchenkelA, TVektor Scheitel, TVektor& SchenkelC) {
    TVektor& A = SchenkelA;
    TVektor& C = SchenkelC;
    const TVektor S = Scheitel;
    if (S.y < A.y && S.y < C.y && A.x > C.x) std::swap(A, C);
    if (S.y > A.y && S.y > C.y && A.x < C.x) std::swap(A, C);
    if (S.x < A.x && S.x < C.x && A.y < C.y) std::swap(A, C);
    if (S.x > A.x && S.x > C.x && A.y > C.y) std::swap(A, C);
    // Where the vertex lies beside both arm points in two directions at once, or between them, the tests
    // above can leave the arms so that the turn from the first to the second sweeps the outside; the
    // first arc must cross the inside, where the two circles meet. A straight or a zero angle has no
    // inside to choose and keeps its order.
    const TVektor V1 = VektorAB(S, A);
    const TVektor V2 = VektorAB(S, C);
    if (Skalarprodukt(Normalvektor(V1), V2) < 0) std::swap(A, C);
}

void TfrmSymmetrie::WinkelnClick() {
    SymmetraleBeginnen(
        TSymmetrieThema::kWinkelsymmetrale, {kFarbeGriffSchenkel, kFarbeGriffScheitel, kFarbeGriffSchenkel},
        int(std::size(kFarbenSchritteWinkel)) - 1,
        QStringLiteral("Drei Punkte für den Winkel mit der linken Maustaste im Zeichenbereich anklicken!"));
}

bool TfrmSymmetrie::WinkelMaus(TVektor P) {
    if (Punktzahl >= PunktzahlSoll || !ImRechteck(P)) return true;
    const auto ZuNah = [this](TVektor Q, TVektor P) {
        if (Abstand(Q, P) >= 50) return false;
        Platform::ShowMessage(
            this, QStringLiteral("Der Abstand zwischen den Punkten muss mehr als 50 Pixel betragen!"));
        return true;
    };
    switch (Punktzahl) {
        case 0:
            SchenkelA = P;
            break;
        case 1:
            if (ZuNah(SchenkelA, P)) return false;
            Scheitel = P;
            break;
        default:
            if (ZuNah(Scheitel, P) || ZuNah(SchenkelA, P)) return false;
            SchenkelC = P;
            RechteckZeigen = false;
            break;
    }
    GriffSetzen(shpPkt[Punktzahl], P);
    ++Punktzahl;
    return true;
}

void TfrmSymmetrie::WinkelSchritt() {
    static const char* const Anweisung[] = {
        "Führe die Schrittweise Konstruktion durch!",
        "Zeichne um den Scheitel einen Kreisbogen, der die Schenkel schneidet.",
        "Zeichne um den Schnittpunkt mit dem 1.Schenkel einen Kreis vom selben Radius.",
        "Zeichne um den Schnittpunkt mit dem 2.Schenkel einen Kreis vom selben Radius.",
        "Lege durch den Scheitel und den Schnittpunkt der Kreise die Winkelsymmetrale.",
    };
    AnweisungSetzen(Anweisung);
}

void TfrmSymmetrie::WinkelSchenkel(Canvas& C) const {
    if (Punktzahl > 1) ZeichneLinie(C, GezeichnetA, Scheitel, kFarbeSchenkel, 2, psSolid);
    if (Punktzahl > 2) ZeichneLinie(C, GezeichnetB, Scheitel, kFarbeSchenkel, 2, psSolid);
}

// "S" just outside the vertex, "a" and "b" just inside the angle beside the arm points.
void TfrmSymmetrie::WinkelBeschriften(Canvas& C, TVektor E1, TVektor E2) const {
    const TVektor u = VektorSumme(VektorMal(E1, 10), VektorMal(E2, 10));
    const auto Beschriftung = [&C, groesse = Schriftgroesse(14)](TVektor P, const QString& Text) {
        SchreibeFormel(C, Round(P.x) - 6, Round(P.y) - 10, kFarbeBeschriftung, Text, groesse);
    };
    Beschriftung(VektorAB(u, Scheitel), QStringLiteral("S"));
    Beschriftung(VektorSumme(SchenkelA, u), QStringLiteral("a"));
    Beschriftung(VektorSumme(SchenkelC, u), QStringLiteral("b"));
}

// Once the three points are in: the arms are put in turning order before they are drawn, the handles
// give way, and the compass opening, the arms' cut points, the circles' meeting point and the step's
// colour, panel text and heading follow.
void TfrmSymmetrie::WinkelAuffrischen() {
    if (EingabeFertig) SchenkelOrdnen(SchenkelA, Scheitel, SchenkelC);
    GezeichnetA = SchenkelA;
    GezeichnetB = SchenkelC;
    if (!EingabeFertig) return;
    for (int i = 0; i < 3; ++i) shpPkt[i]->hide();
    KonstruktionsleisteZeigen(260, std::clamp(Schritt, 0, 4));

    const TVektor V1 = VektorAB(Scheitel, SchenkelA);
    const TVektor V2 = VektorAB(Scheitel, SchenkelC);
    const float m = std::min(Betrag(V1), Betrag(V2));
    Radius = m > 200 ? Einzel(0.5L * m) : Einzel(0.6L * m);
    Schenkelpunkt1 = VektorSumme(Scheitel, VektorMal(Einheitsvektor(V1), Radius));
    Schenkelpunkt2 = VektorSumme(Scheitel, VektorMal(Einheitsvektor(V2), Radius));
    Kreisschnitt = VektorSumme(
        Scheitel, VektorSumme(VektorAB(Scheitel, Schenkelpunkt1), VektorAB(Scheitel, Schenkelpunkt2)));

    Schrittueberschrift(kFarbenSchritteWinkel);
}

void TfrmSymmetrie::WinkelZeichnen(Canvas& C) const {
    RechteckZeichnen(C, bsClear);
    WinkelSchenkel(C);
    if (!EingabeFertig) return;
    const TVektor V1 = VektorAB(Scheitel, SchenkelA);
    const TVektor V2 = VektorAB(Scheitel, SchenkelC);
    const TVektor E1 = Einheitsvektor(V1);
    const TVektor E2 = Einheitsvektor(V2);
    WinkelBeschriften(C, E1, E2);

    // The first arc overshoots both arms by 5 degrees, the circles' arcs their meeting point by 15; an arc
    // is drawn in its step's colour while its step is shown, which is then the heading's colour.
    if (Schritt >= 1) Zirkelbogen(C, 1, Scheitel, Richtungswinkel(V1) - 5, Richtungswinkel(V2) + 5);
    if (Schritt >= 2) {
        const float Richtung = Richtungswinkel(VektorAB(Schenkelpunkt1, Kreisschnitt));
        Zirkelbogen(C, 2, Schenkelpunkt1, Richtung - 15, Richtung + 15);
    }
    if (Schritt >= 3) {
        const float Richtung = Richtungswinkel(VektorAB(Schenkelpunkt2, Kreisschnitt));
        Zirkelbogen(C, 3, Schenkelpunkt2, Richtung - 15, Richtung + 15);
    }
    if (Schritt >= 4) ZeichneGerade(C, Scheitel, Halbierungspunkt(E1, E2), kFarbeSymmetrale, 1, psDashDot);
    TitelSchreiben(C, Titel, TitelBreite, TitelFarbe);
}

// A second point of the bisector. For a straight angle the two circles only touch at the vertex, and for
// one all but straight their meeting point lies too close to the vertex to give a direction; the
// bisector then stands at right angles to the arms, on the side the first arc swept.
TVektor TfrmSymmetrie::Halbierungspunkt(TVektor E1, TVektor E2) const {
    if (Abstand(Scheitel, Kreisschnitt) >= 1) return Kreisschnitt;
    const TVektor W = VektorSumme(E1, E2);
    const TVektor Richtung = Betrag(W) >= 1e-4f ? Einheitsvektor(W) : Normalvektor(E1);
    return VektorSumme(Scheitel, VektorMal(Richtung, 100));
}
