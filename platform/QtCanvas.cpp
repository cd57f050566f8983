// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "platform/Fonts.h"

namespace {
// 2·m·i can exceed 64 bits for lines between coordinates near ±2^31.
__extension__ using I128 = __int128;
__extension__ using U128 = unsigned __int128;

constexpr double kVoll = 2 * std::numbers::pi;

// GDI's cosmetic styles in pixels along the major axis, as a bit per pixel of one period (bit set = ink).
struct Muster {
    std::uint32_t maske;
    int laenge;
};

Muster MusterFuer(TPenStyle stil) {
    switch (stil) {
        case psDash:
            return {0x3FFFFu, 24};  // 18 on, 6 off
        case psDot:
            return {0x7u, 6};  // 3 on, 3 off
        case psDashDot:
            return {0x1FFu | (0x7u << 15), 24};  // 9, 6, 3, 6
        case psDashDotDot:
            return {0x1FFu | (0x7u << 12) | (0x7u << 18), 24};  // 9, 3, 3, 3, 3, 3
        default:
            return {1u, 1};
    }
}

// The ellipse of a box w × h pixels at doubled offsets from its centre: pixel i of a row lies at
// X = 2i − (w − 1), row j at Y = 2j − (h − 1). A pixel belongs to the ellipse when its centre lies inside
// the ellipse inscribed in the box's outer edges, X²h² + Y²w² ≤ w²h².
struct Box {
    long long l, t, w, h;
};

bool Innen(const Box& b, long long i, long long Y) {
    const long long X = 2 * i - (b.w - 1);
    if (b.w < (1LL << 31) && b.h < (1LL << 31)) {
        // Below 2^31 a side every square fits in a long long before it is widened.
        // NOLINTBEGIN(bugprone-misplaced-widening-cast)
        const U128 x2 = U128(X * X), y2 = U128(Y * Y), w2 = U128(b.w * b.w), h2 = U128(b.h * b.h);
        // NOLINTEND(bugprone-misplaced-widening-cast)
        return x2 * h2 + y2 * w2 <= w2 * h2;
    }
    const long double x = (long double)X / b.w, y = (long double)Y / b.h;
    return x * x + y * y <= 1.0L;
}

// How many pixels row j of the ellipse leaves out at each end. The middle row (or the two middle rows)
// always spans the whole box and every row keeps at least its middle pixel(s), so the outline reaches
// the box's four edges even for very flat or very thin ellipses.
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

// The insets of every row of one box size, each computed when first needed. They depend on the box's size
// only, so the table serves every canvas: a repaint draws the same circles again, and a compass
// construction draws many arcs of one circle. Rows j and h − 1 − j have the same inset.
struct Einzuege {
    long long w = -1, h = -1;
    std::vector<int> s;  // row min(j, h − 1 − j); −1 until computed
};
constexpr int kEinzugBoxen = 8;
constexpr long long kEinzugTabelleMax = 1 << 16;  // larger boxes compute their rows each time

// The table for the box's size, or nullptr when the box is too large to tabulate.
Einzuege* EinzugTabelle(const Box& b) {
    if (b.h > kEinzugTabelleMax || b.w > kEinzugTabelleMax) return nullptr;
    thread_local Einzuege tabellen[kEinzugBoxen];
    thread_local int naechste = 0;
    for (Einzuege& e : tabellen)
        if (e.w == b.w && e.h == b.h) return &e;
    Einzuege& e = tabellen[naechste];
    naechste = (naechste + 1) % kEinzugBoxen;
    e.w = b.w;
    e.h = b.h;
    e.s.assign(std::size_t((b.h + 1) / 2), -1);
    return &e;
}

long long EinzugAus(const Box& b, Einzuege* tabelle, long long j) {
    if (!tabelle) return Einzug(b, j);
    int& s = tabelle->s[std::size_t(std::min(j, b.h - 1 - j))];
    if (s < 0) s = int(Einzug(b, j));
    return s;
}

double Norm(double w) {
    w = std::fmod(w, kVoll);
    return w < 0 ? w + kVoll : w;
}

// The parametric angle of doubled offset (X, Y) on the box's ellipse; for a circle the plain direction
// on the screen (counter-clockwise, 0 = right).
double Winkel(const Box& b, long long X, long long Y) {
    return std::atan2(-double(Y) * double(b.w), double(X) * double(b.h));
}

// Whether an arc's outline pixel lies in its angle range, decided by integer cross products in the box's
// parametric plane (pixel i, row Y ↦ (X·h, −Y·w)) instead of an angle per pixel. A pixel whose direction
// is within 1e-9 radians of the start or the end radial, or a box or range where the doubles cannot
// be trusted that far, takes the angle comparison itself, so the chosen pixels are exactly those of
// the comparison Norm(Winkel − start) ≤ spanne: elsewhere its rounding (below 1e-14) cannot flip it.
class Bogenauswahl {
public:
    Bogenauswahl(const Box& b, long long sX, long long sY, long long eX, long long eY, double start,
                 double spanne)
        : box_(b), start_(start), spanne_(spanne) {
        constexpr long long kGross = 1LL << 20;
        if (b.w > kGross || b.h > kGross || spanne < 1e-9 || spanne > kVoll - 1e-9) return;
        sx_ = sX * b.h;
        sy_ = -sY * b.w;
        ex_ = eX * b.h;
        ey_ = -eY * b.w;
        if ((sx_ == 0 && sy_ == 0) || (ex_ == 0 && ey_ == 0)) return;
        const I128 seSeite = I128(sx_) * ey_ - I128(sy_) * ex_;
        if (seSeite == 0 && I128(sx_) * ex_ + I128(sy_) * ey_ > 0) return;  // one radial twice
        seite_ = seSeite > 0 ? 1 : seSeite < 0 ? -1 : 0;
        s2_ = double(sx_) * double(sx_) + double(sy_) * double(sy_);
        e2_ = double(ex_) * double(ex_) + double(ey_) * double(ey_);
        schnell_ = true;
    }

