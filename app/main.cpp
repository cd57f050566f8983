#include <QApplication>

#include "Fonts.h"
#include "Programm.h"
#include "StartU.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnopel"));
    Fonts::Registrieren();
    Programm programm;
    frmStart->BeimBeenden = [] { QApplication::quit(); };
    programm.Starten();
    return app.exec();
}
