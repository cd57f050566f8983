// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start window: the program's main window with its menu of the three topics, the title and the
// illustration.
#include <functional>

#include "platform/Controls.h"
#include "platform/Forms.h"

class TfrmStart : public TForm {
    Q_OBJECT
public:
    TfrmStart();

    Image* imgBild;
    Image* imgText;
    Label* lblVersion;
    Label* lblHersteller;

    void FormActivate() override;
    // "Über Varnopel": the version, the licence line and where the licence and the notices of what the
    // program uses can be read; a click on the version text shows it.
    void lblVersionClick();
    static QString UeberText();
    void BeendenClick();
    void WinkelClick();
    void SymmetrieClick();
    void DreieckClick();

    // Runs when the start window closes, which ends the program.
    std::function<void()> BeimBeenden;
    // Makes sure the working windows exist before one is opened.
    std::function<void()> FensterBereitstellen;

protected:
    void FormClose() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // A working window, made first when it is not there yet: `fenster` is read after that.
    template <class F>
    void ArbeitsfensterOeffnen(F* const& fenster) {
        if (FensterBereitstellen) FensterBereitstellen();
        Oeffnen(fenster);
    }
    void Oeffnen(TForm* fenster);
};

extern TfrmStart* frmStart;
