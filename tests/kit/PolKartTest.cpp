// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kit/PolKartU.h"

namespace {
// The tests cover the conversion between vectors and angles in degrees. Richtungswinkel is run
// over a table of vectors in screen coordinates, where y grows downwards, and the functions for
// its three cases (equal signs, different signs, on an axis) are also called directly.
// PolarNachKart and ArcTan2Grad follow the mathematical orientation instead, so a y value has to
// change its sign on the way between the two groups.
struct RichtungsFall {
    const char* name;
    TVektor p;
    float grad;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const RichtungsFall& f, std::ostream* os) { *os << f.name; }

class Richtungswinkel_ : public ::testing::TestWithParam<RichtungsFall> {};

TEST_P(Richtungswinkel_, GegenDenUhrzeigersinnAufDemBildschirm) {
    const float w = Richtungswinkel(GetParam().p);
    EXPECT_NEAR(w, GetParam().grad, 1e-4);
    EXPECT_GE(w, 0);
    // The range is half open: 360 itself is not allowed, which is why the case knappUnter360
    // expects 0.
    EXPECT_LT(w, 360);
}

// The vector (1, 1) points right and down on the screen and so gives 315, not 45. In
// winzigeKomponenten the squares, about 1e-60, would vanish in a single, yet the direction must
// still come out.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Richtungswinkel_,
    ::testing::Values(RichtungsFall{"rechtsUnten", {1, 1}, 315}, RichtungsFall{"linksOben", {-1, -1}, 135},
                      RichtungsFall{"rechtsOben", {1, -1}, 45}, RichtungsFall{"linksUnten", {-1, 1}, 225},
                      RichtungsFall{"oben", {0, -3}, 90}, RichtungsFall{"links", {-3, 0}, 180},
                      RichtungsFall{"rechts", {5, 0}, 0}, RichtungsFall{"unten", {0, 5}, 270},
                      RichtungsFall{"sechzig", {1, -std::numbers::sqrt3_v<float>}, 60},
                      RichtungsFall{"zweihundertvierzig", {-1, std::numbers::sqrt3_v<float>}, 240},
                      RichtungsFall{"winzigeKomponenten", {1e-30f, 1e-30f}, 315},
                      // A hair below the x axis to the right; 360 minus the tiny angle is 360 as a single.
                      RichtungsFall{"knappUnter360", {1, 1e-8f}, 0}, RichtungsFall{"nullvektor", {0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PolKart, DieDreiFaelleEinzeln) {
    EXPECT_NEAR(WinkelGleicheVorzeichen({1, 1}), 315, 1e-4);
    EXPECT_NEAR(WinkelGleicheVorzeichen({-1, -1}), 135, 1e-4);
    EXPECT_NEAR(WinkelUngleicheVorzeichen({1, -1}), 45, 1e-4);
    EXPECT_NEAR(WinkelUngleicheVorzeichen({-1, 1}), 225, 1e-4);
    EXPECT_EQ(WinkelAufAchse({-5, 0}), 180);
    EXPECT_EQ(WinkelAufAchse({0, -5}), 90);
}

TEST(PolKart, PolarNachKartNegiertYNicht) {
    // Angle 90 gives y = +2, which Richtungswinkel would read as pointing down, at 270. The two
    // functions are not inverses of each other unless y is negated in between.
    const TVektor p = PolarNachKart(2, 90);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_FLOAT_EQ(p.y, 2);
    EXPECT_EQ(PolarNachKart(3, 0), (TVektor{3, 0}));
    const TVektor q = PolarNachKart(2, -150);
    EXPECT_NEAR(q.x, -std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(q.y, -1, 1e-6);
}

TEST(PolKart, GrundwinkelArcTan2GradBetrag) {
    // Works on the magnitudes and returns radians, so (-1, -1) gives the same quarter of pi as (1,
    // 1) would.
    EXPECT_FLOAT_EQ(Grundwinkel({-1, -1}), std::numbers::pi_v<float> / 4);
    EXPECT_FLOAT_EQ(Grundwinkel({0, -2}), std::numbers::pi_v<float> / 2);
    EXPECT_EQ(Grundwinkel({0, 0}), 0);
    EXPECT_FLOAT_EQ(ArcTan2Grad(-1, -1), -135);
    // y comes first, as in atan2: y = 0 and x = -1 give 180. Results can be negative, as the -135
    // above shows, unlike those of Richtungswinkel.
    EXPECT_FLOAT_EQ(ArcTan2Grad(0, -1), 180);
    EXPECT_EQ(ArcTan2Grad(0, 0), 0);
    EXPECT_EQ(Betrag({3, -4}), 5);
}
}  // namespace
