// SPDX-License-Identifier: GPL-3.0-or-later
#include "triangles/KonstruktionSkizze.h"

#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"
#include "triangles/KonstruktionFigur.h"

namespace {
// Supplies the wording and the planning sketch for a construction that advances step by step. The
// theorem selects which parts are given: GegebeneStuecke turns it into a colour set, which
// SkizzeZeichnen takes as an argument and applies to sides, angle arcs and labels alike. The
// instruction text is looked up separately, first by step and then by theorem, because the first
// two steps read the same for every theorem. Nothing is stored between calls; the sketch's shape
// comes from three constant vertices.
constexpr TColor kRot = kFarbeGegeben;
constexpr TColor kSchwarz = kFarbeStrich;

const QString kPlanen = QStringLiteral("Plane deinen Konstruktionsgang anhand einer Skizze!");
const QString kMarkieren = QStringLiteral("Markiere die gegebenen Bestimmungsstücke.");
const QString kSeiteZuerst = QStringLiteral("Beginne deine Zeichnung mit einer Seite (z.B.: c).");
const QString kWinkelAlpha = QStringLiteral("Zeichne den Winkel (z.B.: #a) mit dem entsprechenden Schenkel.");

// Konstruktionstext has already answered steps 0 and 1, so the cases start at 2. The default
// serves step 5 and also any higher number, which therefore repeats the closing instruction; the
// other three text functions work the same way.
QString TextSSS(int Schritt) {
    switch (Schritt) {
        case 2:
            return kSeiteZuerst;
        case 3:
            return QStringLiteral("Zeichne um A einen Kreisbogen mit dem Radius der Seite b.");
        case 4:
            return QStringLiteral("Zeichne um B einen zweiten Kreisbogen mit dem Radius a.");
        default:
            return QStringLiteral("Verbinde den Schnittpunkt C mit den Punkten A und B.");
    }
}

QString TextWSW(int Schritt) {
    switch (Schritt) {
        case 2:
            return kSeiteZuerst;
        case 3:
            return kWinkelAlpha;
        case 4:
            return QStringLiteral("Zeichne den Winkel (z.B.: #b) mit dem entsprechenden Schenkel.");
        default:
            return QStringLiteral("Der Schnittpunkt der beiden Schenkel liefert den Eckpunkt (z.B.: C).");
    }
}

QString TextSWS(int Schritt) {
    switch (Schritt) {
        case 2:
            return kSeiteZuerst;
        case 3:
            return kWinkelAlpha;
        case 4:
            return QStringLiteral("Trage auf dem Schenkel die zweite Seite (z.B.: b) auf.");
        default:
            return QStringLiteral("Zeichne das Dreieck durch die Punkte A, B und C.");
    }
}

QString TextSSW(int Schritt, TSchnittpunkte Loesung) {
    switch (Schritt) {
        case 2:
            return QStringLiteral("Beginne deine Zeichnung beim anliegenden Winkel an die Seite (z.B.: c).");
        case 3:
            return QStringLiteral("Zeichne den gegebenen Winkel (z.B.: #a) mit dem entsprechenden Schenkel.");
        case 4:
            return QStringLiteral(
                "Zeichne um den anderen Eckpunkt einen Kreisbogen mit dem Radius der Seite a.");
        default:
            // Only kZwei selects the plural wording; every other value of Loesung gets the
            // sentence about a single third vertex.
            if (Loesung == TSchnittpunkte::kZwei)
                return QStringLiteral(
                    "Die Schnittpunkte des Kreisbogens mit dem Schenkel ergibt zwei Eckpunkte.");
            return QStringLiteral(
                "Der Schnittpunkt des Kreisbogens mit dem Schenkel ergibt den 3.Eckpunkt (z.B.: C).");
    }
}

// The sketch's vertices; its angles are measured from them each time, so the marks always fit the
// drawn sides.
const TVektor kSkizzeA{30, 130};
// B must share A's y value and lie to its right: the arcs in SkizzeZeichnen take side AB as the 0
// degree direction at A and the 180 degree direction at B. C has the smaller y and so lies above
// AB, since y grows downwards.
const TVektor kSkizzeB{150, 130};
const TVektor kSkizzeC{75, 50};

void SkizzeBeschriften(Canvas& C, TVektor P, float dx, float dy, const QString& Text, TColor Farbe,
                       int Groesse) {
    // The offsets dx and dy are in canvas units and are not scaled; the offset is added before
    // rounding, so a half from a midpoint is rounded only once.
    SchreibeFormel(C, Round(P.x + dx), Round(P.y + dy), Farbe, Text, Groesse);
}
}  // namespace

