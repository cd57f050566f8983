#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <malloc.h>

#include "Fonts.h"
#include "Programm.h"
#include "StartU.h"

// The icon of every window and of the task bar entry; the same drawing the desktop's menu shows, up to
// 128 pixels (every size given goes to the window system with each window; the desktop's menu and
// launchers take the larger sizes from the installed icon files). The files are read by Qt's own PNG reader: a reader allowed to detect the format (QIcon::addFile, or
// any reader by default) first loads every image format plugin to ask it, which costs start time.
static QIcon ProgrammIcon() {
    QIcon icon;
    for (int groesse : {16, 32, 48, 64, 128}) {
        QImageReader leser(QStringLiteral(":/icons/varnopel-%1.png").arg(groesse), "png");
        leser.setAutoDetectImageFormat(false);
        const QImage bild = leser.read();
        if (!bild.isNull()) icon.addPixmap(QPixmap::fromImage(bild));
    }
    return icon;
}

int main(int argc, char** argv) {
    // Large pictures (the illustration, a window-sized figure buffer on a scaled screen) are mapped and
    // unmapped on their own: without a fixed threshold the allocator raises it after the first one is
    // freed and keeps the later ones in the heap, where freed memory stays with the program.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    Fonts::NurEigeneSchriften();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnopel"));
    // Lets a Wayland desktop find the menu entry, and with it the icon, for the program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.varnopel.Varnopel"));
    Fonts::Registrieren();
    Programm programm(true);
    frmStart->BeimBeenden = [] { QApplication::quit(); };
    // The icon follows the first picture of the start window, with the working windows: every window,
    // the start window too, takes it from the application then.
    frmStart->NachErstemBild = [danach = std::move(frmStart->NachErstemBild)] {
        QApplication::setWindowIcon(ProgrammIcon());
        if (danach) danach();
    };
    programm.Starten();
    return app.exec();
}
