// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start window: the program's main window with its menu of the three topics, the title and the
// illustration.
#include <functional>

#include "kit/GlobalU.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

class TfrmStart : public TForm {
    Q_OBJECT
public:
    // The start window measures the screen into Anzeige each time it is activated; the program owns it
    // and hands it to the working windows.
    explicit TfrmStart(TAnzeige& Anzeige);

    Image* imgBild;
    Image* imgText;
    Label* lblVersion;
    Label* lblHersteller;

    void FormActivate() override;
    TAnzeige& Anzeige() const { return anzeige_; }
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
    void UntereZeileSetzen();

    TAnzeige& anzeige_;
};

extern TfrmStart* frmStart;
