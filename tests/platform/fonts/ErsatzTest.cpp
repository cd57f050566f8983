// SPDX-License-Identifier: GPL-3.0-or-later
// When not one of the program's font files can be read, the desktop's fonts stand in: the windows
// must never be left without any font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

#include "Generisch.h"
#include "platform/Fonts.h"

static int Echte() {
    int n = 0;
    for (const QString& f : QFontDatabase::families()) n += !Generisch(f);
    return n;
}

TEST(Schriftersatz, OhneEigeneSchriftenDieDesDesktops) {
    EXPECT_EQ(Echte(), 0);  // nothing known before registering
    EXPECT_FALSE(
        Fonts::Registrieren({QStringLiteral("/nicht/vorhanden.ttf"), QStringLiteral("/etc/passwd")}));
    EXPECT_GT(Echte(), 0);
    // a text has width again
    EXPECT_GT(QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Winkel")), 10);
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Fonts::NurEigeneSchriften();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
