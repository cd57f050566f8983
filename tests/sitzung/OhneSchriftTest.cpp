// SPDX-License-Identifier: GPL-3.0-or-later
// A machine where not one font can be found: neither the program's own files nor any of the desktop's.
// The program must notice, rather than draw every text as empty boxes.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Fonts.h"
#include "platform/Sitzung.h"

TEST(OhneSchrift, KeineSchriftWirdErkannt) {
    EXPECT_FALSE(Fonts::Registrieren({QStringLiteral("/nicht/vorhanden.ttf")}));
    EXPECT_FALSE(Platform::SchriftBrauchbar());
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // read when the desktop's configuration is loaded after the program's own fonts failed
    qputenv("FONTCONFIG_FILE", LEERE_KONFIGURATION);
    Fonts::NurEigeneSchriften();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
