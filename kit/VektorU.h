// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plane vector arithmetic on client pixels (x to the right, y downwards). Every routine is total: for
// finite input it returns finite values, and a degenerate input (a zero vector, parallel lines) gives
// a neutral result or leaves the caller's variable as it was.

struct TVektor {
    float x = 0;
    float y = 0;

    // Element 1 is x and element 2 is y, as the figures index their points.
    float& operator[](int i) { return i == 1 ? x : y; }
    float operator[](int i) const { return i == 1 ? x : y; }

    bool operator==(const TVektor&) const = default;
};

float Skalarprodukt(TVektor A, TVektor B);
// The distance of the point at offset V from a point of a line with normal N; 0 for N = 0.
float Normalabstand(TVektor V, TVektor N);
// The angle between A and B in degrees, 0 to 180; 0 when either is the zero vector.
float Zwischenwinkel(TVektor A, TVektor B);
float Abstand(TVektor A, TVektor B);
TVektor VerschiebeY(int DY, TVektor P);
TVektor VektorAB(TVektor A, TVektor B);
TVektor VektorSumme(TVektor A, TVektor B);
TVektor VektorMal(TVektor P, float K);
TVektor Mittelpunkt(TVektor A, TVektor B);
// P / |P|. The zero vector has no direction; it gives the zero vector, which adds nothing where a
// sum of directions is formed (Winkelhalbierende).
TVektor Einheitsvektor(TVektor P);
// The same, but for the zero vector Ergebnis keeps its previous value, so that a figure keeps its last
// valid direction.
void Einheitsvektor(TVektor P, TVektor& Ergebnis);
// P turned by 90 degrees, counter-clockwise as seen on the screen.
TVektor Normalvektor(TVektor P);
// The direction of the bisector of the angle between A and B, not normalised.
TVektor Winkelhalbierende(TVektor A, TVektor B);
// The intersection of the line through P1 with normal N1 and the line through P2 with normal N2.
// Parallel normals give false and leave S unchanged.
bool Schnittpunkt(TVektor P1, TVektor N1, TVektor P2, TVektor N2, TVektor& S);
