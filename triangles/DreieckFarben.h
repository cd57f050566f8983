// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The triangle window's colours, each named by what it shows. Where two roles must look alike, the
// one is defined by the other, so that changing a colour changes everything that has to match it.
// No other file of the window writes a colour of its own.
#include "kit/GlobalU.h"
#include "platform/Canvas.h"

// What carries no meaning of its own: the triangle's sides, circles, plain labels and the headings of
// a class without a colour.
inline constexpr TColor kFarbeStrich = clBlack;
// The status bar's texts and the line-selection dialog's font.
inline constexpr TColor kFarbePanelText = clBlack;
inline constexpr TColor kFarbeDialogSchrift = clBlack;
inline constexpr TColor kFarbeDialog = clBtnFace;

// ---- the vertices and what belongs to them ---------------------------------------------------------

// The vertex handles A, B and C.
inline constexpr TColor kFarbeEckeA = clRed;
inline constexpr TColor kFarbeEckeB = clLime;
inline constexpr TColor kFarbeEckeC = clBlue;

// One colour for each vertex, or for each line that belongs to a vertex or a side.
struct TDreiFarben {
    TColor A, B, C;
};
inline constexpr TDreiFarben kFarbeEcken{kFarbeEckeA, kFarbeEckeB, kFarbeEckeC};
// A side takes the colour of the vertex opposite it: side a (B-C) that of A.
inline constexpr TDreiFarben kFarbeSeiten = kFarbeEcken;
// Each special line takes the colour of the vertex it starts from, or of the side it stands on.
inline constexpr TDreiFarben kFarbeHoehen = kFarbeEcken;              // the altitude from A, B, C
inline constexpr TDreiFarben kFarbeSeitensymmetralen = kFarbeSeiten;  // of side a, b, c
inline constexpr TDreiFarben kFarbeWinkelsymmetralen = kFarbeEcken;   // at A, B, C
inline constexpr TDreiFarben kFarbeSchwerlinien = kFarbeEcken;        // from A, B, C
inline constexpr TDreiFarben kFarbeBeruehrradien = kFarbeSeiten;      // to side a, b, c
// The dotted line through a side, on which a foot outside the side lies.
inline constexpr TColor kFarbeSeitenverlaengerung = clGray;
inline constexpr TColor kFarbeKreis = kFarbeStrich;  // circumcircle and incircle
inline constexpr TColor kFarbeEulerGerade = FarbeRGB(92, 137, 132);

// The Euler line's points H (orthocentre), S (centroid), U (circumcentre): their markers, and their
// letters in the status bar, which name the markers in their colours.
inline constexpr TColor kFarbeHoehenschnittpunkt = FarbeRGB(153, 102, 51);
inline constexpr TColor kFarbeSchwerpunkt = FarbeRGB(255, 102, 51);
inline constexpr TColor kFarbeUmkreismitte = FarbeRGB(153, 0, 153);
// The markers as the window is made, before the Euler line first colours them.
inline constexpr TColor kFarbeMarkeHAnfang = clFuchsia;
inline constexpr TColor kFarbeMarkeSAnfang = FarbeRGB(230, 230, 0);
inline constexpr TColor kFarbeMarkeUAnfang = FarbeRGB(255, 128, 0);

// ---- classification ----------------------------------------------------------------------------------

// The angle marks alpha at A, beta at B, gamma at C, their dots and names. A right angle gives its legs
// and the heading its own colour.
inline constexpr TColor kFarbeAlpha = clBlue;
inline constexpr TColor kFarbeBeta = clGreen;
inline constexpr TColor kFarbeGamma = clRed;
inline constexpr TColor kFarbeRechtBeiA = kFarbeAlpha;
inline constexpr TColor kFarbeRechtBeiB = kFarbeBeta;
inline constexpr TColor kFarbeRechtBeiC = kFarbeGamma;
// By sides: the equal sides of an equilateral and of an isosceles triangle, with their heading.
inline constexpr TColor kFarbeGleichseitig = clRed;
inline constexpr TColor kFarbeGleichschenkelig = clGreen;

// ---- congruence constructions ----------------------------------------------------------------------

// The instruction line at each step 0 to 5, and what a step adds while it is the current one.
inline constexpr TColor kFarbeSchritte[] = {clBlack, clBlack,   clBlue,
                                            clGreen, clFuchsia, FarbeRGB(153, 102, 51)};
// The parts a theorem gives, in the sketch.
inline constexpr TColor kFarbeGegeben = clRed;
// The second triangle of SSW with two intersection points.
inline constexpr TColor kFarbeZweiteLoesung = clRed;

// ---- Thales circle ---------------------------------------------------------------------------------

inline constexpr TColor kFarbeThaleskreis = clGray;
// The angle at A and the part of gamma that equals it; the angle at B and its part; gamma.
inline constexpr TColor kFarbeThalesAlpha = clLime;
inline constexpr TColor kFarbeThalesBeta = clFuchsia;
inline constexpr TColor kFarbeThalesGamma = clBlue;
// The radius from M to C and the angle sum.
inline constexpr TColor kFarbeThalesRadius = clRed;
inline constexpr TColor kFarbeWinkelsumme = clRed;
