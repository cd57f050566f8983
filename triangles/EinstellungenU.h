// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line-selection dialog of the triangle window: how many of the three lines of the chosen kind are
// drawn, and for the perpendicular bisectors and the angle bisectors whether the circumcircle or the
// incircle (with its radii to the touching points) is added. It reads the line kind and writes its
// three results straight into the variables the triangle window binds to it before showing it.
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "triangles/DreieckArten.h"

class TfrmEinstellungen : public TForm {
    Q_OBJECT
public:
    TfrmEinstellungen();

    RadioGroup* grpAuswahl;
    CheckBox* chkKreis;
    CheckBox* chkInkreisH;
    Button* btnOk;

    // The variables the dialog works on: Variante (the altitudes, the perpendicular bisectors, the angle
    // bisectors or the medians; any other value changes nothing) is read, Anzahl, MitKreis and MitHoehen
    // are written. Until they are bound, and after Loesen, the dialog works on variables of its own.
    void Verbinden(TDreieckVariante& Variante, int& Anzahl, bool& MitKreis, bool& MitHoehen);
    void Loesen();
    // The window the dialog opens centred on (the screen while none is given); set by whoever shows it.
    const QWidget* Bezugsfenster = nullptr;
    TDreieckVariante Variante() const { return *variante_; }
    int Anzahl() const { return *anzahl_; }
    bool MitKreis() const { return *mitKreis_; }
    bool MitHoehen() const { return *mitHoehen_; }

    void FormActivate() override;
    void FormClose() override;
    void grpAuswahlClick();
    void btnOkClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ItemTexteSetzen(const QStringList& texte);
    void OkGedrueckt();

    TDreieckVariante eigeneVariante_ = TDreieckVariante::kKeine;
    int eigeneAnzahl_ = 0;
    bool eigenerKreis_ = false;
    bool eigeneHoehen_ = false;
    TDreieckVariante* variante_ = &eigeneVariante_;
    int* anzahl_ = &eigeneAnzahl_;
    bool* mitKreis_ = &eigenerKreis_;
    bool* mitHoehen_ = &eigeneHoehen_;
};

extern TfrmEinstellungen* frmEinstellungen;
