// SPDX-License-Identifier: GPL-3.0-or-later
// Lines as LineTo draws them: Bresenham without the end pixel, GDI's dash lengths, opaque or
// transparent gaps, wide round-capped pens, and clipping that keeps far-away lines exact.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "Pixel.h"

namespace {
// Draws lines on small images through QtCanvas and compares the pixels that come out with sets,
// run lengths or bounds worked out separately in each test. Linie sets the pen position before
// LineTo, so a line never depends on where an earlier one ended. Reading back goes either through
// pixel sets, which suit shape and symmetry, or through run lengths, which suit dash patterns.
// Expected values come from the ideal line, from counted patterns, or from a second drawing that
// must match, such as the reversed or the mirrored line.
void Linie(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Uses a new image and canvas for each call, so the pen is the canvas's default and the set holds
// this line alone. Endpoints must lie inside w × h when the caller counts pixels, because anything
// outside the image is missing from the set.
Pixelmenge LinienPixel(int x1, int y1, int x2, int y2, int w = 40, int h = 40) {
    QImage bild = WeissesBild(w, h);
    QtCanvas c(bild);
    Linie(c, x1, y1, x2, y2);
    return Tinte(bild);
}

// The ink of row y from x0 to x1 as run lengths, starting with an ink run.
std::vector<int> Laeufe(const QImage& bild, int y, int x0, int x1, TColor tinte) {
    std::vector<int> laeufe;
    // Starting in the ink state keeps ink runs at even indexes: if the first pixel is a gap, the
    // result begins with a run of 0. A row ###...# gives {3, 3, 1}.
    bool an = true;
    int n = 0;
    const int schritt = x1 >= x0 ? 1 : -1;
    // Stopping one step past x1 includes x1 in both directions, so a line drawn right to left can
    // be read in drawing order.
    for (int x = x0; x != x1 + schritt; x += schritt) {
        const bool p = bild.pixel(x, y) == QtCanvas::QtFarbe(tinte);
        if (p == an) {
            ++n;
        } else {
            laeufe.push_back(n);
            an = p;
            n = 1;
        }
    }
    // The loop stores a run only when the colour changes, so the last one has to be added here.
    laeufe.push_back(n);
    return laeufe;
}
}  // namespace

TEST(Linie, StartpunktJaEndpunktNeinUndDichtAmIdeal) {
    struct Fall {
        int x1, y1, x2, y2;
    };
    // Flat, upright, diagonal, shallow and steep lines, with lengths down to one pixel. No case
    // may have equal endpoints, since the ideal line below divides by the longer extent.
    const Fall faelle[] = {{2, 5, 12, 5},  {12, 5, 2, 5},  {5, 2, 5, 12}, {5, 12, 5, 2},
                           {2, 2, 12, 12}, {12, 12, 2, 2}, {1, 1, 20, 4}, {20, 4, 1, 1},
                           {3, 15, 9, 2},  {30, 3, 4, 9},  {0, 0, 1, 0},  {7, 7, 8, 8}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x1 << "," << f.y1 << " -> " << f.x2 << "," << f.y2);
        const Pixelmenge m = LinienPixel(f.x1, f.y1, f.x2, f.y2);
        const int dx = f.x2 - f.x1, dy = f.y2 - f.y1;
        const bool xHaupt = std::abs(dx) >= std::abs(dy);
        // One pixel per major step, with the end left out: (1,1) to (20,4) has dx = 19 and dy = 3,
        // hence 19 pixels at x = 1 to 19.
        EXPECT_EQ(int(m.size()), std::max(std::abs(dx), std::abs(dy)));
        EXPECT_TRUE(m.count({f.x1, f.y1}));
        EXPECT_FALSE(m.count({f.x2, f.y2}));
        std::set<int> haupt;
        for (auto [x, y] : m) {
            // each major coordinate once, the minor one within half a pixel of the ideal line
            haupt.insert(xHaupt ? x : y);
            // For (1,1) to (20,4) at x = 10 this gives 1 + 3 * 9 / 19, about 2.42, so only y = 2
            // is near enough. The conversion to double keeps the division from truncating.
            const double ideal =
                xHaupt ? f.y1 + double(dy) * (x - f.x1) / dx : f.x1 + double(dx) * (y - f.y1) / dy;
            EXPECT_LE(std::abs((xHaupt ? y : x) - ideal), 0.5) << x << "," << y;
        }
        EXPECT_EQ(haupt.size(), m.size());
    }
}