    bool Drin(long long X, long long Y) const {
        if (schnell_) {
            const long long px = X * box_.h, py = -Y * box_.w;
            const I128 nachStart = I128(sx_) * py - I128(sy_) * px;  // > 0: less than π after the start
            const I128 vorEnde = I128(px) * ey_ - I128(py) * ex_;    // > 0: less than π before the end
            const double p2 = double(px) * double(px) + double(py) * double(py);
            const auto a = double(nachStart), e = double(vorEnde);
            if (a * a > 1e-18 * p2 * s2_ && e * e > 1e-18 * p2 * e2_) {
                if (seite_ > 0) return nachStart > 0 && vorEnde > 0;
                if (seite_ < 0) return nachStart > 0 || vorEnde > 0;
                return nachStart > 0;  // half an ellipse
            }
        }
        return Norm(Winkel(box_, X, Y) - start_) <= spanne_;
    }

private:
    Box box_;
    double start_, spanne_;
    bool schnell_ = false;
    int seite_ = 0;  // the end's side of the start radial
    long long sx_ = 0, sy_ = 0, ex_ = 0, ey_ = 0;
    double s2_ = 0, e2_ = 0;
};

// The pixels a text inks at one device pixel per logical pixel, as runs relative to its cell's top-left
// corner. Glyphs are drawn without antialiasing, so QPainter sets whole pixels to the pen colour, at
// positions that move with the text by whole pixels; a text drawn again is these runs in its colour,
// without shaping it again. A text is rasterised on its second use, the first goes through QPainter.
struct Textlauf {
    int dy, dx0, dx1;
};
struct Textbild {
    int benutzt = 0;
    bool fertig = false;
    bool tauglich = false;  // only whole pixels, nothing at the raster's edge
    std::vector<Textlauf> laeufe;
};

// The texts kept, per font. Dragging shows ever new measured values, so the store is bounded: by
// entries per font and by the runs of all of them together (12 bytes each); past a bound it starts
// again, which only costs the next paints their QPainter path.
struct Textbilder {
    std::unordered_map<const QFont*, std::unordered_map<QString, Textbild>> proFont;
    std::size_t laeufe = 0;
};
constexpr std::size_t kTexteProFont = 1024;
constexpr std::size_t kLaeufeGesamt = 1 << 16;

Textbilder& AlleTextbilder() {
    thread_local Textbilder t;
    return t;
}

Textbild& TextbildFuer(const QFont* font, const QString& sichtbar) {
    Textbilder& alle = AlleTextbilder();
    if (alle.laeufe > kLaeufeGesamt) {
        alle.proFont.clear();
        alle.laeufe = 0;
    }
    auto& texte = alle.proFont[font];
    if (texte.size() >= kTexteProFont && !texte.contains(sichtbar)) {
        for (const auto& [text, bild] : texte) alle.laeufe -= bild.laeufe.size();
        texte.clear();
    }
    return texte[sichtbar];
}

void Rastern(Textbild& t, const QFont& font, int ascent, const QString& sichtbar, long long breite,
             long long hoehe, long long rand) {
    t.fertig = true;
    const long long w = breite + 2 * rand, h = hoehe + 2 * rand;
    if (w > 4096 || h > 1024) return;
    QImage raster(int(w), int(h), QImage::Format_RGB32);
    const QRgb weiss = qRgb(255, 255, 255), schwarz = qRgb(0, 0, 0);
    raster.fill(weiss);
    {
        QPainter p(&raster);
        p.setBackgroundMode(Qt::TransparentMode);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(font);
        p.setPen(QColor::fromRgb(schwarz));
        p.drawText(QPoint(int(rand), int(rand + ascent)), sichtbar);
    }
    for (int y = 0; y < raster.height(); ++y) {
        const QRgb* z = reinterpret_cast<const QRgb*>(raster.constScanLine(y));
        for (int x = 0; x < raster.width();) {
            if (z[x] == weiss) {
                ++x;
                continue;
            }
            if (z[x] != schwarz) return;
            if (x == 0 || y == 0 || y == raster.height() - 1) return;
            const int von = x;
            while (x < raster.width() && z[x] == schwarz) ++x;
            if (x == raster.width()) return;
            t.laeufe.push_back({y - int(rand), von - int(rand), x - 1 - int(rand)});
        }
    }
    t.tauglich = true;
}

bool NormBox(long long& l, long long& t, long long& r, long long& b) {
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    return r > l && b > t;
}
}  // namespace

