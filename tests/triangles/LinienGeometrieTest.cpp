// SPDX-License-Identifier: GPL-3.0-or-later
// The special points of a triangle, including the triangles in which they do not exist.
#include <gtest/gtest.h>

#include <cmath>

#include "triangles/LinienU.h"

namespace {
using Linien::Zusammenfallend;

void ErwartePunkt(const std::optional<TVektor>& p, float x, float y) {
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->x, x, 1e-3);
    EXPECT_NEAR(p->y, y, 1e-3);
}

TEST(LinienGeometrie, RechtwinkeligesDreieck) {
    // right angle at C: H is C, U the midpoint of the hypotenuse
    const TVektor A{100, 300}, B{500, 300}, C{300, 100};
    ErwartePunkt(Linien::Hoehenschnittpunkt(A, B, C), 300, 100);
    ErwartePunkt(Linien::Umkreismitte(A, B, C), 300, 300);
    ErwartePunkt(Linien::Lotfuss(C, A, B), 300, 300);
    ErwartePunkt(Linien::Lotfuss(A, B, C), 300, 100);
    const TVektor S = Linien::Schwerpunkt(A, B, C);
    EXPECT_NEAR(S.x, 300, 1e-3);
    EXPECT_NEAR(S.y, 700.0 / 3, 1e-3);
    // the incentre lies on the symmetry axis at the inradius (area / half perimeter) above side c
    const double r = 40000 / (200 + 200 * std::sqrt(2.0));
    ErwartePunkt(Linien::Inkreismitte(A, B, C), 300, float(300 - r));
}

TEST(LinienGeometrie, StumpferWinkelFussAusserhalbDerSeite) {
    const TVektor A{100, 300}, B{200, 300}, C{400, 100};
    ErwartePunkt(Linien::Lotfuss(C, A, B), 400, 300);
    // the orthocentre of an obtuse triangle lies outside it, beyond the obtuse vertex B
    const auto H = Linien::Hoehenschnittpunkt(A, B, C);
    ASSERT_TRUE(H.has_value());
    EXPECT_GT(H->y, 300);
}

TEST(LinienGeometrie, UmkreismitteHatGleichenAbstandZuDenEcken) {
    const TVektor A{123.5f, 411.25f}, B{610, 377}, C{300.75f, 88};
    const auto U = Linien::Umkreismitte(A, B, C);
    ASSERT_TRUE(U.has_value());
    EXPECT_NEAR(Abstand(*U, A), Abstand(*U, B), 1e-2);
    EXPECT_NEAR(Abstand(*U, A), Abstand(*U, C), 1e-2);
    // Euler: H, S and U lie on one line, S at a third of the way from U to H
    const auto H = Linien::Hoehenschnittpunkt(A, B, C);
    ASSERT_TRUE(H.has_value());
    const TVektor S = Linien::Schwerpunkt(A, B, C);
    EXPECT_NEAR(S.x, U->x + (H->x - U->x) / 3, 1e-2);
    EXPECT_NEAR(S.y, U->y + (H->y - U->y) / 3, 1e-2);
}

struct Ausgeartet {
    const char* name;
    TVektor A, B, C;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const Ausgeartet& f, std::ostream* os) { *os << f.name; }

class LinienAusgeartet : public ::testing::TestWithParam<Ausgeartet> {};

TEST_P(LinienAusgeartet, SchnittpunkteFehlen) {
    const auto& f = GetParam();
    EXPECT_FALSE(Linien::Umkreismitte(f.A, f.B, f.C).has_value());
    EXPECT_FALSE(Linien::Hoehenschnittpunkt(f.A, f.B, f.C).has_value());
    EXPECT_FALSE(Linien::Inkreismitte(f.A, f.B, f.C).has_value());
    const TVektor S = Linien::Schwerpunkt(f.A, f.B, f.C);
    EXPECT_TRUE(std::isfinite(S.x) && std::isfinite(S.y));
}

INSTANTIATE_TEST_SUITE_P(, LinienAusgeartet,
                         ::testing::Values(Ausgeartet{"LinkerRand", {10, 100}, {10, 300}, {10, 500}},
                                           Ausgeartet{"UntererRand", {400, 520}, {100, 520}, {782, 520}},
                                           Ausgeartet{"Schraeg", {100, 100}, {200, 150}, {400, 250}},
                                           Ausgeartet{"ZweiEckenGleich", {10, 10}, {10, 10}, {300, 200}},
                                           Ausgeartet{"AlleEckenGleich", {10, 520}, {10, 520}, {10, 520}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinienGeometrie, LotfussAufDerGeradeUndOhneGerade) {
    // a point on the line is its own foot; two coinciding points span no line
    EXPECT_EQ(Linien::Lotfuss({10, 500}, {10, 100}, {10, 300}), (TVektor{10, 500}));
    EXPECT_EQ(Linien::Lotfuss({200, 200}, {100, 100}, {300, 300}), (TVektor{200, 200}));
    EXPECT_FALSE(Linien::Lotfuss({300, 200}, {10, 10}, {10, 10}).has_value());
}

TEST(LinienGeometrie, ZusammenfallendeKonstruiertePunkte) {
    // H and U of an equilateral triangle agree only up to the rounding of the singles
    const TVektor A{100, 400}, B{300, 400}, C{200, float(400 - 100 * std::sqrt(3.0))};
    const auto H = Linien::Hoehenschnittpunkt(A, B, C);
    const auto U = Linien::Umkreismitte(A, B, C);
    ASSERT_TRUE(H && U);
    EXPECT_TRUE(Zusammenfallend(*H, *U));
    EXPECT_TRUE(Zusammenfallend({10, 10}, {10, 10}));
    EXPECT_FALSE(Zusammenfallend({10, 10}, {10, 10.5f}));
    EXPECT_FALSE(Zusammenfallend({10, 10}, {10.05f, 10}));
}
}  // namespace
