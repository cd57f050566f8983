// SPDX-License-Identifier: GPL-3.0-or-later
// Ellipses, arcs and rectangles in boxes without their right and bottom edge, the figure at device pixel
// ratios other than 1, and boxes far larger than the image.
#include <gtest/gtest.h>

#include <QtGlobal>
#include <climits>
#include <cmath>
#include <numbers>

#include "Pixel.h"

namespace {
// The span from -G to G is 2000000000, just under INT_MAX (2147483647), so a box -G..G is huge
// while its width still fits an int. INT_MIN..INT_MAX, used further down, is the case whose width
// does not.
constexpr int G = 1000000000;

// The brush is cleared so that only the pen marks the image. Whatever falls outside w × h is lost,
// so a box must lie inside the image if its outline is to be compared as a whole.
Pixelmenge EllipsenUmriss(int l, int t, int r, int b, int w = 220, int h = 220) {
    QImage bild = WeissesBild(w, h);
    QtCanvas c(bild);
    c.Brush.Style = bsClear;
    c.Ellipse(l, t, r, b);
    return Tinte(bild);
}

// Uses the same 220 × 220 image as the default of EllipsenUmriss, so that an arc's pixel set can
// be compared directly with that of its full ellipse.
template <int kBreite = 1>
Pixelmenge BogenPixel(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    QImage bild = WeissesBild(220, 220);
    QtCanvas c(bild);
    c.Pen.Width = kBreite;
    c.Arc(l, t, r, b, xs, ys, xe, ye);
    return Tinte(bild);
}

// The mirror image about the box's vertical and horizontal middle, and the transposition.
Pixelmenge Spiegeln(const Pixelmenge& m, int l, int t, int r, int b, int art) {
    Pixelmenge s;
    // The box's last column is r - 1, so a column x mirrors to l + r - 1 - x: in the box 96..106,
    // 96 goes to 105 and 105 to 96. The transposition (art 2) maps the box onto itself only if it
    // is square.
    for (auto [x, y] : m) {
        if (art == 0) s.insert({l + r - 1 - x, y});
        if (art == 1) s.insert({x, t + b - 1 - y});
        if (art == 2) s.insert({y - t + l, x - l + t});
    }
    return s;
}

// Flood fill from the first pixel over all eight neighbours; the set is connected if the fill
// reaches as many pixels as it holds. A pixel enters offen only when its insertion into gesehen
// succeeds, so each is visited once and the loop ends.
bool AchtZusammenhaengend(const Pixelmenge& m) {
    // An empty set counts as connected; it must be sorted out here because begin() may not be
    // dereferenced below.
    if (m.empty()) return true;
    Pixelmenge gesehen{*m.begin()};
    std::vector<Pixel> offen{*m.begin()};
    while (!offen.empty()) {
        // The structured binding copies the pixel, so x and y stay valid after pop_back.
        auto [x, y] = offen.back();
        offen.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (m.contains({x + dx, y + dy}) && gesehen.insert({x + dx, y + dy}).second)
                    offen.emplace_back(x + dx, y + dy);
    }
    return gesehen.size() == m.size();
}

// One figure for all device pixel ratios, mixing filled shapes, thin, patterned and wide lines and
// an arc. It has to stay within 40 × 30 logical pixels, the area the images in the ratio test are
// sized for.
void Figur(Canvas& c) {
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {clYellow, bsSolid};
    c.Rectangle(2, 3, 30, 20);
    c.Ellipse(5, 5, 16, 14);
    c.Pen.Color = clRed;
    c.MoveTo(1, 27);
    c.LineTo(38, 2);
    // Only the style changes; the next line goes on from (38, 2), where the last one ended.
    c.Pen.Style = psDashDot;
    c.LineTo(20, 28);
    c.Pen = {clBlue, 3, psSolid};
    // The box's middle is (28, 16), so the radials point to 3 o'clock and 12 o'clock: the upper
    // right quarter.
    c.Arc(18, 6, 38, 26, 38, 16, 28, 6);
    c.MoveTo(3, 24);
    c.LineTo(14, 26);
}
}  // namespace