TEST(Linie, RichtungAendertNurDenWeggelassenenEndpunkt) {
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> k(0, 39);
    // These five have slope 1/2 or 2, so they pass exactly midway between two pixels: (0,0) to
    // (2,1) is at y = 0.5 for x = 1. Both directions must settle such a tie on the same pixel.
    std::vector<std::array<int, 4>> linien = {
        {0, 0, 2, 1}, {0, 0, 6, 3}, {0, 0, 1, 2}, {5, 9, 1, 7}, {3, 3, 13, 8}};
    // The fixed seed repeats the same lines on every run, and 0 to 39 keeps them within
    // LinienPixel's default 40 × 40 image.
    for (int i = 0; i < 300; ++i) linien.push_back({k(zufall), k(zufall), k(zufall), k(zufall)});
    for (auto [x1, y1, x2, y2] : linien) {
        if (x1 == x2 && y1 == y2) continue;
        Pixelmenge hin = LinienPixel(x1, y1, x2, y2), zurueck = LinienPixel(x2, y2, x1, y1);
        // Each direction omits its own end, which is the other one's start. Once both ends are
        // added, the sets must be equal.
        hin.insert({x2, y2});
        zurueck.insert({x1, y1});
        EXPECT_EQ(hin, zurueck) << x1 << "," << y1 << " -> " << x2 << "," << y2;
    }
}

TEST(Linie, StrichlaengenZaehlenLaengsDerHauptachse) {
    struct Fall {
        TPenStyle stil;
        std::vector<int> periode;
    };
    // Ink and gap lengths alternate, beginning with ink. The solid pen is written as a single run
    // as long as the whole line.
    const Fall faelle[] = {{psDash, {18, 6}},
                           {psDot, {3, 3}},
                           {psDashDot, {9, 6, 3, 6}},
                           {psDashDotDot, {9, 3, 3, 3, 3, 3}},
                           {psSolid, {70}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.stil));
        std::vector<int> erwartet;
        // Repeats the period until 70 pixels are used up and cuts the last run short: psDash gives
        // 18, 6, 18, 6, 18, 4.
        for (int rest = 70; rest > 0;)
            for (int l : f.periode) {
                if (rest <= 0) break;
                erwartet.push_back(std::min(l, rest));
                rest -= l;
            }
        // left to right, right to left (the pattern starts at the start point), and a steep diagonal
        // whose runs count rows
        QImage bild = WeissesBild(80, 80);
        QtCanvas c(bild);
        c.Brush.Style = bsClear;
        c.Pen.Style = f.stil;
        Linie(c, 0, 2, 70, 2);
        Linie(c, 79, 5, 9, 5);
        EXPECT_EQ(Laeufe(bild, 2, 0, 69, clBlack), erwartet);
        EXPECT_EQ(Laeufe(bild, 5, 79, 10, clBlack), erwartet);

        QImage steil = WeissesBild(80, 80);
        QtCanvas s(steil);
        s.Brush.Style = bsClear;
        s.Pen.Style = f.stil;
        // 70 rows against 23 columns makes y the major axis, so the dash lengths must count rows 0
        // to 69 and not distance along the slope.
        Linie(s, 10, 0, 33, 70);
        std::vector<int> zeilen;
        bool an = true;
        int n = 0;
        for (int y = 0; y < 70; ++y) {
            bool p = false;
            // A row counts as ink if any of its pixels is black, since the column shifts as the
            // line descends.
            for (int x = 0; x < 80; ++x) p = p || steil.pixel(x, y) == QtCanvas::QtFarbe(clBlack);
            if (p == an) {
                ++n;
            } else {
                zeilen.push_back(n);
                an = p;
                n = 1;
            }
        }
        zeilen.push_back(n);
        EXPECT_EQ(zeilen, erwartet);
    }
}

TEST(Linie, MusterBeginntBeiJederLinieNeu) {
    QImage bild = WeissesBild(20, 3);
    QtCanvas c(bild);
    c.Pen.Style = psDot;
    c.Brush.Style = bsClear;
    c.MoveTo(0, 1);
    c.LineTo(7, 1);
    // Starts at x = 7, the pixel the previous line left out. That line ends with one ink pixel at
    // x = 6, which joins the new dash 7 to 9 into a run of four; a pattern carried over would give
    // only three.
    c.LineTo(16, 1);
    EXPECT_EQ(Bildtext(bild, {0, 1, 15, 1}), "\n###...####...###\n");
}

