// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/GlobalU.h"

#include <cmath>
#include <utility>

#include "kit/PolKartU.h"
#include "kit/Runden.h"

namespace {
using Lang = long double;

void StiftSetzen(Canvas& C, TColor Farbe, int Breite, TPenStyle Stil) {
    C.Pen.Color = Farbe;
    C.Pen.Width = Breite;
    C.Pen.Style = Stil;
    C.Brush.Style = bsClear;
}

void SchriftSetzen(Canvas& C, TColor Farbe, int Groesse, bool Fett) {
    C.Font.Color = Farbe;
    C.Font.Size = Groesse;
    C.Font.Bold = Fett;
    C.Brush.Style = bsClear;
}

void Strecke(Canvas& C, int X1, int Y1, int X2, int Y2) {
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
}

// Where the line N.X = c crosses the vertical x = Rand, or, if that lies above or below the area, where
// it crosses the top or bottom edge.
TVektor Randpunkt(const TBereich& B, TVektor N, float c, int Rand) {
    const float y = Einzel((Lang(c) - Lang(N.x) * Rand) / N.y);
    if (y >= B.Oben && y <= B.Unten) return {float(Rand), y};
    // A horizontal line above or below the area never meets the top or bottom edge; it keeps its
    // height and ends at the side edge.
    if (N.x == 0) return {float(Rand), y};
    const int kante = y < B.Oben ? B.Oben : B.Unten;
    return {Einzel((Lang(c) - Lang(N.y) * kante) / N.x), float(kante)};
}
}  // namespace

void ZeichneLinie(Canvas& C, TVektor P1, TVektor P2, TColor Farbe, int Breite, TPenStyle Stil) {
    StiftSetzen(C, Farbe, Breite, Stil);
    Strecke(C, Round(P1.x), Round(P1.y), Round(P2.x), Round(P2.y));
}

void ZeichneLinieXY(Canvas& C, int X1, int Y1, int X2, int Y2, TColor Farbe, int Breite, TPenStyle Stil) {
    StiftSetzen(C, Farbe, Breite, Stil);
    Strecke(C, X1, Y1, X2, Y2);
}

void ZeichneDoppelpfeil(Canvas& C, TVektor P1, TVektor P2, TColor Farbe, int Breite, TPenStyle Stil) {
    StiftSetzen(C, Farbe, Breite, Stil);
    // Only the x values change places; each y stays with its point, as the arrow is meant horizontal.
    if (P1.x > P2.x) std::swap(P1.x, P2.x);
    const int xl = Round(P1.x), yl = Round(P1.y);
    const int xr = Round(P2.x), yr = Round(P2.y);
    C.MoveTo(xl + 4, yl - 4);
    C.LineTo(xl, yl);
    C.LineTo(xl + 4, yl + 4);
    Strecke(C, xl, yl, xr, yr);
    Strecke(C, xr, yr, xr - 4, yr - 4);
    Strecke(C, xr, yr, xr - 4, yr + 4);
}

void ZeichneTextMittig(Canvas& C, TVektor P, const QString& Text, TColor Farbe, int Groesse, bool Fett) {
    SchriftSetzen(C, Farbe, Groesse, Fett);
    const TSize ausdehnung = C.TextExtent(Text);
    C.TextOut(Round(Lang(P.x) - Lang(ausdehnung.cx) / 2), Round(Lang(P.y) - Lang(ausdehnung.cy) / 2), Text);
}

void ZeichneText(Canvas& C, int X, int Y, const QString& Text, TColor Farbe, int Groesse, bool Fett) {
    SchriftSetzen(C, Farbe, Groesse, Fett);
    C.TextOut(X, Y, Text);
}

void ZeichneKreis(Canvas& C, TVektor M, TColor Farbe, float Radius, int Breite, TBrushStyle Pinsel) {
    C.Pen.Color = Farbe;
    C.Pen.Width = Breite;
    C.Brush.Color = Farbe;
    C.Brush.Style = Pinsel;
    // The extra pixel on the right and bottom makes the circle symmetric about M in the exclusive box.
    C.Ellipse(Round(Lang(M.x) - Radius), Round(Lang(M.y) - Radius), Round(Lang(M.x) + Radius + 1),
              Round(Lang(M.y) + Radius + 1));
}

void ZeichneBogen(Canvas& C, TVektor M, TColor Farbe, float Radius, float Winkel1, float Winkel2, int Breite,
                  TBrushStyle Pinsel) {
    C.Pen.Color = Farbe;
    C.Pen.Width = Breite;
    C.Brush.Style = Pinsel;
    const TVektor a = BogenPunkt(Radius, Winkel1);
    const TVektor b = BogenPunkt(Radius, Winkel2);
    // The canvas draws the whole circle for coinciding radials; an angle of no width must show nothing.
    if (Winkel1 == Winkel2) return;
    C.Arc(Round(Lang(M.x) - Radius), Round(Lang(M.y) - Radius), Round(Lang(M.x) + Radius),
          Round(Lang(M.y) + Radius), Round(Lang(M.x) + a.x), Round(Lang(M.y) - a.y), Round(Lang(M.x) + b.x),
          Round(Lang(M.y) - b.y));
}

TVektor BogenPunkt(float R, float Phi) { return PolarNachKart(R, Phi); }

int GeradeImBereich(const TBereich& Bereich, TVektor A, TVektor B, TVektor& Anfang, TVektor& Ende) {
    if (A == B) {
        Anfang = A;
        Ende = B;
        return 0;
    }
    const TVektor N = Normalvektor(VektorAB(A, B));
    // A vertical line; N.y is 0 exactly then, and the cut below would divide by it.
    if (A.x == B.x || N.y == 0) {
        Anfang = {A.x, float(Bereich.Oben)};
        Ende = {A.x, float(Bereich.Unten)};
        return 1;
    }
    const float c = Skalarprodukt(N, A);
    Anfang = Randpunkt(Bereich, N, c, Bereich.Links);
    Ende = Randpunkt(Bereich, N, c, Bereich.Rechts);
    return 1;
}

void ZeichneGerade(Canvas& C, const TBereich& Bereich, TVektor P, TVektor Q, TColor Farbe, int Breite,
                   TPenStyle Stil) {
    TVektor Anfang, Ende;
    if (GeradeImBereich(Bereich, P, Q, Anfang, Ende) != 0) ZeichneLinie(C, Anfang, Ende, Farbe, Breite, Stil);
}