QtCanvas::QtCanvas(QImage& bild, QPoint ursprung) : QtCanvas(bild) {
    ox_ = ursprung.x();
    oy_ = ursprung.y();
}

QtCanvas::QtCanvas(QImage& bild) : bild_(bild) {
    const auto f = bild_.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        bild_.convertTo(QImage::Format_RGB32);
    const int dw = bild_.width(), dh = bild_.height();  // device size
    bits_ = bild_.isNull() ? nullptr : bild_.bits();
    bpl_ = bild_.bytesPerLine();
    double k = bild_.devicePixelRatio();
    if (!(k > 0.0) || !std::isfinite(k)) k = 1.0;
    eins_ = k == 1.0;
    if (eins_) {
        lw_ = dw;
        lh_ = dh;
        return;
    }
    auto tabelle = [k](int geraet, std::vector<int>& t) {
        t.clear();
        for (long long x = 0;; ++x) {
            const double start = std::floor(double(x) * k);
            if (start >= geraet) {
                t.push_back(geraet);
                break;
            }
            t.push_back(int(start));
        }
        return int(t.size()) - 1;
    };
    lw_ = tabelle(dw, spalten_);
    lh_ = tabelle(dh, zeilen_);
}

QtCanvas::~QtCanvas() { Fertig(); }

void QtCanvas::Fertig() {
    if (maler_) maler_->end();
    maler_.reset();
    malerFont_ = nullptr;
}

void QtCanvas::Vorbereiten() {
    if (bild_.isNull()) return;
    // A copy of the image taken meanwhile makes bits() detach; the painter still points at the old buffer.
    uchar* b = bild_.bits();
    if (b != bits_) {
        Fertig();
        bits_ = b;
        bpl_ = bild_.bytesPerLine();
    }
}

inline void QtCanvas::Punkt(long long x, long long y, QRgb c) {
    if ((unsigned long long)x >= (unsigned long long)lw_ || (unsigned long long)y >= (unsigned long long)lh_)
        return;
    if (eins_) {
        reinterpret_cast<QRgb*>(bits_ + y * bpl_)[x] = c;
        return;
    }
    for (int dy = zeilen_[y]; dy < zeilen_[y + 1]; ++dy) {
        QRgb* z = reinterpret_cast<QRgb*>(bits_ + dy * bpl_);
        for (int dx = spalten_[x]; dx < spalten_[x + 1]; ++dx) z[dx] = c;
    }
}

