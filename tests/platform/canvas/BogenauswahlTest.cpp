// SPDX-License-Identifier: GPL-3.0-or-later
// The arc's pixels chosen by cross products are exactly those of the angle comparison they replace. The
// comparison (an angle per outline pixel, counter-clockwise from the start radial) is kept here as it was
// written, together with the row insets it used, and both are run over many boxes and radials: random
// ones, radials through outline pixels, opposite and repeated radials, boxes partly off the image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "Pixel.h"

namespace {
__extension__ using U128 = unsigned __int128;

constexpr double kVoll = 2 * std::numbers::pi;
constexpr int kBildBreite = 160, kBildHoehe = 120;

struct Box {
    long long l, t, w, h;
};

bool Innen(const Box& b, long long i, long long Y) {
    const long long X = 2 * i - (b.w - 1);
    if (b.w < (1LL << 31) && b.h < (1LL << 31)) {
        // Below 2^31 every square fits in long long; only the sums of products need the wider type.
        // NOLINTNEXTLINE(bugprone-misplaced-widening-cast)
        const U128 x2 = U128(X * X), y2 = U128(Y * Y), w2 = U128(b.w * b.w), h2 = U128(b.h * b.h);
        return x2 * h2 + y2 * w2 <= w2 * h2;
    }
    const long double x = (long double)X / b.w, y = (long double)Y / b.h;
    return x * x + y * y <= 1.0L;
}

long long Einzug(const Box& b, long long j) {
    const long long Y = 2 * j - (b.h - 1);
    if (Y >= -1 && Y <= 1) return 0;
    const long long maxS = (b.w - 1) / 2;
    const long double q = (long double)Y / b.h;
    const long double R = b.w * std::sqrt(std::max(0.0L, 1.0L - q * q));
    const long double roh = std::ceil((b.w - 1 - R) / 2);
    long long s = roh <= 0 ? 0 : roh >= maxS ? maxS : (long long)roh;
    for (int k = 0; k < 4 && s > 0 && Innen(b, s - 1, Y); ++k) --s;
    for (int k = 0; k < 4 && s < maxS && !Innen(b, s, Y); ++k) ++s;
    return s;
}

double Norm(double w) {
    w = std::fmod(w, kVoll);
    return w < 0 ? w + kVoll : w;
}

double Winkel(const Box& b, long long X, long long Y) {
    return std::atan2(-double(Y) * double(b.w), double(X) * double(b.h));
}

// The thin solid arc's pixels on the image by the angle comparison.
Pixelmenge AlteAuswahl(int l0, int t0, int r0, int b0, int xs, int ys, int xe, int ye) {
    long long L = l0, T = t0, R = r0, B = b0;
    if (R < L) std::swap(L, R);
    if (B < T) std::swap(T, B);
    Pixelmenge m;
    if (!(R > L && B > T)) return m;
    const Box box{L, T, R - L, B - T};
    const long long w = box.w, h = box.h, l = L, t = T;
    const long long cx2 = 2 * L + w - 1, cy2 = 2 * T + h - 1;
    const double start = Winkel(box, 2LL * xs - cx2, 2LL * ys - cy2);
    const double e = Winkel(box, 2LL * xe - cx2, 2LL * ye - cy2);
    double spanne = Norm(e - start);
    if (spanne == 0.0) spanne = 2 * kVoll;
    const long long jLo = std::max(0LL, -t), jHi = std::min(h - 1, kBildHoehe - 1 - t);
    auto abschnitt = [&](long long y, long long von, long long bis) {
        von = std::max(l + von, 0LL);
        bis = std::min(l + bis, (long long)kBildBreite - 1);
        const long long Y = 2 * (y - t) - (h - 1);
        for (long long x = von; x <= bis; ++x)
            if (spanne > kVoll || Norm(Winkel(box, 2 * (x - l) - (w - 1), Y) - start) <= spanne)
                m.insert({int(x), int(y)});
    };
    for (long long j = jLo; j <= jHi; ++j) {
        const long long Y = 2 * j - (h - 1);
        const long long s = Einzug(box, j);
        const long long jo = Y <= 0 ? j - 1 : j + 1;
        const long long so = (jo < 0 || jo >= h) ? w : Einzug(box, jo);
        long long linksHi = std::max(s, so - 1), rechtsLo = std::min(w - 1 - s, w - so);
        if (linksHi + 1 >= rechtsLo) linksHi = rechtsLo = -1;
        if (linksHi < 0) {
            abschnitt(t + j, s, w - 1 - s);
        } else {
            abschnitt(t + j, s, linksHi);
            abschnitt(t + j, rechtsLo, w - 1 - s);
        }
    }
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
