// SPDX-License-Identifier: GPL-3.0-or-later
// Text placed by its cell's top-left corner, opaque or transparent cell, the Symbol font, and the text
// painter living alongside the pixels written straight into the image.
#include <gtest/gtest.h>

#include <QPainter>

#include "Pixel.h"
#include "platform/Fonts.h"

namespace {
TFont Arial(int groesse, TColor farbe = clRed, bool fett = false) {
    return {QStringLiteral("Arial"), groesse, fett, farbe};
}
}  // namespace

TEST(Text, ZelleObenLinksAnDerGegebenenStelle) {
    for (int groesse : {8, 10, 14}) {
        SCOPED_TRACE(groesse);
        QImage bild = WeissesBild(120, 60);
        bild.fill(QtCanvas::QtFarbe(clGray));
        QtCanvas c(bild);
        c.Font = Arial(groesse);
        c.Brush.Style = bsClear;
        c.TextOut(10, 20, QStringLiteral("Winkel"));
        const TSize zelle = c.TextExtent(QStringLiteral("Winkel"));
        c.Fertig();
        const Rahmen tinte = Umriss(Tinte(bild, clGray));
        EXPECT_GE(tinte.x0, 10);
        EXPECT_LE(tinte.x0, 12);
        EXPECT_GE(tinte.y0, 20);
        EXPECT_LE(tinte.y0, 20 + zelle.cy / 3);  // capitals start close below the cell's top
        EXPECT_LT(tinte.x1, 10 + zelle.cx + 1);
        EXPECT_LT(tinte.y1, 20 + zelle.cy);
        // glyphs in the font colour only, the rest of the cell left as it was
        EXPECT_EQ(Tinte(bild, clGray), PixelIn(bild, clRed));
    }
}

TEST(Text, DeckenderPinselFuelltGenauDieZelle) {
    QImage bild = WeissesBild(120, 60);
    bild.fill(QtCanvas::QtFarbe(clGray));
    QtCanvas c(bild);
    c.Font = Arial(10, clBlue, true);
    c.Brush = {clYellow, bsSolid};
    c.TextOut(7, 9, QStringLiteral("Scheitel"));
    const TSize zelle = c.TextExtent(QStringLiteral("Scheitel"));
    c.Fertig();
    EXPECT_EQ(Umriss(Tinte(bild, clGray)), (Rahmen{7, 9, 7 + zelle.cx - 1, 9 + zelle.cy - 1}));
    const std::size_t gelb = PixelIn(bild, clYellow).size(), blau = PixelIn(bild, clBlue).size();
    EXPECT_GT(blau, 20u);
    EXPECT_EQ(gelb + blau, std::size_t(zelle.cx) * zelle.cy);
}

TEST(Text, MasseAusDenSchriften) {
    QImage bild = WeissesBild(10, 10);
    QtCanvas c(bild);
    for (const TFont& f : {Arial(10), Arial(14, clRed, true), TFont{}, TFont{QStringLiteral("Symbol"), 16}}) {
        c.Font = f;
        const TSize s = c.TextExtent(QStringLiteral("abg Winkel"));
        const TSize e = Fonts::Ausdehnung(f, QStringLiteral("abg Winkel"));
        EXPECT_EQ(s.cx, e.cx);
        EXPECT_EQ(s.cy, e.cy);
        EXPECT_EQ(c.TextWidth(QString()), 0);
    }
}

TEST(Text, SymbolschriftZeigtGriechischeBuchstaben) {
    QImage lateinisch = WeissesBild(80, 40), griechisch = WeissesBild(80, 40), serif = WeissesBild(80, 40);
    {
        QtCanvas a(lateinisch), b(griechisch), s(serif);
        a.Font = b.Font = {QStringLiteral("Symbol"), 16, false, clBlack};
        s.Font = {QStringLiteral("Times New Roman"), 16, false, clBlack};
        a.TextOut(5, 5, QStringLiteral("abg"));
        b.TextOut(5, 5, QStringLiteral("αβγ"));
        s.TextOut(5, 5, QStringLiteral("abg"));
    }
    EXPECT_FALSE(Tinte(griechisch).empty());
    EXPECT_EQ(Tinte(lateinisch), Tinte(griechisch));
    EXPECT_NE(Tinte(lateinisch), Tinte(serif));
}