TEST(Ellipse, KreisDesZeichenkitsIstSymmetrischUmSeineMitte) {
    // radius 4.5 round (100, 100): the box 96..106 without its right and bottom edge
    QImage bild = WeissesBild(200, 200);
    QtCanvas c(bild);
    c.Pen.Color = clBlue;
    c.Brush = {clRed, bsSolid};
    c.Ellipse(96, 96, 106, 106);
    const Pixelmenge umriss = PixelIn(bild, clBlue), innen = PixelIn(bild, clRed);
    EXPECT_EQ(Umriss(umriss), (Rahmen{96, 96, 105, 105})) << Bildtext(bild, {94, 94, 107, 107});
    for (int art = 0; art < 3; ++art) {
        EXPECT_EQ(Spiegeln(umriss, 96, 96, 106, 106, art), umriss) << art;
        EXPECT_EQ(Spiegeln(innen, 96, 96, 106, 106, art), innen) << art;
    }
    // the brush fills the whole inside, each row from outline to outline
    EXPECT_FALSE(innen.empty());
    for (int y = 96; y <= 105; ++y) {
        // The start values lie beyond any column of the box, so the first outline pixel found in a
        // row sets both ends.
        int links = 999, rechts = -1;
        for (int x = 96; x <= 105; ++x)
            if (umriss.contains({x, y})) links = std::min(links, x), rechts = std::max(rechts, x);
        for (int x = links; x <= rechts; ++x)
            EXPECT_TRUE(umriss.contains({x, y}) || innen.contains({x, y})) << x << "," << y;
    }
    // Outline and inside differ in colour and cannot overlap; if their sizes add up to all the
    // ink, no pixel has a third, blended colour.
    EXPECT_EQ(Tinte(bild).size(), umriss.size() + innen.size());
    EXPECT_EQ(umriss, EllipsenUmriss(96, 96, 106, 106));
}

TEST(Ellipse, UmrissFuelltGenauDieBoxUndIstDuenn) {
    struct Fall {
        int l, t, r, b;
    };
    // Widths and heights of 1, 2 and 3, odd and even sizes, circles and long flat or tall boxes.
    // All end before 220, so the image cuts nothing off.
    const Fall faelle[] = {{10, 10, 11, 11},  {10, 10, 11, 20}, {10, 10, 30, 11}, {10, 10, 12, 12},
                           {10, 10, 13, 13},  {10, 10, 12, 40}, {10, 10, 70, 12}, {10, 10, 70, 13},
                           {5, 5, 26, 18},    {5, 5, 205, 45},  {3, 3, 203, 203}, {50, 50, 57, 57},
                           {20, 20, 40, 190}, {100, 7, 117, 90}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.l << "," << f.t << "," << f.r << "," << f.b);
        const Pixelmenge m = EllipsenUmriss(f.l, f.t, f.r, f.b);
        EXPECT_EQ(Umriss(m), (Rahmen{f.l, f.t, f.r - 1, f.b - 1}));
        EXPECT_EQ(Spiegeln(m, f.l, f.t, f.r, f.b, 0), m);
        EXPECT_EQ(Spiegeln(m, f.l, f.t, f.r, f.b, 1), m);
        // Swapping x and y is a symmetry of circles only.
        if (f.r - f.l == f.b - f.t) {
            EXPECT_EQ(Spiegeln(m, f.l, f.t, f.r, f.b, 2), m);
        }
        EXPECT_TRUE(AchtZusammenhaengend(m));
        // thin: no 2 × 2 block of outline pixels once the ellipse has room inside
        if (f.r - f.l > 4 && f.b - f.t > 4) {
            // Each outline pixel is taken as the upper left corner of a possible block, which
            // covers every block once.
            for (auto [x, y] : m)
                EXPECT_FALSE(m.contains({x + 1, y}) && m.contains({x, y + 1}) && m.contains({x + 1, y + 1}))
                    << x << "," << y;
        }
        // a box given the other way round is the same box
        EXPECT_EQ(EllipsenUmriss(f.r, f.b, f.l, f.t), m);
    }
    // A box with no width or no height has no pixels, not even a line.
    EXPECT_TRUE(EllipsenUmriss(10, 10, 10, 30).empty());
    EXPECT_TRUE(EllipsenUmriss(10, 10, 30, 10).empty());
}

