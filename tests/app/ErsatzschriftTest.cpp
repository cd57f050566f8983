// SPDX-License-Identifier: GPL-3.0-or-later
// A machine without the program's fonts: a font of the desktop stands in, with other heights. The start
// window's bottom line still shows whole, its descenders inside the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <memory>

#include "app/Programm.h"
#include "app/StartU.h"
#include "platform/Fonts.h"
#include "platform/Services.h"

namespace {
// The lowest row with a dark pixel, or -1.
int Unten(const QImage& bild) {
    for (int y = bild.height() - 1; y >= 0; --y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) return y;
    return -1;
}

TEST(Ersatzschrift, UntereZeileGanzImFenster) {
    struct Fall {
        int breite, hoehe, ppi;
    };
    for (const Fall f : {Fall{1280, 1024, 96}, Fall{800, 600, 96}, Fall{1280, 1024, 120}}) {
        SCOPED_TRACE(testing::Message() << f.breite << "x" << f.hoehe << " " << f.ppi << " dpi");
        Platform::SimulateScreen(f.breite, f.hoehe, f.ppi);
        auto programm = std::make_unique<Programm>(false);
        programm->Starten();
        const Label* zeile = frmStart->lblHersteller;
        if (QFontInfo(zeile->font()).family().startsWith(QLatin1String("Liberation")) ||
            !QFontMetrics(zeile->font()).inFont(QLatin1Char('g')))
            GTEST_SKIP() << "no font but the Liberation fonts on this machine";
        // along the bottom edge over the whole width
        EXPECT_EQ(zeile->geometry().bottom(), frmStart->ClientHeight() - 1);
        EXPECT_EQ(zeile->width(), frmStart->ClientWidth());
        // the same line in a label of room enough shows how low its descenders reach
        Label hoch(nullptr, QStringLiteral("hoch"), zeile->text());
        hoch.setFont(zeile->font());
        hoch.setAlignment(zeile->alignment());
        hoch.setWordWrap(true);
        hoch.resize(zeile->width(), zeile->height() * 3);
        const int ganz = Unten(hoch.grab().toImage());
        ASSERT_GT(ganz, 0);
        EXPECT_LT(ganz, zeile->height());
        const QRect imFenster(zeile->mapTo(frmStart, QPoint(0, 0)), zeile->size());
        EXPECT_EQ(Unten(frmStart->grab(imFenster).toImage()), ganz);
        programm.reset();
        Platform::SimulateScreen(0, 0, 0);
    }
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // read when the desktop's configuration is loaded after the program's own fonts failed
    qputenv("FONTCONFIG_FILE", OHNE_LIBERATION);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Fonts::NurEigeneSchriften();
    QApplication app(argc, argv);
    Fonts::Registrieren({QStringLiteral("/nicht/vorhanden.ttf")});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
