// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication for a whole test program, headless, with the program's fonts registered and the
// German locale, so that metrics and decimal separators are the same on every machine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "platform/Fonts.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Fonts::NurEigeneSchriften();
    QApplication app(argc, argv);
    Fonts::Registrieren();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