TEST(Ellipse, OhneStiftNurFuellungBreiterStiftBeidseitig) {
    QImage mit = WeissesBild(60, 60), ohne = WeissesBild(60, 60), breit = WeissesBild(60, 60);
    QtCanvas cm(mit), co(ohne), cb(breit);
    // The three canvases share box and brush and differ only in the pen, so any difference in the
    // pixels comes from the pen.
    for (QtCanvas* c : {&cm, &co, &cb}) c->Brush = {clRed, bsSolid};
    co.Pen.Style = psClear;
    cb.Pen.Width = 3;
    for (QtCanvas* c : {&cm, &co, &cb}) c->Ellipse(10, 12, 40, 36);
    // without a pen the brush covers the same pixels that outline and inside cover with one
    EXPECT_EQ(PixelIn(ohne, clRed), Tinte(mit));
    // Together with the line above: red is the only colour drawn without a pen.
    EXPECT_EQ(Tinte(ohne), Tinte(mit));
    // a 3-pixel pen widens the thin outline by one pixel inwards and outwards
    const Pixelmenge duenn = PixelIn(mit, clBlack), dick = PixelIn(breit, clBlack);
    // The thin outline spans columns 10..39 and rows 12..35; one pixel more on each side gives
    // 9..40 and 11..36.
    EXPECT_EQ(Umriss(dick), (Rahmen{9, 11, 40, 36}));
    for (const Pixel& p : duenn) EXPECT_TRUE(dick.contains(p));
    for (auto [x, y] : duenn)
        for (int d = -1; d <= 1; ++d) EXPECT_TRUE(dick.contains({x + d, y}) && dick.contains({x, y + d}));
    EXPECT_EQ(Spiegeln(dick, 10, 12, 40, 36, 0), dick);
    EXPECT_EQ(Spiegeln(dick, 10, 12, 40, 36, 1), dick);
}

TEST(Rechteck, UmrissAufDerBoxPinselStriktInnen) {
    QImage bild = WeissesBild(20, 20);
    QtCanvas c(bild);
    c.Brush = {clRed, bsSolid};
    c.Rectangle(3, 4, 13, 10);
    Pixelmenge rand, innen;
    // Right and bottom are exclusive, so the box 3..13 by 4..10 has columns 3..12 and rows 4..9.
    // The conditional yields the chosen set itself, not a copy, so insert fills rand or innen: 28
    // and 32 pixels.
    for (int y = 4; y <= 9; ++y)
        for (int x = 3; x <= 12; ++x) (x == 3 || x == 12 || y == 4 || y == 9 ? rand : innen).insert({x, y});
    EXPECT_EQ(PixelIn(bild, clBlack), rand);
    EXPECT_EQ(PixelIn(bild, clRed), innen);
    EXPECT_EQ(Tinte(bild).size(), rand.size() + innen.size());

    // without a pen GDI fills one pixel less to the right and below
    QImage ohne = WeissesBild(20, 20);
    QtCanvas co(ohne);
    co.Brush = {clRed, bsSolid};
    co.Pen.Style = psClear;
    co.Rectangle(3, 4, 13, 10);
    // Columns 3..11 and rows 4..8, that is up to r - 2 and b - 2, where the outlined rectangle
    // reaches r - 1 and b - 1.
    EXPECT_EQ(Umriss(Tinte(ohne)), (Rahmen{3, 4, 11, 8}));
    EXPECT_EQ(Tinte(ohne).size(), 9u * 5);

    // boxes one pixel wide or high, a single pixel, and an empty box
    struct Fall {
        int l, t, r, b;
        std::size_t pixel;
    };
    // Up to a size of 2 × 2 the rectangle is all outline, so the count is simply width times
    // height; the last box has width 0.
    for (Fall f : {Fall{5, 5, 6, 9, 4}, Fall{5, 5, 9, 6, 4}, Fall{5, 5, 6, 6, 1}, Fall{5, 5, 7, 7, 4},
                   Fall{5, 5, 5, 9, 0}}) {
        QImage b = WeissesBild(20, 20);
        QtCanvas cb(b);
        cb.Rectangle(f.l, f.t, f.r, f.b);
        EXPECT_EQ(Tinte(b).size(), f.pixel) << f.l << "," << f.t << "," << f.r << "," << f.b;
        // Without pixels there is no bounding frame to compare.
        if (f.pixel) {
            EXPECT_EQ(Umriss(Tinte(b)), (Rahmen{f.l, f.t, f.r - 1, f.b - 1}));
        }
    }
}