void QtCanvas::Spanne(long long x0, long long x1, long long y, QRgb c) {
    if (y < 0 || y >= lh_) return;
    x0 = std::max(x0, 0LL);
    x1 = std::min(x1, (long long)lw_ - 1);
    if (x0 > x1) return;
    if (eins_) {
        QRgb* z = reinterpret_cast<QRgb*>(bits_ + y * bpl_);
        std::fill(z + x0, z + x1 + 1, c);
        return;
    }
    for (int dy = zeilen_[y]; dy < zeilen_[y + 1]; ++dy) {
        QRgb* z = reinterpret_cast<QRgb*>(bits_ + dy * bpl_);
        std::fill(z + spalten_[x0], z + spalten_[x1 + 1], c);
    }
}

void QtCanvas::Loeschen(TColor farbe) {
    Vorbereiten();
    if (!bits_) return;
    // QImage's own fill writes the whole buffer with streaming stores, about twice as fast as a loop over
    // the rows for an image larger than the caches; the image is not shared here (Vorbereiten), so its
    // buffer stays where the canvas paints.
    bild_.fill(QtFarbe(farbe));
    Vorbereiten();
}

// A disc of the pen's width round a pixel: the pixels whose centres lie within half the width of the
// disc's centre. An odd width is centred on the pixel; an even one has its extra row and column up and
// to the left, as Qt places wide pens.
void QtCanvas::ScheibeFuer(int breite) {
    if (breite == scheibeBreite_) return;
    scheibeBreite_ = breite;
    scheibeOben_ = -(breite / 2);
    const int mitte2 = breite % 2 ? 0 : -1;  // doubled offset of the disc's centre
    scheibeLinks_.assign(breite, 0);
    scheibeRechts_.assign(breite, 0);
    const long long r2 = (long long)breite * breite;
    for (int k = 0; k < breite; ++k) {
        const long long d2 = 2LL * (scheibeOben_ + k) - mitte2;
        int links = 0, rechts = -1;
        for (int dx = scheibeOben_; dx < scheibeOben_ + breite; ++dx) {
            const long long x2 = 2LL * dx - mitte2;
            if (x2 * x2 + d2 * d2 <= r2) {
                if (rechts < links) links = dx;
                rechts = dx;
            }
        }
        scheibeLinks_[k] = links;
        scheibeRechts_[k] = rechts;
    }
}

void QtCanvas::StempelZeile(long long x0, long long x1, long long y, QRgb c) {
    if (x0 > x1) std::swap(x0, x1);
    if (y + scheibeOben_ >= lh_ || y + scheibeOben_ + scheibeBreite_ <= 0) return;
    for (int k = 0; k < scheibeBreite_; ++k)
        Spanne(x0 + scheibeLinks_[k], x1 + scheibeRechts_[k], y + scheibeOben_ + k, c);
}

void QtCanvas::StempelSpalte(long long x, long long y0, long long y1, QRgb c) {
    if (y0 > y1) std::swap(y0, y1);
    const long long oben = scheibeOben_, unten = scheibeOben_ + scheibeBreite_ - 1;
    const long long von = std::max(y0 + oben, 0LL), bis = std::min(y1 + unten, (long long)lh_ - 1);
    for (long long yy = von; yy <= bis; ++yy) {
        // All discs of the run share their column, so a row of the union is the widest disc row that
        // reaches it, the one nearest the disc's middle.
        const long long dLo = std::max(yy - y1, oben), dHi = std::min(yy - y0, unten);
        const long long d = std::clamp(0LL, dLo, dHi);
        const int k = int(d - oben);
        Spanne(x + scheibeLinks_[k], x + scheibeRechts_[k], yy, c);
    }
}

void QtCanvas::Line(int x1, int y1, int x2, int y2) {
    Linie((long long)x1 - ox_, (long long)y1 - oy_, (long long)x2 - ox_, (long long)y2 - oy_);
}

