#pragma once
// The construction figures of the four congruence theorems, step by step, on the fixed base AB. Every
// figure is built from fixed given values, so the pupil sees the same triangle each time; nothing in it
// depends on earlier paints.
#include "kit/PolKartU.h"
#include "platform/Canvas.h"

// The theorems as the menu numbers them.
enum TSatz { SatzSSS = 1, SatzWSW = 2, SatzSWS = 3, SatzSSW = 4 };

// Colour of the instruction line at each step and of the elements a step adds while it is current.
TColor Schrittfarbe(int Schritt);

// Draws the figure of the theorem at steps 2 to 5 (steps 0 and 1 draw nothing and leave the vertices
// as they are) and stores the vertices it was built on; for SSW with two solutions PktC is C1.
// Loesung (1 or 2) matters only for SSW.
void KonstruktionsfigurZeichnen(Canvas& C, int Variante, int Schritt, int Loesung, TVektor& PktA,
                                TVektor& PktB, TVektor& PktC);