TEST(Bogen, GegenDenUhrzeigerVonStrahlZuStrahl) {
    // the circle of radius 10 round (100, 100) in the kit's arc box 90..110
    const Pixelmenge kreis = EllipsenUmriss(90, 90, 110, 110);
    // y grows downwards. The box 90..110 has columns and rows 90..109, so its middle runs between
    // 99 and 100 and the upper right quarter is x >= 100 with y <= 99.
    Pixelmenge rechtsOben;
    for (auto [x, y] : kreis)
        if (x >= 100 && y <= 99) rechtsOben.insert({x, y});

    const Pixelmenge viertel = BogenPixel(90, 90, 110, 110, 110, 100, 100, 90);  // 0° .. 90°
    EXPECT_EQ(viertel, rechtsOben);

    const Pixelmenge dreiviertel = BogenPixel(90, 90, 110, 110, 100, 90, 110, 100);  // 90° .. 0°
    // The second arc has the same two radials in swapped order, so it must supply the rest of the
    // circle: together they are complete, and they may share only what lies on the radials.
    Pixelmenge vereint = viertel, gemeinsam;
    vereint.insert(dreiviertel.begin(), dreiviertel.end());
    for (const Pixel& p : viertel)
        if (dreiviertel.contains(p)) gemeinsam.insert(p);
    EXPECT_EQ(vereint, kreis);
    EXPECT_LE(gemeinsam.size(), 2u);  // at most the pixels on the two radials
    EXPECT_GT(dreiviertel.size(), 2 * viertel.size());

    // the same radial twice (0° to 360°) is the whole ellipse
    EXPECT_EQ(BogenPixel(90, 90, 110, 110, 110, 100, 110, 100), kreis);
    // Only the equality of the two points counts, not their place: here they lie next to the
    // centre, in the next line outside the box.
    EXPECT_EQ(BogenPixel(90, 90, 110, 110, 100, 100, 100, 100), kreis);
    EXPECT_EQ(BogenPixel(5, 9, 200, 60, 3, 3, 3, 3), EllipsenUmriss(5, 9, 200, 60));

    // -10° .. 370° has the end point at 10°: only the 20° round 3 o'clock
    const double a = 10 * std::sin(-10 * std::numbers::pi / 180);
    // a is about -1.74, so ys is 102, below 3 o'clock, and ye is 98, above it. The arc runs
    // upwards through the rightmost column.
    const int ys = int(std::nearbyint(100 - a)), ye = int(std::nearbyint(100 + a));
    const Pixelmenge zwanzig = BogenPixel(90, 90, 110, 110, 110, ys, 110, ye);
    EXPECT_TRUE(zwanzig.contains({109, 99}) && zwanzig.contains({109, 100}));
    EXPECT_EQ(Umriss(zwanzig).x0, 109);
    EXPECT_GE(Umriss(zwanzig).y0, 98);
    EXPECT_LE(Umriss(zwanzig).y1, 101);
}

