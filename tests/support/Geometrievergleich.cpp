// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geometrievergleich.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace {
int Abstand(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
}  // namespace

QString Geometriefehler(const QImage& geraet, const QImage& raster, qreal k, const QRect& bereich, QRgb grund,
                        int toleranz, int schwelle) {
    auto geraetTinte = [&](int lx, int ly, int grenze) {
        // any device pixel of the logical neighbourhood
        const int x0 = int(std::floor((lx - toleranz) * k)), x1 = int(std::ceil((lx + 1 + toleranz) * k));
        const int y0 = int(std::floor((ly - toleranz) * k)), y1 = int(std::ceil((ly + 1 + toleranz) * k));
        for (int y = std::max(0, y0); y < std::min(geraet.height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(geraet.width(), x1); ++x)
                if (Abstand(geraet.pixel(x, y), grund) > grenze) return true;
        return false;
    };
    auto rasterTinte = [&](int lx, int ly) {
        for (int y = std::max(0, ly - toleranz); y <= std::min(raster.height() - 1, ly + toleranz); ++y)
            for (int x = std::max(0, lx - toleranz); x <= std::min(raster.width() - 1, lx + toleranz); ++x)
                if (Abstand(raster.pixel(x, y), grund) > schwelle) return true;
        return false;
    };
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (Abstand(raster.pixel(x, y), grund) > schwelle && !geraetTinte(x, y, schwelle))
                return QStringLiteral("the screen inks (%1, %2), the geometry has nothing near it")
                    .arg(x)
                    .arg(y);
    const QRect d(int(bereich.left() * k), int(bereich.top() * k), int(bereich.width() * k),
                  int(bereich.height() * k));
    for (int y = d.top(); y <= d.bottom() && y < geraet.height(); ++y)
        for (int x = d.left(); x <= d.right() && x < geraet.width(); ++x)
            if (Abstand(geraet.pixel(x, y), grund) > 2 * schwelle &&
                !rasterTinte(int(std::floor(x / k)), int(std::floor(y / k))))
                return QStringLiteral("the geometry inks device (%1, %2), the screen has nothing near it")
                    .arg(x)
                    .arg(y);
    return {};
}

int Graustufen(const QImage& geraet, const QRect& bereich) {
    std::set<int> stufen;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QRgb p = geraet.pixel(x, y);
            stufen.insert(std::min({qRed(p), qGreen(p), qBlue(p)}));
        }
    return int(stufen.size());
}

double EinfarbigerAnteil(const QImage& geraet, int k, const QRect& bereich, QRgb grund) {
    int mitTinte = 0, einfarbig = 0;
    for (int y = bereich.top(); y + k - 1 <= bereich.bottom(); y += k)
        for (int x = bereich.left(); x + k - 1 <= bereich.right(); x += k) {
            bool tinte = false, gleich = true;
            const QRgb erste = geraet.pixel(x, y);
            for (int d = 0; d < k * k; ++d) {
                const QRgb p = geraet.pixel(x + d % k, y + d / k);
                tinte = tinte || (p & 0xFFFFFFu) != (grund & 0xFFFFFFu);
                gleich = gleich && p == erste;
            }
            mitTinte += tinte;
            einfarbig += tinte && gleich;
        }
    return mitTinte ? double(einfarbig) / mitTinte : 1.0;
}
