// SPDX-License-Identifier: GPL-3.0-or-later
// Reflecting two, three or four points in the vertical axis through the middle of the window.
#include <algorithm>

#include "kit/GlobalU.h"
#include "kit/PolKartU.h"
#include "symmetry/SymmetrieU.h"

namespace {
// The clicked figure and its image: two points joined, three or four joined all round.
void ZeichneVieleck(Canvas& C, const TVektor* P, int n, TColor Farbe) {
    if (n == 2) ZeichneLinie(C, P[0], P[1], Farbe, 2, psSolid);
    if (n < 3) return;
    for (int i = 0; i < n; ++i) ZeichneLinie(C, P[i], P[(i + 1) % n], Farbe, 2, psSolid);
}
}  // namespace

void TfrmSymmetrie::PunkteClick(int Anzahl) {
    Loeschen();
    Thema = TSymmetrieThema::kSpiegeln;
    UpDownSchritt->SetMax(4);
    for (int i = 0; i < 4; ++i) shpPkt[i]->SetBrushColor(kFarbenGriffe[i]);
    AchseA = {float(FormBreite() / 2), 50.0f};
    AchseB = {float(FormBreite() / 2), float(ClientHoehe - 50)};
    PunktzahlSoll = Anzahl;
    const QString Zahl = Anzahl == 2   ? QStringLiteral("Zwei ")
                         : Anzahl == 3 ? QStringLiteral("Drei ")
                                       : QStringLiteral("Vier ");
    SBar->SetPanelText(0,
                       Zahl + QStringLiteral("Punkte mit der linken Maustaste im Zeichenbereich anklicken!"));
    Repaint();
}

// Every click until the last point is taken; a point needs no distance from another.
bool TfrmSymmetrie::SpiegelnMaus(TVektor P) {
    if (Punktzahl >= PunktzahlSoll || Punktzahl >= 4) return true;
    Urbild[Punktzahl] = P;
    GriffSetzen(shpPkt[Punktzahl], Urbild[Punktzahl]);
    ++Punktzahl;
    return true;
}

void TfrmSymmetrie::SpiegelnSchritt() {
    static const char* const Anweisung[] = {
        "",
        "Zeichne die Normalen zur Symmetrieachse durch die Punkte.",
        "Nimm den Abstand von der Symmetrieachse zum Punkt in den Zirkel.",
        "Schalge diesen Abstand mit dem Zirkel auf der Normalen ab.",
        "Verbinde die gespiegelten Punkte durch Linien.",
    };
    AnweisungSetzen(Anweisung);
    // The images appear with the compass marks at step 3 and stay for the joined image figure.
    if (Schritt != 4)
        for (Shape* s : shpPktS) s->hide();
}

void TfrmSymmetrie::SpiegelGeometrie() {
    const TVektor R = VektorAB(AchseA, AchseB);
    const TVektor N = Normalvektor(R);
    for (int i = 0; i < Punktzahl; ++i) {
        Fusspunkt[i] = Urbild[i];
        Schnittpunkt(AchseA, N, Urbild[i], R, Fusspunkt[i]);
        const TVektor D = VektorAB(Urbild[i], Fusspunkt[i]);
        Bild[i] = VektorSumme(Fusspunkt[i], D);
        // A point on the axis has no direction across it: its perpendicular shrinks to the point itself.
        NormalenEnde[i] = VektorSumme(Bild[i], VektorMal(Einheitsvektor(D), 20));
        Achsabstand[i] = Abstand(Fusspunkt[i], Bild[i]);
    }
}

// The short arc a compass leaves where it cuts the perpendicular on the far side of the axis.
void TfrmSymmetrie::Zirkelmarke(Canvas& C, int i) const {
    const float Alpha = ArcTan2Grad(20, Achsabstand[i]);
    if (Bild[i].x > AchseA.x)
        ZeichneBogen(C, Fusspunkt[i], kFarbeZirkelmarken, Achsabstand[i], -Alpha, Alpha, 1, bsClear);
    else
        ZeichneBogen(C, Fusspunkt[i], kFarbeZirkelmarken, Achsabstand[i], 180 - Alpha, 180 + Alpha, 1,
                     bsClear);
}

// Once the points are in: the step control, the images and the step's panel text and heading.
void TfrmSymmetrie::SpiegelnAuffrischen() {
    if (!EingabeFertig) return;
    KonstruktionsleisteZeigen(300, std::clamp(Schritt, 0, 4));
    SpiegelGeometrie();
    if (Schritt == 0) Titel = QStringLiteral("Führe die Schrittweise Konstruktion durch!");
    if (Schritt >= 3)
        for (int i = 0; i < Punktzahl; ++i) GriffSetzen(shpPktS[i], Bild[i]);
    TitelBreite = Titelbreite(Titel);
}

void TfrmSymmetrie::SpiegelnZeichnen(Canvas& C) const {
    ZeichneLinie(C, AchseA, AchseB, kFarbeAchse, 2, psSolid);
    if (!EingabeFertig) return;
    const int n = Punktzahl;
    if (Schritt >= 1) {
        for (int i = 0; i < n; ++i)
            if (Achsabstand[i] > 0) ZeichneLinie(C, Urbild[i], NormalenEnde[i], kFarbeNormalen, 1, psDot);
    }
    // Arrows and compass marks need room between the point and the axis.
    if (Schritt == 2 || Schritt == 3) {
        for (int i = 0; i < n; ++i)
            if (Achsabstand[i] >= 10)
                ZeichneDoppelpfeil(C, VerschiebeY(10, Urbild[i]), VerschiebeY(10, Fusspunkt[i]),
                                   kFarbeMesspfeile, 2, psSolid);
    }
    if (Schritt == 3) {
        for (int i = 0; i < n; ++i) {
            if (Achsabstand[i] >= 10) {
                ZeichneDoppelpfeil(C, VerschiebeY(10, Fusspunkt[i]), VerschiebeY(10, Bild[i]),
                                   kFarbeAbtragpfeile, 2, psSolid);
                Zirkelmarke(C, i);
            }
        }
    }
    if (Schritt >= 4) ZeichneVieleck(C, Bild, n, Farbe1);
    ZeichneVieleck(C, Urbild, n, kFarbeUrbild);
    TitelSchreiben(C, Titel, TitelBreite, kFarbeTitel);
}
