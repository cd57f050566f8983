// SPDX-License-Identifier: GPL-3.0-or-later
// The triangle window's table of topics against its menu: every row names a menu item of its own that
// the window really has, where the pupil finds it, and choosing that item chooses the row's topic.
#include <QMenuBar>
#include <QRadioButton>
#include <QSet>
#include <QTimer>

#include "DreieckFenster.h"
#include "triangles/EinstellungenU.h"

namespace {

class DreieckThemen : public DreieckFenster {
protected:
    void SetUp() override {
        DreieckFenster::SetUp();
        frmEinstellungen = new TfrmEinstellungen;
    }
    void TearDown() override {
        delete frmEinstellungen;
        frmEinstellungen = nullptr;
        DreieckFenster::TearDown();
    }

    // The menu item with this object name and the submenu it lies in (nullptr: a command of the bar);
    // the item itself is nullptr where the menu bar has none, and found twice where it has two.
    struct Fund {
        QAction* Eintrag = nullptr;
        QMenu* Menue = nullptr;
        int Anzahl = 0;
    };
    Fund Suche(const QString& name) const {
        Fund f;
        for (QAction* oben : w->findChild<QMenuBar*>()->actions()) {
            if (QMenu* m = oben->menu()) {
                for (QAction* a : m->actions())
                    if (a->objectName() == name) f = {a, m, f.Anzahl + 1};
            } else if (oben->objectName() == name) {
                f = {oben, nullptr, f.Anzahl + 1};
            }
        }
        return f;
    }
};

TEST_F(DreieckThemen, JedeKarteIstEinmaligUndDieKartenSindDieDerZeilen) {
    QSet<QString> kennungen, eintraege;
    TThemenkarten ausZeilen;
    for (const TDreieckEintrag& e : TfrmDreieck::Eintraege()) {
        EXPECT_FALSE(kennungen.contains(e.Karte.Kennung)) << e.Karte.Kennung;
        EXPECT_FALSE(eintraege.contains(e.Karte.Eintrag)) << e.Karte.Eintrag;
        EXPECT_STRNE(e.Karte.Bild, "") << e.Karte.Kennung;
        kennungen << e.Karte.Kennung;
        eintraege << e.Karte.Eintrag;
        ausZeilen.push_back(e.Karte);
    }
    const TThemenkarten karten = w->Themenkarten();
    ASSERT_EQ(karten.size(), ausZeilen.size());
    for (size_t i = 0; i < karten.size(); ++i) {
        EXPECT_STREQ(karten[i].Kennung, ausZeilen[i].Kennung);
        EXPECT_STREQ(karten[i].Eintrag, ausZeilen[i].Eintrag);
        EXPECT_STREQ(karten[i].Bild, ausZeilen[i].Bild);
    }
    // and each choice has one row only
    for (const TDreieckEintrag& e : TfrmDreieck::Eintraege())
        EXPECT_EQ(TfrmDreieck::Zeile(e.Thema, e.Variante), &e) << e.Karte.Kennung;
}

TEST_F(DreieckThemen, JederEintragStehtImMenueSeinerArtUndWaehltSeinThema) {
    for (const TDreieckEintrag& e : TfrmDreieck::Eintraege()) {
        SCOPED_TRACE(e.Karte.Kennung);
        const Fund f = Suche(QString::fromUtf8(e.Karte.Eintrag));
        ASSERT_EQ(f.Anzahl, 1);
        EXPECT_EQ(f.Eintrag, w->Aktion(e));
        if (e.Feld) {
            EXPECT_EQ(f.Eintrag, w->*e.Feld);
        }
        EXPECT_EQ(f.Eintrag->text(), QString::fromUtf8(e.Beschriftung));
        // the topic's submenu, or the bar itself for a topic without one
        const TDreieckThemaArt* art = nullptr;
        for (const TDreieckThemaArt& a : TfrmDreieck::Themenarten())
            if (a.Thema == e.Thema) art = &a;
        ASSERT_NE(art, nullptr);
        if (art->Menue) {
            ASSERT_NE(f.Menue, nullptr);
            EXPECT_EQ(f.Menue->objectName(), QString::fromUtf8(art->Menue));
            if (art->Feld) {
                EXPECT_EQ(f.Menue, w->*art->Feld);
            }
        } else {
            EXPECT_EQ(f.Menue, nullptr);
        }

        // as the pupil chooses it: the submenu opens, then the item
        w->FormActivate();
        if (e.ErstMitEcke) {
            w->PunkteSetzenClick();
            for (const QPoint p : {QPoint(200, 400), QPoint(500, 420), QPoint(300, 150)})
                w->FormMouseDown(mbLeft, p.x(), p.y());
            // the line-selection dialog asks for every kind but the Euler line; OK takes its choice
            QTimer::singleShot(0, frmEinstellungen, [] {
                if (frmEinstellungen->isVisible()) frmEinstellungen->btnOk->click();
            });
        }
        if (f.Menue) emit f.Menue->aboutToShow();
        ASSERT_TRUE(f.Eintrag->isEnabled());
        f.Eintrag->trigger();
        EXPECT_FALSE(frmEinstellungen->isVisible());
        EXPECT_EQ(w->Thema, e.Thema);
        EXPECT_EQ(w->Variante, e.Variante);
        EXPECT_EQ(w->Wahl(), &e);
        EXPECT_TRUE(w->Zeichnen);
        EXPECT_FALSE(Zeichnung().isEmpty());
    }
}

TEST_F(DreieckThemen, DasMenueHatNurDieEintraegeDerTabelle) {
    // "&Formular" with "&Schliessen", then the topics' menus in the order of the table
    QStringList erwartet{QStringLiteral("Formular")};
    for (const TDreieckThemaArt& a : TfrmDreieck::Themenarten()) {
        if (a.Menue) {
            erwartet << QString::fromUtf8(a.Menue);
            continue;
        }
        for (const TDreieckEintrag& e : TfrmDreieck::Eintraege())
            if (e.Thema == a.Thema) erwartet << QString::fromUtf8(e.Karte.Eintrag);
    }
    QStringList oben;
    for (QAction* a : w->findChild<QMenuBar*>()->actions()) oben << a->objectName();
    EXPECT_EQ(oben, erwartet);
}

}  // namespace