TEST(Bogen, StrichmusterLaeuftLaengsDerKurveVomBogenanfang) {
    const Pixelmenge kreis = EllipsenUmriss(60, 60, 140, 140);
    struct Fall {
        TPenStyle stil;
        // an is the number of inked pixels in one period of the pattern, periode the length of
        // that period in outline pixels.
        int an, periode;
    };
    for (Fall f : {Fall{psDot, 3, 6}, Fall{psDash, 18, 24}, Fall{psDashDot, 12, 24}}) {
        SCOPED_TRACE(int(f.stil));
        QImage bild = WeissesBild(220, 220);
        QtCanvas c(bild);
        c.Pen.Style = f.stil;
        c.Brush = {clYellow, bsSolid};
        c.Ellipse(60, 60, 140, 140);
        const Pixelmenge schwarz = PixelIn(bild, clBlack);
        Pixelmenge umriss = schwarz;
        // Gap pixels are yellow like the inside, so only those lying on the known outline are
        // added to the black ones.
        for (const Pixel& p : PixelIn(bild, clYellow))
            if (kreis.contains(p)) umriss.insert(p);
        EXPECT_EQ(umriss, kreis);  // the gaps are in the brush colour
        const std::size_t n = kreis.size();
        // Whole periods first, then the ink of the cut-off one, counted as if ink leads the
        // period. With 100 outline pixels and 3 of 6: 16 periods give 48, the remaining 4 pixels
        // give 3, in all 51.
        EXPECT_EQ(schwarz.size(), n / f.periode * f.an + std::min<std::size_t>(n % f.periode, f.an));
    }
    // a dotted quarter starts with ink at its start radial (3 o'clock) and alternates every 3 pixels
    QImage bild = WeissesBild(220, 220);
    QtCanvas c(bild);
    c.Pen.Style = psDot;
    c.Brush.Style = bsClear;
    c.Arc(60, 60, 140, 140, 140, 100, 100, 60);
    // The rightmost column is 139 and the upper half ends at row 99, so the first dot climbs from
    // there through rows 98 and 97.
    for (int y = 99; y >= 97; --y) EXPECT_EQ(bild.pixel(139, y), QtCanvas::QtFarbe(clBlack)) << y;
    std::size_t viertel = 0;
    for (auto [x, y] : kreis) viertel += x >= 100 && y <= 99;
    // With a clear brush the gaps stay unpainted, so the ink consists of the dots alone and is
    // counted by the same formula over the quarter's pixels.
    for (const Pixel& p : Tinte(bild)) EXPECT_TRUE(kreis.contains(p) && p.first >= 100 && p.second <= 99);
    EXPECT_EQ(Tinte(bild).size(), viertel / 6 * 3 + std::min<std::size_t>(viertel % 6, 3));
}

TEST(Bogen, StrahlenTreffenDieEllipseWoSieSieSchneiden) {
    // the 45° radial of a 200 × 40 ellipse (centre 99.5, 19.5) meets it near (119, 0), far from the
    // parametric 45° point near (170, 5)
    const Pixelmenge m = BogenPixel(0, 0, 200, 40, 210, 19, 199, -80);
    // The end point (199, -80) lies 99.5 right of and 99.5 above the centre, exactly 45°. With
    // half axes of about 100 and 20 the radial meets the ellipse some 19.6 pixels out in each
    // direction, hence 117 to 121 for the left end.
    const Rahmen r = Umriss(m);
    EXPECT_GE(r.x0, 117);
    EXPECT_LE(r.x0, 121);
    EXPECT_EQ(r.y0, 0);
    EXPECT_EQ(r.x1, 199);
    EXPECT_EQ(r.y1, 19);
    // a wide arc stays round its thin pixels
    const Pixelmenge breit = BogenPixel<3>(0, 0, 200, 40, 210, 19, 199, -80);
    for (const Pixel& p : m) EXPECT_TRUE(breit.contains(p));
    // A pen of width 3 may reach one pixel farther left than the thin arc, no more.
    EXPECT_GE(Umriss(breit).x0, r.x0 - 1);
    EXPECT_LE(Umriss(breit).x0, r.x0);
}