TEST(Linie, LueckenDeckendOderDurchsichtig) {
    for (TBrushStyle pinsel : {bsSolid, bsClear}) {
        QImage bild = WeissesBild(30, 3);
        bild.fill(QtCanvas::QtFarbe(clGray));
        QtCanvas c(bild);
        c.Pen = {clRed, 1, psDash};
        c.Brush = {clYellow, pinsel};
        Linie(c, 0, 1, 30, 1);
        for (int x = 0; x < 30; ++x) {
            // The dash period is 18 + 6 = 24, so red covers x = 0 to 17 and 24 to 29, and the gap
            // is 18 to 23.
            const TColor erwartet = x % 24 < 18 ? clRed : pinsel == bsSolid ? clYellow : clGray;
            EXPECT_EQ(bild.pixel(x, 1), QtCanvas::QtFarbe(erwartet)) << x;
        }
        // Grey is set by neither pen nor brush, so this counts touched pixels: all 30 with opaque
        // gaps, 18 + 6 = 24 with transparent ones.
        EXPECT_EQ(Tinte(bild, clGray).size(), pinsel == bsSolid ? 30u : 24u);
    }
}

TEST(Linie, UnsichtbarerStiftUndLinieOhneLaenge) {
    QImage bild = WeissesBild(20, 20);
    QtCanvas c(bild);
    c.Pen.Style = psClear;
    Linie(c, 1, 1, 15, 9);
    c.Pen.Width = 5;
    Linie(c, 1, 1, 15, 9);
    c.Pen = {clBlack, 1, psSolid};
    Linie(c, 5, 5, 5, 5);
    EXPECT_TRUE(Tinte(bild).empty());

    // a wide pen's round caps leave a dot
    c.Pen.Width = 5;
    Linie(c, 10, 10, 10, 10);
    EXPECT_EQ(Tinte(bild).size(), 21u);  // 5 × 5 without the corners
    EXPECT_EQ(Umriss(Tinte(bild)), (Rahmen{8, 8, 12, 12}));
}

TEST(Linie, BreiteStifteRundUndVollUeberBeideEnden) {
    struct Fall {
        int breite;
        Rahmen waagerecht;  // of (4,6)-(14,6)
        std::size_t punkt;  // pixels of a dot
    };
    // A pen of width w reaches w / 2 pixels (rounded down) to the left and up, and (w - 1) / 2 to
    // the right and down. Width 4 on x = 4 to 14 therefore covers 2 to 15; even widths lean to the
    // top left.
    const Fall faelle[] = {{2, {3, 5, 14, 6}, 4},
                           {3, {3, 5, 15, 7}, 9},
                           {4, {2, 4, 15, 7}, 12},
                           {5, {2, 4, 16, 8}, 21},
                           {8, {0, 2, 17, 9}, 52}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.breite);
        for (TPenStyle stil : {psSolid, psDash, psDot}) {
            QImage h = WeissesBild(30, 30), v = WeissesBild(30, 30), r = WeissesBild(30, 30);
            QtCanvas ch(h), cv(v), cr(r);
            for (QtCanvas* c : {&ch, &cv, &cr}) c->Pen = {clBlue, f.breite, stil};
            Linie(ch, 4, 6, 14, 6);
            Linie(cr, 14, 6, 4, 6);
            Linie(cv, 6, 4, 6, 14);
            const Pixelmenge m = PixelIn(h, clBlue);
            EXPECT_EQ(Umriss(m), f.waagerecht) << Bildtext(h, {0, 0, 20, 12});
            // No other colour may appear, so a dashed wide pen must not leave brush-coloured gaps
            // either.
            EXPECT_EQ(m, Tinte(h));
            EXPECT_EQ(m, PixelIn(r, clBlue));  // both ends round, so the direction does not matter
            Pixelmenge gespiegelt;
            // The vertical line is the horizontal one with x and y exchanged, so swapping the
            // coordinates must give the same set.
            for (auto [x, y] : PixelIn(v, clBlue)) gespiegelt.insert({y, x});
            EXPECT_EQ(m, gespiegelt);
            // the middle of the stroke is solid whatever the style
            for (int x = 4; x <= 14; ++x) EXPECT_EQ(h.pixel(x, 6), QtCanvas::QtFarbe(clBlue)) << x;
        }
        QImage p = WeissesBild(30, 30);
        QtCanvas c(p);
        c.Pen.Width = f.breite;
        Linie(c, 15, 15, 15, 15);
        EXPECT_EQ(Tinte(p).size(), f.punkt);
    }
    // a sloped wide line is the same from either end
    for (int breite : {2, 3, 6}) {
        QImage a = WeissesBild(40, 40), b = WeissesBild(40, 40);
        QtCanvas ca(a), cb(b);
        ca.Pen.Width = cb.Pen.Width = breite;
        Linie(ca, 5, 7, 31, 20);
        Linie(cb, 31, 20, 5, 7);
        EXPECT_EQ(Tinte(a), Tinte(b)) << breite;
    }
}

