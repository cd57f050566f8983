#include <QApplication>

#include "Bildlesen.h"
#include "Fonts.h"
#include "Programm.h"
#include "StartU.h"
#include "System.h"

// The icon of every window and of the task bar entry; the same drawing the desktop's menu shows, up to
// 128 pixels: every size given goes to the window system with each window, and the desktop's menu and
// launchers take the larger sizes from the installed icon files.
static QIcon ProgrammIcon() {
    return SymbolLesen(QStringLiteral(":/icons/varnopel-%1.png"), {16, 32, 48, 64, 128});
}

int main(int argc, char** argv) {
    System::SpeicherEinrichten();
    Fonts::NurEigeneSchriften();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnopel"));
    // Lets a Wayland desktop find the menu entry, and with it the icon, for the program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.varnopel.Varnopel"));
    Fonts::Registrieren();
    // The icon follows the start window's first picture, with the working windows; every window, the
    // start window too, takes it from the application then.
    Programm programm(true, [] { QApplication::setWindowIcon(ProgrammIcon()); });
    frmStart->BeimBeenden = [] { QApplication::quit(); };
    programm.Starten();
    return app.exec();
}