void QtCanvas::Linie(long long x1, long long y1, long long x2, long long y2) {
    if (Pen.Style == psClear || !bits_) return;
    Vorbereiten();
    const bool breit = Pen.Width > 1;
    const long long dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0) {
        // A wide pen's round caps still make a dot; a thin line without length leaves no pixel.
        if (breit) {
            ScheibeFuer(std::min(Pen.Width, kMaxBreite));
            StempelZeile(x1, x1, y1, QtFarbe(Pen.Color));
        }
        return;
    }
    if (breit) ScheibeFuer(std::min(Pen.Width, kMaxBreite));
    if (std::llabs(dx) >= std::llabs(dy))
        Lauf<true>(x1, y1, dx, dy, breit);
    else
        Lauf<false>(x1, y1, dx, dy, breit);
}

// Bresenham along the major axis. The minor coordinate of step i is m·i/n rounded, ties towards the
// smaller screen coordinate, so a line and its reverse cover the same pixels. Only the steps whose
// major coordinate can reach the image are visited; the first of them gets its minor coordinate and
// dash phase computed directly, so they are exactly the pixels of the whole line.
template <bool XHaupt>
void QtCanvas::Lauf(long long x1, long long y1, long long dx, long long dy, bool breit) {
    const long long a0 = XHaupt ? x1 : y1, b0 = XHaupt ? y1 : x1;
    const long long da = XHaupt ? dx : dy, db = XHaupt ? dy : dx;
    const long long n = std::llabs(da), m = std::llabs(db);
    const int sa = da < 0 ? -1 : 1, sb = db < 0 ? -1 : 1;
    // A thin line leaves out its end pixel; a wide one has round caps at both ends.
    const long long letzter = breit ? n : n - 1;
    const long long rand = breit ? scheibeBreite_ : 0;
    const long long grenze = XHaupt ? lw_ : lh_;
    const long long lo = -rand, hi = grenze - 1 + rand;
    long long iLo = sa > 0 ? lo - a0 : a0 - hi;
    long long iHi = sa > 0 ? hi - a0 : a0 - lo;
    iLo = std::max(iLo, 0LL);
    iHi = std::min(iHi, letzter);
    if (iLo > iHi) return;

    const long long zn = 2 * n, schritt = 2 * m;
    const I128 zaehler = I128(schritt) * iLo + (sb > 0 ? n - 1 : n);
    Schritte s{a0,
               b0,
               sa,
               sb,
               iLo,
               iHi,
               zn,
               schritt,
               static_cast<long long>(zaehler / zn),
               static_cast<long long>(zaehler % zn)};
    if (breit)
        BreitLaufen<XHaupt>(s);
    else
        DuennLaufen<XHaupt>(s);
}

// A wide line: one disc at each of its pixels, stamped run by run of equal minor coordinate.
template <bool XHaupt>
void QtCanvas::BreitLaufen(Schritte& s) {
    const QRgb stift = QtFarbe(Pen.Color);
    long long laufStart = s.A(s.iLo), b = s.B();
    auto stempeln = [&](long long aEnde) {
        if (XHaupt)
            StempelZeile(laufStart, aEnde, b, stift);
        else
            StempelSpalte(b, laufStart, aEnde, stift);
    };
    for (long long i = s.iLo; i <= s.iHi; ++i) {
        const long long a = s.A(i), bi = s.B();
        if (bi != b) {
            stempeln(a - s.sa);
            laufStart = a;
            b = bi;
        }
        s.Weiter();
    }
    stempeln(s.A(s.iHi));
}

// A thin line, in the pen's style; wider styled pens are solid, as with GDI's geometric pens.
template <bool XHaupt>
void QtCanvas::DuennLaufen(Schritte& s) {
    const QRgb stift = QtFarbe(Pen.Color);
    const Muster muster = MusterFuer(Pen.Style);
    const bool deckend = Brush.Style == bsSolid;
    const QRgb grund = QtFarbe(Brush.Color);
    int p = int(s.iLo % muster.laenge);
    for (long long i = s.iLo; i <= s.iHi; ++i) {
        const long long a = s.A(i), b = s.B();
        const long long x = XHaupt ? a : b, y = XHaupt ? b : a;
        if ((muster.maske >> p) & 1u)
            Punkt(x, y, stift);
        else if (deckend)
            Punkt(x, y, grund);
        if (++p == muster.laenge) p = 0;
        s.Weiter();
    }
}

