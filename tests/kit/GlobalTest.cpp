// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "kit/GlobalU.h"
#include "platform/RecordingCanvas.h"

namespace {
using Art = Zeichenaufruf::Art;

// The drawing area of the triangle window.
constexpr TBereich kBereich{.Links = 10, .Rechts = 782, .Oben = 10, .Unten = 520};

// A line through a and b, the expected return value, and the two points where the line meets the
// edges of kBereich. The points a and b give position and direction, not the ends: (100,100) and
// (200,100) yield a line from x = 10 to x = 782.
struct GeradenFall {
    const char* name;
    TVektor a, b;
    // 1 when a line could be formed, 0 when a and b coincide; in that case the two results are the
    // points themselves.
    int ergebnis;
    TVektor anfang, ende;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const GeradenFall& f, std::ostream* os) { *os << f.name; }

class GeradeImBereich_ : public ::testing::TestWithParam<GeradenFall> {};

TEST_P(GeradeImBereich_, SchneidetAmRandDesBereichs) {
    const GeradenFall& f = GetParam();
    // No case expects -1, so a result that the function failed to write shows up as a mismatch.
    TVektor anfang{-1, -1}, ende{-1, -1};
    EXPECT_EQ(GeradeImBereich(kBereich, f.a, f.b, anfang, ende), f.ergebnis);
    EXPECT_FLOAT_EQ(anfang.x, f.anfang.x);
    EXPECT_FLOAT_EQ(anfang.y, f.anfang.y);
    EXPECT_FLOAT_EQ(ende.x, f.ende.x);
    EXPECT_FLOAT_EQ(ende.y, f.ende.y);
}

// The results run from left to right whatever the order of a and b, and from top to bottom for a
// vertical line. In diagonalUntenHinaus y equals x, so the right edge would be met at y = 782,
// below the area; the line is therefore cut at the bottom, at (520, 520).
INSTANTIATE_TEST_SUITE_P(
    Faelle, GeradeImBereich_,
    ::testing::Values(
        GeradenFall{"waagrecht", {100, 100}, {200, 100}, 1, {10, 100}, {782, 100}},
        GeradenFall{"waagrechtVonRechts", {200, 100}, {100, 100}, 1, {10, 100}, {782, 100}},
        GeradenFall{"senkrecht", {100, 0}, {100, 50}, 1, {100, 10}, {100, 520}},
        // Steep: it leaves through the bottom on the left side and through the top on the right side.
        GeradenFall{"steil", {400, 300}, {401, 200}, 1, {397.8f, 520}, {402.9f, 10}},
        GeradenFall{"diagonalUntenHinaus", {0, 0}, {100, 100}, 1, {10, 10}, {520, 520}},
        GeradenFall{"gleichePunkte", {5, 7}, {5, 7}, 0, {5, 7}, {5, 7}},
        // Horizontal lines above and below the area meet no top or bottom edge; they keep their height.
        GeradenFall{"waagrechtDarueber", {100, 0}, {200, 0}, 1, {10, 0}, {782, 0}},
        GeradenFall{"waagrechtDarunter", {300, 600}, {100, 600}, 1, {10, 600}, {782, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bereich, FastWaagrechtAusserhalbBleibtEndlich) {
    TVektor anfang, ende;
    // The line rises 1e-5 over 100 pixels, so it reaches the top edge y = 10 only near x = 1e8.
    // Unlike the exactly horizontal cases, which keep their height, both ends land on y = 10.
    ASSERT_EQ(GeradeImBereich(kBereich, {100, 0}, {200, 1e-5f}, anfang, ende), 1);
    // The x values are not fixed by this test; they must merely not become infinite or NaN when
    // divided by such a small slope.
    for (float v : {anfang.x, anfang.y, ende.x, ende.y}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(anfang.y, 10);
    EXPECT_EQ(ende.y, 10);
}

TEST(Global, FarbeRGBLegtBlauGruenRotAb) {
    // Red is in the lowest byte and blue in the highest: 153, 102, 51 are 0x99, 0x66, 0x33 and
    // give 0x336699.
    EXPECT_EQ(FarbeRGB(153, 102, 51), 0x336699u);
    EXPECT_EQ(FarbeRGB(255, 0, 0), clRed);
    EXPECT_EQ(FarbeRGB(0, 0, 255), clBlue);
    EXPECT_EQ(FarbeRGB(255, 255, 255), clWhite);
}

TEST(Zeichnen, LinieRundetDieEndpunkteUndMachtDenPinselDurchsichtig) {
    RecordingCanvas c;
    // Halves go to the even number: 10.5 and 20.5 become 10 and 20, while 11.5 becomes 12; 2.49
    // simply becomes 2.
    ZeichneLinie(c, {10.5f, 20.5f}, {11.5f, 2.49f}, clRed, 2, psDash);
    ZeichneLinieXY(c, 1, 2, 3, 4, clBlue, 1, psDot);
    ASSERT_EQ(c.Zeilen(),
              QStringList({"line 10 20 12 2 pen=#FF0000/2/dash", "line 1 2 3 4 pen=#0000FF/1/dot"}));
    // The recorded call already carries the clear brush, so the style has to be set before the
    // line is drawn, not after it.
    EXPECT_EQ(c.Aufrufe()[0].brush.Style, bsClear);
    EXPECT_EQ(c.Brush.Style, bsClear);
}

TEST(Zeichnen, DoppelpfeilHatZweiKoepfeNachLinksUndRechts) {
    RecordingCanvas c;
    ZeichneDoppelpfeil(c, {100, 50}, {300, 50}, clBlack, 1, psSolid);
    QStringList erwartet;
    // The order counts, as the whole log is compared: the two strokes of the left head, the shaft,
    // then the two of the right head. The strokes reach 4 pixels back from the tip and 4 to either
    // side.
    for (const char* k :
         {"104 46 100 50", "100 50 104 54", "100 50 300 50", "300 50 296 46", "300 50 296 54"})
        erwartet << QStringLiteral("line %1 pen=#000000/1/solid").arg(k);
    EXPECT_EQ(c.Zeilen(), erwartet);
    EXPECT_EQ(c.Brush.Style, bsClear);
}

TEST(Zeichnen, DoppelpfeilVertauschtNurDieXWerte) {
    RecordingCanvas hin, her;
    ZeichneDoppelpfeil(hin, {300, 50}, {100, 50}, clGreen, 1, psSolid);
    ZeichneDoppelpfeil(her, {100, 50}, {300, 50}, clGreen, 1, psSolid);
    // Arrows given from right to left must record the same calls in the same order as those given
    // from left to right.
    EXPECT_EQ(hin.Zeilen(), her.Zeilen());

    // Each y stays with its parameter: the arrow is meant horizontal.
    RecordingCanvas schief;
    ZeichneDoppelpfeil(schief, {300, 60}, {100, 50}, clGreen, 1, psSolid);
    // Index 2 is the shaft, after the two strokes of the left head. The x values are sorted to 100
    // and 300, but 60 stays with the first end and 50 with the second.
    const auto& schaft = schief.Aufrufe()[2];
    EXPECT_EQ(std::vector<int>(schaft.k, schaft.k + 4), (std::vector<int>{100, 60, 300, 50}));
}

TEST(Zeichnen, TextMittigRundetDieHalbeBreiteZurGeradenZahl) {
    RecordingCanvas c;
    // TextExtent measures in the canvas's current font, so name, size and weight must be the same
    // as those the drawing call below uses.
    c.Font.Name = QStringLiteral("Arial");
    c.Font.Size = 10;
    c.Font.Bold = true;
    const QString text = QStringLiteral("Mitte");
    const TSize a = c.TextExtent(text);
    // Needs an odd width, so that the left edge falls on a half pixel: 31 at x = 100 gives 84.5 -> 84.
    ASSERT_EQ(a.cx % 2, 1) << a.cx;
    // Works out half-to-even without floating point. For width 31 the exact edge is 84.5 and this
    // gives 84, which is even and stays; for width 33 it is 83.5, this gives 83, and the next line
    // moves it to 84.
    const int unten = 100 - (a.cx + 1) / 2;
    const int xErwartet = unten % 2 == 0 ? unten : unten + 1;
    const int yErwartet = int(std::nearbyint(200 - a.cy / 2.0));
    // The width depends on the font metrics, so the worked number is checked only when the text
    // really measures 31.
    if (a.cx == 31) {
        EXPECT_EQ(xErwartet, 84);
    }

    c.Font.Name = QStringLiteral("Arial");
    // Starts solid, so that the clear brush found in the recorded call must come from
    // ZeichneTextMittig.
    c.Brush.Style = bsSolid;
    ZeichneTextMittig(c, {100, 200}, text, clRed, 10, true);
    ASSERT_EQ(c.Aufrufe().size(), 1u);
    const auto& t = c.Aufrufe()[0];
    EXPECT_EQ(t.k[0], xErwartet);
    EXPECT_EQ(t.k[1], yErwartet);
    EXPECT_EQ(t.font.Color, clRed);
    EXPECT_EQ(t.brush.Style, bsClear);
}

TEST(Zeichnen, TextLaesstDieSchriftartStehen) {
    RecordingCanvas c;
    c.Font.Name = QStringLiteral("Symbol");
    ZeichneText(c, 7, 9, QStringLiteral("a"), clBlue, 12, false);
    // Size, weight and colour are taken from the arguments, while the name Symbol set beforehand
    // survives.
    EXPECT_EQ(c.Zeilen(), QStringList({"text 7 9 font=Symbol/12/plain color=#0000FF \"a\""}));
    EXPECT_EQ(c.Brush.Style, bsClear);
}

TEST(Zeichnen, KreisMitHalbemRadiusIstSymmetrisch) {
    RecordingCanvas c;
    c.Pen.Style = psDot;
    ZeichneKreis(c, {100, 100}, clLime, 4.5f, 2, bsSolid);
    ZeichneKreis(c, {100, 100}, clBlue, 10, 1, bsClear);
    // The left edge 100 - 4.5 = 95.5 becomes 96 and the right edge 100 + 4.5 + 1 = 105.5 becomes
    // 106. The extra 1 on the right and at the bottom is plain to see with radius 10: 90 to 111.
    // The brush takes the circle's colour, and the pen keeps the style it had.
    EXPECT_EQ(c.Zeilen(), QStringList({"ellipse 96 96 106 106 pen=#00FF00/2/dot brush=#00FF00/solid",
                                       "ellipse 90 90 111 111 pen=#0000FF/1/dot brush=#0000FF/clear"}));
}

struct BogenFall {
    const char* name;
    float winkel1, winkel2;
    std::vector<int> start, ende;  // empty: nothing drawn
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const BogenFall& f, std::ostream* os) { *os << f.name; }

class ZeichneBogen_ : public ::testing::TestWithParam<BogenFall> {};

TEST_P(ZeichneBogen_, VonWinkel1GegenDenUhrzeigersinnNachWinkel2) {
    const BogenFall& f = GetParam();
    RecordingCanvas c;
    c.Pen.Style = psDash;
    ZeichneBogen(c, {100, 100}, clFuchsia, 50, f.winkel1, f.winkel2, 3, bsClear);
    // Checked before the early return, so colour and width must be set on the pen even when no arc
    // is drawn.
    EXPECT_EQ(c.Pen.Color, clFuchsia);
    EXPECT_EQ(c.Pen.Width, 3);
    EXPECT_EQ(c.Pen.Style, psDash);
    // Equal angles mean no arc at all, while 0 to 360 is a full circle, although its start and end
    // are the same point too.
    if (f.start.empty()) {
        EXPECT_TRUE(c.Aufrufe().empty());
        return;
    }
    ASSERT_EQ(c.Aufrufe().size(), 1u);
    const auto& b = c.Aufrufe()[0];
    EXPECT_EQ(b.art, Art::Bogen);
    // The first four numbers are the box around the circle, here without the extra 1 that
    // ZeichneKreis adds; the other four are the start and end points.
    EXPECT_EQ(std::vector<int>(b.k, b.k + 8),
              (std::vector<int>{50, 50, 150, 150, f.start[0], f.start[1], f.ende[0], f.ende[1]}));
}

// Angles are in degrees with y growing downwards, so 90 lies above the centre at (100, 50). For
// -10 the point is 100 + 50 cos 10 = 149.2 and 100 + 50 sin 10 = 108.7, rounded to (149, 109).
INSTANTIATE_TEST_SUITE_P(Faelle, ZeichneBogen_,
                         ::testing::Values(BogenFall{"obenRechtsViertel", 0, 90, {150, 100}, {100, 50}},
                                           BogenFall{"dreiViertel", 90, 0, {100, 50}, {150, 100}},
                                           BogenFall{"vollerKreis", 0, 360, {150, 100}, {150, 100}},
                                           BogenFall{"ueberDenNullpunkt", -10, 370, {149, 109}, {149, 91}},
                                           BogenFall{"gleicheWinkel", 30, 30, {}, {}},
                                           BogenFall{"gleicheWinkelNull", 0, 0, {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Zeichnen, BogenPunktIstDiePolarform) {
    EXPECT_EQ(BogenPunkt(4, 0), (TVektor{4, 0}));
    // y is positive at 90 degrees, so this function does not turn y round for the screen; the arcs
    // above, which have 90 degrees at the top, do.
    EXPECT_NEAR(BogenPunkt(4, 90).y, 4, 1e-6);
}
}  // namespace
