// SPDX-License-Identifier: GPL-3.0-or-later
// Classifying a triangle on the fixed base A-B while its apex moves on a 5-pixel grid.
#include <algorithm>
#include <cmath>

#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/PolKartU.h"
#include "kit/Runden.h"
#include "triangles/DreieckU.h"

namespace {
// The base is 370 pixels long and its midpoint is at x = 395. Screen y grows downwards, so the
// apex, whose y runs from 60 to 420, stays above the base at y = 470.
const TVektor kA{210, 470};
const TVektor kB{580, 470};

const QString kStumpf = QStringLiteral("Stumpfwinkeliges Dreieck: Ein Winkel ist größer als 90°.");
const QString kRecht = QStringLiteral("Rechtwinkeliges Dreieck: Ein Winkel ist genau 90°.");
const QString kSpitz = QStringLiteral("Spitzwinkeliges Dreieck: Alle Winkel sind kleiner als 90°.");
const QString kUngleich = QStringLiteral("Ungleichseitiges Dreieck: Alle Seiten sind verschieden lang.");
const QString kUngleich2 = QStringLiteral("a #¹ b und b #¹ c und a #¹ c");

// The grid points near the circle over A-B whose angle at C lies within a degree of 90: one row per
// C.y, the C.x values symmetric about x = 395.
struct TTabellenZeile {
    int Y;
    int X1, X2;
};
// An angle over A-B is a right angle where the apex is 185 pixels from (395, 470). Few grid points
// meet that exactly: (335, 295) does, as 60² + 175² = 185². (355, 290) is only near, at about
// 90.2°. The rows hold for this base alone; moving kA or kB means new rows.
constexpr TTabellenZeile kRechtwinkelTabelle[] = {
    {285, 395, 395}, {290, 355, 435}, {295, 335, 455}, {300, 320, 470}, {305, 310, 480}, {310, 300, 490},
    {315, 295, 495}, {320, 285, 505}, {325, 280, 510}, {330, 275, 515}, {340, 265, 525}, {350, 255, 535},
    {355, 250, 540}, {370, 240, 550}, {380, 235, 555}, {385, 230, 560}, {395, 225, 565}, {410, 220, 570}};

TVektor Minus(TVektor V) { return VektorMal(V, -1); }

// The angles at the vertices A, B and C, in degrees.
struct TDreiWinkel {
    float A, B, C;
};
TDreiWinkel Winkel(TVektor AB, TVektor BC, TVektor AC) {
    // Both vectors of an angle must leave its vertex, or the result would be the supplementary
    // angle. That is why AB is reversed at B, and BC and AC at C.
    return {Zwischenwinkel(AB, AC), Zwischenwinkel(Minus(AB), BC), Zwischenwinkel(Minus(BC), Minus(AC))};
}

// The colours come in the order of the sides c, a, b, not a, b, c; the heading's colour is last.
void Faerben(TWinkelEinteilung& E, TColor c, TColor a, TColor b, TColor meldung) {
    E.FarbeC = c;
    E.FarbeA = a;
    E.FarbeB = b;
    E.FarbeMeldung = meldung;
}

}  // namespace

// Both coordinates must match a row after their fractions are cut off; there is no tolerance
// beyond the table itself.
bool RechterWinkelNachTabelle(TVektor C) {
    const int x = Trunc(C.x);
    const int y = Trunc(C.y);
    // std::any_of rather than std::ranges::any_of: the browser build's standard library has no ranges
    // algorithms yet.
    return std::any_of(std::begin(kRechtwinkelTabelle), std::end(kRechtwinkelTabelle),
                       [x, y](const TTabellenZeile& z) { return z.Y == y && (z.X1 == x || z.X2 == x); });
}

