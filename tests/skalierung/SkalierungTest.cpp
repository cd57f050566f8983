// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen scaled by 150 or 200 %: the texts of the controls keep the letter spacing of their font,
// and the start window's pictures are drawn from their finer versions, one picture pixel on each device
// pixel, with the maker's line whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QRadioButton>
#include <memory>

#include "app/Programm.h"
#include "app/StartU.h"
#include "triangles/EinstellungenU.h"

namespace {
class Skaliert : public ::testing::Test {
protected:
    void SetUp() override {
        dpr = qApp->devicePixelRatio();
        if (dpr == 1.0) GTEST_SKIP() << "an unscaled screen";
        programm = std::make_unique<Programm>();
        programm->Starten();
    }
    qreal dpr = 1.0;
    std::unique_ptr<Programm> programm;
};

// Leftmost and rightmost column with a dark pixel, in device pixels.
std::pair<int, int> Tinte(const QImage& bild) {
    int links = -1, rechts = -1;
    for (int x = 0; x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y)
            if (qGray(bild.pixel(x, y)) < 128) {
                if (links < 0) links = x;
                rechts = x;
                break;
            }
    return {links, rechts};
}

// The width in logical pixels that `text` takes on the screen, written in `font` as a control writes it.
qreal Breite(const QFont& font, const QString& text, qreal dpr) {
    QImage bild(QSize(qCeil(600 * dpr), qCeil(40 * dpr)), QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(4, 28), text);
    }
    const auto [links, rechts] = Tinte(bild);
    return (rechts - links + 1) / dpr;
}

// The dialog's radio buttons, check boxes, group caption and button, and the start window's labels: a
// text is as wide as its font's outlines make it at the device's size (advances hinted at the small
// logical size, then scaled up, would spread the letters: "Se itensym m etrale", "Um kreis").
TEST_F(Skaliert, SteuerelementtexteBehaltenDieLaufweiteIhrerSchrift) {
    const QWidget* proben[] = {frmEinstellungen->grpAuswahl->Item(0),
                               frmEinstellungen->chkKreis,
                               frmEinstellungen->grpAuswahl,
                               frmEinstellungen->btnOk,
                               frmStart->lblHersteller,
                               frmStart->lblVersion};
    for (const QWidget* w : proben) {
        SCOPED_TRACE(w->objectName().toStdString());
        for (const QString& text : {QStringLiteral("Seitensymmetrale"), QStringLiteral("Umkreis"),
                                    QStringLiteral("Alle drei Winkelsymmetralen")}) {
            // the same font with its outlines scaled freely, as the glyphs are drawn at the device's size
            QFont frei = w->font();
            frei.setHintingPreference(QFont::PreferNoHinting);
            const qreal soll = Breite(frei, text, dpr);
            EXPECT_NEAR(Breite(w->font(), text, dpr), soll, 0.03 * soll) << text.toStdString();
        }
    }
}

// Share of the pixels of `gezeigt` (device pixels) equal to those of `bild`, where `bild` is not the
// transparent colour.
double Gleich(const QImage& gezeigt, const QImage& bild, bool durchsichtig) {
    const QRgb weg = bild.pixel(0, bild.height() - 1) | 0xFF000000u;
    long gleich = 0, alle = 0;
    for (int y = 0; y < std::min(gezeigt.height(), bild.height()); ++y)
        for (int x = 0; x < std::min(gezeigt.width(), bild.width()); ++x) {
            const QRgb b = bild.pixel(x, y) | 0xFF000000u;
            if (durchsichtig && b == weg) continue;
            ++alle;
            gleich += (gezeigt.pixel(x, y) | 0xFF000000u) == b;
        }
    return alle ? double(gleich) / alle : 0.0;
}

// The illustration and the title come from their finer drawings, pixel for pixel; enlarged from the
// window-sized pictures, they would be blocky.
TEST_F(Skaliert, StartbilderInDerAufloesungDesGeraets) {
    for (Image* img : {frmStart->imgBild, frmStart->imgText}) {
        SCOPED_TRACE(img->objectName().toStdString());
        const QImage& fein = img->FinePicture();
        ASSERT_FALSE(fein.isNull());
        EXPECT_GE(fein.devicePixelRatio(), dpr);
        EXPECT_EQ(fein.size(), QSize(qCeil(img->width() * fein.devicePixelRatio()),
                                     qCeil(img->height() * fein.devicePixelRatio())));
        const QImage gezeigt = img->grab().toImage();
        EXPECT_GT(Gleich(gezeigt, fein, img->Transparent), 0.99);
    }
}

// The maker's line at the bottom edge shows its descenders: the label holds the whole of its text.
TEST_F(Skaliert, HerstellerzeileZeigtIhreUnterlaengen) {
    const Label* zeile = frmStart->lblHersteller;
    Label hoch(nullptr, QStringLiteral("hoch"), zeile->text());
    hoch.setFont(zeile->font());
    hoch.setAlignment(zeile->alignment());
    hoch.setWordWrap(true);
    hoch.resize(zeile->width(), zeile->height() * 2);
    auto unten = [](const QImage& bild) {
        for (int y = bild.height() - 1; y >= 0; --y)
            for (int x = 0; x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 128) return y;
        return -1;
    };
    const int ganz = unten(hoch.grab().toImage());
    ASSERT_GT(ganz, 0);
    // in the window as it is shown, below the menu bar
    const QRect imFenster(zeile->mapTo(frmStart, QPoint(0, 0)), zeile->size());
    EXPECT_EQ(unten(frmStart->grab(imFenster).toImage()), ganz);
}
}  // namespace
