// SPDX-License-Identifier: GPL-3.0-or-later
// The symmetry window driven through its handlers: activation, clearing, clicked points, the refusal
// message of the bisector topics, and the figures of points on or near the axis and of degenerate angles.
#include <gtest/gtest.h>

#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "Fensterprobe.h"
#include "kit/GlobalU.h"
#include "platform/RecordingCanvas.h"
#include "platform/Services.h"
#include "symmetry/SymmetrieU.h"

// Readable failure messages for texts and draw logs.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(TSymmetrieThema t, std::ostream* os) { *os << "TSymmetrieThema " << int(t); }

namespace {
class SymmetrieFenster : public Fensterprobe<TfrmSymmetrie> {
protected:
    // A menu item chosen as a pupil chooses it: its submenu opens first.
    void Waehlen(const TSymmetrieZeile& z) {
        QMenu* menu = w->*z.Menue;
        emit menu->aboutToShow();
        emit menu->aboutToHide();
        w->findChild<QAction*>(QString::fromLatin1(z.Karte.Eintrag))->trigger();
    }
    void Schritt(int n) {
        w->UpDownSchritt->SetPosition(n);
        w->UpDownSchrittClick();
    }
    // A click that may be refused: the message box that opens is closed at once and its text returned.
    QString KlickMitMeldung(QPoint p) {
        QString text;
        QTimer::singleShot(0, [&text] {
            if (QMessageBox* box = Platform::OpenMessageBox()) {
                text = box->text();
                box->accept();
            }
        });
        w->FormMouseDown(mbLeft, p.x(), p.y());
        QCoreApplication::processEvents();
        return text;
    }
};

TEST_F(SymmetrieFenster, AktivierungSetztZeichenbereichUndBildfarbe) {
    EXPECT_EQ(w->Farbe1, FarbeRGB(255, 102, 153));
    EXPECT_EQ(w->ClientHoehe, 554);
    EXPECT_EQ(w->Bereich.Links, 10);
    EXPECT_EQ(w->Bereich.Rechts, 790);
    EXPECT_EQ(w->Bereich.Oben, 10);
    EXPECT_EQ(w->Bereich.Unten, 520);
    EXPECT_EQ(w->SBar->PanelWidth(0), 800);
    EXPECT_TRUE(Zeichnung().isEmpty());
}

// The topic table and the menu agree: every item of the topic menus has its row, in menu order, every
// row's card is its own, and its item, chosen as a pupil chooses it, starts its topic afresh.
TEST_F(SymmetrieFenster, JedeZeileIstEinMenuepunktDerIhrThemaWaehlt) {
    const std::span<const TSymmetrieZeile> zeilen = TfrmSymmetrie::Themen();
    QStringList eintraege;
    for (QAction* m : w->Menue()->actions()) {
        if (!m->menu() || m->menu() == w->Formular) continue;
        for (QAction* a : m->menu()->actions()) eintraege << a->objectName();
    }
    QStringList zeilenEintraege, kennungen;
    for (const TSymmetrieZeile& z : zeilen) {
        zeilenEintraege << QString::fromLatin1(z.Karte.Eintrag);
        kennungen << QString::fromLatin1(z.Karte.Kennung);
    }
    EXPECT_EQ(zeilenEintraege, eintraege);
    EXPECT_EQ(QSet<QString>(kennungen.begin(), kennungen.end()).size(), kennungen.size())
        << kennungen.join(' ').toStdString();
    EXPECT_EQ(QSet<QString>(eintraege.begin(), eintraege.end()).size(), eintraege.size())
        << eintraege.join(' ').toStdString();

    const TThemenkarten karten = w->Themenkarten();
    ASSERT_EQ(karten.size(), zeilen.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const TSymmetrieZeile& z = zeilen[i];
        EXPECT_STREQ(karten[i].Kennung, z.Karte.Kennung);
        EXPECT_STREQ(karten[i].Eintrag, z.Karte.Eintrag);
        EXPECT_STREQ(karten[i].Bild, z.Karte.Bild);

        auto* eintrag = w->findChild<QAction*>(QString::fromLatin1(z.Karte.Eintrag));
        ASSERT_NE(eintrag, nullptr) << z.Karte.Kennung;
        if (z.Aktion) {
            EXPECT_EQ(w->*z.Aktion, eintrag) << z.Karte.Kennung;
        }
        auto* menu = qobject_cast<QMenu*>(eintrag->parent());
        ASSERT_NE(menu, nullptr) << z.Karte.Kennung;
        EXPECT_EQ(w->*z.Menue, menu) << z.Karte.Kennung;

        // From a finished figure of another topic, or none.
        w->FormActivate();
        if (i > 0) {
            Waehlen(zeilen[i - 1]);
            Klicks({{150, 120}, {300, 380}, {600, 250}, {500, 150}});
            ASSERT_TRUE(w->EingabeFertig) << zeilen[i - 1].Karte.Kennung;
        }
        Waehlen(z);
        EXPECT_EQ(w->Thema, z.Thema) << z.Karte.Kennung;
        EXPECT_EQ(w->Punktzahl, 0) << z.Karte.Kennung;
        EXPECT_FALSE(w->EingabeFertig) << z.Karte.Kennung;
        EXPECT_TRUE(w->KlickErwartet()) << z.Karte.Kennung;
        EXPECT_TRUE(w->UpDownSchritt->isHidden()) << z.Karte.Kennung;
        EXPECT_FALSE(w->SBar->PanelText(0).isEmpty()) << z.Karte.Kennung;
    }
}

// The README's table of topics shows every topic of the window by its card's picture.
TEST(SymmetrieThemen, JedeKarteHatIhrBildInDerLiesmich) {
    QFile liesmich(QStringLiteral(VP_QUELLEN "/README.md"));
    ASSERT_TRUE(liesmich.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(liesmich.readAll());
    for (const TSymmetrieZeile& z : TfrmSymmetrie::Themen()) {
        const QString bild = QStringLiteral("docs/screenshots/%1.png").arg(QLatin1String(z.Karte.Bild));
        EXPECT_TRUE(text.contains(QStringLiteral("](%1)").arg(bild))) << z.Karte.Kennung;
        EXPECT_TRUE(QFile::exists(QStringLiteral(VP_QUELLEN "/") + bild)) << bild.toStdString();
    }
}

TEST_F(SymmetrieFenster, WiederoeffnenVergisstDasThemaLoeschenBehaeltEs) {
    w->PunkteClick(2);
    Klicks({{300, 200}, {350, 300}});
    ASSERT_TRUE(w->EingabeFertig);
    w->Loeschen();
    EXPECT_EQ(w->Thema, TSymmetrieThema::kSpiegeln);
    EXPECT_TRUE(w->UpDownSchritt->isHidden());
    EXPECT_TRUE(w->shpPkt[0]->isHidden());
    Klicks({{250, 100}, {260, 400}});
    EXPECT_TRUE(w->EingabeFertig);
    EXPECT_EQ(w->Urbild[1], (TVektor{260, 400}));

    w->FormActivate();
    EXPECT_EQ(w->Thema, TSymmetrieThema::kKeines);
    EXPECT_TRUE(w->shpPkt[0]->isHidden());
    EXPECT_TRUE(Zeichnung().isEmpty());
}

TEST_F(SymmetrieFenster, PunktAufDerAchseIstSeinBildUndHatKeineNormale) {
    w->PunkteClick(2);
    Klicks({{400, 200}, {300, 300}});
    Schritt(3);
    const QStringList l = Zeichnung();
    EXPECT_EQ(l.filter("dot").size(), 1);
    EXPECT_TRUE(l.contains("line 300 300 520 300 pen=#FF0000/1/dot"));
    EXPECT_EQ(w->Bild[0], (TVektor{400, 200}));
    EXPECT_EQ(w->NormalenEnde[0], (TVektor{400, 200}));
    // One arc, the other point's; the point on the axis has no distance to carry across.
    EXPECT_EQ(l.filter("arc").size(), 1);
    EXPECT_EQ(w->shpPktS[0]->pos(), QPoint(396, 196));
    EXPECT_FALSE(w->shpPktS[0]->isHidden());
}

TEST_F(SymmetrieFenster, PunktNaheDerAchseHatSeineNormaleAberKeinePfeileUndMarke) {
    w->PunkteClick(2);
    Klicks({{395, 200}, {300, 300}});
    Schritt(3);
    const QStringList l = Zeichnung();
    EXPECT_TRUE(l.contains("line 395 200 425 200 pen=#FF0000/1/dot"));
    EXPECT_FALSE(l.contains("line 395 210 400 210 pen=#FF0000/2/solid"));
    EXPECT_TRUE(l.contains("line 300 310 400 310 pen=#FF0000/2/solid"));
    EXPECT_EQ(l.filter("arc").size(), 1);
}

TEST_F(SymmetrieFenster, RaenderDesEingaberechtecksGehoerenDazu) {
    struct Fall {
        QPoint p;
        bool genommen;
    };
    const Fall faelle[] = {{{99, 200}, false}, {{100, 50}, true},  {{701, 200}, false},
                           {{700, 454}, true}, {{400, 49}, false}, {{400, 455}, false}};
    for (const Fall& f : faelle) {
        w->Loeschen();
        w->StreckenClick();
        Klicks({f.p});
        EXPECT_EQ(w->Punktzahl, f.genommen ? 1 : 0) << f.p.x() << "," << f.p.y();
        EXPECT_EQ(w->shpPkt[0]->isHidden(), !f.genommen);
    }
}

TEST_F(SymmetrieFenster, StreckenendenNaeherAls50PixelWerdenAbgewiesen) {
    w->StreckenClick();
    Klicks({{300, 250}});
    EXPECT_EQ(KlickMitMeldung({330, 289}),
              QStringLiteral("Der Abstand zwischen den Punkten muss größer als 50pt sein!"));
    EXPECT_EQ(w->Punktzahl, 1);
    EXPECT_EQ(w->Thema, TSymmetrieThema::kStreckensymmetrale);
    EXPECT_TRUE(w->RechteckZeigen);
    EXPECT_FALSE(w->shpPkt[0]->isHidden());
    EXPECT_TRUE(w->shpPkt[1]->isHidden());
    EXPECT_FALSE(w->EingabeFertig);
    // Exactly 50 pixels is far enough.
    EXPECT_EQ(KlickMitMeldung({330, 290}), QString());
    EXPECT_EQ(w->Punktzahl, 2);
    EXPECT_TRUE(w->EingabeFertig);
}

TEST_F(SymmetrieFenster, SchenkelpunkteNaeherAls50PixelWerdenAbgewiesen) {
    const QString meldung =
        QStringLiteral("Der Abstand zwischen den Punkten muss mehr als 50 Pixel betragen!");
    w->WinkelnClick();
    Klicks({{300, 300}});
    EXPECT_EQ(KlickMitMeldung({330, 339}), meldung);
    EXPECT_EQ(w->Punktzahl, 1);
    EXPECT_EQ(KlickMitMeldung({330, 340}), QString());
    EXPECT_EQ(w->Punktzahl, 2);
    // The third point must keep its distance from the vertex and from the first arm point.
    EXPECT_EQ(KlickMitMeldung({360, 379}), meldung);
    EXPECT_EQ(KlickMitMeldung({270, 270}), meldung);
    EXPECT_EQ(w->Punktzahl, 2);
    EXPECT_TRUE(w->shpPkt[2]->isHidden());
    EXPECT_EQ(KlickMitMeldung({500, 340}), QString());
    EXPECT_TRUE(w->EingabeFertig);
}

// The arms of a straight or zero angle, or of one all but straight: the figure stays finite and the
// bisector comes out where it belongs.
TEST_F(SymmetrieFenster, EntarteteWinkelGebenEineSaubereSymmetrale) {
    struct Fall {
        const char* name;
        QPoint a, s, c;
        QString symmetrale;
    };
    const Fall faelle[] = {
        {"gestreckt", {200, 300}, {400, 300}, {600, 300}, "line 400 10 400 520 pen=#FF0000/1/dashdot"},
        {"gestrecktSchraeg", {300, 200}, {400, 300}, {500, 400}, "line 180 520 690 10 pen=#FF0000/1/dashdot"},
        {"null", {300, 300}, {200, 300}, {500, 300}, "line 10 300 790 300 pen=#FF0000/1/dashdot"},
    };
    for (const Fall& f : faelle) {
        w->Loeschen();
        w->WinkelnClick();
        Klicks({f.a, f.s, f.c});
        ASSERT_TRUE(w->EingabeFertig) << f.name;
        Schritt(4);
        const QStringList l = Zeichnung();
        for (float v :
             {w->Kreisschnitt.x, w->Kreisschnitt.y, w->Schenkelpunkt1.x, w->Schenkelpunkt2.y, w->Radius})
            EXPECT_TRUE(std::isfinite(v)) << f.name;
        EXPECT_EQ(l.filter("dashdot"), QStringList{f.symmetrale}) << f.name;
        EXPECT_EQ(l.filter("arc").size(), 3) << f.name;
    }
}

TEST_F(SymmetrieFenster, FastGestreckterWinkelGibtFastSenkrechteSymmetrale) {
    w->WinkelnClick();
    Klicks({{200, 300}, {400, 300}, {600, 299}});
    Schritt(4);
    const QStringList l = Zeichnung().filter("dashdot");
    ASSERT_EQ(l.size(), 1);
    const QStringList k = l[0].split(' ');
    EXPECT_NEAR(k[1].toInt(), 400, 2);
    EXPECT_NEAR(k[3].toInt(), 400, 2);
}
}  // namespace

namespace {
// Counts the paints a widget receives.
class Malzaehler : public QObject {
public:
    int Anzahl = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Anzahl;
        return false;
    }
};

// A construction at any step leaves the window at rest once it has painted: the paint must not change a
// panel text back and forth, which would ask for the next paint, and so on without end.
TEST_F(SymmetrieFenster, KonstruktionKommtNachDemMalenZurRuhe) {
    struct Fall {
        const char* name;
        std::function<void(TfrmSymmetrie*)> Thema;
        std::vector<QPoint> punkte;
        int schritte;
    };
    const Fall faelle[] = {
        {"Spiegeln", [](TfrmSymmetrie* f) { f->PunkteClick(2); }, {{200, 200}, {300, 400}}, 4},
        {"Strecke", [](TfrmSymmetrie* f) { f->StreckenClick(); }, {{300, 300}, {500, 350}}, 3},
        {"Winkel", [](TfrmSymmetrie* f) { f->WinkelnClick(); }, {{200, 200}, {400, 300}, {600, 250}}, 4},
    };
    Malzaehler z;
    w->Client()->installEventFilter(&z);
    for (const Fall& f : faelle) {
        w->Loeschen();
        f.Thema(w);
        for (QPoint p : f.punkte) w->FormMouseDown(mbLeft, p.x(), p.y());
        ASSERT_TRUE(w->EingabeFertig) << f.name;
        for (int s = 0; s <= f.schritte; ++s) {
            Schritt(s);
            for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
            z.Anzahl = 0;
            for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
            EXPECT_EQ(z.Anzahl, 0) << f.name << " step " << s;
        }
    }
    w->Client()->removeEventFilter(&z);
}
}  // namespace
