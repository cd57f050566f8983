// SPDX-License-Identifier: GPL-3.0-or-later
#include "triangles/KonstruktionFigur.h"

#include <QString>

#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/PolKartU.h"
#include "kit/Runden.h"
#include "triangles/DreieckFarben.h"

namespace {
constexpr TColor kSchwarz = kFarbeStrich;
constexpr TColor kRot = kFarbeZweiteLoesung;

// Every theorem is built on the same base, c = 400 pixels to the right.
const TVektor kA{200, 450};
const TVektor kB{600, 450};
// The apex of SSS; the other theorems derive theirs from their given angle.
const TVektor kSSSC{300, 150};
// The second solution of SSW: where the circle around B through C1 crosses the arm a second time.
const TVektor kSSWC2{287, 346};

// The angle marks at the base.
constexpr float kWinkelRadius = 60;
// A compass mark is a short arc of 10 degrees through the point it finds.
constexpr float kZirkelHalb = 5;

void Bogen(Canvas& C, TVektor M, float Radius, float Von, float Bis, TColor Farbe, int Breite) {
    // The arc takes the pen style left on the canvas; a construction arc is always solid.
    C.Pen.Style = psSolid;
    ZeichneBogen(C, M, Farbe, Radius, Von, Bis, Breite, bsClear);
}

// A compass arc around M through the direction Richtung, 5 degrees to either side.
void Zirkelbogen(Canvas& C, TVektor M, float Radius, float Richtung, TColor Farbe) {
    Bogen(C, M, Radius, Richtung - kZirkelHalb, Richtung + kZirkelHalb, Farbe, 1);
}

// A plain label beside a point: the point rounded to whole pixels, then moved.
void Text(Canvas& C, float Skalierung, TVektor P, int dx, int dy, const QString& Text, TColor Farbe) {
    ZeichneText(C, Round(P.x) + dx, Round(P.y) + dy, Text, Farbe, Schriftgroesse(12, Skalierung), true);
}

void Formel(Canvas& C, float Skalierung, TVektor P, int dx, int dy, const QString& Text, TColor Farbe) {
    SchreibeFormel(C, Round(P.x) + dx, Round(P.y) + dy, Farbe, Text, Schriftgroesse(12, Skalierung));
}

// The mark of alpha at A, counter-clockwise from the base, with its label inside the angle.
void WinkelAlpha(Canvas& C, float Skalierung, float Alpha, TColor Farbe, int Breite) {
    Bogen(C, kA, kWinkelRadius, 0, Alpha, Farbe, Breite);
    Formel(C, Skalierung, kA, 30, -25, QStringLiteral("#a"), Farbe);
}

// The mark of beta at B, from the arm at 180 - beta round to the base.
void WinkelBeta(Canvas& C, float Skalierung, float Beta, TColor Farbe, int Breite) {
    Bogen(C, kB, kWinkelRadius, 180 - Beta, 180, Farbe, Breite);
    Formel(C, Skalierung, kB, -30, -25, QStringLiteral("#b"), Farbe);
}

// The given angle at A with its arm, as the step that draws it shows it.
void WinkelMitSchenkel(Canvas& C, float Skalierung, float Alpha, TVektor Schenkelende, TColor Farbe) {
    WinkelAlpha(C, Skalierung, Alpha, Farbe, 1);
    ZeichneLinie(C, kA, Schenkelende, Farbe, 1, psSolid);
}

void Seiten(Canvas& C, TVektor Spitze) {
    ZeichneLinie(C, kA, Spitze, kSchwarz, 2, psSolid);
    ZeichneLinie(C, kB, Spitze, kSchwarz, 2, psSolid);
}

void Basis(Canvas& C, float Skalierung) {
    ZeichneLinie(C, {kA.x - 10, kA.y}, {kB.x + 10, kB.y}, kSchwarz, 2, psSolid);
    for (const TVektor P : {kA, kB}) ZeichneLinie(C, {P.x, P.y - 4}, {P.x, P.y + 4}, kSchwarz, 2, psSolid);
    Text(C, Skalierung, kA, -5, 5, QStringLiteral("A"), kSchwarz);
    Text(C, Skalierung, kB, -5, 5, QStringLiteral("B"), kSchwarz);
    Text(C, Skalierung, Mittelpunkt(kA, kB), -5, 5, QStringLiteral("c"), kSchwarz);
}

void FigurSSS(Canvas& C, float Skalierung, int Schritt, TVektor P) {
    const TColor gruen = Schrittfarbe(3), pink = Schrittfarbe(4);
    const TVektor mAC = Mittelpunkt(kA, P), mBC = Mittelpunkt(kB, P);
    const float alpha = Zwischenwinkel(VektorAB(kA, kB), VektorAB(kA, P));
    Zirkelbogen(C, kA, Abstand(kA, P), alpha, kSchwarz);
    if (Schritt == 3) {
        ZeichneLinie(C, kA, P, gruen, 1, psSolid);
        Text(C, Skalierung, mAC, -20, 0, QStringLiteral("b"), gruen);
    }
    if (Schritt >= 4) {
        const float beta = Zwischenwinkel(VektorAB(kB, kA), VektorAB(kB, P));
        Zirkelbogen(C, kB, Abstand(kB, P), 180 - beta, kSchwarz);
    }
    if (Schritt == 4) {
        ZeichneLinie(C, kB, P, pink, 1, psSolid);
        Text(C, Skalierung, mBC, 20, 0, QStringLiteral("a"), pink);
    }
    if (Schritt >= 5) {
        Text(C, Skalierung, P, -5, -25, QStringLiteral("C"), kSchwarz);
        Text(C, Skalierung, mAC, -20, 0, QStringLiteral("b"), kSchwarz);
        Text(C, Skalierung, mBC, 20, 0, QStringLiteral("a"), kSchwarz);
        Seiten(C, P);
    }
}

// WSW and SWS share the angle alpha = 40 degrees and the apex 350 pixels up its arm; the arms are drawn
// 400 pixels long, so that they reach beyond the apex.
constexpr float kWSWAlpha = 40;
constexpr float kWSWBeta = 60;
constexpr float kWSWSeite = 350;
constexpr float kSchenkel = 400;

void FigurWSW(Canvas& C, float Skalierung, int Schritt, TVektor P) {
    const TVektor R1 = Polarpunkt(kA, kSchenkel, kWSWAlpha);
    const TVektor R2 = Polarpunkt(kB, kSchenkel, 180 - kWSWBeta);
    if (Schritt == 3) WinkelMitSchenkel(C, Skalierung, kWSWAlpha, R1, Schrittfarbe(3));
    if (Schritt >= 4) WinkelAlpha(C, Skalierung, kWSWAlpha, kSchwarz, 2);
    if (Schritt == 4) {
        const TColor pink = Schrittfarbe(4);
        ZeichneLinie(C, kA, R1, kSchwarz, 1, psSolid);
        WinkelBeta(C, Skalierung, kWSWBeta, pink, 1);
        ZeichneLinie(C, kB, R2, pink, 1, psSolid);
    }
    if (Schritt >= 5) {
        WinkelBeta(C, Skalierung, kWSWBeta, kSchwarz, 2);
        Seiten(C, P);
        Text(C, Skalierung, P, -5, -20, QStringLiteral("C"), kSchwarz);
        Text(C, Skalierung, Mittelpunkt(kA, P), -40, 0, QStringLiteral("b"), kSchwarz);
        Text(C, Skalierung, Mittelpunkt(kB, P), 20, 0, QStringLiteral("a"), kSchwarz);
    }
}

void FigurSWS(Canvas& C, float Skalierung, int Schritt, TVektor P) {
    const TVektor R1 = Polarpunkt(kA, kSchenkel, kWSWAlpha);
    if (Schritt == 3) WinkelMitSchenkel(C, Skalierung, kWSWAlpha, R1, Schrittfarbe(3));
    if (Schritt == 4) {
        ZeichneLinie(C, kA, R1, kSchwarz, 1, psSolid);
        // marks b on the arm: the compass arc of radius |AC| around A
        Zirkelbogen(C, kA, Abstand(kA, P), kWSWAlpha, Schrittfarbe(4));
    }
    if (Schritt >= 4) {
        ZeichneLinie(C, kA, P, kSchwarz, 2, psSolid);
        Text(C, Skalierung, Mittelpunkt(kA, P), -40, 0, QStringLiteral("b"), kSchwarz);
    }
    if (Schritt >= 5) {
        Text(C, Skalierung, Mittelpunkt(kB, P), 20, 0, QStringLiteral("a"), kSchwarz);
        Text(C, Skalierung, P, -5, -20, QStringLiteral("C"), kSchwarz);
        ZeichneLinie(C, kB, P, kSchwarz, 2, psSolid);
    }
}

// SSW with one solution: alpha = 75 degrees, the apex 240 pixels up the arm.
constexpr float kSSW1Alpha = 75;
constexpr float kSSW1Seite = 240;
constexpr float kSSW1Schenkel = 300;
// SSW with two solutions: alpha = 50 degrees, C1 380 pixels up the arm.
constexpr float kSSW2Alpha = 50;
constexpr float kSSW2Seite = 380;
constexpr float kSSW2Schenkel = 440;

void FigurSSWEins(Canvas& C, float Skalierung, int Schritt, TVektor P) {
    const TVektor R1 = Polarpunkt(kA, kSSW1Schenkel, kSSW1Alpha);
    if (Schritt == 3) WinkelMitSchenkel(C, Skalierung, kSSW1Alpha, R1, Schrittfarbe(3));
    if (Schritt == 4) {
        WinkelMitSchenkel(C, Skalierung, kSSW1Alpha, R1, kSchwarz);
        Zirkelbogen(C, kB, Abstand(kB, P), Richtungswinkel(VektorAB(kB, P)), Schrittfarbe(4));
    }
    if (Schritt >= 5) {
        Text(C, Skalierung, Mittelpunkt(kB, P), 30, 0, QStringLiteral("a"), kSchwarz);
        Text(C, Skalierung, Mittelpunkt(kA, P), -20, 0, QStringLiteral("b"), kSchwarz);
        Text(C, Skalierung, P, -5, -20, QStringLiteral("C"), kSchwarz);
        Seiten(C, P);
    }
}

void FigurSSWZwei(Canvas& C, float Skalierung, int Schritt, TVektor C1) {
    const TVektor R1 = Polarpunkt(kA, kSSW2Schenkel, kSSW2Alpha);
    if (Schritt == 3) WinkelMitSchenkel(C, Skalierung, kSSW2Alpha, R1, Schrittfarbe(3));
    if (Schritt == 4) {
        WinkelMitSchenkel(C, Skalierung, kSSW2Alpha, R1, kSchwarz);
        // one arc from before C1 to beyond C2, so that it crosses the arm at both points
        const float theta1 = Richtungswinkel(VektorAB(kB, C1));
        const float theta2 = Richtungswinkel(VektorAB(kB, kSSWC2));
        Bogen(C, kB, Abstand(kB, C1), theta1 - kZirkelHalb, theta2 + kZirkelHalb, Schrittfarbe(4), 1);
    }
    if (Schritt >= 5) {
        Seiten(C, C1);
        Formel(C, Skalierung, C1, -5, -20, QStringLiteral("C!1"), kSchwarz);
        ZeichneLinie(C, kB, kSSWC2, kRot, 2, psSolid);
        Formel(C, Skalierung, kSSWC2, -25, -20, QStringLiteral("C!2"), kRot);
        // thin, over the black side A-C1, so that b2 shows red
        ZeichneLinie(C, kA, kSSWC2, kRot, 1, psSolid);
        Text(C, Skalierung, Mittelpunkt(kB, C1), 20, 0, QStringLiteral("a"), kSchwarz);
        Formel(C, Skalierung, Mittelpunkt(kA, C1), -20, -20, QStringLiteral("b!1"), kSchwarz);
        Formel(C, Skalierung, Mittelpunkt(kA, kSSWC2), -22, -20, QStringLiteral("b!2"), kRot);
    }
}

// The apex each theorem is built to.
TVektor Spitze(TDreieckVariante Satz, TSchnittpunkte Loesung) {
    switch (Satz) {
        case TDreieckVariante::kWSW:
        case TDreieckVariante::kSWS:
            return Polarpunkt(kA, kWSWSeite, kWSWAlpha);
        case TDreieckVariante::kSSW:
            if (Loesung == TSchnittpunkte::kZwei) return Polarpunkt(kA, kSSW2Seite, kSSW2Alpha);
            return Polarpunkt(kA, kSSW1Seite, kSSW1Alpha);
        default:
            return kSSSC;
    }
}
}  // namespace

