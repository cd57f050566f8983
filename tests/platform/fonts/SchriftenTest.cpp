// SPDX-License-Identifier: GPL-3.0-or-later
// The font library knows the program's fonts and nothing else, whatever the desktop has installed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>
#include <QMessageBox>

#include "Generisch.h"
#include "platform/Fonts.h"

// Families that Generisch recognises are left out. The rest are sorted and joined into one string,
// so a missing or extra family fails the comparison and the message shows the whole list.
TEST(Schriften, NurDieEigenenSindBekannt) {
    QStringList familien;
    for (const QString& f : QFontDatabase::families())
        if (!Generisch(f)) familien << f;
    familien.sort();
    EXPECT_EQ(familien.join(u','), QStringLiteral("Liberation Sans,Liberation Serif"));
}

TEST(Schriften, MenuesUndMeldungenInDerSerifenlosen) {
    QMenuBar leiste;
    QMessageBox meldung;
    // The casts give both pointers one type, without which the braced list could not be deduced.
    for (const QWidget* w : {static_cast<const QWidget*>(&leiste), static_cast<const QWidget*>(&meldung)}) {
        // QFontInfo describes the font actually chosen, not the one asked for, so a substitution
        // shows up here.
        const QFontInfo info(w->font());
        EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans")) << w->metaObject()->className();
        EXPECT_TRUE(info.exactMatch());
    }
}

TEST(Schriften, FigurenschriftenUnveraendert) {
    // the canvas fonts are found by their Windows names
    for (const char* name : {"Arial", "MS Sans Serif", "Symbol"}) {
        TFont f;
        f.Name = QString::fromLatin1(name);
        f.Size = 10;
        const QFontInfo info(Fonts::QtFont(f));
        EXPECT_EQ(info.family(), Fonts::IstSymbol(f.Name) ? QStringLiteral("Liberation Serif")
                                                          : QStringLiteral("Liberation Sans"));
        // This agrees with 10 points at 96 dpi: 10 * 96 / 72 = 13.3 pixels.
        EXPECT_EQ(info.pixelSize(), 13);
    }
}