// The initialisers are positional and follow the member order c, a, b, alpha, beta, gamma, not a,
// b, c. For SWS that makes c, b and the enclosed angle alpha red.
TSkizzenfarben GegebeneStuecke(TDreieckVariante Satz) {
    switch (Satz) {
        case TDreieckVariante::kSSS:
            return {kRot, kRot, kRot, kSchwarz, kSchwarz, kSchwarz};
        case TDreieckVariante::kWSW:
            return {kRot, kSchwarz, kSchwarz, kRot, kRot, kSchwarz};
        case TDreieckVariante::kSWS:
            return {kRot, kSchwarz, kRot, kRot, kSchwarz, kSchwarz};
        case TDreieckVariante::kSSW:
            return {kRot, kRot, kSchwarz, kRot, kSchwarz, kSchwarz};
        default:
            return {};
    }
}

QString Konstruktionstext(TDreieckVariante Satz, int Schritt, TSchnittpunkte Loesung) {
    // Negative steps are treated like step 0. Both early returns come before the switch, so even
    // an unknown theorem gets these two texts and is empty only from step 2 on.
    if (Schritt <= 0) return kPlanen;
    if (Schritt == 1) return kMarkieren;
    switch (Satz) {
        case TDreieckVariante::kSSS:
            return TextSSS(Schritt);
        case TDreieckVariante::kWSW:
            return TextWSW(Schritt);
        case TDreieckVariante::kSWS:
            return TextSWS(Schritt);
        case TDreieckVariante::kSSW:
            return TextSSW(Schritt, Loesung);
        default:
            return {};
    }
}

void SkizzeZeichnen(Canvas& C, const TSkizzenfarben& Farben, float Skalierung) {
    // Each angle lies between the two sides leaving its vertex, so both vectors must start there.
    // In degrees, alpha is about 60.6, beta 46.8 and gamma 72.5.
    const float alpha = Zwischenwinkel(VektorAB(kSkizzeA, kSkizzeB), VektorAB(kSkizzeA, kSkizzeC));
    const float beta = Zwischenwinkel(VektorAB(kSkizzeB, kSkizzeA), VektorAB(kSkizzeB, kSkizzeC));
    const float gamma = Zwischenwinkel(VektorAB(kSkizzeC, kSkizzeA), VektorAB(kSkizzeC, kSkizzeB));

    // The canvas keeps the pen style of whatever was drawn last, possibly another topic's dashes.
    C.Pen.Style = psSolid;
    ZeichneBogen(C, kSkizzeA, Farben.Alpha, 40, 0, alpha, 2, bsClear);
    ZeichneBogen(C, kSkizzeB, Farben.Beta, 40, 180 - beta, 180, 2, bsClear);
    // Seen from C, side CA points to 180 + alpha, about 240.6 degrees, and CB lies gamma further
    // on, at about 313.2, which is 360 - beta.
    ZeichneBogen(C, kSkizzeC, Farben.Gamma, 40, 180 + alpha, 180 + alpha + gamma, 2, bsClear);

    // The sides follow the arcs so that their lines cover the arc ends.
    ZeichneLinie(C, kSkizzeA, kSkizzeB, Farben.C, 2, psSolid);
    ZeichneLinie(C, kSkizzeB, kSkizzeC, Farben.A, 2, psSolid);
    ZeichneLinie(C, kSkizzeC, kSkizzeA, Farben.B, 2, psSolid);

    // Skalierung affects only the font sizes; vertices, arc radii and line widths stay fixed.
    const int seite = Schriftgroesse(12, Skalierung);
    const int winkel = Schriftgroesse(10, Skalierung);
    SkizzeBeschriften(C, Mittelpunkt(kSkizzeA, kSkizzeB), 0, 0, QStringLiteral("c"), Farben.C, seite);
    SkizzeBeschriften(C, Mittelpunkt(kSkizzeA, kSkizzeC), -20, -10, QStringLiteral("b"), Farben.B, seite);
    SkizzeBeschriften(C, Mittelpunkt(kSkizzeB, kSkizzeC), 15, -10, QStringLiteral("a"), Farben.A, seite);
    SkizzeBeschriften(C, kSkizzeA, 15, -20, QStringLiteral("#a"), Farben.Alpha, winkel);
    SkizzeBeschriften(C, kSkizzeB, -30, -20, QStringLiteral("#b"), Farben.Beta, winkel);
    SkizzeBeschriften(C, kSkizzeC, 0, 10, QStringLiteral("#g"), Farben.Gamma, winkel);
    SkizzeBeschriften(C, kSkizzeA, -5, 0, QStringLiteral("A"), kSchwarz, seite);
    SkizzeBeschriften(C, kSkizzeB, -5, 0, QStringLiteral("B"), kSchwarz, seite);
    SkizzeBeschriften(C, kSkizzeC, -5, -20, QStringLiteral("C"), kSchwarz, seite);
}