bool QtCanvas::Kasten(int l, int t, int r, int b, long long& L, long long& T, long long& R,
                      long long& B) const {
    L = (long long)l - ox_;
    T = (long long)t - oy_;
    R = (long long)r - ox_;
    B = (long long)b - oy_;
    return bits_ && NormBox(L, T, R, B);
}

void QtCanvas::Rectangle(int l, int t, int r, int b) {
    long long L, T, R, B;
    if (!Kasten(l, t, r, b, L, T, R, B)) return;
    Vorbereiten();
    const bool stift = Pen.Style != psClear;
    if (Brush.Style == bsSolid) {
        // Without a pen GDI fills one pixel less to the right and below; with a pen the brush stays
        // strictly inside the outline.
        const long long fl = stift ? L + 1 : L, ft = stift ? T + 1 : T, fr = R - 2, fb = B - 2;
        const QRgb grund = QtFarbe(Brush.Color);
        for (long long y = std::max(ft, 0LL); y <= std::min(fb, (long long)lh_ - 1); ++y)
            Spanne(fl, fr, y, grund);
    }
    if (!stift) return;
    const long long r1 = R - 1, b1 = B - 1, l0 = L, t0 = T;
    if (l0 == r1 || t0 == b1) {
        Linie(l0, t0, r1, b1);
        if (Pen.Width <= 1) Punkt(r1, b1, QtFarbe(Pen.Color));
        return;
    }
    Linie(l0, t0, r1, t0);
    Linie(r1, t0, r1, b1);
    Linie(r1, b1, l0, b1);
    Linie(l0, b1, l0, t0);
}

void QtCanvas::Ellipse(int l, int t, int r, int b) {
    long long L, T, R, B;
    if (!Kasten(l, t, r, b, L, T, R, B)) return;
    Vorbereiten();
    EllipseZeichnen(L, T, R - L, B - T, nullptr);
}

void QtCanvas::Arc(int l, int t, int r, int b, int xs0, int ys0, int xe0, int ye0) {
    long long L, T, R, B;
    if (Pen.Style == psClear || !Kasten(l, t, r, b, L, T, R, B)) return;
    const long long xs = (long long)xs0 - ox_, ys = (long long)ys0 - oy_;
    const long long xe = (long long)xe0 - ox_, ye = (long long)ye0 - oy_;
    Vorbereiten();
    const Box box{L, T, R - L, B - T};
    const long long cx2 = 2 * L + box.w - 1, cy2 = 2 * T + box.h - 1;  // doubled centre
    // the radials' points at doubled offsets from the centre
    const long long sX = 2 * xs - cx2, sY = 2 * ys - cy2, eX = 2 * xe - cx2, eY = 2 * ye - cy2;
    const double s = Winkel(box, sX, sY);
    const double e = Winkel(box, eX, eY);
    double spanne = Norm(e - s);
    if (spanne == 0.0) spanne = 2 * kVoll;  // the same radial twice: the whole ellipse
    const Bogenstueck bogen{s, spanne, sX, sY, eX, eY};
    EllipseZeichnen(L, T, box.w, box.h, &bogen);
}

// Row j's outline: the pixels of the row that have a neighbour outside the ellipse, i.e. its two ends and
// whatever reaches beyond the next row outwards; linksHi and rechtsLo are -1 where the whole row is
// outline.
struct QtCanvas::Ellipsenzeilen {
    struct Zeile {
        long long s, linksHi, rechtsLo;
    };
    Box box;
    Einzuege* tabelle;
    Zeile operator()(long long j) const {
        const long long w = box.w, h = box.h;
        const long long Y = 2 * j - (h - 1);
        const long long s = EinzugAus(box, tabelle, j);
        const long long jo = Y <= 0 ? j - 1 : j + 1;
        const long long so = (jo < 0 || jo >= h) ? w : EinzugAus(box, tabelle, jo);
        Zeile z{s, std::max(s, so - 1), std::min(w - 1 - s, w - so)};
        if (z.linksHi + 1 >= z.rechtsLo) z.linksHi = z.rechtsLo = -1;
        return z;
    }
};

