// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing on a canvas, colours, extending a line to the edge of the drawing area, and the display
// values all windows share. The drawing routines set the pen, brush or font they need before they
// draw and leave them so.
#include <QString>

#include "kit/Runden.h"
#include "kit/VektorU.h"
#include "platform/Canvas.h"

// Shared display values; zero until the start window sets them.
extern int FormBreite;          // reference width: headings are centred on it
extern int ClientHoehe;         // client height of the angles and symmetry windows
extern float Skalierung;        // 96 / pixels per inch, applied to every font size set in code
extern bool Bildschirm800x600;  // the screen is exactly 800 x 600

// A font size set in code: Round(Nominal x Skalierung) points, so that texts keep their size in pixels
// at any pixels per inch.
inline int Schriftgroesse(int Nominal) { return Round(Nominal * Skalierung); }
extern TColor Farbe1;
extern TColor Farbe2;
extern TColor Farbe3;
extern TColor Farbe4;
// The drawing area that GeradeImBereich cuts lines at.
extern int BereichLinks;
extern int BereichRechts;
extern int BereichOben;
extern int BereichUnten;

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

// The start window's palette: what Farbe1 to Farbe4 hold from program start until a window writes them.
inline constexpr TColor StartFarbe1 = FarbeRGB(153, 102, 51);
inline constexpr TColor StartFarbe2 = FarbeRGB(102, 153, 51);
inline constexpr TColor StartFarbe3 = FarbeRGB(255, 102, 51);
inline constexpr TColor StartFarbe4 = FarbeRGB(51, 102, 153);
// Farbe1 to Farbe4 := the start palette.
void StartfarbenSetzen();
// The points where the line through A and B meets the edge of the drawing area: Anfang on the left
// edge or on the top or bottom edge where the line leaves there first, Ende likewise on the right.
// Returns 0 for A = B (Anfang = A, Ende = B), else 1.
int GeradeImBereich(TVektor A, TVektor B, TVektor& Anfang, TVektor& Ende);
// The line through P and Q across the whole drawing area; nothing where P and Q are the same point.
void ZeichneGerade(Canvas& C, TVektor P, TVektor Q, TColor Farbe, int Breite, TPenStyle Stil);
