// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for pixel tests on a QtCanvas: white images, the set of inked pixels, and a text picture
// of a region for failure messages.
#include <QImage>
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "platform/QtCanvas.h"

using Pixel = std::pair<int, int>;  // x, y
using Pixelmenge = std::set<Pixel>;

inline QImage WeissesBild(int w, int h, double dpr = 1.0) {
    QImage bild(w, h, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(QtCanvas::QtFarbe(clWhite));
    return bild;
}

// The pixels in colour `farbe`.
inline Pixelmenge PixelIn(const QImage& bild, TColor farbe) {
    const QRgb c = QtCanvas::QtFarbe(farbe);
    Pixelmenge m;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == c) m.insert({x, y});
    return m;
}

// The pixels that are not `hintergrund`.
inline Pixelmenge Tinte(const QImage& bild, TColor hintergrund = clWhite) {
    const QRgb c = QtCanvas::QtFarbe(hintergrund);
    Pixelmenge m;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != c) m.insert({x, y});
    return m;
}

struct Rahmen {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
    bool operator==(const Rahmen&) const = default;
};

inline Rahmen Umriss(const Pixelmenge& m) {
    if (m.empty()) return {};
    Rahmen r{m.begin()->first, m.begin()->second, m.begin()->first, m.begin()->second};
    for (auto [x, y] : m) {
        r.x0 = std::min(r.x0, x);
        r.x1 = std::max(r.x1, x);
        r.y0 = std::min(r.y0, y);
        r.y1 = std::max(r.y1, y);
    }
    return r;
}

inline std::ostream& operator<<(std::ostream& os, const Rahmen& r) {
    return os << "x " << r.x0 << ".." << r.x1 << ", y " << r.y0 << ".." << r.y1;
}

// '#' for ink, '.' for background, one line per row.
inline std::string Bildtext(const QImage& bild, Rahmen r, TColor hintergrund = clWhite) {
    std::string s = "\n";
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x)
            s += bild.valid(x, y) && bild.pixel(x, y) != QtCanvas::QtFarbe(hintergrund) ? '#' : '.';
        s += '\n';
    }
    return s;
}
