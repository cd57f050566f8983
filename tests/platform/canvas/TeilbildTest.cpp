// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas on a part of the figure (an image whose top left pixel is some figure pixel) sets exactly
// the pixels a whole image gets there, and nothing outside its part: random figures of every kind of
// call, pen, brush and font, cut into random parts, many of them crossed by lines, outlines and texts.
#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "platform/QtCanvas.h"

namespace {
constexpr int kB = 240, kH = 180;
constexpr QRgb kFremd = 0xFF123456u;  // what lies around a part and must stay

void Figur(Canvas& c, unsigned saat) {
    std::mt19937 z(saat);
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(z); };
    const TPenStyle stile[] = {psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear};
    const TColor farben[] = {clBlack, clRed, clBlue, clLime, clGray, clWhite};
    const char* schriften[] = {"Arial", "MS Sans Serif", "Symbol"};
    for (int i = 0; i < 40; ++i) {
        c.Pen.Style = stile[zahl(0, 5)];
        c.Pen.Width = zahl(0, 3) == 0 ? zahl(2, 9) : 1;
        c.Pen.Color = farben[zahl(0, 5)];
        c.Brush.Style = zahl(0, 1) ? bsSolid : bsClear;
        c.Brush.Color = farben[zahl(0, 5)];
        const int l = zahl(-40, kB), t = zahl(-40, kH), r = zahl(-40, kB + 40), b = zahl(-40, kH + 40);
        switch (zahl(0, 4)) {
            case 0:
                c.MoveTo(zahl(-60, kB + 60), zahl(-60, kH + 60));
                c.LineTo(zahl(-60, kB + 60), zahl(-60, kH + 60));
                break;
            case 1:
                c.Ellipse(l, t, r, b);
                break;
            case 2:
                c.Rectangle(l, t, r, b);
                break;
            case 3:
                c.Arc(l, t, r, b, zahl(-60, kB + 60), zahl(-60, kH + 60), zahl(-60, kB + 60),
                      zahl(-60, kH + 60));
                break;
            default:
                c.Font.Name = QString::fromLatin1(schriften[zahl(0, 2)]);
                c.Font.Size = zahl(8, 16);
                c.Font.Bold = zahl(0, 1);
                c.Font.Color = farben[zahl(0, 5)];
                // a text twice: the second goes through the canvas's store of text pixels
                for (int n = 0; n < 2; ++n) c.TextOut(l, t, QStringLiteral("Wab\u00B0 %1").arg(i));
                break;
        }
    }
}

TEST(Teilbild, SetztDieselbenPixelWieDasGanzeBild) {
    std::mt19937 z(7);
    for (unsigned saat = 1; saat <= 60; ++saat) {
        QImage ganz(kB, kH, QImage::Format_RGB32);
        {
            QtCanvas c(ganz);
            c.Loeschen(clWhite);
            Figur(c, saat);
        }
        for (int n = 0; n < 4; ++n) {
            const int x = std::uniform_int_distribution<int>(0, kB - 1)(z);
            const int y = std::uniform_int_distribution<int>(0, kH - 1)(z);
            const int w = std::uniform_int_distribution<int>(1, kB - x)(z);
            const int h = std::uniform_int_distribution<int>(1, kH - y)(z);
            // the part inside a larger buffer, as in a window's buffer: its rows are longer than it
            QImage traeger(kB + 20, kH + 20, QImage::Format_RGB32);
            traeger.fill(kFremd);
            const qsizetype bpl = traeger.bytesPerLine();
            uchar* start = traeger.bits() + (y + 10) * bpl + qsizetype(x + 10) * 4;
            {
                QImage teil(start, w, h, bpl, QImage::Format_RGB32);
                QtCanvas c(teil, QPoint(x, y));
                c.Loeschen(clWhite);
                Figur(c, saat);
            }
            int falsch = 0, aussen = 0;
            for (int yy = 0; yy < traeger.height(); ++yy)
                for (int xx = 0; xx < traeger.width(); ++xx) {
                    const int fx = xx - 10, fy = yy - 10;
                    const bool innen = fx >= x && fx < x + w && fy >= y && fy < y + h;
                    if (innen)
                        falsch += traeger.pixel(xx, yy) != ganz.pixel(fx, fy);
                    else
                        aussen += traeger.pixel(xx, yy) != kFremd;
                }
            EXPECT_EQ(falsch, 0) << "figure " << saat << ", part " << x << "," << y << " " << w << "x" << h;
            EXPECT_EQ(aussen, 0) << "figure " << saat << ", part " << x << "," << y << " " << w << "x" << h;
        }
    }
}
}  // namespace
