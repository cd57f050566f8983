// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning reals into pixels and singles. Every figure passes through these, so they must stay total:
// a coordinate that went wrong upstream (NaN, infinite, far off the screen) must still give a pixel a
// canvas can take, never undefined behaviour in the conversion itself.
#include <cfloat>
#include <cmath>

// Farther off the screen than any window reaches, yet well inside int.
inline constexpr long double kRundenGrenze = 1'000'000'000.0L;

// Round to nearest, ties to even (2.5 -> 2, 3.5 -> 4), as the screen coordinates are rounded.
// NaN and infinity give 0; huge values stop at +-1'000'000'000.
inline int Round(long double x) {
    if (std::isnan(x)) return 0;
    if (std::isinf(x)) return 0;
    if (x > kRundenGrenze) return int(kRundenGrenze);
    if (x < -kRundenGrenze) return -int(kRundenGrenze);
    // lrint rounds in the same (default, to nearest even) mode as nearbyint and gives the same
    // integer; it only may raise the inexact flag, which nothing reads. It is one x87 store, where
    // nearbyint saves and restores the whole floating-point environment on every call.
    return int(std::lrint(x));
}

// Towards zero, with the same limits as Round.
inline int Trunc(long double x) {
    if (std::isnan(x) || std::isinf(x)) return 0;
    if (x > kRundenGrenze) return int(kRundenGrenze);
    if (x < -kRundenGrenze) return -int(kRundenGrenze);
    return int(std::trunc(x));
}

// The whole part and the fraction, both towards zero: Int(-2.7) = -2, Frac(-2.7) = -0.7.
inline long double Int(long double x) { return std::isfinite(x) ? std::trunc(x) : 0.0L; }
inline long double Frac(long double x) { return std::isfinite(x) ? x - std::trunc(x) : 0.0L; }

// Stores an extended intermediate as single. NaN becomes 0 and a value beyond the single range stops at
// the largest single, so that no kit routine hands on NaN or infinity for finite input.
inline float Einzel(long double x) {
    if (std::isnan(x)) return 0.0f;
    if (x > FLT_MAX) return FLT_MAX;
    if (x < -FLT_MAX) return -FLT_MAX;
    return float(x);
}
