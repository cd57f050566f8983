// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Polar and cartesian forms and direction angles. Angles are in degrees unless a routine says radians.
#include "kit/VektorU.h"

// (R cos Phi, R sin Phi) with Phi in degrees. The y value is not negated: a caller that means an angle
// counter-clockwise on the screen subtracts it from a y coordinate.
TVektor PolarNachKart(float R, float Phi);
// The point R away from P in the direction Phi (degrees, counter-clockwise on the screen).
TVektor Polarpunkt(TVektor P, float R, float Phi);
// The angle of P against the x axis, folded into the first quadrant: 0 to pi/2, in radians.
float Grundwinkel(TVektor P);
// arctan2(Y, X) in degrees, -180 to 180; 0 for (0, 0).
float ArcTan2Grad(float Y, float X);
float Betrag(TVektor P);
// The direction of P in degrees, 0 <= angle < 360, counter-clockwise on the screen: 0 right, 90 up,
// 180 left, 270 down. The zero vector gives 0.
float Richtungswinkel(TVektor P);
// The three cases of Richtungswinkel: components of equal sign, of unequal sign, and P on an axis.
float WinkelGleicheVorzeichen(TVektor P);
float WinkelUngleicheVorzeichen(TVektor P);
float WinkelAufAchse(TVektor P);
