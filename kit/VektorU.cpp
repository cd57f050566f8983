// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/VektorU.h"

#include <cmath>

#include "kit/Runden.h"

namespace {
using Lang = long double;

// A single squared is exact in extended precision, so only the sum and the root round.
Lang Laenge(TVektor P) { return std::sqrt(Lang(P.x) * P.x + Lang(P.y) * P.y); }
}  // namespace

float Skalarprodukt(TVektor A, TVektor B) { return Einzel(Lang(A.x) * B.x + Lang(A.y) * B.y); }

float Normalabstand(TVektor V, TVektor N) {
    const float betrag = Einzel(Laenge(N));
    if (betrag == 0) return 0;
    return Einzel(std::fabs(Lang(Skalarprodukt(V, N))) / betrag);
}

float Zwischenwinkel(TVektor A, TVektor B) {
    // The dot product and both lengths are singles before they meet, so that the angle is the same
    // one the figure's other singles describe.
    const float punkt = Skalarprodukt(A, B);
    const float laengeA = Einzel(Laenge(A));
    const float laengeB = Einzel(Laenge(B));
    const Lang nenner = Lang(laengeA) * laengeB;
    if (nenner == 0) return 0;
    Lang c = punkt / nenner;
    // Rounding can push the cosine of (anti)parallel vectors just past +-1.
    if (c > 1) c = 1;
    if (c < -1) c = -1;
    const Lang winkel = std::atan2(std::sqrt(1 - c * c), c);
    return Einzel(winkel * 180 / std::acos(Lang(-1)));
}

float Abstand(TVektor A, TVektor B) {
    const Lang dx = Lang(B.x) - A.x;
    const Lang dy = Lang(B.y) - A.y;
    return Einzel(std::sqrt(dx * dx + dy * dy));
}

TVektor VerschiebeY(int DY, TVektor P) { return {P.x, Einzel(Lang(P.y) + DY)}; }

TVektor VektorAB(TVektor A, TVektor B) { return {Einzel(Lang(B.x) - A.x), Einzel(Lang(B.y) - A.y)}; }

TVektor VektorSumme(TVektor A, TVektor B) { return {Einzel(Lang(A.x) + B.x), Einzel(Lang(A.y) + B.y)}; }

TVektor VektorMal(TVektor P, float K) { return {Einzel(Lang(K) * P.x), Einzel(Lang(K) * P.y)}; }

TVektor Mittelpunkt(TVektor A, TVektor B) {
    return {Einzel((Lang(A.x) + B.x) / 2), Einzel((Lang(A.y) + B.y) / 2)};
}

TVektor Einheitsvektor(TVektor P) {
    TVektor e;
    Einheitsvektor(P, e);
    return e;
}

void Einheitsvektor(TVektor P, TVektor& Ergebnis) {
    const Lang l = Laenge(P);
    if (l == 0) return;
    Ergebnis = {Einzel(P.x / l), Einzel(P.y / l)};
}

TVektor Normalvektor(TVektor P) { return {P.y, -P.x}; }

TVektor Winkelhalbierende(TVektor A, TVektor B) { return VektorSumme(Einheitsvektor(A), Einheitsvektor(B)); }

bool Schnittpunkt(TVektor P1, TVektor N1, TVektor P2, TVektor N2, TVektor& S) {
    // The line equations N1.X = c1 and N2.X = c2, with c1, c2 and the determinant held as singles.
    const float c1 = Skalarprodukt(N1, P1);
    const float c2 = Skalarprodukt(N2, P2);
    const float det = Einzel(Lang(N1.x) * N2.y - Lang(N1.y) * N2.x);
    if (det == 0) return false;
    S = {Einzel((Lang(c1) * N2.y - Lang(N1.y) * c2) / det),
         Einzel((Lang(c2) * N1.x - Lang(N2.x) * c1) / det)};
    return true;
}
