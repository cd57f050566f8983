// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <optional>

#include "app/Programm.h"
#include "app/StartU.h"
#include "platform/Bildlesen.h"
#include "platform/Fonts.h"
#include "platform/Sitzung.h"
#include "platform/System.h"

// The icon of every window and of the task bar entry; the same drawing the desktop's menu shows, up to
// 128 pixels: every size given goes to the window system with each window, and the desktop's menu and
// launchers take the larger sizes from the installed icon files.
static QIcon ProgrammIcon() {
    return SymbolLesen(QStringLiteral(":/icons/varnopel-%1.png"), {16, 32, 48, 64, 128});
}

int main(int argc, char** argv) {
    System::SpeicherEinrichten();
    System::SpracheEinrichten();
    Platform::SkalierungPruefen();
    Fonts::NurEigeneSchriften();
    std::optional<QApplication> anwendung;
    {
        // Without a desktop Qt would abort, which crash reporters record as a crash: one line says why.
        const Platform::PlattformStart start;
        anwendung.emplace(argc, argv);
    }
    QApplication::setApplicationName(QStringLiteral("Varnopel"));
    // Lets a Wayland desktop find the menu entry, and with it the icon, for the program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.varnopel.Varnopel"));
    Fonts::Registrieren();
    if (!Platform::SchriftBrauchbar()) Platform::StartAbbrechen(Platform::kOhneSchrift);
    Platform::QtUebersetzungLaden();
    // The icon follows the start window's first picture, with the working windows; every window, the
    // start window too, takes it from the application then.
    Programm programm(true, [] { QApplication::setWindowIcon(ProgrammIcon()); });
    frmStart->BeimBeenden = [] {
        System::ProgrammBeendet();
        QApplication::quit();
    };
    programm.Starten();
    return QApplication::exec();
}
