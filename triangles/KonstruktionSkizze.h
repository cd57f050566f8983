// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the construction topic shows around its figure: the instruction of every step and theorem, and
// the small planning sketch in the top-left corner with the given parts marked.
#include <QString>

#include "platform/Canvas.h"
#include "triangles/DreieckArten.h"
#include "triangles/DreieckFarben.h"

// The colours of the sketch: sides c, a, b and the angle marks alpha, beta, gamma with their labels.
struct TSkizzenfarben {
    TColor C = kFarbeStrich;
    TColor A = kFarbeStrich;
    TColor B = kFarbeStrich;
    TColor Alpha = kFarbeStrich;
    TColor Beta = kFarbeStrich;
    TColor Gamma = kFarbeStrich;

    bool operator==(const TSkizzenfarben&) const = default;
};

// The given parts of the theorem in red, the others black; all black for an unknown theorem.
TSkizzenfarben GegebeneStuecke(TDreieckVariante Satz);

// The instruction line for a step (0 to 5) of a theorem; at step 5 of SSW it depends on how many
// intersection points the figure shows.
QString Konstruktionstext(TDreieckVariante Satz, int Schritt, TSchnittpunkte Loesung);

// The fixed sketch A'(30, 130), B'(150, 130), C'(75, 50) with its angle marks, sides and labels.
void SkizzeZeichnen(Canvas& C, const TSkizzenfarben& Farben, float Skalierung);