TEST(Text, MalerUndDirekteLinienInDerRichtigenReihenfolge) {
    QImage bild = WeissesBild(100, 40);
    QtCanvas c(bild);
    c.Font = Arial(14, clRed, true);
    c.Brush = {clYellow, bsSolid};
    c.TextOut(5, 5, QStringLiteral("WWWW"));
    c.MoveTo(0, 12);
    c.LineTo(100, 12);  // over the text
    for (int x = 0; x < 100; ++x) ASSERT_EQ(bild.pixel(x, 12), QtCanvas::QtFarbe(clBlack)) << x;
    c.TextOut(5, 5, QStringLiteral("WWWW"));  // and the text over the line again
    c.Fertig();
    EXPECT_NE(bild.pixel(10, 12), QtCanvas::QtFarbe(clBlack));
    EXPECT_EQ(bild.pixel(95, 12), QtCanvas::QtFarbe(clBlack));

    // a copy taken while painting keeps what was there; the canvas goes on in its own image
    QImage bild2 = WeissesBild(100, 40);
    QtCanvas d(bild2);
    d.Font = Arial(10, clBlue);
    d.Brush.Style = bsClear;
    d.TextOut(5, 5, QStringLiteral("Lot"));
    d.Fertig();
    const QImage kopie = bild2;
    const Pixelmenge vorher = Tinte(kopie);
    d.TextOut(50, 5, QStringLiteral("Lot"));
    d.MoveTo(0, 30);
    d.LineTo(100, 30);
    d.Fertig();
    EXPECT_EQ(Tinte(kopie), vorher);
    EXPECT_EQ(Tinte(bild2).size(), 2 * vorher.size() + 100);
}

TEST(Text, BeiGeraetepixelverhaeltnisZweiScharfInDerZelle) {
    QImage bild = WeissesBild(200, 80, 2.0);
    bild.fill(QtCanvas::QtFarbe(clGray));
    QtCanvas c(bild);
    c.Font = Arial(10, clBlack);
    c.Brush = {clYellow, bsSolid};
    c.TextOut(10, 8, QStringLiteral("Winkel"));
    const TSize zelle = c.TextExtent(QStringLiteral("Winkel"));
    c.Fertig();
    // the cell covers whole device blocks, the glyphs are drawn at device resolution inside it
    EXPECT_EQ(Umriss(Tinte(bild, clGray)), (Rahmen{20, 16, 2 * (10 + zelle.cx) - 1, 2 * (8 + zelle.cy) - 1}));
    const Pixelmenge schwarz = PixelIn(bild, clBlack);
    EXPECT_GT(schwarz.size(), 100u);
    EXPECT_EQ(Tinte(bild, clGray).size(), PixelIn(bild, clYellow).size() + schwarz.size());
    bool ungerade = false;  // ink edges that do not fall on block boundaries prove device resolution
    for (auto [x, y] : schwarz) ungerade = ungerade || (x % 2 == 1 && !schwarz.contains({x - 1, y}));
    EXPECT_TRUE(ungerade);
}

TEST(Text, WiederholterTextSetztDieselbenPixelWieQPainter) {
    // From its second use a text is set from its stored pixels; every use must ink exactly what QPainter
    // inks for it, also where the image cuts the glyphs off.
    const TFont schriften[] = {Arial(8, clBlue), Arial(10, clRed, true), TFont{},
                               TFont{QStringLiteral("Symbol"), 16, true, clGreen}};
    const QString texte[] = {QStringLiteral("Winkel"), QStringLiteral("a"), QStringLiteral("ÄÖÜß°"),
                             QStringLiteral("gj|"), QStringLiteral("b¹")};
    const QPoint stellen[] = {{10, 10}, {-3, 5}, {100, -6}, {112, 50}, {0, 0}};
    for (const TFont& f : schriften)
        for (const QString& t : texte)
            for (const QPoint& p : stellen) {
                SCOPED_TRACE(testing::Message() << f.Name.toStdString() << " " << f.Size << " "
                                                << t.toStdString() << " at " << p.x() << "," << p.y());
                QImage erwartet = WeissesBild(120, 60);
                {
                    QPainter maler(&erwartet);
                    maler.setBackgroundMode(Qt::TransparentMode);
                    maler.setRenderHint(QPainter::TextAntialiasing, false);
                    maler.setFont(Fonts::QtFont(f));
                    maler.setPen(QColor::fromRgb(QtCanvas::QtFarbe(f.Color)));
                    maler.drawText(QPoint(p.x(), p.y() + Fonts::Metrik(f).ascent()),
                                   Fonts::Sichtbar(f.Name, t));
                }
                for (int mal = 0; mal < 3; ++mal) {
                    QImage bild = WeissesBild(120, 60);
                    QtCanvas c(bild);
                    c.Font = f;
                    c.Brush.Style = bsClear;
                    c.TextOut(p.x(), p.y(), t);
                    c.Fertig();
                    ASSERT_EQ(bild, erwartet) << "use " << mal + 1;
                }
            }
}
