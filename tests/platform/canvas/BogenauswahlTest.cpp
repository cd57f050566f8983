// SPDX-License-Identifier: GPL-3.0-or-later
// The arc's pixels chosen by cross products are exactly those of the angle comparison they replace. The
// comparison (an angle per outline pixel, counter-clockwise from the start radial) is kept here as it was
// written; the outline pixels it judges are the canvas's own, its whole ellipse. Both are run over many
// boxes and radials: random ones, radials through outline pixels, opposite and repeated radials, boxes
// partly off the image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "Pixel.h"

namespace {
constexpr double kVoll = 2 * std::numbers::pi;
constexpr int kBildBreite = 160, kBildHoehe = 120;

double Norm(double w) {
    w = std::fmod(w, kVoll);
    return w < 0 ? w + kVoll : w;
}

// The geometric direction of (X, Y), doubled coordinates from the centre, on the box's ellipse scaled
// to a circle.
double Winkel(long long w, long long h, long long X, long long Y) {
    return std::atan2(-double(Y) * double(w), double(X) * double(h));
}

// The whole outline as the canvas draws it: an arc whose two radials are the same.
Pixelmenge GanzeEllipse(int l, int t, int r, int b) {
    QImage bild = WeissesBild(kBildBreite, kBildHoehe);
    QtCanvas c(bild);
    const int x = std::max(l, r) + 7, y = std::min(t, b);
    c.Arc(l, t, r, b, x, y, x, y);
    c.Fertig();
    return Tinte(bild);
}

// The thin solid arc's pixels by the angle comparison: those outline pixels whose direction from the
// centre lies counter-clockwise from the start radial no farther than the end radial.
Pixelmenge AlteAuswahl(int l0, int t0, int r0, int b0, int xs, int ys, int xe, int ye) {
    long long L = l0, T = t0, R = r0, B = b0;
    if (R < L) std::swap(L, R);
    if (B < T) std::swap(T, B);
    Pixelmenge m;
    if (!(R > L && B > T)) return m;
    const long long w = R - L, h = B - T;
    const long long cx2 = 2 * L + w - 1, cy2 = 2 * T + h - 1;
    const double start = Winkel(w, h, 2LL * xs - cx2, 2LL * ys - cy2);
    const double e = Winkel(w, h, 2LL * xe - cx2, 2LL * ye - cy2);
    double spanne = Norm(e - start);
    if (spanne == 0.0) spanne = 2 * kVoll;
    for (const Pixel& p : GanzeEllipse(l0, t0, r0, b0))
        if (spanne > kVoll || Norm(Winkel(w, h, 2LL * p.first - cx2, 2LL * p.second - cy2) - start) <= spanne)
            m.insert(p);
    return m;
}

Pixelmenge NeueAuswahl(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    QImage bild = WeissesBild(kBildBreite, kBildHoehe);
    QtCanvas c(bild);
    c.Arc(l, t, r, b, xs, ys, xe, ye);
    c.Fertig();
    return Tinte(bild);
}
}  // namespace

TEST(Bogenauswahl, GleichDemWinkelvergleich) {
    std::mt19937 zufall(20240611);
    auto z = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(zufall); };
    int verglichen = 0;
    for (int fall = 0; fall < 4000; ++fall) {
        // mostly boxes on the image, some larger than it or mostly off it
        const int groesse = z(0, 9) == 0 ? 2000 : z(0, 2) == 0 ? 12 : 150;
        const int w = z(1, groesse), h = z(0, 2) == 0 ? w : z(1, groesse);
        const int l = z(-w, kBildBreite), t = z(-h, kBildHoehe);
        const int cx = l + w / 2, cy = t + h / 2;
        auto punkt = [&](int& x, int& y) {
            switch (z(0, 4)) {
                case 0:  // near the centre, the centre itself included
                    x = cx + z(-2, 2);
                    y = cy + z(-2, 2);
                    break;
                case 1:  // on the box's edge, often exactly through an outline pixel
                    x = l + z(0, w);
                    y = z(0, 1) ? t : t + h;
                    break;
                case 2:  // far away
                    x = cx + z(-1000000, 1000000);
                    y = cy + z(-1000000, 1000000);
                    break;
                case 3:  // along the axes and diagonals
                    x = cx + z(-1, 1) * z(1, 3 * w);
                    y = cy + z(-1, 1) * z(1, 3 * h);
                    break;
                default:
                    x = cx + z(-w, w);
                    y = cy + z(-h, h);
            }
        };
        int xs, ys, xe, ye;
        punkt(xs, ys);
        punkt(xe, ye);
        switch (z(0, 5)) {
            case 0:  // the end on the start radial, farther out
                xe = cx + 3 * (xs - cx);
                ye = cy + 3 * (ys - cy);
                break;
            case 1:  // the opposite radial: half an ellipse
                xe = cx - (xs - cx);
                ye = cy - (ys - cy);
                break;
            default:
                break;
        }
        SCOPED_TRACE(testing::Message() << "box " << l << " " << t << " " << l + w << " " << t + h << " from "
                                        << xs << " " << ys << " to " << xe << " " << ye);
        const Pixelmenge alt = AlteAuswahl(l, t, l + w, t + h, xs, ys, xe, ye);
        ASSERT_EQ(NeueAuswahl(l, t, l + w, t + h, xs, ys, xe, ye), alt);
        if (!alt.empty()) ++verglichen;
    }
    EXPECT_GT(verglichen, 2000);  // most cases put pixels on the image
}
