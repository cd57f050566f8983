// SPDX-License-Identifier: GPL-3.0-or-later
#include "triangles/EinstellungenU.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>

#include "platform/Bildlesen.h"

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
TFont Schrift(bool fett) { return TFont{QStringLiteral("MS Sans Serif"), 8, fett, clBlack, -11}; }

// The three item texts of each line kind, in the order of the kinds 1 to 4.
const QStringList& ItemTexte(int Variante) {
    static const QStringList texte[4] = {
        {QStringLiteral("Eine Höhe"), QStringLiteral("Zwei Höhen"), QStringLiteral("Alle drei Höhen")},
        {QStringLiteral("Eine Seitensymmetrale"), QStringLiteral("Zwei Seitensymmetralen"),
         QStringLiteral("Alle drei Seitensymmetralen")},
        {QStringLiteral("Eine Winkelsymmetrale"), QStringLiteral("Zwei Winkelsymmetralen"),
         QStringLiteral("Alle drei Winkelsymmetralen")},
        {QStringLiteral("Eine Schwerlinie"), QStringLiteral("Zwei Schwerlinien"),
         QStringLiteral("Alle drei Schwerlinien")}};
    return texte[Variante - 1];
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
    : TForm(QStringLiteral("frmEinstellungen"), QStringLiteral("Einstellungen"), 250, 201, clBtnFace) {
    Verschiebbar = true;  // the dialog keeps the ordinary caption behaviour
    SetzeSchrift(this, Schrift(false));

    grpAuswahl = new RadioGroup(Client(), QStringLiteral("grpAuswahl"), QStringLiteral(" Auswahl "));
    grpAuswahl->setGeometry(8, 8, 235, 137);
    SetzeSchrift(grpAuswahl, Schrift(true));
    grpAuswahl->SetItems(ItemTexte(1));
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
    btnOk->show();
}

void TfrmEinstellungen::Verbinden(int& Variante, int& Anzahl, bool& MitKreis, bool& MitHoehen) {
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

void TfrmEinstellungen::ItemTexteSetzen(int Variante) {
    // The items keep their buttons, so the pupil's selection stays and no selection event runs.
    const QStringList& texte = ItemTexte(Variante);
    if (grpAuswahl->Items().size() != texte.size()) {
        const int gewaehlt = grpAuswahl->ItemIndex();
        grpAuswahl->SetItems(texte);
        grpAuswahl->SetItemIndex(gewaehlt);
        return;
    }
    for (int i = 0; i < texte.size(); ++i) static_cast<QRadioButton*>(grpAuswahl->Item(i))->setText(texte[i]);
}

void TfrmEinstellungen::FormActivate() {
    const int variante = Variante();
    if (variante < 1 || variante > 4) return;
    const bool mehrere = grpAuswahl->ItemIndex() >= 1;
    chkInkreisH->hide();
    if (variante == 1 || variante == 4) chkKreis->hide();
    ItemTexteSetzen(variante);
    if (variante == 2) {
        chkKreis->setText(QStringLiteral("Umkreis"));
        if (mehrere) chkKreis->show();
    } else if (variante == 3) {
        chkKreis->setText(QStringLiteral("Inkreis"));
        if (mehrere) {
            chkKreis->show();
            chkInkreisH->show();
        }
    }
}

void TfrmEinstellungen::grpAuswahlClick() {
    const int index = grpAuswahl->ItemIndex();
    if (index < 0) return;
    *anzahl_ = index + 1;
    // A circle is offered only with two or three lines.
    const bool mehrere = index >= 1;
    switch (Variante()) {
        case 1:
        case 4:
            chkKreis->hide();
            chkKreis->SetChecked(false);
            break;
        case 2:
            chkKreis->setVisible(mehrere);
            if (!mehrere) chkKreis->SetChecked(false);
            break;
        case 3:
            chkKreis->setVisible(mehrere);
            chkInkreisH->setVisible(mehrere);
            if (!mehrere) chkKreis->SetChecked(false);
            break;
        default:
            break;
    }
}

void TfrmEinstellungen::btnOkClick() {
    const int variante = Variante();
    *mitKreis_ = (variante == 2 || variante == 3) && chkKreis->Checked();
    // A mark left on the hidden box from an earlier showing does not count.
    *mitHoehen_ = variante == 3 && !chkInkreisH->isHidden() && chkInkreisH->Checked();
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