// The tests run in order and a later one overwrites an earlier one. Where none applies, E keeps
// what the caller put in, so the caller has to fill it beforehand.
void WinkelEinteilung(TVektor A, TVektor B, TVektor C, TColor Spitz, TWinkelEinteilung& E) {
    const TVektor ab = VektorAB(A, B), bc = VektorAB(B, C), ac = VektorAB(A, C);
    const TDreiWinkel w = Winkel(ab, bc, ac);
    if (w.A > 90 || w.B > 90 || w.C > 90) {
        Faerben(E, kFarbeStrich, kFarbeStrich, kFarbeStrich, kFarbeStrich);
        E.Meldung = kStumpf;
    }
    // Right angles are found by a scalar product of exactly 0, not by comparing a computed angle
    // with 90, which rounding could miss. The coordinates are whole numbers here, so the zero is
    // exact: an apex at x = 210 gives 370 · 0 at A.
    const float skalarA = Skalarprodukt(ab, ac);
    // AB points towards B, so the sign is opposite to that of the angle's cosine; only the zero
    // counts.
    const float skalarB = Skalarprodukt(ab, bc);
    const float skalarC = Skalarprodukt(Minus(bc), Minus(ac));
    if (skalarA == 0 || skalarB == 0 || skalarC == 0) {
        E.Meldung = kRecht;
        // the legs of the right angle take its colour, the hypotenuse stays black
        if (skalarA == 0)
            Faerben(E, kFarbeRechtBeiA, kFarbeStrich, kFarbeRechtBeiA, kFarbeRechtBeiA);
        else if (skalarB == 0)
            Faerben(E, kFarbeRechtBeiB, kFarbeRechtBeiB, kFarbeStrich, kFarbeRechtBeiB);
        else
            Faerben(E, kFarbeStrich, kFarbeRechtBeiC, kFarbeRechtBeiC, kFarbeRechtBeiC);
    }
    if (w.A < 90 && w.B < 90 && w.C < 90) {
        Faerben(E, Spitz, Spitz, Spitz, Spitz);
        E.Meldung = kSpitz;
    }
    // a grid point only near the circle over A-B still counts as a right angle at C
    if (RechterWinkelNachTabelle(C)) {
        // This has to come last. The apex (355, 290) was set as obtuse above and (300, 310), at
        // about 89.6°, as acute; both end as right-angled.
        Faerben(E, kFarbeStrich, kFarbeRechtBeiC, kFarbeRechtBeiC, kFarbeRechtBeiC);
        E.Meldung = kRecht;
    }
}

// ---- menu and controls ----------------------------------------------------------------------------

void TfrmDreieck::EinteilungClick() {
    LoeschenClick();
    Thema = TDreieckThema::kEinteilung;
    // Panels 0 and 2 take the captions, panels 1 and 3 the two controls that ArtClick puts there.
    PanelBreiten({280, 115, 280, 115});
    Repaint();
}

void TfrmDreieck::ArtClick(QObject* Sender) {
    const TDreieckEintrag* e = EintragZu(Sender);
    // A sender that is no entry of this topic falls back to the classification by sides.
    Variante = e && e->Thema == TDreieckThema::kEinteilung ? e->Variante : TDreieckVariante::kNachSeiten;
    UpDownHorizontal->SetMin(0);
    // Positions 0 to 740 put the apex at x = 30 to 770. Steps of 5 from 740 reach the positions
    // that matter: 365 (x = 395), 180 (above A) and 550 (above B).
    UpDownHorizontal->SetMax(740);
    UpDownHorizontal->SetPosition(740);
    UpDownHorizontal->Increment = 5;
    // The minimum of 50 keeps the apex off the base line, so the triangle never collapses.
    UpDownVertikal->SetMin(50);
    UpDownVertikal->SetMax(410);
    UpDownVertikal->SetPosition(410);
    PosHorizontal = 740;
    PosVertikal = 410;
    PktA = kA;
    PktB = kB;
    // This must agree with the positions above: 740 + 30 = 770 and 470 - 410 = 60.
    PktC = {770, 60};
    SpitzeVerschoben();
    // The classification by sides renames equal sides, and the one by angles never sets the names,
    // so they start afresh here.
    TextC = QStringLiteral("c");
    TextA = QStringLiteral("a");
    TextB = QStringLiteral("b");
    SetzeInPanel(UpDownHorizontal, SBar, 1);
    UpDownHorizontal->setVisible(true);
    SetzeInPanel(UpDownVertikal, SBar, 3);
    UpDownVertikal->setVisible(true);
    SBar->SetPanelText(0, QStringLiteral("Spitze horizontal verschieben"));
    SBar->SetPanelText(2, QStringLiteral("Spitze vertikal verschieben"));
    FarbeC = FarbeA = FarbeB = FarbeMeldung = kFarbeStrich;
    // the starting apex is scalene and obtuse, which the kind's own rule states
    Meldung2.clear();
    if (const TDreieckEintrag* art = Zeile(TDreieckThema::kEinteilung, Variante); art && art->Rechnen)
        art->Rechnen(*this);
    Zeichnen = true;
    Repaint();
}

