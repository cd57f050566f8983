// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Programm.h"

#include <QApplication>

#include "angles/WinkelU.h"
#include "app/StartU.h"
#include "symmetry/SymmetrieU.h"
#include "triangles/DreieckU.h"
#include "triangles/EinstellungenU.h"

// The pictures are compiled into the windows' static library; the linker keeps them only when asked.
static void BilderEinbinden() { Q_INIT_RESOURCE(bilder); }

Programm::Programm(bool startZuerst, std::function<void()> mitDenFenstern) {
    BilderEinbinden();
    // The start window hides itself before a working window opens, so for a moment none is
    // visible; Qt must not end the program then.
    QApplication::setQuitOnLastWindowClosed(false);
    frmStart = new TfrmStart(anzeige_);
    frmStart->FensterBereitstellen = [this] { FensterAnlegen(); };
    // Runs either here or after the first paint; if an early request has already made the windows,
    // only `danach` is left to do.
    auto anlegen = [this, danach = std::move(mitDenFenstern)] {
        FensterAnlegen();
        if (danach) danach();
    };
    if (startZuerst)
        frmStart->NachErstemBild = anlegen;
    else
        anlegen();
}

// Each pointer is tested by itself, so a repeated call is harmless. frmStart must exist, since the
// triangle window is given it.
void Programm::FensterAnlegen() {
    if (!frmEinstellungen) frmEinstellungen = new TfrmEinstellungen;
    if (!frmDreieck) {
        frmDreieck = new TfrmDreieck;
        frmDreieck->Hauptfenster = frmStart;
        frmDreieck->AnzeigeUebernehmen(anzeige_);
    }
    if (!frmWinkel) {
        frmWinkel = new TfrmWinkel;
        frmWinkel->AnzeigeUebernehmen(anzeige_);
    }
    if (!frmSymmetrie) {
        frmSymmetrie = new TfrmSymmetrie;
        frmSymmetrie->AnzeigeUebernehmen(anzeige_);
    }
}

// Frees in reverse order of creation, the start window last because frmDreieck points to it. The
// globals go back to nullptr so that a later Programm makes new windows.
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
    frmStart->setVisible(true);  // not show(), which the browser's platform makes full-screen
    // Fills anzeige_: at 120 pixels per inch, Skalierung becomes 96 / 120 = 0.8.
    frmStart->FormActivate();
}