void QtCanvas::EllipseZeichnen(long long l, long long t, long long w, long long h, const Bogenstueck* bogen) {
    const Box box{l, t, w, h};
    const bool stift = Pen.Style != psClear;
    const bool breit = stift && Pen.Width > 1;
    const bool fuellen = !bogen && Brush.Style == bsSolid;
    if (!stift && !fuellen) return;
    if (breit) ScheibeFuer(std::min(Pen.Width, kMaxBreite));
    const long long rand = breit ? scheibeBreite_ : 0;
    const long long jLo = std::max(0LL, -rand - t), jHi = std::min(h - 1, lh_ - 1 + rand - t);
    if (jLo > jHi) return;

    const Ellipsenzeilen zeilen{box, EinzugTabelle(box)};
    if (fuellen) EllipseFuellen(zeilen, jLo, jHi, stift);
    if (!stift) return;
    const Bogenstueck ganz{0.0, kVoll, 0, 0, 0, 0};
    const Bogenstueck& b = bogen ? *bogen : ganz;
    if (!breit && Pen.Style != psSolid && w + h <= kMaxMusterBox)
        UmrissGemustert(zeilen, b);
    else
        UmrissZeichnen(zeilen, b, !bogen || b.spanne > kVoll, breit, jLo, jHi);
}

// The inside, within the outline (or up to the ellipse's edge where there is no pen).
void QtCanvas::EllipseFuellen(const Ellipsenzeilen& zeilen, long long jLo, long long jHi, bool stift) {
    const QRgb grund = QtFarbe(Brush.Color);
    const long long l = zeilen.box.l, t = zeilen.box.t, w = zeilen.box.w;
    for (long long j = std::max(jLo, -t); j <= std::min(jHi, lh_ - 1 - t); ++j) {
        const Ellipsenzeilen::Zeile z = zeilen(j);
        if (!stift)
            Spanne(l + z.s, l + w - 1 - z.s, t + j, grund);
        else if (z.linksHi >= 0)
            Spanne(l + z.linksHi + 1, l + z.rechtsLo - 1, t + j, grund);
    }
}

// GDI runs the style along the curve, one pixel per step, from the arc's start (3 o'clock for a whole
// ellipse). On a thin outline the order along the curve is the order of the angles.
void QtCanvas::UmrissGemustert(const Ellipsenzeilen& zeilen, const Bogenstueck& bogen) {
    const Box& box = zeilen.box;
    umriss_.clear();
    for (long long j = 0; j < box.h; ++j) {
        const Ellipsenzeilen::Zeile z = zeilen(j);
        const long long Y = 2 * j - (box.h - 1);
        auto nehmen = [&](long long von, long long bis) {
            for (long long i = von; i <= bis; ++i) {
                const double d = Norm(Winkel(box, 2 * i - (box.w - 1), Y) - bogen.start);
                if (d <= bogen.spanne) umriss_.push_back({d, box.l + i, box.t + j});
            }
        };
        if (z.linksHi < 0) {
            nehmen(z.s, box.w - 1 - z.s);
        } else {
            nehmen(z.s, z.linksHi);
            nehmen(z.rechtsLo, box.w - 1 - z.s);
        }
    }
    std::sort(umriss_.begin(), umriss_.end(),
              [](const Umrisspunkt& a, const Umrisspunkt& b) { return a.winkel < b.winkel; });
    const QRgb farbe = QtFarbe(Pen.Color);
    const Muster muster = MusterFuer(Pen.Style);
    const bool deckend = Brush.Style == bsSolid;
    const QRgb grund = QtFarbe(Brush.Color);
    int p = 0;
    for (const Umrisspunkt& u : umriss_) {
        if ((muster.maske >> p) & 1u)
            Punkt(u.x, u.y, farbe);
        else if (deckend)
            Punkt(u.x, u.y, grund);
        if (++p == muster.laenge) p = 0;
    }
}