TEST(Flaechen, RiesigeBoxenKostenNurDasBild) {
    QImage bild = WeissesBild(50, 50);
    QtCanvas c(bild);
    c.Brush = {clRed, bsSolid};
    c.Ellipse(-G, -G, G, G);
    // The 50 × 50 image lies deep inside the ellipse, so all of it is brush and none of it
    // outline.
    EXPECT_EQ(PixelIn(bild, clRed).size(), 2500u);
    // a very flat ellipse: its top and bottom rows are outline across the image
    c.Ellipse(-G, 0, G, 20);
    // Over 50 columns near the middle of so wide an ellipse the curve drops by far less than a
    // pixel, so rows 0 and 19, the first and last of the box, are straight lines.
    for (int x = 0; x < 50; ++x) {
        EXPECT_EQ(bild.pixel(x, 0), QtCanvas::QtFarbe(clBlack));
        EXPECT_EQ(bild.pixel(x, 10), QtCanvas::QtFarbe(clRed));
        EXPECT_EQ(bild.pixel(x, 19), QtCanvas::QtFarbe(clBlack));
    }
    // The width INT_MAX - INT_MIN is 2^32 - 1 and overflows an int. These two calls have no pixel
    // check of their own; the next rectangle paints over the rows tested after it.
    c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    c.Rectangle(-G, 5, G, 45);
    EXPECT_EQ(bild.pixel(25, 5), QtCanvas::QtFarbe(clBlack));
    EXPECT_EQ(bild.pixel(25, 6), QtCanvas::QtFarbe(clRed));
    // From here on the calls mainly have to return, with extreme radials, wide pens and far end
    // points; only the final count looks at the image.
    c.Arc(-G, -G, G, G, G, 0, 0, -G);
    c.Arc(INT_MIN, 0, INT_MAX, 49, INT_MAX, 0, INT_MIN, 0);
    c.Pen.Width = 9;
    c.Ellipse(-G, 0, G, 20);
    c.Arc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 0, 0);
    c.Pen.Width = INT_MAX;
    c.MoveTo(-G, -G);
    c.LineTo(G, G);
    c.Ellipse(0, 0, 40, 40);
    EXPECT_EQ(Tinte(bild).size(), 2500u);
}

TEST(Geraetepixel, EinLogischesPixelIstEinGanzerBlock) {
    QImage bild = WeissesBild(40, 30, 2.0);
    QtCanvas c(bild);
    c.MoveTo(2, 5);
    c.LineTo(8, 5);
    // The line's end point is not drawn: logical columns 2..7 in row 5 become device columns 4..15
    // and rows 10..11 at ratio 2.
    Pixelmenge erwartet;
    for (int y = 10; y <= 11; ++y)
        for (int x = 4; x <= 15; ++x) erwartet.insert({x, y});
    EXPECT_EQ(Tinte(bild), erwartet);

    // the whole figure is the figure at ratio 1, each pixel scaled to its block, without smoothing
    QImage eins = WeissesBild(44, 34);
    {
        QtCanvas c1(eins);
        Figur(c1);
    }
    for (double k : {2.0, 1.5, 3.0, 1.25}) {
        SCOPED_TRACE(k);
        // Rounding up can add a partly covered logical row: at 1.25 the height is 38, and device
        // row 37 belongs to logical row 30. That is why eins is larger than 40 × 30.
        QImage gross = WeissesBild(int(std::ceil(40 * k)), int(std::ceil(30 * k)), k);
        {
            QtCanvas ck(gross);
            Figur(ck);
        }
        // Finds the logical pixel whose block, from floor(x * k) to just before floor((x + 1) *
        // k), holds the device pixel. At 1.5 the blocks are unequal: device pixel 0 belongs to 0,
        // pixels 1 and 2 to 1, pixel 3 to 2.
        auto logisch = [k](int geraet) {
            int x = 0;
            while (std::floor((x + 1) * k) <= geraet) ++x;
            return x;
        };
        // Mismatches are counted, so a wrong ratio gives one failure instead of one for each
        // pixel.
        int falsch = 0;
        for (int y = 0; y < gross.height(); ++y)
            for (int x = 0; x < gross.width(); ++x)
                falsch += gross.pixel(x, y) != eins.pixel(logisch(x), logisch(y));
        EXPECT_EQ(falsch, 0);
    }
}