void TfrmDreieck::SpitzeWaagrecht() {
    // The table and the tests for a right angle rely on this offset of 30: position 365 is x =
    // 395.
    PktC.x = float(PosHorizontal + 30);
    SpitzeVerschoben();
    if (const TDreieckEintrag* wahl = Wahl(); wahl && wahl->Rechnen) wahl->Rechnen(*this);
    Repaint();
}

void TfrmDreieck::SpitzeSenkrecht() {
    PktC.y = float(470 - PosVertikal);
    SpitzeVerschoben();
    if (const TDreieckEintrag* wahl = Wahl(); wahl && wahl->Rechnen) wahl->Rechnen(*this);
    Repaint();
}

// Call this after each change of a vertex and before the kind's own rule and the repaint, as the
// label places and vectors are derived from the vertices here.
void TfrmDreieck::SpitzeVerschoben() {
    TextPosC = VektorSumme(Mittelpunkt(PktA, PktB), TVektor{0, 20});
    TextPosA = VektorSumme(Mittelpunkt(PktB, PktC), TVektor{30, 0});
    // The difference moves the midpoint 30 pixels to the left, the mirror image of the label of
    // side a.
    TextPosB = VektorAB(TVektor{30, 0}, Mittelpunkt(PktA, PktC));
    VekAB = VektorAB(PktA, PktB);
    VekBC = VektorAB(PktB, PktC);
    VekAC = VektorAB(PktA, PktC);
    SkalarA = Skalarprodukt(VekAB, VekAC);
    SkalarB = Skalarprodukt(VekAB, VekBC);
    SkalarC = Skalarprodukt(Minus(VekBC), Minus(VekAC));
}

void TfrmDreieck::NachSeitenEinteilen() {
    // only the grid position decides: the apex on x = 395 is on the perpendicular bisector of A-B
    if (PosHorizontal == 365 && PosVertikal == 300) {
        FarbeC = FarbeA = FarbeB = FarbeMeldung = kFarbeGleichseitig;
        TextC = TextA = TextB = QStringLiteral("c");
        Meldung = QStringLiteral("Gleichseitiges Dreieck: Alle Drei Seiten sind gleich lang.");
        Meldung2 = QStringLiteral("a = c und b = c");
    } else if (PosHorizontal == 365) {
        FarbeC = kFarbeStrich;
        FarbeA = FarbeB = FarbeMeldung = kFarbeGleichschenkelig;
        TextC = QStringLiteral("c");
        // Both legs are called a, to match the second line's b = a.
        TextA = TextB = QStringLiteral("a");
        Meldung = QStringLiteral("Gleichschenkeliges Dreieck: Zwei Seiten (Schenkel) sind gleich lang.");
        Meldung2 = QStringLiteral("b = a und a #¹ c");
    } else {
        // Everything is set back, since the previous position may have left colours and shared
        // names behind.
        FarbeC = FarbeA = FarbeB = FarbeMeldung = kFarbeStrich;
        TextC = QStringLiteral("c");
        TextA = QStringLiteral("a");
        TextB = QStringLiteral("b");
        Meldung = kUngleich;
        Meldung2 = kUngleich2;
    }
}

void TfrmDreieck::NachWinkelnEinteilen() {
    // The current values go in first, so that whatever WinkelEinteilung leaves alone survives the
    // copying back.
    TWinkelEinteilung e{Meldung, FarbeC, FarbeA, FarbeB, FarbeMeldung};
    WinkelEinteilung(PktA, PktB, PktC, Farbe1, e);
    Meldung = e.Meldung;
    FarbeC = e.FarbeC;
    FarbeA = e.FarbeA;
    FarbeB = e.FarbeB;
    FarbeMeldung = e.FarbeMeldung;
}

