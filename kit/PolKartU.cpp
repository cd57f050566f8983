// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/PolKartU.h"

#include <cmath>

#include "kit/Runden.h"

namespace {
using Lang = long double;

const Lang kPi = std::acos(Lang(-1));

Lang Bogenmass(float grad) { return Lang(grad) * kPi / 180; }

// The angle against the x axis in degrees, 0 to 90.
Lang GrundwinkelGrad(TVektor P) { return Lang(Grundwinkel(P)) * 180 / kPi; }

// A direction a hair below 360 can round up to 360 as a single; it is the same direction as 0.
float Richtung(Lang w) {
    const float r = Einzel(w);
    return r >= 360 ? 0.0f : r;
}
}  // namespace

TVektor PolarNachKart(float R, float Phi) {
    return {Einzel(R * std::cos(Bogenmass(Phi))), Einzel(R * std::sin(Bogenmass(Phi)))};
}

TVektor Polarpunkt(TVektor P, float R, float Phi) {
    const TVektor k = PolarNachKart(R, Phi);
    return VektorSumme(P, {k.x, -k.y});
}

float Grundwinkel(TVektor P) { return Einzel(std::atan2(std::fabs(Lang(P.y)), std::fabs(Lang(P.x)))); }

float ArcTan2Grad(float Y, float X) { return Einzel(std::atan2(Lang(Y), Lang(X)) * 180 / kPi); }

float Betrag(TVektor P) { return Einzel(std::sqrt(Lang(P.x) * P.x + Lang(P.y) * P.y)); }

float WinkelGleicheVorzeichen(TVektor P) {
    // y grows downwards: x and y both positive point right and down, both negative left and up.
    const Lang g = GrundwinkelGrad(P);
    return Richtung(P.x >= 0 ? 360 - g : 180 - g);
}

float WinkelUngleicheVorzeichen(TVektor P) {
    const Lang g = GrundwinkelGrad(P);
    return Richtung(P.x > 0 ? g : 180 + g);
}

float WinkelAufAchse(TVektor P) {
    float w = 0;
    if (P.x < 0) w = 180;
    // A vertical component decides.
    if (P.y > 0) w = 270;
    if (P.y < 0) w = 90;
    return w;
}

float Richtungswinkel(TVektor P) {
    // The product in extended precision cannot underflow to 0 for two non-zero singles.
    const Lang p = Lang(P.x) * P.y;
    if (p > 0) return WinkelGleicheVorzeichen(P);
    if (p < 0) return WinkelUngleicheVorzeichen(P);
    return WinkelAufAchse(P);
}
