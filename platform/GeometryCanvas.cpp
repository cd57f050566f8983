// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GeometryCanvas.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Fonts.h"
#include "platform/QtCanvas.h"

namespace {
// Beyond this, in figure pixels, nothing can be seen on any page or screen; lines are cut there and
// ellipses wholly beyond it are left out, which keeps the painter's fixed-point rasteriser in its range.
constexpr double kGrenze = 1 << 20;

// One pattern step per outline pixel: a thin outline of a circle has 4·√2 pixels per diameter where its
// length is π per diameter.
constexpr double kKurvenschritt = std::numbers::pi / (4 * std::numbers::sqrt2);

QVector<qreal> Muster(TPenStyle stil) {
    switch (stil) {
        case psDash:
            return {18, 6};
        case psDot:
            return {3, 3};
        case psDashDot:
            return {9, 6, 3, 6};
        case psDashDotDot:
            return {9, 3, 3, 3, 3, 3};
        default:
            return {};
    }
}

double Periode(TPenStyle stil) {
    double s = 0;
    for (const qreal l : Muster(stil)) s += l;
    return s;
}

// Cuts the segment a–b to the rectangle g (Liang–Barsky); false when nothing of it is left. `vorne`
// becomes the length cut off at a's end, as a fraction of the segment.
bool Schneiden(QPointF& a, QPointF& b, const QRectF& g, double& vorne) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - g.left(), g.right() - a.x(), a.y() - g.top(), g.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const QPointF a0 = a;
    a = QPointF(a0.x() + t0 * dx, a0.y() + t0 * dy);
    b = QPointF(a0.x() + t1 * dx, a0.y() + t1 * dy);
    vorne = t0;
    return true;
}

// The parametric angle, in degrees as QPainterPath takes it, at which the radial from the centre of a
// w × h ellipse towards offset (dx, dy) (screen directions) meets it.
double Parameter(double w, double h, double dx, double dy) {
    if (dx == 0 && dy == 0) return 0;
    return std::atan2(-dy * w, dx * h) * 180 / std::numbers::pi;
}
}  // namespace

// The layouts of the texts drawn, per canvas font, for the run; a bound keeps ever new measured values
// of a drag from piling up.
constexpr std::size_t kLayoutsProSchrift = 2048;
std::unordered_map<const QFont*, std::unordered_map<QString, QStaticText>>& Layouts() {
    thread_local std::unordered_map<const QFont*, std::unordered_map<QString, QStaticText>> l;
    return l;
}

// Beyond the visible part by more than the widest pen and a dash pattern, nothing changes what is seen.
constexpr double kRand = QtCanvas::kMaxBreite + 48;

GeometryCanvas::GeometryCanvas(QPainter& maler, const QRectF& sicht) : p_(maler) {
    const QRectF alles(-kGrenze, -kGrenze, 2 * kGrenze, 2 * kGrenze);
    grenze_ = sicht.isValid() ? sicht.adjusted(-kRand, -kRand, kRand, kRand).intersected(alles) : alles;
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    p_.setBackgroundMode(Qt::TransparentMode);
}

bool GeometryCanvas::Sichtbar(double l, double t, double r, double b) const {
    return r >= grenze_.left() && l <= grenze_.right() && b >= grenze_.top() && t <= grenze_.bottom() &&
           r - l < 4 * kGrenze && b - t < 4 * kGrenze;
}

bool GeometryCanvas::Kasten(int l, int t, int r, int b, double& L, double& T, double& R, double& B) const {
    L = std::min(l, r);
    R = std::max(l, r);
    T = std::min(t, b);
    B = std::max(t, b);
    return R > L && B > T && Sichtbar(L, T, R, B);
}

int GeometryCanvas::Breite() const { return std::clamp(Pen.Width, 1, QtCanvas::kMaxBreite); }

QPen GeometryCanvas::Stift(double schritt, bool gestrichelt, Qt::PenCapStyle kappe) const {
    QPen stift(Farbe(Pen.Color), Breite(), Qt::SolidLine, kappe, Qt::RoundJoin);
    if (gestrichelt) {
        QVector<qreal> m = Muster(Pen.Style);
        for (qreal& l : m) l *= schritt;
        stift.setDashPattern(m);
    }
    return stift;
}