TEST(Flaechen, LoeschenFuelltDasGanzeBild) {
    for (double k : {1.0, 1.5}) {
        // At 1.5 the image is no whole number of logical pixels wide or high (31 / 1.5 is about
        // 20.7), so the fill must also reach the cut-off pixels at the right and bottom.
        QImage bild = WeissesBild(31, 17, k);
        QtCanvas c(bild);
        c.Loeschen(clBtnFace);
        EXPECT_EQ(PixelIn(bild, clBtnFace).size(), 31u * 17) << k;
        EXPECT_EQ(bild.pixel(0, 0), qRgb(0xF0, 0xF0, 0xF0));
    }
    // The colour value holds red in its lowest byte and blue in its third, the reverse of qRgb's
    // order.
    EXPECT_EQ(QtCanvas::QtFarbe(0x00336699), qRgb(0x99, 0x66, 0x33));
}

TEST(Flaechen, Beispielbild) {
    // VP_CANVAS_PNG=<file> keeps a sample figure to look at
    QImage bild = WeissesBild(400, 260);
    {
        QtCanvas c(bild);
        c.Loeschen(clWhite);
        c.Pen = {clGray, 1, psDot};
        c.Brush.Style = bsClear;
        for (int x = 20; x < 400; x += 40) {
            c.MoveTo(x, 0);
            c.LineTo(x, 260);
        }
        c.Pen = {clBlue, 2, psSolid};
        c.MoveTo(40, 220);
        c.LineTo(300, 220);
        c.LineTo(200, 40);
        c.LineTo(40, 220);
        c.Pen = {clRed, 1, psSolid};
        // The box is centred on the triangle's corner (40, 220) with radius 30, and the arc starts
        // on the base line.
        c.Arc(10, 190, 70, 250, 70, 220, 60, 190);
        c.Pen = {clGreen, 1, psDashDot};
        c.MoveTo(0, 130);
        c.LineTo(400, 130);
        c.Pen = {clBlack, 1, psSolid};
        c.Brush = {clFuchsia, bsSolid};
        // Naming std::pair in the first element fixes the list's type for the other two. Each
        // corner of the triangle gets a filled circle ten pixels across.
        for (auto [x, y] : {std::pair{40, 220}, {300, 220}, {200, 40}}) c.Ellipse(x - 5, y - 5, x + 5, y + 5);
        c.Brush.Style = bsClear;
        c.Pen = {clPurple, 3, psSolid};
        c.Ellipse(250, 20, 380, 110);
        c.Font = {QStringLiteral("Arial"), 14, true, clRed};
        c.TextOut(60, 190, QStringLiteral("#a = 63°"));
        c.Font.Name = QStringLiteral("Symbol");
        c.TextOut(60, 160, QStringLiteral("abg"));
    }
    // An unset variable reads as empty, and the test then only checks that something was drawn. If
    // it is set, a failed save fails the test; the image format follows from the file's suffix.
    const QByteArray ziel = qgetenv("VP_CANVAS_PNG");
    if (!ziel.isEmpty()) {
        EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ziel)));
    }
    EXPECT_FALSE(Tinte(bild).empty());
}
