// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface with the semantics of a Windows device context: a current pen, brush and font,
// a current position for MoveTo/LineTo, boxes that exclude their right and bottom edge, arcs that run
// counter-clockwise on the screen, text placed by its top-left corner.
#include <QString>
#include <cstdint>

using TColor = std::uint32_t;  // 0x00BBGGRR

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
// The button face of the classic desktop scheme; resolved once, not per system theme.
constexpr TColor clBtnFace = 0xF0F0F0;

inline int RotAnteil(TColor c) { return int(c & 0xFF); }
inline int GruenAnteil(TColor c) { return int((c >> 8) & 0xFF); }
inline int BlauAnteil(TColor c) { return int((c >> 16) & 0xFF); }

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Size = 8;  // points, turned into pixels at the screen's pixels per inch
    bool Bold = false;
    TColor Color = clBlack;
    // A form designer's font is stored by its pixel height (negative: the character height, as -11 for
    // MS Sans Serif 8 at 96 pixels per inch) and keeps it at every resolution; 0: the size decides.
    int Height = 0;
    bool operator==(const TFont&) const = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
};

struct TPoint {
    int x = 0;
    int y = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y) { PenPos = {x, y}; }
    // Draws from the current position to (x, y); the end pixel is not painted.
    void LineTo(int x, int y) {
        Line(PenPos.x, PenPos.y, x, y);
        PenPos = {x, y};
    }
    TPoint PenPosition() const { return PenPos; }

    // Boxes are (left, top) inclusive and (right, bottom) exclusive. The outline uses the pen, the
    // inside the brush.
    virtual void Ellipse(int l, int t, int r, int b) = 0;
    virtual void Rectangle(int l, int t, int r, int b) = 0;
    // The elliptic arc inside the box, counter-clockwise on the screen from where the radial towards
    // (xs, ys) meets the ellipse to where the radial towards (xe, ye) meets it; equal radials give the
    // whole ellipse.
    virtual void Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) = 0;
    // Text with its cell's top-left corner at (x, y), in the current font; a solid brush paints the
    // cell in the brush colour first, a clear brush leaves the background as it is.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    virtual TSize TextExtent(const QString& text) = 0;
    int TextWidth(const QString& text) { return TextExtent(text).cx; }
    int TextHeight(const QString& text) { return TextExtent(text).cy; }
    // Names the whole text that the TextOut calls following it draw piece by piece, as the caller
    // passed it, with its position, size in points and colour. It draws nothing and changes no
    // setting: a canvas that records may keep it, one that paints ignores it.
    virtual void Annotate(int /*x*/, int /*y*/, int /*size*/, TColor /*color*/, const QString& /*text*/) {}

protected:
    virtual void Line(int x1, int y1, int x2, int y2) = 0;

private:
    TPoint PenPos;
};
