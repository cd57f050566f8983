// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing on a canvas, colours, extending a line to the edge of a drawing area, and the display values
// the start window measures for every window. The drawing routines set the pen, brush or font they need
// before they draw and leave them so.
#include <QString>

#include "kit/Runden.h"
#include "kit/VektorU.h"
#include "platform/Canvas.h"

// A font size set in code: Round(Nominal x Skalierung) points, Skalierung = 96 / pixels per inch, so that
// texts keep their size in pixels at any pixels per inch.
inline int Schriftgroesse(int Nominal, float Skalierung) { return Round(Nominal * Skalierung); }

// What the start window measures of the screen each time it is activated, and every window reads; the
// program owns one and hands it to the windows. Zero until the start window has measured.
struct TAnzeige {
    int FormBreite = 0;              // reference width: headings are centred on it
    float Skalierung = 0;            // 96 / pixels per inch, applied to every font size set in code
    bool Bildschirm800x600 = false;  // the screen is exactly 800 x 600

    int Schriftgroesse(int Nominal) const { return ::Schriftgroesse(Nominal, Skalierung); }
};

// A drawing area in client pixels, its edges included.
struct TBereich {
    int Links = 0;
    int Rechts = 0;
    int Oben = 0;
    int Unten = 0;
};

void ZeichneLinie(Canvas& C, TVektor P1, TVektor P2, TColor Farbe, int Breite, TPenStyle Stil);
void ZeichneLinieXY(Canvas& C, int X1, int Y1, int X2, int Y2, TColor Farbe, int Breite, TPenStyle Stil);
// A horizontal measuring arrow with a head at each end, pointing left and right whichever way round
// the points are given.
void ZeichneDoppelpfeil(Canvas& C, TVektor P1, TVektor P2, TColor Farbe, int Breite, TPenStyle Stil);
// Text centred on P, on a transparent background; the font name is left as it is.
void ZeichneTextMittig(Canvas& C, TVektor P, const QString& Text, TColor Farbe, int Groesse, bool Fett);
// Text with its top-left corner at (X, Y), on a transparent background; the font name is left as it is.
void ZeichneText(Canvas& C, int X, int Y, const QString& Text, TColor Farbe, int Groesse, bool Fett);
// A circle around M, filled with bsSolid, a line with bsClear; the pen style is left as it is.
void ZeichneKreis(Canvas& C, TVektor M, TColor Farbe, float Radius, int Breite, TBrushStyle Pinsel);
// The arc around M from direction Winkel1 counter-clockwise to direction Winkel2 (degrees, on the
// screen); equal angles draw nothing. The pen style is left as it is.
void ZeichneBogen(Canvas& C, TVektor M, TColor Farbe, float Radius, float Winkel1, float Winkel2, int Breite,
                  TBrushStyle Pinsel);
// (R cos Phi, R sin Phi), Phi in degrees, y not negated.
TVektor BogenPunkt(float R, float Phi);
constexpr TColor FarbeRGB(int R, int G, int B) { return TColor(B) * 65536u + TColor(G) * 256u + TColor(R); }

// The start window's palette.
inline constexpr TColor StartFarbe1 = FarbeRGB(153, 102, 51);
inline constexpr TColor StartFarbe2 = FarbeRGB(102, 153, 51);
inline constexpr TColor StartFarbe3 = FarbeRGB(255, 102, 51);
inline constexpr TColor StartFarbe4 = FarbeRGB(51, 102, 153);
// The points where the line through A and B meets the edge of the drawing area Bereich: Anfang on the
// left edge or on the top or bottom edge where the line leaves there first, Ende likewise on the right.
// Returns 0 for A = B (Anfang = A, Ende = B), else 1.
int GeradeImBereich(const TBereich& Bereich, TVektor A, TVektor B, TVektor& Anfang, TVektor& Ende);
// The line through P and Q across the whole drawing area Bereich; nothing where P and Q are the same point.
void ZeichneGerade(Canvas& C, const TBereich& Bereich, TVektor P, TVektor Q, TColor Farbe, int Breite,
                   TPenStyle Stil);