TEST(Linie, RiesigeKoordinatenWerdenExaktGeschnitten) {
    const int G = 1000000000;
    // a horizontal line far beyond both sides fills its row
    {
        QImage bild = WeissesBild(50, 20);
        QtCanvas c(bild);
        Linie(c, -G, 7, G, 7);
        Pixelmenge erwartet;
        for (int x = 0; x < 50; ++x) erwartet.insert({x, 7});
        EXPECT_EQ(Tinte(bild), erwartet);
        c.Pen.Width = 3;
        Linie(c, -G, 12, G, 12);
        // The thin line fills row 7 and the wide one rows 11 to 13, which makes four full rows of
        // 50 pixels.
        EXPECT_EQ(Umriss(PixelIn(bild, clBlack)), (Rahmen{0, 7, 49, 13}));
        EXPECT_EQ(Tinte(bild).size(), 50u * 4);
    }
    // slope 1/3 through the origin: the pixels inside are those of the ideal line
    {
        QImage bild = WeissesBild(60, 30);
        QtCanvas c(bild);
        Linie(c, -300000000, -100000000, 300000000, 100000000);
        Pixelmenge erwartet;
        // Thirds never fall on a half, so rounding has no tie to settle here.
        for (int x = 0; x < 60; ++x) erwartet.insert({x, int(std::lround(x / 3.0))});
        EXPECT_EQ(Tinte(bild), erwartet);
    }
    // the dash phase is that of the whole line
    for (int start : {-600000000, -600000001, -600000005}) {
        QImage bild = WeissesBild(30, 3);
        QtCanvas c(bild);
        c.Pen.Style = psDot;
        c.Brush.Style = bsClear;
        Linie(c, start, 1, G, 1);
        for (int x = 0; x < 30; ++x) {
            // Counts pixels from the line's real start, not from the image edge. With start
            // -600000001, x = 0 is step 600000001, remainder 1, so ink covers x = 0 and 1 and the
            // gap follows at 2 to 4.
            const long long schritt = (long long)x - start;
            EXPECT_EQ(bild.pixel(x, 1) == QtCanvas::QtFarbe(clBlack), schritt % 6 < 3) << start << " " << x;
        }
    }
    // almost vertical over 4e9 rows: the step to the next column is at the exact middle, y = 0, and
    // the same from both ends
    for (bool abwaerts : {true, false}) {
        QImage bild = WeissesBild(10, 10);
        QtCanvas c(bild);
        if (abwaerts)
            Linie(c, 5, -2000000000, 6, 2000000000);
        else
            Linie(c, 6, 2000000000, 5, -2000000000);
        // At y = 0 the ideal x is exactly 5.5 and goes to column 5; one row further it is
        // 5.50000000025 and already belongs to column 6.
        Pixelmenge erwartet{{5, 0}};
        for (int y = 1; y < 10; ++y) erwartet.insert({6, y});
        EXPECT_EQ(Tinte(bild), erwartet) << abwaerts;
    }
    // the extremes of int
    {
        QImage bild = WeissesBild(16, 16);
        QtCanvas c(bild);
        // Extents here reach 2^32 - 1, more than an int can hold. The lines on this image only
        // have to run through; the pixels are checked on the separate image below.
        Linie(c, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        Linie(c, INT_MAX, INT_MIN, INT_MIN, INT_MAX);
        c.Pen.Width = 7;
        Linie(c, INT_MIN, INT_MAX, INT_MAX, INT_MIN);
        Linie(c, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
        QImage diag = WeissesBild(16, 16);
        QtCanvas d(diag);
        Linie(d, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        Pixelmenge erwartet;
        for (int i = 0; i < 16; ++i) erwartet.insert({i, i});
        EXPECT_EQ(Tinte(diag), erwartet);
    }
}