// The outline in one solid colour, thin or with a disc at each pixel; of an arc (`ganz` false) only the
// pixels the selection of the arc takes.
void QtCanvas::UmrissZeichnen(const Ellipsenzeilen& zeilen, const Bogenstueck& bogen, bool ganz, bool breit,
                              long long jLo, long long jHi) {
    const long long l = zeilen.box.l, t = zeilen.box.t, w = zeilen.box.w, h = zeilen.box.h;
    const QRgb farbe = QtFarbe(Pen.Color);
    const long long rand = breit ? scheibeBreite_ : 0;
    const long long xMin = -rand, xMax = lw_ - 1 + rand;
    const Bogenauswahl auswahl(zeilen.box, bogen.sX, bogen.sY, bogen.eX, bogen.eY, bogen.start, bogen.spanne);
    auto lauf = [&](long long von, long long bis, long long y) {
        if (breit)
            StempelZeile(von, bis, y, farbe);
        else
            Spanne(von, bis, y, farbe);
    };
    auto abschnitt = [&](long long y, long long von, long long bis) {  // outline pixels l+von .. l+bis
        von = std::max(l + von, xMin);
        bis = std::min(l + bis, xMax);
        if (von > bis) return;
        if (ganz) {
            lauf(von, bis, y);
            return;
        }
        const long long Y = 2 * (y - t) - (h - 1);
        long long laufStart = 0;
        bool imLauf = false;
        for (long long x = von; x <= bis + 1; ++x) {
            const bool drin = x <= bis && auswahl.Drin(2 * (x - l) - (w - 1), Y);
            if (drin && !imLauf) laufStart = x;
            if (!drin && imLauf) lauf(laufStart, x - 1, y);
            imLauf = drin;
        }
    };
    for (long long j = jLo; j <= jHi; ++j) {
        const Ellipsenzeilen::Zeile z = zeilen(j);
        const long long y = t + j;
        if (z.linksHi < 0) {
            abschnitt(y, z.s, w - 1 - z.s);
        } else {
            abschnitt(y, z.s, z.linksHi);
            abschnitt(y, z.rechtsLo, w - 1 - z.s);
        }
    }
}

void QtCanvas::TextOut(int x0, int y0, const QString& text) {
    if (!bits_) return;
    const long long x = (long long)x0 - ox_, y = (long long)y0 - oy_;
    Vorbereiten();
    // one font lookup for the cell, the characters and the painter's font
    const Fonts::Schrift schrift = Fonts::Text(Font, text);
    const QString& s = schrift.sichtbar;
    const long long breite = schrift.breite, hoehe = schrift.hoehe;
    if (Brush.Style == bsSolid && breite > 0) {
        const QRgb grund = QtFarbe(Brush.Color);
        const long long von = std::max((long long)y, 0LL), bis = std::min(y + hoehe - 1, (long long)lh_ - 1);
        for (long long yy = von; yy <= bis; ++yy) Spanne(x, x + breite - 1, yy, grund);
    }
    if (s.isEmpty()) return;
    // Glyphs may overhang their cell by a few pixels; a text far outside the image is not drawn at all,
    // which also keeps coordinates near the int range away from QPainter.
    const long long rand = hoehe + 8;
    if (x - rand >= lw_ || y - rand >= lh_ || x + breite + rand < 0 || y + hoehe + rand < 0) return;
    if (eins_) {
        Textbild& t = TextbildFuer(schrift.font, s);
        if (!t.fertig && ++t.benutzt >= 2) {
            Rastern(t, *schrift.font, schrift.ascent, s, breite, hoehe, rand);
            AlleTextbilder().laeufe += t.laeufe.size();
        }
        if (t.tauglich) {
            const QRgb farbe = QtFarbe(Font.Color);
            for (const Textlauf& l : t.laeufe) Spanne(x + l.dx0, x + l.dx1, y + l.dy, farbe);
            return;
        }
    }
    if (!maler_) {
        maler_ = std::make_unique<QPainter>(&bild_);
        maler_->setBackgroundMode(Qt::TransparentMode);
        maler_->setRenderHint(QPainter::TextAntialiasing, false);
        malerFont_ = nullptr;
    }
    if (schrift.font != malerFont_) {
        maler_->setFont(*schrift.font);
        malerFont_ = schrift.font;
    }
    maler_->setPen(QColor::fromRgb(QtFarbe(Font.Color)));
    maler_->drawText(QPoint(int(x), int(y + schrift.ascent)), s);  // near the image, see above
}

TSize QtCanvas::TextExtent(const QString& text) { return Fonts::Ausdehnung(Font, text); }
