// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "kit/Runden.h"

namespace {
// The tests pin down how floating-point values become integers and singles. Round takes halves to
// the even number, Trunc, Int and Frac cut towards zero, and Einzel narrows to a single. NaN,
// infinite and oversized inputs must give a defined, finite result, and the functions do not treat
// them alike.
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kUnendlich = std::numeric_limits<long double>::infinity();

struct RundenFall {
    const char* name;
    long double wert;
    int erwartet;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const RundenFall& f, std::ostream* os) { *os << f.name; }

class RundenTabelle : public ::testing::TestWithParam<RundenFall> {};

TEST_P(RundenTabelle, RundetZurGeradenZahlUndBleibtImInt) {
    EXPECT_EQ(Round(GetParam().wert), GetParam().erwartet);
}

// 2.5 goes to 2 and 3.5 to 4, both even. NaN and the infinities give 0, whereas a finite number
// that is too large is held at one thousand million, which still fits a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RundenTabelle,
    ::testing::Values(RundenFall{"halbNachUnten", 2.5L, 2}, RundenFall{"halbNachOben", 3.5L, 4},
                      RundenFall{"negativHalb", -2.5L, -2}, RundenFall{"negativHalbOben", -3.5L, -4},
                      RundenFall{"textMitte", 84.5L, 84}, RundenFall{"kreisLinks", 95.5L, 96},
                      RundenFall{"kreisRechts", 105.5L, 106}, RundenFall{"knappUnterHalb", 0.4999999L, 0},
                      RundenFall{"knappUeberHalb", 2.5000001L, 3}, RundenFall{"keineZahl", kNaN, 0},
                      RundenFall{"unendlich", kUnendlich, 0}, RundenFall{"minusUnendlich", -kUnendlich, 0},
                      RundenFall{"riesig", 1e30L, 1'000'000'000},
                      RundenFall{"riesigNegativ", -1e30L, -1'000'000'000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Runden, TruncIntFracSchneidenZurNullHin) {
    // Cutting goes towards zero, so -2.7 gives -2 where rounding down would give -3.
    EXPECT_EQ(Trunc(-2.7L), -2);
    EXPECT_EQ(Trunc(2.7L), 2);
    EXPECT_EQ(Trunc(kNaN), 0);
    EXPECT_EQ(Trunc(1e20L), 1'000'000'000);
    EXPECT_EQ(Int(-2.7L), -2.0L);
    EXPECT_NEAR(double(Frac(-2.7L)), -0.7, 1e-12);
    // Infinity minus its whole part would be NaN, so this input needs its own answer, 0.
    EXPECT_EQ(Frac(kUnendlich), 0.0L);
}

TEST(Runden, EinzelHaeltSichImBereichDerSingles) {
    EXPECT_EQ(Einzel(kNaN), 0.0f);
    EXPECT_EQ(Einzel(1e39L), FLT_MAX);
    // Here infinity is held at the largest single, while Round turns it into 0; NaN gives 0 in
    // both.
    EXPECT_EQ(Einzel(-kUnendlich), -FLT_MAX);
    EXPECT_EQ(Einzel(0.1L), 0.1f);
}
}  // namespace
