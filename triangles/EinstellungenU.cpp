// SPDX-License-Identifier: GPL-3.0-or-later
#include "triangles/EinstellungenU.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>

#include "platform/Bildlesen.h"
#include "triangles/DreieckFarben.h"

TfrmEinstellungen* frmEinstellungen = nullptr;

namespace {
// The style's own OK check mark. Asking the style for its standard icon first searches the desktop's
// icon theme, reading its index files; where no theme has a "dialog-ok" the style shows exactly these
// images.
QIcon OkSymbol() {
    const QIcon icon = SymbolLesen(
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-ok-%1.png"), {16, 32, 128});
    return icon.isNull() ? QApplication::style()->standardIcon(QStyle::SP_DialogOkButton) : icon;
}

// The dialog's font as designed: MS Sans Serif of height -11, at every resolution.
TFont Schrift(bool fett) { return TFont{QStringLiteral("MS Sans Serif"), 8, fett, kFarbeDialogSchrift, -11}; }

// What the dialog offers for each line kind: the three item texts, the circle that two or three lines
// may get (none for the altitudes and the medians), and whether the incircle's radii are offered.
struct TLinienwahl {
    TDreieckVariante Art;
    QStringList Texte;
    const char* Kreis;
    bool Radien;
};

const TLinienwahl* Linienwahl(TDreieckVariante Art) {
    static const TLinienwahl kWahl[] = {
        {TDreieckVariante::kHoehen,
         {QStringLiteral("Eine Höhe"), QStringLiteral("Zwei Höhen"), QStringLiteral("Alle drei Höhen")},
         nullptr,
         false},
        {TDreieckVariante::kSeitensymmetralen,
         {QStringLiteral("Eine Seitensymmetrale"), QStringLiteral("Zwei Seitensymmetralen"),
          QStringLiteral("Alle drei Seitensymmetralen")},
         "Umkreis",
         false},
        {TDreieckVariante::kWinkelsymmetralen,
         {QStringLiteral("Eine Winkelsymmetrale"), QStringLiteral("Zwei Winkelsymmetralen"),
          QStringLiteral("Alle drei Winkelsymmetralen")},
         "Inkreis",
         true},
        {TDreieckVariante::kSchwerlinien,
         {QStringLiteral("Eine Schwerlinie"), QStringLiteral("Zwei Schwerlinien"),
          QStringLiteral("Alle drei Schwerlinien")},
         nullptr,
         false}};
    for (const TLinienwahl& w : kWahl)
        if (w.Art == Art) return &w;
    return nullptr;
}

CheckBox* Kontrollkaestchen(QWidget* parent, const QString& name, const QString& caption, int top) {
    auto* c = new CheckBox(parent, name, caption);
    c->setGeometry(8, top, 105, 25);
    SetzeSchrift(c, Schrift(true));
    c->hide();
    return c;
}
}  // namespace

TfrmEinstellungen::TfrmEinstellungen()
    : TForm(QStringLiteral("frmEinstellungen"), QStringLiteral("Einstellungen"), 250, 201, kFarbeDialog) {
    Verschiebbar = true;  // the dialog keeps the ordinary caption behaviour
    SetzeSchrift(this, Schrift(false));

    grpAuswahl = new RadioGroup(Client(), QStringLiteral("grpAuswahl"), QStringLiteral(" Auswahl "));
    grpAuswahl->setGeometry(8, 8, 235, 137);
    SetzeSchrift(grpAuswahl, Schrift(true));
    grpAuswahl->SetItems(Linienwahl(TDreieckVariante::kHoehen)->Texte);
    grpAuswahl->SetItemIndex(0);
    grpAuswahl->OnClick = [this](RadioGroup*) { grpAuswahlClick(); };

    chkKreis = Kontrollkaestchen(Client(), QStringLiteral("chkKreis"), QString(), 152);
    chkInkreisH =
        Kontrollkaestchen(Client(), QStringLiteral("chkInkreisH"), QStringLiteral("mit Höhen"), 176);

    btnOk = new Button(Client(), QStringLiteral("btnOk"), QStringLiteral("OK"));
    btnOk->setGeometry(144, 160, 97, 33);
    btnOk->SetFont(Schrift(true));
    btnOk->setIcon(OkSymbol());
    btnOk->setDefault(true);
    btnOk->OnClick = [this](Button*) { OkGedrueckt(); };
    btnOk->setVisible(true);
}

void TfrmEinstellungen::Verbinden(TDreieckVariante& Variante, int& Anzahl, bool& MitKreis, bool& MitHoehen) {
    variante_ = &Variante;
    anzahl_ = &Anzahl;
    mitKreis_ = &MitKreis;
    mitHoehen_ = &MitHoehen;
}

void TfrmEinstellungen::Loesen() {
    variante_ = &eigeneVariante_;
    anzahl_ = &eigeneAnzahl_;
    mitKreis_ = &eigenerKreis_;
    mitHoehen_ = &eigeneHoehen_;
}

void TfrmEinstellungen::ItemTexteSetzen(const QStringList& texte) {
    // The items keep their buttons, so the pupil's selection stays and no selection event runs.
    if (grpAuswahl->Items().size() != texte.size()) {
        const int gewaehlt = grpAuswahl->ItemIndex();
        grpAuswahl->SetItems(texte);
        grpAuswahl->SetItemIndex(gewaehlt);
        return;
    }
    for (int i = 0; i < texte.size(); ++i) static_cast<QRadioButton*>(grpAuswahl->Item(i))->setText(texte[i]);
}

void TfrmEinstellungen::FormActivate() {
    const TLinienwahl* wahl = Linienwahl(Variante());
    if (!wahl) return;
    const bool mehrere = grpAuswahl->ItemIndex() >= 1;
    chkInkreisH->hide();
    if (!wahl->Kreis) chkKreis->hide();
    ItemTexteSetzen(wahl->Texte);
    if (!wahl->Kreis) return;
    chkKreis->setText(QString::fromUtf8(wahl->Kreis));
    if (!mehrere) return;
    chkKreis->setVisible(true);
    if (wahl->Radien) chkInkreisH->setVisible(true);
}

void TfrmEinstellungen::grpAuswahlClick() {
    const int index = grpAuswahl->ItemIndex();
    if (index < 0) return;
    *anzahl_ = index + 1;
    // A circle is offered only with two or three lines.
    const bool mehrere = index >= 1;
    const TLinienwahl* wahl = Linienwahl(Variante());
    if (!wahl) return;
    if (!wahl->Kreis) {
        chkKreis->hide();
        chkKreis->SetChecked(false);
        return;
    }
    chkKreis->setVisible(mehrere);
    if (wahl->Radien) chkInkreisH->setVisible(mehrere);
    if (!mehrere) chkKreis->SetChecked(false);
}

void TfrmEinstellungen::btnOkClick() {
    const TLinienwahl* wahl = Linienwahl(Variante());
    *mitKreis_ = wahl && wahl->Kreis && chkKreis->Checked();
    // A mark left on the hidden box from an earlier showing does not count.
    *mitHoehen_ = wahl && wahl->Radien && !chkInkreisH->isHidden() && chkInkreisH->Checked();
}

void TfrmEinstellungen::OkGedrueckt() {
    btnOkClick();
    ModalResult = mrOk;
    Close();
}

void TfrmEinstellungen::FormClose() {
    // The close box answers like a cancel button; the results stay as they were.
    if (ModalResult == mrNone) ModalResult = mrCancel;
}

void TfrmEinstellungen::keyPressEvent(QKeyEvent* e) {
    // OK is the default button: Enter confirms wherever the focus is.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        btnOk->click();
        return;
    }
    TForm::keyPressEvent(e);
}

void TfrmEinstellungen::showEvent(QShowEvent* e) {
    // The dialog opens centred on the window its caller names, wherever an earlier showing left it.
    Zentrieren(Bezugsfenster);
    TForm::showEvent(e);
}
