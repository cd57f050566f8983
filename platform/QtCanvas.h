// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that paints onto a QImage the way a Windows device context paints: lines, ellipses, arcs and
// rectangles are rasterised here and written straight into the image, so that every pixel lands where
// the figures expect it (end pixels left out, boxes without their right and bottom edge, GDI's dash
// lengths); only text goes through a QPainter.
//
// Coordinates are logical. On an image with a device pixel ratio k, the logical pixel (x, y) becomes the
// device block [floor(x·k), floor((x+1)·k)) × [floor(y·k), floor((y+1)·k)), so a figure stays crisp on a
// projector at 150 or 200 % instead of being a blurred bitmap; text is drawn at device resolution.
//
// The image must stay alive, keep its size and not be read through a copy while the canvas paints on it;
// `Fertig()` (or the destructor) ends the text painter.
#include <QImage>
#include <QPainter>
#include <QRgb>
#include <memory>
#include <vector>

#include "platform/Canvas.h"

class QtCanvas : public Canvas {
public:
    // The image is converted to Format_RGB32 if it has another format.
    explicit QtCanvas(QImage& bild);
    // The image holds only a part of the figure: its top left pixel is the figure's pixel `ursprung`
    // (device pixel ratio 1). Every pixel it gets is the one a whole image would get there.
    QtCanvas(QImage& bild, QPoint ursprung);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void Ellipse(int l, int t, int r, int b) override;
    void Rectangle(int l, int t, int r, int b) override;
    void Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) override;
    void TextOut(int x, int y, const QString& text) override;
    TSize TextExtent(const QString& text) override;

    // Fills the whole image, device pixels included that no logical pixel covers.
    void Loeschen(TColor farbe);
    // Ends the text painter; the next text opens a new one.
    void Fertig();

    static QRgb QtFarbe(TColor c) { return qRgb(RotAnteil(c), GruenAnteil(c), BlauAnteil(c)); }

    // Pen widths beyond this are drawn at this width: wider strokes mean nothing in a figure and would
    // only make one call cost seconds.
    static constexpr int kMaxBreite = 255;
    // A styled ellipse or arc counts its pattern along the whole outline; boxes beyond this (width plus
    // height) are drawn solid, since the outline could be arbitrarily long outside the image.
    static constexpr long long kMaxMusterBox = 1 << 16;

protected:
    void Line(int x1, int y1, int x2, int y2) override;

private:
    void Linie(long long x1, long long y1, long long x2, long long y2);  // image coordinates
    // The box in image coordinates, ordered; false when it is empty or there is no image.
    bool Kasten(int l, int t, int r, int b, long long& L, long long& T, long long& R, long long& B) const;
    void Vorbereiten();
    inline void Punkt(long long x, long long y, QRgb c);
    void Spanne(long long x0, long long x1, long long y, QRgb c);
    void ScheibeFuer(int breite);
    // One disc at each pixel of the horizontal run x0..x1 in row y, or of the vertical run y0..y1 in
    // column x.
    void StempelZeile(long long x0, long long x1, long long y, QRgb c);
    void StempelSpalte(long long x, long long y0, long long y1, QRgb c);
    template <bool XHaupt>
    void Lauf(long long x1, long long y1, long long dx, long long dy, bool breit);
    // The steps iLo..iHi of a line along its major axis a: step i is at a0 + sa·i, and its minor
    // coordinate b0 + sb·off, where off grows by schritt/zn a step (rest carries the remainder).
    struct Schritte {
        long long a0, b0;
        int sa, sb;
        long long iLo, iHi, zn, schritt, off, rest;
        long long A(long long i) const { return a0 + sa * i; }
        long long B() const { return b0 + sb * off; }
        void Weiter() {
            rest += schritt;
            if (rest >= zn) {
                rest -= zn;
                ++off;
            }
        }
    };
    template <bool XHaupt>
    void BreitLaufen(Schritte& s);
    template <bool XHaupt>
    void DuennLaufen(Schritte& s);
    // An arc: the outline pixels whose parametric angle lies `spanne` radians counter-clockwise from
    // `start`; (sX, sY) and (eX, eY) are the start and end points at doubled offsets from the box's centre.
    struct Bogenstueck {
        double start, spanne;
        long long sX, sY, eX, eY;
    };
    struct Ellipsenzeilen;  // the outline pixels of each row of one ellipse
    // The ellipse in the box of w × h pixels at (l, t): filled and outlined, or of `bogen` only the
    // outline.
    void EllipseZeichnen(long long l, long long t, long long w, long long h, const Bogenstueck* bogen);
    void EllipseFuellen(const Ellipsenzeilen& zeilen, long long jLo, long long jHi, bool stift);
    void UmrissGemustert(const Ellipsenzeilen& zeilen, const Bogenstueck& bogen);
    void UmrissZeichnen(const Ellipsenzeilen& zeilen, const Bogenstueck& bogen, bool ganz, bool breit,
                        long long jLo, long long jHi);

    QImage& bild_;
    int ox_ = 0;  // the figure's coordinates of the image's top left pixel
    int oy_ = 0;
    uchar* bits_ = nullptr;
    qsizetype bpl_ = 0;
    int lw_ = 0;  // logical size: the logical pixels whose block starts inside the image
    int lh_ = 0;
    bool eins_ = true;          // device pixel ratio 1: logical pixel = device pixel
    std::vector<int> spalten_;  // first device column of logical column x, x = 0..lw_
    std::vector<int> zeilen_;

    int scheibeBreite_ = 0;
    int scheibeOben_ = 0;  // row offset of the disc's first row
    std::vector<int> scheibeLinks_, scheibeRechts_;

    struct Umrisspunkt {
        double winkel;  // from the start of the arc
        long long x, y;
    };
    std::vector<Umrisspunkt> umriss_;  // reused, so that styled ellipses allocate only while they grow

    std::unique_ptr<QPainter> maler_;
    const QFont* malerFont_ = nullptr;
};
