// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geometrievergleich.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace {
// Compares a picture at device resolution with one at logical resolution, converting coordinates
// by the ratio k. Ink is a pixel whose largest channel difference from the ground exceeds a
// threshold, and each direction of the comparison looks for ink near the other picture's ink
// through TinteIn. Two further measures describe the device picture alone: how many levels its
// darkest channel takes, and how many of its inked blocks have a single colour.
int Abstand(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Whether a pixel of [x0, x1) x [y0, y1), cut to the picture, differs from the ground by more than grenze.
bool TinteIn(const QImage& bild, int x0, int y0, int x1, int y1, QRgb grund, int grenze) {
    for (int y = std::max(0, y0); y < std::min(bild.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(bild.width(), x1); ++x)
            if (Abstand(bild.pixel(x, y), grund) > grenze) return true;
    return false;
}

// Every pixel the screen inks in its logical area has a device pixel of its neighbourhood inked too.
QString BildschirmOhneGeometrie(const QImage& geraet, const QImage& raster, qreal k, const QRect& bereich,
                                QRgb grund, int toleranz, int schwelle) {
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            if (Abstand(raster.pixel(x, y), grund) <= schwelle) continue;
            // any device pixel of the logical neighbourhood
            const int x0 = int(std::floor((x - toleranz) * k)), x1 = int(std::ceil((x + 1 + toleranz) * k));
            // Rounding outwards keeps partly covered device pixels in. With k = 1.5, toleranz = 1
            // and y = 10 the rows run from floor(13.5) = 13 up to, but not including, ceil(18) =
            // 18.
            const int y0 = int(std::floor((y - toleranz) * k)), y1 = int(std::ceil((y + 1 + toleranz) * k));
            if (!TinteIn(geraet, x0, y0, x1, y1, grund, schwelle))
                return QStringLiteral("the screen inks (%1, %2), the geometry has nothing near it")
                    .arg(x)
                    .arg(y);
        }
    return {};
}

// Every device pixel the geometry inks clearly has a screen pixel of its logical neighbourhood inked.
QString GeometrieOhneBildschirm(const QImage& geraet, const QImage& raster, qreal k, const QRect& bereich,
                                QRgb grund, int toleranz, int schwelle) {
    const QRect d(int(bereich.left() * k), int(bereich.top() * k), int(bereich.width() * k),
                  int(bereich.height() * k));
    for (int y = d.top(); y <= d.bottom() && y < geraet.height(); ++y)
        for (int x = d.left(); x <= d.right() && x < geraet.width(); ++x) {
            // The doubled threshold passes over pale edge pixels, which need no counterpart on the
            // screen: with schwelle = 40 a distance of 80 is skipped and 81 is checked.
            if (Abstand(geraet.pixel(x, y), grund) <= 2 * schwelle) continue;
            // Maps the device pixel back to the logical pixel it lies in: at k = 1.5, x = 16 gives
            // 10, and a toleranz of 1 then searches columns 9 to 11.
            const int lx = int(std::floor(x / k)), ly = int(std::floor(y / k));
            if (!TinteIn(raster, lx - toleranz, ly - toleranz, lx + toleranz + 1, ly + toleranz + 1, grund,
                         schwelle))
                return QStringLiteral("the geometry inks device (%1, %2), the screen has nothing near it")
                    .arg(x)
                    .arg(y);
        }
    return {};
}
}  // namespace

QString Geometriefehler(const QImage& geraet, const QImage& raster, qreal k, const QRect& bereich, QRgb grund,
                        int toleranz, int schwelle) {
    QString fehler = BildschirmOhneGeometrie(geraet, raster, k, bereich, grund, toleranz, schwelle);
    // The second direction finds surplus ink in the geometry, which the first cannot see; it runs
    // only if the first found nothing, so the earlier failure is the one reported.
    if (fehler.isEmpty())
        fehler = GeometrieOhneBildschirm(geraet, raster, k, bereich, grund, toleranz, schwelle);
    return fehler;
}

int Graustufen(const QImage& geraet, const QRect& bereich) {
    std::set<int> stufen;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QRgb p = geraet.pixel(x, y);
            // The smallest channel stands for the darkening, so on a white ground pure red counts
            // as 0, the same level as black.
            stufen.insert(std::min({qRed(p), qGreen(p), qBlue(p)}));
        }
    return int(stufen.size());
}

double EinfarbigerAnteil(const QImage& geraet, int k, const QRect& bereich, QRgb grund) {
    int mitTinte = 0, einfarbig = 0;
    // Only whole blocks count: with k = 2 and 11 columns, five blocks fit and the last column is
    // left out.
    for (int y = bereich.top(); y + k - 1 <= bereich.bottom(); y += k)
        for (int x = bereich.left(); x + k - 1 <= bereich.right(); x += k) {
            bool tinte = false, gleich = true;
            const QRgb erste = geraet.pixel(x, y);
            // One counter walks the block row by row; for k = 3, d = 5 is column 2 of row 1.
            for (int d = 0; d < k * k; ++d) {
                const QRgb p = geraet.pixel(x + d % k, y + d / k);
                tinte = tinte || (p & 0xFFFFFFu) != (grund & 0xFFFFFFu);
                gleich = gleich && p == erste;
            }
            mitTinte += tinte;
            einfarbig += tinte && gleich;
        }
    // An area without ink yields 1.0 instead of dividing by zero, so a caller that needs ink to be
    // there must check that separately.
    return mitTinte ? double(einfarbig) / mitTinte : 1.0;
}