// ---- painting -----------------------------------------------------------------------------------------

void TfrmDreieck::KlassifikationAuffrischen() {
    VekAB = VektorAB(PktA, PktB);
    VekBC = VektorAB(PktB, PktC);
    VekAC = VektorAB(PktA, PktC);
    // Measured here because KlassifikationZeichnen is const and only reads the width; a changed
    // heading needs this before it is painted.
    TextBreite = Titelbreite(Meldung);
}

void TfrmDreieck::KlassifikationZeichnen(Canvas& C) const {
    if (const TDreieckEintrag* wahl = Wahl(); wahl && wahl->Figur) wahl->Figur(*this, C);
    TitelSchreiben(C, Meldung, TextBreite, FarbeMeldung);
    // the second line is centred on the window's own width
    SchreibeFormel(C, (Width() - Titelbreite(Meldung2)) / 2, 25, FarbeMeldung, Meldung2, Schriftgroesse(14));
}

void TfrmDreieck::SeitenZeichnen(Canvas& C) const {
    ZeichneLinie(C, PktA, PktB, FarbeC, 2, psSolid);
    ZeichneLinie(C, PktB, PktC, FarbeA, 2, psSolid);
    ZeichneLinie(C, PktC, PktA, FarbeB, 2, psSolid);
}

void TfrmDreieck::SeitenMitNamenZeichnen(Canvas& C) const {
    SeitenZeichnen(C);
    C.Font.Name = QStringLiteral("Arial");
    ZeichneTextMittig(C, TextPosC, TextC, FarbeC, Schriftgroesse(12), true);
    ZeichneTextMittig(C, TextPosA, TextA, FarbeA, Schriftgroesse(12), true);
    ZeichneTextMittig(C, TextPosB, TextB, FarbeB, Schriftgroesse(12), true);
}

void TfrmDreieck::WinkelZeichnen(Canvas& C) const {
    const float dA = Richtungswinkel(VekAC);
    const float dB = Richtungswinkel(VekBC);
    const float dCA = Richtungswinkel(Minus(VekAC));
    const float dCB = Richtungswinkel(Minus(VekBC));
    // dots and arcs keep the pen style; another topic may have left it dotted
    C.Pen.Style = psSolid;
    // The exact comparison works because the apex then stands at the very x of A, and the
    // direction is straight up. The dot goes up and to the right, into the angle; at B it goes up
    // and to the left.
    if (dA == 90) ZeichneKreis(C, TVektor{PktA.x + 18, PktA.y - 18}, kFarbeAlpha, 3, 2, bsSolid);
    if (dB == 90) ZeichneKreis(C, TVektor{PktB.x - 18, PktB.y - 18}, kFarbeBeta, 3, 2, bsSolid);
    if (RechterWinkelNachTabelle(PktC)) {
        // the bisector points out of the triangle, so the dot goes the other way, inside the angle
        const TVektor innen = VektorMal(Winkelhalbierende(VekAC, VekBC), -18);
        ZeichneKreis(C, VektorSumme(PktC, innen), kFarbeGamma, 3, 2, bsSolid);
    }
    ZeichneBogen(C, PktA, kFarbeAlpha, 45, 0, dA, 2, bsClear);
    ZeichneBogen(C, PktB, kFarbeBeta, 45, dB, 180, 2, bsClear);
    // The arc runs from the direction of A to that of B. For an apex at (395, 170) that is about
    // 238° to 302°, the side facing the base.
    ZeichneBogen(C, PktC, kFarbeGamma, 45, dCA, dCB, 2, bsClear);
    // The sides come after the arcs so that they cover the arcs' ends.
    SeitenZeichnen(C);
    const int groesse = Schriftgroesse(14);
    SchreibeFormel(C, Round(PktA.x) - 10, Round(PktA.y), kFarbeAlpha, QStringLiteral("#a"), groesse);
    SchreibeFormel(C, Round(PktB.x), Round(PktB.y), kFarbeBeta, QStringLiteral("#b"), groesse);
    SchreibeFormel(C, Round(PktC.x) - 5, Round(PktC.y) - 30, kFarbeGamma, QStringLiteral("#g"), groesse);
}
