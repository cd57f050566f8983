// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The construction figures of the four congruence theorems, step by step, on the fixed base AB. Every
// figure is built from fixed given values, so the pupil sees the same triangle each time; nothing in it
// depends on earlier paints.
#include "kit/PolKartU.h"
#include "platform/Canvas.h"
#include "triangles/DreieckArten.h"

// Colour of the instruction line at each step and of the elements a step adds while it is current.
TColor Schrittfarbe(int Schritt);

// The vertices the figure of the theorem Satz is built on at steps 2 to 5 (steps 0 and 1 leave them as
// they are); for SSW with two solutions PktC is C1. Loesung matters only for SSW.
void KonstruktionsEcken(TDreieckVariante Satz, int Schritt, TSchnittpunkte Loesung, TVektor& PktA,
                        TVektor& PktB, TVektor& PktC);
// Draws the figure of the theorem at steps 2 to 5 on the apex PktC that KonstruktionsEcken gives; steps 0
// and 1 draw nothing. The labels' font sizes are scaled by Skalierung.
void KonstruktionsfigurMalen(Canvas& C, float Skalierung, TDreieckVariante Satz, int Schritt,
                             TSchnittpunkte Loesung, TVektor PktC);
// Both: stores the vertices, then draws the figure on them.
void KonstruktionsfigurZeichnen(Canvas& C, float Skalierung, TDreieckVariante Satz, int Schritt,
                                TSchnittpunkte Loesung, TVektor& PktA, TVektor& PktB, TVektor& PktC);
