// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "kit/VektorU.h"

namespace {
// The tests cover the plane vector functions: basic arithmetic, unit vectors, angles, distances
// and the intersection of two lines given by a point and a normal. Results that are exact in
// singles are compared with ==, the others go through ErwarteVektor, which allows for rounding.
// Much of the rest deals with degenerate input, such as zero vectors, parallel lines and values
// near the limit of a single, where the results must stay finite.
void ErwarteVektor(TVektor ist, TVektor soll) {
    EXPECT_FLOAT_EQ(ist.x, soll.x);
    EXPECT_FLOAT_EQ(ist.y, soll.y);
}

TEST(Vektor, ElementEinsIstXUndElementZweiIstY) {
    TVektor v{3, 4};
    EXPECT_EQ(v[1], 3);
    EXPECT_EQ(v[2], 4);
    // The index counts from 1 and gives access to the component itself, so assigning to v[1]
    // changes x.
    v[1] = 7;
    v[2] = -1;
    EXPECT_EQ(v, (TVektor{7, -1}));
}

TEST(Vektor, GrundrechnungenUndAbstand) {
    // The normal of (x, y) is (y, -x), with the same length as the vector.
    EXPECT_EQ(Normalvektor({3, 4}), (TVektor{4, -3}));
    EXPECT_EQ(VektorAB({1, 1}, {4, 5}), (TVektor{3, 4}));
    EXPECT_EQ(Abstand({1, 1}, {4, 5}), 5.0f);
    EXPECT_EQ(VektorSumme({1, 2}, {3, -5}), (TVektor{4, -3}));
    EXPECT_EQ(VektorMal({1.5f, -2}, 2), (TVektor{3, -4}));
    EXPECT_EQ(Mittelpunkt({1, 2}, {4, 7}), (TVektor{2.5f, 4.5f}));
    // The shift comes first and the point second: 20 - 12 = 8.
    EXPECT_EQ(VerschiebeY(-12, {5, 20}), (TVektor{5, 8}));
    EXPECT_EQ(Skalarprodukt({1, 2}, {3, 4}), 11.0f);
}

TEST(Vektor, NormalvektorDrehtAufDemBildschirmGegenDenUhrzeigersinn) {
    // Right (1, 0) turns to up (0, -1), as y grows downwards.
    EXPECT_EQ(Normalvektor({1, 0}), (TVektor{0, -1}));
    EXPECT_EQ(Normalvektor({0, -1}), (TVektor{-1, 0}));
}

TEST(Vektor, EinheitsvektorUndNullvektor) {
    ErwarteVektor(Einheitsvektor({3, -4}), {0.6f, -0.8f});
    EXPECT_EQ(Einheitsvektor({0, 0}), (TVektor{0, 0}));

    TVektor letzter{0.6f, 0.8f};
    // This form leaves its output alone for a zero vector, so a caller keeps the last valid
    // direction; the form that returns a value gives (0, 0) instead.
    Einheitsvektor({0, 0}, letzter);
    EXPECT_EQ(letzter, (TVektor{0.6f, 0.8f}));
    Einheitsvektor({0, -2}, letzter);
    EXPECT_EQ(letzter, (TVektor{0, -1}));
}

TEST(Vektor, WinkelhalbierendeSummiertDieRichtungen) {
    // Both arms are reduced to length 1 before they are added: (1, 0) + (0, 1) = (1, 1). The
    // lengths 2 and 5 play no part, and the sum is not normalised.
    ErwarteVektor(Winkelhalbierende({2, 0}, {0, 5}), {1, 1});
    // A zero arm adds no direction instead of spoiling the sum.
    ErwarteVektor(Winkelhalbierende({0, 0}, {0, 5}), {0, 1});
    EXPECT_EQ(Winkelhalbierende({0, 0}, {0, 0}), (TVektor{0, 0}));
}

struct WinkelFall {
    const char* name;
    TVektor a, b;
    float grad;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const WinkelFall& f, std::ostream* os) { *os << f.name; }

class Zwischenwinkel_ : public ::testing::TestWithParam<WinkelFall> {};

TEST_P(Zwischenwinkel_, LiegtZwischenNullUnd180) {
    const WinkelFall& f = GetParam();
    const float w = Zwischenwinkel(f.a, f.b);
    EXPECT_TRUE(std::isfinite(w));
    EXPECT_NEAR(w, f.grad, 1e-4);
}

// The angle has no sign: (1, -1) and (1, 1) are both 45 degrees from (1, 0). A zero vector on
// either side gives 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zwischenwinkel_,
    ::testing::Values(WinkelFall{"rechterWinkel", {1, 0}, {0, 1}, 90},
                      WinkelFall{"gestreckt", {1, 0}, {-1, 0}, 180},
                      WinkelFall{"halbRechtsOben", {1, 0}, {1, -1}, 45},
                      WinkelFall{"halbRechtsUnten", {1, 0}, {1, 1}, 45},
                      WinkelFall{"stumpf", {1, 0}, {-1, 1}, 135}, WinkelFall{"ersterNull", {0, 0}, {1, 1}, 0},
                      WinkelFall{"zweiterNull", {3, 4}, {0, 0}, 0},
                      // The singles of these give a cosine just above 1 and just below -1.
                      WinkelFall{"gleichUeberEins", {0.1f, 0.3f}, {0.1f, 0.3f}, 0},
                      WinkelFall{"entgegenUnterMinusEins", {0.1f, 0.3f}, {-0.1f, -0.3f}, 180}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Vektor, ZwischenwinkelFallUeberEinsIstWirklichUeberEins) {
    // Guards the fixture above: without clamping this cosine would give the root of a negative number.
    const TVektor a{0.1f, 0.3f};
    const long double laenge = std::sqrt((long double)a.x * a.x + (long double)a.y * a.y);
    // The length is narrowed to a single because that rounding helps to push the quotient over 1.
    // The vector is the one used in the case gleichUeberEins.
    const auto l = float(laenge);
    EXPECT_GT(Skalarprodukt(a, a) / ((long double)l * l), 1.0L);
}

TEST(Vektor, NormalabstandIstBetragUndOhneNormaleNull) {
    // The normal need not have length 1: (3, 4) times (0, 2) is 8, divided by the length 2 gives
    // 4. The sign is dropped, and a zero normal gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Normalabstand({3, 4}, {0, 2}), 4);
    EXPECT_FLOAT_EQ(Normalabstand({3, 4}, {0, -2}), 4);
    EXPECT_FLOAT_EQ(Normalabstand({3, 4}, {4, -3}), 0);
    EXPECT_EQ(Normalabstand({3, 4}, {0, 0}), 0);
}

TEST(Schnittpunkt, WaagrechteUndSenkrechte) {
    TVektor s;
    // The second and fourth arguments are normals, not directions: (0, 1) describes the horizontal
    // line y = 100, and (1, 0) the vertical line x = 50.
    ASSERT_TRUE(Schnittpunkt({0, 100}, {0, 1}, {50, 0}, {1, 0}, s));
    EXPECT_EQ(s, (TVektor{50, 100}));
}

TEST(Schnittpunkt, LotfusspunktMitDenNormalenDerAufrufer) {
    // The line through A and B, and the perpendicular to it through Q.
    const TVektor a{0, 0}, b{10, 10}, q{10, 0};
    TVektor s;
    // The line AB gets its normal from Normalvektor, (10, -10), and the perpendicular has AB
    // itself, (10, 10), as its normal. That is x - y = 0 and x + y = 10, which meet at (5, 5).
    ASSERT_TRUE(Schnittpunkt(a, Normalvektor(VektorAB(a, b)), q, VektorAB(a, b), s));
    ErwarteVektor(s, {5, 5});
}

TEST(Schnittpunkt, ParalleleLassenDenPunktUnveraendert) {
    TVektor s{7, 8};
    // The normals are multiples of each other, so the determinant 1 * (-4) - 2 * (-2) is 0. A zero
    // normal has the same effect in the next line. The caller must look at the return value, since
    // s keeps its old content.
    EXPECT_FALSE(Schnittpunkt({0, 0}, {1, 2}, {5, 5}, {-2, -4}, s));
    EXPECT_FALSE(Schnittpunkt({0, 0}, {0, 0}, {5, 5}, {1, 0}, s));
    EXPECT_EQ(s, (TVektor{7, 8}));
}

TEST(Schnittpunkt, FastParalleleBleibenEndlich) {
    TVektor s;
    // The determinant is 1e-38, tiny but not 0, so the lines count as crossing. The exact y would
    // be 1e30 / 1e-38 = 1e68, far beyond a single, and must be brought back into range.
    ASSERT_TRUE(Schnittpunkt({0, 1e30f}, {1, 0}, {1e30f, 0}, {1, 1e-38f}, s));
    EXPECT_TRUE(std::isfinite(s.x));
    EXPECT_TRUE(std::isfinite(s.y));
}

TEST(Vektor, RiesigeEingabenGebenKeineUnendlichkeit) {
    const TVektor gross{FLT_MAX, -FLT_MAX};
    EXPECT_TRUE(std::isfinite(Skalarprodukt(gross, gross)));
    EXPECT_TRUE(std::isfinite(Abstand(gross, {-FLT_MAX, FLT_MAX})));
    const TVektor summe = VektorSumme(gross, gross);
    EXPECT_TRUE(std::isfinite(summe.x) && std::isfinite(summe.y));
    const TVektor mal = VektorMal(gross, 10);
    EXPECT_TRUE(std::isfinite(mal.x) && std::isfinite(mal.y));
    // Adding the two points in singles would overflow before the halving, yet the midpoint has to
    // be exact.
    EXPECT_EQ(Mittelpunkt(gross, gross), gross);
    ErwarteVektor(Einheitsvektor({FLT_MAX, 0}), {1, 0});
    EXPECT_NEAR(Zwischenwinkel(gross, {FLT_MAX, FLT_MAX}), 90, 1e-4);
    // The square of FLT_MIN vanishes in a single, so a length computed that way would be 0 and the
    // division would fail.
    EXPECT_TRUE(std::isfinite(Normalabstand(gross, {FLT_MIN, 0})));
}
}  // namespace
