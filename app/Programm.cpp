#include "Programm.h"

#include <QApplication>

#include "DreieckU.h"
#include "EinstellungenU.h"
#include "StartU.h"
#include "SymmetrieU.h"
#include "WinkelU.h"

// The pictures are compiled into the windows' static library; the linker keeps them only when asked.
static void BilderEinbinden() { Q_INIT_RESOURCE(bilder); }

Programm::Programm() {
    BilderEinbinden();
    QApplication::setQuitOnLastWindowClosed(false);
    frmStart = new TfrmStart;
    frmEinstellungen = new TfrmEinstellungen;
    frmDreieck = new TfrmDreieck;
    frmWinkel = new TfrmWinkel;
    frmSymmetrie = new TfrmSymmetrie;
}

Programm::~Programm() {
    delete frmSymmetrie;
    frmSymmetrie = nullptr;
    delete frmWinkel;
    frmWinkel = nullptr;
    delete frmDreieck;
    frmDreieck = nullptr;
    delete frmEinstellungen;
    frmEinstellungen = nullptr;
    delete frmStart;
    frmStart = nullptr;
}

void Programm::Starten() {
    frmStart->show();
    frmStart->FormActivate();
}
