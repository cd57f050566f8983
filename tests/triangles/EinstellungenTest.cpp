// SPDX-License-Identifier: GPL-3.0-or-later
// The line-selection dialog: its texts by line kind, which check boxes it offers, and what it hands
// back on OK and on the close box.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTimer>

#include "triangles/EinstellungenU.h"

namespace {
using V = TDreieckVariante;

class Einstellungen : public ::testing::Test {
protected:
    Einstellungen() { dlg.Verbinden(Variante, Anzahl, MitKreis, MitHoehen); }

    // As the pupil does it: a click on an item or a check box.
    void Waehle(int i) { static_cast<QRadioButton*>(dlg.grpAuswahl->Item(i))->click(); }
    void Zeige(V variante) {
        Variante = variante;
        dlg.FormActivate();
    }
    void Bestaetige() { dlg.btnOk->click(); }
    bool Sichtbar(QWidget* w) const { return !w->isHidden(); }

    TfrmEinstellungen dlg;
    V Variante = V::kKeine;
    int Anzahl = 1;
    bool MitKreis = false;
    bool MitHoehen = false;
};

TEST_F(Einstellungen, Aufbau) {
    EXPECT_EQ(dlg.Caption(), "Einstellungen");
    EXPECT_EQ(dlg.ClientWidth(), 250);
    EXPECT_EQ(dlg.ClientHeight(), 201);
    EXPECT_EQ(dlg.grpAuswahl->geometry(), QRect(8, 8, 235, 137));
    EXPECT_EQ(dlg.grpAuswahl->title(), " Auswahl ");
    EXPECT_EQ(dlg.chkKreis->geometry(), QRect(8, 152, 105, 25));
    EXPECT_EQ(dlg.chkInkreisH->geometry(), QRect(8, 176, 105, 25));
    EXPECT_EQ(dlg.chkInkreisH->text(), "mit Höhen");
    EXPECT_EQ(dlg.btnOk->geometry(), QRect(144, 160, 97, 33));
    EXPECT_EQ(dlg.btnOk->Caption(), "OK");
    EXPECT_EQ(dlg.grpAuswahl->ItemIndex(), 0);
    EXPECT_FALSE(Sichtbar(dlg.chkKreis));
    EXPECT_FALSE(Sichtbar(dlg.chkInkreisH));
    EXPECT_TRUE(Sichtbar(dlg.btnOk));
}

struct Texte {
    V variante;
    QStringList items;
    QString kreis;
    bool kreisBeiMehreren, hoehenBeiMehreren;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const Texte& f, std::ostream* os) { *os << "Variante" << int(f.variante); }

class EinstellungenTexte : public Einstellungen, public ::testing::WithParamInterface<Texte> {};

TEST_P(EinstellungenTexte, ItemsUndKontrollkaestchenNachLinienart) {
    const Texte& t = GetParam();
    Zeige(t.variante);
    EXPECT_EQ(dlg.grpAuswahl->Items(), t.items);
    EXPECT_FALSE(Sichtbar(dlg.chkKreis));  // the first item: one line, no circle
    EXPECT_FALSE(Sichtbar(dlg.chkInkreisH));
    if (!t.kreis.isEmpty()) {
        EXPECT_EQ(dlg.chkKreis->text(), t.kreis);
    }
    for (int i : {1, 2}) {
        Waehle(i);
        EXPECT_EQ(Anzahl, i + 1);
        EXPECT_EQ(Sichtbar(dlg.chkKreis), t.kreisBeiMehreren);
        EXPECT_EQ(Sichtbar(dlg.chkInkreisH), t.hoehenBeiMehreren);
        // shown again with the same selection, the dialog offers the same boxes
        Zeige(t.variante);
        EXPECT_EQ(Sichtbar(dlg.chkKreis), t.kreisBeiMehreren);
        EXPECT_EQ(Sichtbar(dlg.chkInkreisH), t.hoehenBeiMehreren);
    }
    Waehle(0);
    EXPECT_EQ(Anzahl, 1);
    EXPECT_FALSE(Sichtbar(dlg.chkKreis));
    EXPECT_FALSE(Sichtbar(dlg.chkInkreisH));
}

INSTANTIATE_TEST_SUITE_P(
    , EinstellungenTexte,
    ::testing::Values(
        Texte{V::kHoehen, {"Eine Höhe", "Zwei Höhen", "Alle drei Höhen"}, {}, false, false},
        Texte{V::kSeitensymmetralen,
              {"Eine Seitensymmetrale", "Zwei Seitensymmetralen", "Alle drei Seitensymmetralen"},
              "Umkreis",
              true,
              false},
        Texte{V::kWinkelsymmetralen,
              {"Eine Winkelsymmetrale", "Zwei Winkelsymmetralen", "Alle drei Winkelsymmetralen"},
              "Inkreis",
              true,
              true},
        Texte{V::kSchwerlinien,
              {"Eine Schwerlinie", "Zwei Schwerlinien", "Alle drei Schwerlinien"},
              {},
              false,
              false}),
    [](const auto& info) { return "Variante" + std::to_string(int(info.param.variante)); });

TEST_F(Einstellungen, AnzeigenBehaeltAuswahlUndLaeuftOhneAuswahlereignis) {
    Zeige(V::kSeitensymmetralen);
    Waehle(2);
    dlg.chkKreis->click();
    Anzahl = 1;  // the triangle window's reset
    Zeige(V::kWinkelsymmetralen);
    EXPECT_EQ(dlg.grpAuswahl->ItemIndex(), 2);
    EXPECT_TRUE(dlg.chkKreis->Checked());
    EXPECT_EQ(dlg.chkKreis->text(), "Inkreis");
    EXPECT_EQ(Anzahl, 1);
    Bestaetige();
    EXPECT_EQ(Anzahl, 1);
    EXPECT_TRUE(MitKreis);
}

TEST_F(Einstellungen, AndereLinienartOhneKontrollkaestchen) {
    Zeige(V::kWinkelsymmetralen);
    Waehle(1);
    dlg.chkKreis->click();
    Zeige(V::kHoehen);
    EXPECT_FALSE(Sichtbar(dlg.chkKreis));
    EXPECT_FALSE(Sichtbar(dlg.chkInkreisH));
    EXPECT_EQ(dlg.grpAuswahl->Items()[1], "Zwei Höhen");
    // the hidden box still carries its mark, which does not count for altitudes
    EXPECT_TRUE(dlg.chkKreis->Checked());
    Bestaetige();
    EXPECT_FALSE(MitKreis);
    EXPECT_FALSE(MitHoehen);
}

TEST_F(Einstellungen, ErsteAuswahlLoeschtKreisAberNichtHoehen) {
    Zeige(V::kWinkelsymmetralen);
    Waehle(2);
    dlg.chkKreis->click();
    dlg.chkInkreisH->click();
    Waehle(0);
    EXPECT_FALSE(dlg.chkKreis->Checked());
    EXPECT_TRUE(dlg.chkInkreisH->Checked());
    // hidden, the old mark of "mit Höhen" gives no radii
    Bestaetige();
    EXPECT_FALSE(MitKreis);
    EXPECT_FALSE(MitHoehen);
    // offered again, the box still shows the pupil's old mark
    Waehle(1);
    EXPECT_TRUE(dlg.chkInkreisH->Checked());
    Bestaetige();
    EXPECT_FALSE(MitKreis);
    EXPECT_TRUE(MitHoehen);
}

struct Bestaetigung {
    const char* name;
    V variante;
    int item;
    bool kreis, hoehen;
    bool mitKreis, mitHoehen;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const Bestaetigung& f, std::ostream* os) { *os << f.name; }

class EinstellungenOk : public Einstellungen, public ::testing::WithParamInterface<Bestaetigung> {};

TEST_P(EinstellungenOk, Ergebnisse) {
    const Bestaetigung& b = GetParam();
    MitKreis = !b.mitKreis;  // OK sets both results anew
    MitHoehen = !b.mitHoehen;
    Zeige(b.variante);
    Waehle(b.item);
    if (b.kreis) dlg.chkKreis->click();
    if (b.hoehen) dlg.chkInkreisH->click();
    Bestaetige();
    EXPECT_EQ(Anzahl, b.item + 1);
    EXPECT_EQ(MitKreis, b.mitKreis);
    EXPECT_EQ(MitHoehen, b.mitHoehen);
    EXPECT_EQ(dlg.ModalResult, mrOk);
}

INSTANTIATE_TEST_SUITE_P(
    , EinstellungenOk,
    ::testing::Values(Bestaetigung{"Umkreis", V::kSeitensymmetralen, 2, true, false, true, false},
                      Bestaetigung{"UmkreisOhneHoehen", V::kSeitensymmetralen, 1, true, true, true, false},
                      Bestaetigung{"Inkreis", V::kWinkelsymmetralen, 1, true, false, true, false},
                      Bestaetigung{"NurHoehen", V::kWinkelsymmetralen, 2, false, true, false, true},
                      Bestaetigung{"InkreisMitHoehen", V::kWinkelsymmetralen, 2, true, true, true, true},
                      Bestaetigung{"Schwerlinien", V::kSchwerlinien, 2, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Einstellungen, AndereVarianteAendertNichts) {
    Zeige(V::kWinkelsymmetralen);
    Waehle(2);
    Zeige(V::kKeine);
    EXPECT_EQ(dlg.grpAuswahl->Items()[0], "Eine Winkelsymmetrale");
    EXPECT_TRUE(Sichtbar(dlg.chkKreis));
    Waehle(1);
    EXPECT_EQ(Anzahl, 2);
    EXPECT_TRUE(Sichtbar(dlg.chkInkreisH));
}

// Counts the activations, which the modal showing runs once each.
class ZaehlendeEinstellungen : public TfrmEinstellungen {
public:
    void FormActivate() override {
        ++Aktivierungen;
        TfrmEinstellungen::FormActivate();
    }
    int Aktivierungen = 0;
};

TEST(EinstellungenModal, OkUndSchliessfeld) {
    ZaehlendeEinstellungen dlg;
    V variante = V::kWinkelsymmetralen;
    int anzahl = 1;
    bool mitKreis = false, mitHoehen = false;
    dlg.Verbinden(variante, anzahl, mitKreis, mitHoehen);

    QTimer::singleShot(0, &dlg, [&] {
        static_cast<QRadioButton*>(dlg.grpAuswahl->Item(2))->click();
        dlg.chkKreis->click();
        dlg.btnOk->click();
    });
    EXPECT_EQ(dlg.ShowModal(), mrOk);
    EXPECT_EQ(dlg.Aktivierungen, 1);
    EXPECT_EQ(dlg.grpAuswahl->Items()[2], "Alle drei Winkelsymmetralen");
    EXPECT_EQ(anzahl, 3);
    EXPECT_TRUE(mitKreis);
    EXPECT_FALSE(mitHoehen);

    // the close box keeps the results, except the count the new selection already gave
    QTimer::singleShot(0, &dlg, [&] {
        static_cast<QRadioButton*>(dlg.grpAuswahl->Item(1))->click();
        dlg.chkKreis->click();
        dlg.chkInkreisH->click();
        dlg.close();
    });
    EXPECT_EQ(dlg.ShowModal(), mrCancel);
    EXPECT_EQ(dlg.Aktivierungen, 2);
    EXPECT_EQ(anzahl, 2);
    EXPECT_TRUE(mitKreis);
    EXPECT_FALSE(mitHoehen);
    EXPECT_TRUE(dlg.isHidden());

    // unbound, the dialog no longer touches the window's variables
    dlg.Loesen();
    static_cast<QRadioButton*>(dlg.grpAuswahl->Item(0))->click();
    EXPECT_EQ(anzahl, 2);
}
}  // namespace