TColor Schrittfarbe(int Schritt) {
    if (Schritt < 0) Schritt = 0;
    if (Schritt > 5) Schritt = 5;
    return kFarbeSchritte[Schritt];
}

namespace {
bool IstSatz(TDreieckVariante Satz) {
    switch (Satz) {
        case TDreieckVariante::kSSS:
        case TDreieckVariante::kWSW:
        case TDreieckVariante::kSWS:
        case TDreieckVariante::kSSW:
            return true;
        default:
            return false;
    }
}
}  // namespace

void KonstruktionsEcken(TDreieckVariante Satz, int Schritt, TSchnittpunkte Loesung, TVektor& PktA,
                        TVektor& PktB, TVektor& PktC) {
    if (Schritt < 2) return;
    PktA = kA;
    PktB = kB;
    PktC = kSSSC;
    if (!IstSatz(Satz)) return;
    PktC = Spitze(Satz, Loesung);
}

void KonstruktionsfigurZeichnen(Canvas& C, float Skalierung, TDreieckVariante Satz, int Schritt,
                                TSchnittpunkte Loesung, TVektor& PktA, TVektor& PktB, TVektor& PktC) {
    KonstruktionsEcken(Satz, Schritt, Loesung, PktA, PktB, PktC);
    KonstruktionsfigurMalen(C, Skalierung, Satz, Schritt, Loesung, PktC);
}

void KonstruktionsfigurMalen(Canvas& C, float Skalierung, TDreieckVariante Satz, int Schritt,
                             TSchnittpunkte Loesung, TVektor PktC) {
    if (Schritt < 2) return;
    Basis(C, Skalierung);
    if (!IstSatz(Satz)) return;
    if (Schritt < 3) return;
    switch (Satz) {
        case TDreieckVariante::kSSS:
            FigurSSS(C, Skalierung, Schritt, PktC);
            break;
        case TDreieckVariante::kWSW:
            FigurWSW(C, Skalierung, Schritt, PktC);
            break;
        case TDreieckVariante::kSWS:
            FigurSWS(C, Skalierung, Schritt, PktC);
            break;
        default:
            if (Loesung == TSchnittpunkte::kZwei)
                FigurSSWZwei(C, Skalierung, Schritt, PktC);
            else
                FigurSSWEins(C, Skalierung, Schritt, PktC);
            break;
    }
}