void GeometryCanvas::Umriss(const QPainterPath& weg, double schritt, bool kurve) {
    // Wider styled pens are solid, as with the device context's geometric pens.
    const bool gestrichelt = Pen.Style != psSolid && Breite() == 1;
    p_.setBrush(Qt::NoBrush);
    if (gestrichelt && Brush.Style == bsSolid) {
        p_.setPen(QPen(Farbe(Brush.Color), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p_.drawPath(weg);
    }
    // A thin line's caps are squares: half a pixel round or square looks the same. A wide pen's round
    // caps are discs at the ends of an open outline: the same shape, and Qt strokes round caps on long
    // lines and arcs twenty times slower than flat ones.
    const bool scheiben = !gestrichelt && Breite() > 1;
    const Qt::PenCapStyle kappe = gestrichelt || scheiben ? Qt::FlatCap : Qt::SquareCap;
    QPen stift = Stift(schritt, gestrichelt, kappe);
    // The pieces of a curve meet without a corner, so any join looks the same there; the bevel is the
    // quickest to stroke.
    if (kurve) stift.setJoinStyle(Qt::BevelJoin);
    p_.setPen(stift);
    p_.drawPath(weg);
    if (!scheiben || weg.isEmpty()) return;
    const QPointF anfang = weg.elementAt(0), ende = weg.currentPosition();
    p_.setPen(Qt::NoPen);
    p_.setBrush(Farbe(Pen.Color));
    for (const QPointF& q : {anfang, ende})
        if (grenze_.contains(q)) p_.drawEllipse(q, Breite() / 2.0, Breite() / 2.0);
}

void GeometryCanvas::Line(int x1, int y1, int x2, int y2) {
    if (Pen.Style == psClear) return;
    QPointF a(x1 + 0.5, y1 + 0.5), b(x2 + 0.5, y2 + 0.5);
    if (x1 == x2 && y1 == y2) {
        // A wide pen's round caps still make a dot; a thin line without length leaves nothing.
        if (Breite() > 1 && Sichtbar(a.x(), a.y(), a.x(), a.y())) {
            p_.setPen(Qt::NoPen);
            p_.setBrush(Farbe(Pen.Color));
            p_.drawEllipse(a, Breite() / 2.0, Breite() / 2.0);
        }
        return;
    }
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const double laenge = std::hypot(dx, dy);
    const double schritt = laenge / std::max(std::fabs(dx), std::fabs(dy));
    double vorne = 0;
    if (!Schneiden(a, b, grenze_, vorne)) return;
    QPainterPath weg(a);
    weg.lineTo(b);
    if (vorne > 0 && Pen.Style != psSolid && Breite() == 1) {
        // A line cut at its start keeps the pattern's phase of the whole line.
        const double periode = Periode(Pen.Style) * schritt;
        const double phase = std::fmod(vorne * laenge, periode);
        QPainterPath vor(QPointF(a.x() - phase * dx / laenge, a.y() - phase * dy / laenge));
        vor.lineTo(b);
        weg = vor;
    }
    Umriss(weg, schritt);
}

void GeometryCanvas::Rectangle(int l, int t, int r, int b) {
    double L, T, R, B;
    if (!Kasten(l, t, r, b, L, T, R, B)) return;
    const bool stift = Pen.Style != psClear;
    if (Brush.Style == bsSolid) {
        // Without a pen one pixel less is filled to the right and below; with a pen the brush stays
        // strictly inside the outline.
        const QRectF innen =
            stift ? QRectF(L + 1, T + 1, R - L - 2, B - T - 2) : QRectF(L, T, R - L - 1, B - T - 1);
        if (innen.width() > 0 && innen.height() > 0) p_.fillRect(innen, Farbe(Brush.Color));
    }
    if (!stift) return;
    if (R - L == 1 || B - T == 1) {
        // A box one pixel across is a line that includes its end pixel.
        QPainterPath weg(QPointF(L + 0.5, T + 0.5));
        weg.lineTo(R - 0.5, B - 0.5);
        Umriss(weg, 1);
        if (weg.length() == 0 && Breite() == 1) p_.fillRect(QRectF(L, T, 1, 1), Farbe(Pen.Color));
        return;
    }
    // Four lines, each with its pattern from its own start, as the device context draws them.
    QPainterPath weg;
    const QPointF ecken[4] = {{L + 0.5, T + 0.5}, {R - 0.5, T + 0.5}, {R - 0.5, B - 0.5}, {L + 0.5, B - 0.5}};
    if (Pen.Style == psSolid || Breite() > 1) {
        weg.addPolygon(QPolygonF({ecken[0], ecken[1], ecken[2], ecken[3]}));
        weg.closeSubpath();
        Umriss(weg, 1);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        QPainterPath seite(ecken[i]);
        seite.lineTo(ecken[(i + 1) % 4]);
        Umriss(seite, 1);
    }
}

void GeometryCanvas::Ellipse(int l, int t, int r, int b) {
    double L, T, R, B;
    if (!Kasten(l, t, r, b, L, T, R, B)) return;
    const bool stift = Pen.Style != psClear;
    if (Brush.Style == bsSolid) {
        // Without a pen the pixels whose centres lie inside the box's ellipse: the ellipse on the box's
        // outer edges. With a pen the fill reaches the outline's middle, under the stroke.
        const QRectF flaeche =
            stift ? QRectF(L + 0.5, T + 0.5, R - L - 1, B - T - 1) : QRectF(L, T, R - L, B - T);
        p_.setPen(Qt::NoPen);
        p_.setBrush(Farbe(Brush.Color));
        p_.drawEllipse(flaeche);
    }
    if (!stift) return;
    const QRectF mitte(L + 0.5, T + 0.5, R - L - 1, B - T - 1);
    QPainterPath weg;
    weg.arcMoveTo(mitte, 0);
    weg.arcTo(mitte, 0, 360);
    Umriss(weg, kKurvenschritt, true);
}

void GeometryCanvas::Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    double L, T, R, B;
    if (Pen.Style == psClear || !Kasten(l, t, r, b, L, T, R, B)) return;
    const QRectF mitte(L + 0.5, T + 0.5, R - L - 1, B - T - 1);
    const QPointF c = mitte.center();
    // The radials are geometric directions on the screen; the path takes parametric angles.
    const double w = std::max(mitte.width(), 1e-9), h = std::max(mitte.height(), 1e-9);
    const double s = Parameter(w, h, xs - c.x() + 0.5, ys - c.y() + 0.5);
    const double e = Parameter(w, h, xe - c.x() + 0.5, ye - c.y() + 0.5);
    double spanne = std::fmod(e - s, 360.0);
    if (spanne < 0) spanne += 360;
    if (spanne == 0) spanne = 360;  // the same radial twice: the whole ellipse
    QPainterPath weg;
    weg.arcMoveTo(mitte, s);
    weg.arcTo(mitte, s, spanne);
    Umriss(weg, kKurvenschritt, true);
}

void GeometryCanvas::TextOut(int x, int y, const QString& text) {
    if (!Sichtbar(x, y, x, y)) return;
    const Fonts::Schrift schrift = Fonts::Text(Font, text);
    if (Brush.Style == bsSolid && schrift.breite > 0)
        p_.fillRect(QRectF(x, y, schrift.breite, schrift.hoehe), Farbe(Brush.Color));
    if (schrift.sichtbar.isEmpty()) return;
    auto [it, neu] = schriften_.try_emplace(schrift.font);
    if (neu) {
        it->second.font = *schrift.font;
        it->second.font.setStyleStrategy(QFont::NoFontMerging);
        it->second.ascent = QFontMetricsF(it->second.font).ascent();
    }
    p_.setFont(it->second.font);
    p_.setPen(Farbe(Font.Color));
    // A text laid out once is drawn from its layout again: repaints and a drag show the same labels.
    auto& texte = Layouts()[schrift.font];
    if (texte.size() > kLayoutsProSchrift) texte.clear();
    auto [t, frisch] = texte.try_emplace(schrift.sichtbar, schrift.sichtbar);
    if (frisch) {
        t->second.setTextFormat(Qt::PlainText);
        t->second.setPerformanceHint(QStaticText::AggressiveCaching);
    }
    p_.drawStaticText(QPointF(x, y + schrift.ascent - it->second.ascent), t->second);
}

TSize GeometryCanvas::TextExtent(const QString& text) { return Fonts::Ausdehnung(Font, text); }

void GeometryCanvas::Loeschen(const QRect& bereich, TColor farbe) { p_.fillRect(bereich, Farbe(farbe)); }
