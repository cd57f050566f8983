// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that draws the figure as geometry through a QPainter, antialiased, on any paint device: a
// page of a printer or PDF file, an SVG document, a picture at device resolution on a scaled screen.
// Coordinates stay the figure's own logical pixels; the painter's transformation takes them to the
// device, so every line ends where it ends on the screen at 100 %.
//
// What the pixel canvas decides by pixels, this one decides by the pixels' centres:
// - a line runs from the centre of its first pixel to the centre of the pixel it ends at (the one a
//   device context leaves out, which the next line of a polyline draws), with caps of half its width
//   (round for wide pens, as on the screen; square for thin ones), so that polylines join without
//   notches;
// - an ellipse's or rectangle's outline runs through the centres of its outline pixels, that is the
//   box shrunk by half a pixel on each side, since its right and bottom edges are excluded; a rectangle
//   without pen fills one pixel less to the right and below, as the pixels do;
// - the Windows pens' dash patterns (18 on 6 off, 3/3, 9/6/3/6, 9/3/3/3/3/3) are counted in pixels
//   along the line's major axis, as on the screen, so a dash covers the same stretch of a slanted line;
//   on a curve the pattern runs along the outline from the arc's start, one step of the pattern per
//   outline pixel, an average of 1.11 pixels of the curve's length;
// - texts use the canvas fonts, whose whole-pixel advances the figure's layout was measured with.
#include <QFont>
#include <QPainter>
#include <unordered_map>

#include "platform/Canvas.h"

class GeometryCanvas : public Canvas {
public:
    // The painter must be active; its transformation maps the figure's pixels to the device. Its
    // render hints are set to antialiasing here. `sicht` is the part of the figure (its pixels) that
    // can be seen on the device: lines are cut to it and shapes beyond it are left out, so that a
    // dashed line that runs far beyond the window costs no more than its visible part.
    explicit GeometryCanvas(QPainter& maler, const QRectF& sicht = QRectF());

    void Ellipse(int l, int t, int r, int b) override;
    void Rectangle(int l, int t, int r, int b) override;
    void Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) override;
    void TextOut(int x, int y, const QString& text) override;
    TSize TextExtent(const QString& text) override;

    // Fills the figure's area (logical pixels) in a colour.
    void Loeschen(const QRect& bereich, TColor farbe);

    static QColor Farbe(TColor c) { return {RotAnteil(c), GruenAnteil(c), BlauAnteil(c)}; }

protected:
    void Line(int x1, int y1, int x2, int y2) override;

private:
    // The pen for a stroke whose pattern step (one pixel of the pattern) is `schritt` long.
    QPen Stift(double schritt, bool gestrichelt, Qt::PenCapStyle kappe) const;
    // Strokes a path with the current pen; the gaps of a styled pen take an opaque brush's colour.
    // `kurve`: an ellipse's or arc's outline.
    void Umriss(const QPainterPath& weg, double schritt, bool kurve = false);
    int Breite() const;

    bool Sichtbar(double l, double t, double r, double b) const;
    // The box ordered; false when it is empty or lies beyond what can be seen.
    bool Kasten(int l, int t, int r, int b, double& L, double& T, double& R, double& B) const;

    QPainter& p_;
    QRectF grenze_;
    struct Schrift {
        QFont font;  // the canvas font, antialiased
        qreal ascent = 0;
    };
    std::unordered_map<const QFont*, Schrift> schriften_;
};
