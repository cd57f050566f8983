// SPDX-License-Identifier: GPL-3.0-or-later
// The two rules of the bisector constructions that decide a figure: the compass opening for a segment
// and the order of the arms of an angle.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/PolKartU.h"
#include "symmetry/SymmetrieU.h"

namespace {
struct OeffnungsFall {
    const char* name;
    float laenge;
    float radius;
    float hoehe;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const OeffnungsFall& f, std::ostream* os) { *os << f.name; }

class Oeffnung : public ::testing::TestWithParam<OeffnungsFall> {};

TEST_P(Oeffnung, FolgtDerStreckenlaenge) {
    const OeffnungsFall f = GetParam();
    const TZirkel z = Zirkeloeffnung({300, 250}, {300 + f.laenge, 250});
    EXPECT_NEAR(z.Radius, f.radius, 1e-3);
    EXPECT_NEAR(z.Hoehe, f.hoehe, 1e-3);
    // Both arcs pass through both crossing points.
    EXPECT_NEAR(std::hypot(f.laenge / 2, z.Hoehe), z.Radius, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Laengen, Oeffnung,
    ::testing::Values(OeffnungsFall{"kurz", 150, 125, 100},
                      OeffnungsFall{"grenze200", 200, std::sqrt(20000.0f), 100},
                      OeffnungsFall{"mittel", 300, 225, std::sqrt(225.0f * 225 - 150 * 150)},
                      OeffnungsFall{"grenze400", 400, 300, std::sqrt(300.0f * 300 - 200 * 200)},
                      OeffnungsFall{"lang", 500, 300, std::sqrt(300.0f * 300 - 250 * 250)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Oeffnung, GleichBeiSchraegerStrecke) {
    const TZirkel z = Zirkeloeffnung({200, 100}, {380, 340});  // length 300
    EXPECT_NEAR(z.Radius, 225, 1e-3);
}

struct SchenkelFall {
    const char* name;
    TVektor a, s, c;
    TVektor ersterSchenkel;  // SchenkelA afterwards
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const SchenkelFall& f, std::ostream* os) { *os << f.name; }

// How far the counter-clockwise turn from the first arm to the second reaches, in degrees.
float Drehung(TVektor A, TVektor S, TVektor C) {
    float d = Richtungswinkel(VektorAB(S, C)) - Richtungswinkel(VektorAB(S, A));
    return d < 0 ? d + 360 : d;
}

class Schenkel : public ::testing::TestWithParam<SchenkelFall> {};

TEST_P(Schenkel, ErsterSchenkelDrehtNachInnen) {
    const SchenkelFall f = GetParam();
    TVektor a = f.a, c = f.c;
    SchenkelOrdnen(a, f.s, c);
    EXPECT_EQ(a, f.ersterSchenkel);
    EXPECT_EQ(c, a == f.a ? f.c : f.a);
    EXPECT_LE(Drehung(a, f.s, c), 180);
}

INSTANTIATE_TEST_SUITE_P(
    Lagen, Schenkel,
    ::testing::Values(
        SchenkelFall{"ScheitelObenLinksZuerst", {300, 300}, {400, 100}, {500, 300}, {300, 300}},
        SchenkelFall{"ScheitelObenRechtsZuerst", {500, 300}, {400, 100}, {300, 300}, {300, 300}},
        SchenkelFall{"ScheitelUnten", {300, 200}, {400, 400}, {500, 200}, {500, 200}},
        SchenkelFall{"ScheitelLinks", {300, 200}, {100, 300}, {300, 400}, {300, 400}},
        SchenkelFall{"ScheitelRechts", {300, 400}, {500, 300}, {300, 200}, {300, 200}},
        // Above and left of both: the tests alone would turn across the outside.
        SchenkelFall{"ScheitelObenUndLinks", {150, 200}, {100, 100}, {400, 500}, {150, 200}},
        // Between both arm points in x and in y: the click order alone would turn across the outside.
        SchenkelFall{"ScheitelDazwischen", {500, 400}, {400, 300}, {300, 250}, {300, 250}},
        SchenkelFall{"ScheitelDazwischenRichtig", {300, 250}, {400, 300}, {500, 400}, {300, 250}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Schenkel, GestreckteUndNullwinkelBehaltenDieKlickfolge) {
    TVektor a{200, 300}, c{600, 300};
    SchenkelOrdnen(a, {400, 300}, c);
    EXPECT_EQ(a, (TVektor{200, 300}));
    a = {300, 300};
    c = {500, 300};
    SchenkelOrdnen(a, {200, 300}, c);
    EXPECT_EQ(a, (TVektor{300, 300}));
}
}  // namespace
