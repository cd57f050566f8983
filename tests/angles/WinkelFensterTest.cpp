// SPDX-License-Identifier: GPL-3.0-or-later
// The angles window driven through its real widgets: menus, scroll bars, the step control, the variant
// button and drags of the point handles with real mouse events.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cmath>

#include "Fensterprobe.h"
#include "angles/WinkelU.h"
#include "kit/GlobalU.h"
#include "kit/VektorU.h"
#include "platform/RecordingCanvas.h"
#include "platform/Services.h"

namespace {
class WinkelFenster : public Fensterprobe<TfrmWinkel> {
protected:
    // Opens the submenu (its opening runs the reset), closes it, and runs the entry if one is given.
    void Menue(QMenu* menu, QAction* eintrag = nullptr) {
        menu->popup(w->mapToGlobal(QPoint(0, 0)));
        menu->hide();
        if (eintrag) eintrag->trigger();
    }

    bool Zeichnet(const QString& zeile) { return Zeichnung().contains(zeile); }

    QPoint ImFenster(QPoint client) const { return w->Client()->mapTo(w, client); }
    static QPoint Mitte(const Shape* s) { return s->geometry().topLeft() + QPoint(4, 4); }

    void Druecken(const Shape* s, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(w->windowHandle(), b, {}, ImFenster(Mitte(s)));
    }
    void Ziehen(QPoint client) { QTest::mouseMove(w->windowHandle(), ImFenster(client)); }
    void Loslassen(QPoint client, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(w->windowHandle(), b, {}, ImFenster(client));
    }

    // Controls laid over the status bar that are visible now.
    QStringList SichtbareImStatus() const {
        QStringList l;
        for (QWidget* c : w->SBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisible()) l << c->objectName();
        l.sort();
        return l;
    }
};

TEST_F(WinkelFenster, ErstesOeffnenZeichnetNichtsUndZeigtKeinSteuerelement) {
    EXPECT_TRUE(Zeichnung().isEmpty());
    EXPECT_TRUE(SichtbareImStatus().isEmpty());
    EXPECT_EQ(w->SBar->PanelWidth(0), 800);
}

TEST_F(WinkelFenster, JedesThemenmenueSetztZurueckAuchOhneWahl) {
    for (QMenu* m : {w->Arten, w->Uebertragen, w->Parallel}) {
        Menue(w->Parallel, w->Parallel4);
        ASSERT_FALSE(Zeichnung().isEmpty());
        Menue(m);
        EXPECT_TRUE(Zeichnung().isEmpty()) << m->objectName().toStdString();
        EXPECT_TRUE(SichtbareImStatus().isEmpty());
        EXPECT_TRUE(w->shpPkt1->isHidden());
        EXPECT_TRUE(w->shpPkt2->isHidden());
        EXPECT_EQ(w->SBar->PanelWidth(0), 800);
        EXPECT_EQ(w->SBar->PanelText(0), QString());
        EXPECT_EQ(w->btnVariante->Caption(), QStringLiteral("Variante 1"));
    }
}

TEST_F(WinkelFenster, SchliessenSetztZurueckUndSchliesst) {
    Menue(w->Uebertragen, w->Addieren);
    w->Schliessen->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->Zeichnen);
    EXPECT_TRUE(w->pnlWinkel1->isHidden());
    EXPECT_TRUE(w->UpDownSchritt->isHidden());
}

TEST_F(WinkelFenster, BildlaufHandlerNurBeiWirklicherAenderung) {
    Menue(w->Arten, w->Ganz);
    w->scrWinkel1->SetPosition(90);
    EXPECT_EQ(w->Titel, QStringLiteral("Rechter Winkel"));
    w->Titel = QStringLiteral("unverändert");
    w->scrWinkel1->SetPosition(90);
    EXPECT_EQ(w->Titel, QStringLiteral("unverändert"));
}

TEST_F(WinkelFenster, GanzeGradNennenDieArtInIhrerFarbe) {
    Menue(w->Arten, w->Ganz);
    EXPECT_EQ(SichtbareImStatus(), (QStringList{"pnlWinkel1", "scrWinkel1"}));
    struct {
        int grad;
        const char* titel;
        const char* farbe;
    } const faelle[] = {{89, "Spitzer Winkel", "#0000FF"},   {91, "Stumpfer Winkel", "#FF00FF"},
                        {179, "Stumpfer Winkel", "#FF00FF"}, {181, "Erhabener Winkel", "#008000"},
                        {360, "Voller Winkel", "#FF0000"},   {0, "Kein Winkel", "#FF0000"}};
    for (const auto& f : faelle) {
        w->scrWinkel1->SetPosition(f.grad);
        EXPECT_EQ(w->Titel, QString::fromUtf8(f.titel)) << f.grad;
        EXPECT_EQ(w->pnlWinkel1->Caption(), QStringLiteral("Winkel: %1°").arg(f.grad));
        EXPECT_EQ(FarbeHex(w->pnlWinkel1->Schrift().Color), QString::fromLatin1(f.farbe));
    }
    // At 0° both arms lie on top of each other and there is no mark; at 360° the mark is a full circle.
    const QStringList null = Zeichnung();
    EXPECT_TRUE(null.filter(QStringLiteral("arc ")).isEmpty());
    w->scrWinkel1->SetPosition(360);
    EXPECT_TRUE(Zeichnet(QStringLiteral("arc 323 200 477 354 477 277 477 277 pen=#FF0000/2/solid")));
}

TEST_F(WinkelFenster, RoterPunktBleibtAufSeinemKreisUndHoltDenZeigerZurueck) {
    Menue(w->Arten, w->Dezimal);
    ASSERT_EQ(w->shpPkt2->pos(), QPoint(626, 273));
    Druecken(w->shpPkt2, Qt::RightButton);
    EXPECT_EQ(Platform::Cursor(), crHandPoint);
    // Far below the window: straight down from the vertex, an "Erhabener Winkel" of 270°.
    Ziehen(QPoint(400, 3000));
    EXPECT_EQ(w->Winkel1, 270);
    EXPECT_EQ(w->shpPkt2->pos(), QPoint(396, 503));
    EXPECT_EQ(Platform::CursorPos(), w->ClientToScreen(QPoint(400, 507)));
    EXPECT_EQ(w->pnlWinkel1->Caption(), QStringLiteral("270° 00' 00''"));
    // The pointer on the vertex has no direction: the angle stays.
    Ziehen(QPoint(400, 277));
    EXPECT_EQ(w->Winkel1, 270);
    EXPECT_EQ(w->shpPkt2->pos(), QPoint(396, 503));
    // On the vertex row to the left: the straight angle, whose name stands 10 pixels lower.
    Ziehen(QPoint(-2000, 277));
    EXPECT_EQ(w->Winkel1, 180);
    EXPECT_TRUE(Zeichnet(QStringLiteral("text 312 12 font=Arial/14/bold color=#FF0000 \"G\"")));
    // A few hundredths of a degree: an acute angle without a mark.
    Ziehen(QPoint(2400, 276));
    EXPECT_GT(w->Winkel1, 0);
    EXPECT_LE(w->Winkel1, 0.3f);
    const QStringList flach = Zeichnung();
    EXPECT_TRUE(flach.filter(QStringLiteral("arc ")).isEmpty());
    EXPECT_TRUE(flach.contains(QStringLiteral("line 400 277 630 277 pen=#0000FF/2/solid")));
    EXPECT_EQ(w->pnlWinkel1->Caption(), QStringLiteral("0° 01' 43''"));
    Loslassen(QPoint(2400, 276), Qt::RightButton);
    EXPECT_FALSE(w->Ziehen);
    EXPECT_EQ(Platform::Cursor(), crDefault);
    EXPECT_FALSE(Platform::CursorClip().has_value());
}

TEST_F(WinkelFenster, KonstruktionsschritteSperrenDieBildlaufleistenUndEndenImErgebnis) {
    Menue(w->Uebertragen, w->Addieren);
    EXPECT_EQ(w->pnlWinkel1->Caption(), QStringLiteral("Winkel: 40°"));
    EXPECT_EQ(w->pnlWinkel2->Caption(), QStringLiteral("Winkel: 25°"));
    EXPECT_EQ(SichtbareImStatus(),
              (QStringList{"UpDownSchritt", "pnlWinkel1", "pnlWinkel2", "scrWinkel1", "scrWinkel2"}));
    for (int schritt = 1; schritt <= 6; ++schritt) {
        w->UpDownSchritt->Klick(UpDown::btNext);
        EXPECT_FALSE(w->scrWinkel1->isEnabled()) << schritt;
        EXPECT_FALSE(w->scrWinkel2->isEnabled()) << schritt;
        EXPECT_EQ(w->SBar->PanelText(4), QStringLiteral("Schrittweise Konstruktion: %1").arg(schritt));
    }
    Zeichnung();
    EXPECT_EQ(w->Titel, QStringLiteral("Die Summe der Winkel beträgt 65°"));
    w->UpDownSchritt->Klick(UpDown::btNext);
    EXPECT_EQ(w->UpDownSchritt->Position(), 6);
    for (int i = 0; i < 6; ++i) w->UpDownSchritt->Klick(UpDown::btPrev);
    EXPECT_TRUE(w->scrWinkel1->isEnabled());
    EXPECT_TRUE(w->scrWinkel2->isEnabled());
    EXPECT_EQ(w->Titel, QStringLiteral("Verändere die Winkel mit den Bildlaufleisten!"));
    // Raising the first angle past a sum of 360 stops it at exactly 360.
    w->scrWinkel1->SetPosition(350);
    EXPECT_EQ(w->scrWinkel1->Position(), 335);
    EXPECT_EQ(w->pnlWinkel1->Caption(), QStringLiteral("Winkel: 335°"));
}

// The compass arcs overshoot the arms by 10°; near a full turn they are whole circles, never a sliver.
TEST_F(WinkelFenster, ZirkelboegenNaheEinerVollenDrehungSindGanzeKreise) {
    struct Fall {
        QAction* thema;
        int winkel1, winkel2;
        bool voll2, voll1;  // the arc round the second vertex, round the first
    };
    for (const Fall f :
         {Fall{w->Subtrahieren, 355, 345, true, true}, Fall{w->Subtrahieren, 300, 290, false, false},
          Fall{w->Addieren, 15, 342, true, true}, Fall{w->Addieren, 100, 200, false, false},
          Fall{w->Addieren, 200, 150, false, true}}) {
        Menue(w->Uebertragen, f.thema);
        w->scrWinkel1->SetPosition(f.winkel1);
        w->scrWinkel2->SetPosition(f.winkel2);
        w->UpDownSchritt->Klick(UpDown::btNext);
        w->UpDownSchritt->Klick(UpDown::btNext);
        QStringList arcs = Zeichnung().filter(QStringLiteral("arc "));
        ASSERT_EQ(arcs.size(), 2) << f.winkel1 << " " << f.winkel2;
        for (int i = 0; i < 2; ++i) {
            // a whole circle: the start and end radials meet the box in the same point
            const QStringList z = arcs[i].split(QLatin1Char(' '));
            const bool voll = z[5] == z[7] && z[6] == z[8];
            EXPECT_EQ(voll, i == 0 ? f.voll2 : f.voll1)
                << f.winkel1 << " " << f.winkel2 << " " << qPrintable(arcs[i]);
        }
    }
}

TEST_F(WinkelFenster, DasselbeThemaNochmalBeginntVonVorn) {
    Menue(w->Uebertragen, w->Subtrahieren);
    w->scrWinkel2->SetPosition(200);
    EXPECT_EQ(w->Winkel2, 120);
    w->UpDownSchritt->Klick(UpDown::btNext);
    Menue(w->Uebertragen, w->Subtrahieren);
    EXPECT_EQ(w->Schritt, 0);
    EXPECT_EQ(w->UpDownSchritt->Position(), 0);
    EXPECT_EQ(w->Winkel1, 120);
    EXPECT_EQ(w->Winkel2, 40);
    EXPECT_EQ(w->scrWinkel2->Position(), 40);
    EXPECT_TRUE(w->scrWinkel1->isEnabled());
}

TEST_F(WinkelFenster, GezogenePunkteVerlassenNieIhrBand) {
    Menue(w->Parallel, w->Parallel1);
    ASSERT_EQ(w->shpPkt1->pos(), QPoint(296, 500));
    Druecken(w->shpPkt1);
    Ziehen(QPoint(-3000, -3000));
    EXPECT_EQ(w->Punkt1, (TVektor{90, 327}));
    EXPECT_EQ(w->shpPkt1->pos(), QPoint(86, 323));
    EXPECT_TRUE(Platform::CursorClip().has_value());
    Ziehen(QPoint(5000, 5000));
    EXPECT_EQ(w->Punkt1, (TVektor{710, 504}));
    Loslassen(QPoint(5000, 5000));
    EXPECT_FALSE(Platform::CursorClip().has_value());
    EXPECT_EQ(Platform::Cursor(), crDefault);

    Druecken(w->shpPkt2, Qt::RightButton);
    Ziehen(QPoint(5000, 5000));
    EXPECT_EQ(w->Punkt2, (TVektor{710, 227}));
    Loslassen(QPoint(5000, 5000), Qt::RightButton);

    Menue(w->Parallel, w->Parallel3);
    Druecken(w->shpPkt2);
    Ziehen(QPoint(-100, 9000));
    EXPECT_EQ(w->Punkt2, (TVektor{90, 134}));
    Loslassen(QPoint(-100, 9000));
    Druecken(w->shpPkt1);
    Ziehen(QPoint(400, -9000));
    EXPECT_EQ(w->Punkt1, (TVektor{400, 419}));
    Loslassen(QPoint(400, -9000));
}

// Closing the window in the middle of a drag (from the keyboard) delivers no button release; the
// pointer must not stay confined, nor the hand cursor stay over the start window.
TEST_F(WinkelFenster, SchliessenWaehrendDesZiehensGibtDenZeigerFrei) {
    Menue(w->Parallel, w->Parallel3);
    Druecken(w->shpPkt1);
    Ziehen(QPoint(400, 450));
    ASSERT_TRUE(Platform::CursorClip().has_value());
    w->close();
    EXPECT_FALSE(Platform::CursorClip().has_value());
    EXPECT_EQ(Platform::Cursor(), crDefault);
    EXPECT_FALSE(w->Ziehen);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, ImFenster(QPoint(400, 450)));
}

TEST_F(WinkelFenster, HandzeigerUeberEinemGriffUndWaehrendDesGanzenZiehens) {
    Menue(w->Parallel, w->Parallel2);
    const QPoint mitte = Mitte(w->shpPkt2);
    QTest::mouseMove(w->windowHandle(), ImFenster(QPoint(20, 20)));
    QTest::mouseMove(w->windowHandle(), ImFenster(mitte));
    EXPECT_EQ(Platform::Cursor(), crHandPoint);
    QTest::mouseMove(w->windowHandle(), ImFenster(QPoint(20, 20)));
    EXPECT_EQ(Platform::Cursor(), crDefault);
    QTest::mouseMove(w->windowHandle(), ImFenster(mitte));
    Druecken(w->shpPkt2);
    Ziehen(QPoint(200, 200));
    EXPECT_EQ(Platform::Cursor(), crHandPoint);
    EXPECT_EQ(w->Titel, QStringLiteral("Nebenwinkel ergänzen einander auf 180°."));
    Loslassen(QPoint(200, 200));
    EXPECT_EQ(Platform::Cursor(), crDefault);
}

TEST_F(WinkelFenster, SenkrechteSchnittgeradeGibtRechteWinkelMitDeutschemKomma) {
    Menue(w->Parallel, w->Parallel2);
    Druecken(w->shpPkt2);
    Ziehen(QPoint(300, 50));
    Loslassen(QPoint(300, 50));
    Zeichnung();
    EXPECT_EQ(w->pnlWinkel1->Caption(), QStringLiteral("Winkel: 90,00°"));
    EXPECT_EQ(w->pnlWinkel2->Caption(), QStringLiteral("Winkel: 90,00°"));
}

TEST_F(WinkelFenster, NebenUndSupplementaerwinkelErgebenZusammen180) {
    for (QAction* eintrag : {w->Parallel2, w->Parallel4}) {
        Menue(w->Parallel, eintrag);
        for (TWinkelVariante variante : {TWinkelVariante::kErste, TWinkelVariante::kZweite}) {
            ASSERT_EQ(w->Variante, variante);
            Zeichnung();
            const QLocale de;
            const double a = de.toDouble(w->pnlWinkel1->Caption().mid(8).chopped(1));
            const double b = de.toDouble(w->pnlWinkel2->Caption().mid(8).chopped(1));
            EXPECT_NEAR(a + b, 180.0, 0.011) << eintrag->objectName().toStdString() << int(variante);
            w->btnVariante->click();
        }
    }
}

// Every integer place of either point in its band, in both figures with a pair adding up to 180: each
// panel shows its own value rounded once to hundredths, ties to even (phi in the first, 180 - phi in the
// second), and the two add up to 180,00 exactly. Rounded each on its own with halves away from zero,
// the pair gave 180,01 or 179,99 at some places (the lower point at (114, 344): "37,30°" and
// "142,71°"); taking the second as 180,00 minus the first then showed it rounded wrongly where phi is
// a tie (P1 (686, 332), P2 (710, 227): phi = 77.125, "77,13°" and "102,87°" for 102.875).
TEST_F(WinkelFenster, NebenUndSupplementaerwinkelZeigenUeberallImBandGenau180) {
    const auto hundertstel = [](const QString& caption) {
        // "Winkel: 37,30°"
        const QString zahl = caption.mid(8).chopped(1);
        return zahl.section(',', 0, 0).toInt() * 100 + zahl.section(',', 1, 1).toInt();
    };
    // the value in hundredths, rounded once, ties to even; a single's 180 - x and its hundredfold are
    // exact in the extended format
    const auto gerundet = [](long double grad) { return int(std::nearbyintl(grad * 100.0L)); };
    for (QAction* eintrag : {w->Parallel2, w->Parallel4}) {
        Menue(w->Parallel, eintrag);
        const TVektor start1 = w->Punkt1, start2 = w->Punkt2;
        const TVektor gerade = eintrag == w->Parallel2 ? VektorAB(w->Scheitel1, w->Scheitel2)
                                                       : VektorAB(w->Gerade2Links, w->Gerade2Rechts);
        int falsch = 0, orte = 0, gleichstaende = 0;
        for (bool unten : {true, false}) {
            const TBand band = Band(w->Thema, unten, w->ClientHoehe);
            for (int y = band.Von; y <= band.Bis; ++y)
                for (int x = 90; x <= w->FormBreite() - 90; ++x) {
                    w->Punkt1 = unten ? TVektor{float(x), float(y)} : start1;
                    w->Punkt2 = unten ? start2 : TVektor{float(x), float(y)};
                    w->Auffrischen();
                    ++orte;
                    const long double phi =
                        Zwischenwinkel(Normalvektor(gerade), Normalvektor(VektorAB(w->Punkt1, w->Punkt2)));
                    if (std::fabs(std::fmod(phi * 100.0L, 1.0L)) == 0.5L) ++gleichstaende;
                    const int a = hundertstel(w->pnlWinkel1->Caption());
                    const int b = hundertstel(w->pnlWinkel2->Caption());
                    if ((a + b != 18000 || a != gerundet(phi) || b != gerundet(180.0L - phi)) && falsch++ < 3)
                        ADD_FAILURE() << eintrag->objectName().toStdString() << " at " << x << "," << y
                                      << ": " << w->pnlWinkel1->Caption().toStdString() << " + "
                                      << w->pnlWinkel2->Caption().toStdString();
                }
        }
        EXPECT_EQ(falsch, 0) << "of " << orte;
        // the sweep meets the ties it is there for
        EXPECT_GT(gleichstaende, 0) << eintrag->objectName().toStdString();
    }
    Menue(w->Parallel, w->Parallel2);
    w->Punkt1 = {114, 344};
    w->Auffrischen();
    EXPECT_EQ(w->pnlWinkel1->Caption().toStdString(), "Winkel: 37,30°");
    EXPECT_EQ(w->pnlWinkel2->Caption().toStdString(), "Winkel: 142,70°");
    w->Punkt1 = {686, 332};
    w->Punkt2 = {710, 227};
    w->Auffrischen();
    EXPECT_EQ(w->pnlWinkel1->Caption().toStdString(), "Winkel: 77,12°");
    EXPECT_EQ(w->pnlWinkel2->Caption().toStdString(), "Winkel: 102,88°");
}

// The parallel figures draw in the four colours of the start palette they were laid out for.
TEST_F(WinkelFenster, ParallelmarkenHabenDieStartpalette) {
    Menue(w->Parallel, w->Parallel1);
    QStringList z = Zeichnung();
    EXPECT_EQ(z.filter(QStringLiteral("pen=#996633/3/solid")).size(), 1);
    EXPECT_EQ(z.filter(QStringLiteral("pen=#669933/3/solid")).size(), 1);
    w->btnVariante->click();
    EXPECT_EQ(w->btnVariante->Caption(), QStringLiteral("Variante 2"));
    z = Zeichnung();
    EXPECT_EQ(z.filter(QStringLiteral("pen=#FF6633/3/solid")).size(), 1);
    EXPECT_EQ(z.filter(QStringLiteral("pen=#336699/3/solid")).size(), 1);
    // The second variant crosses the panel colours.
    EXPECT_EQ(w->pnlWinkel1->Schrift().Color, FarbeRGB(51, 102, 153));
    EXPECT_EQ(w->pnlWinkel2->Schrift().Color, FarbeRGB(255, 102, 51));
    w->btnVariante->click();
    EXPECT_EQ(w->btnVariante->Caption(), QStringLiteral("Variante 1"));
    EXPECT_EQ(w->pnlWinkel1->Schrift().Color, FarbeRGB(153, 102, 51));
    EXPECT_EQ(w->Fall, TWinkelFall::kGleich1);
}
// The topic table is the menu: each row's card is its own, its item stands in its submenu with its
// caption, and choosing the item chooses the row's topic and case; the window's cards are the rows'.
TEST_F(WinkelFenster, JedeZeileDerThementabelleIstEinMenuepunktDerIhrThemaWaehlt) {
    QStringList kennungen, eintraege;
    for (const TWinkelZeile& z : kWinkelThemen) {
        const QString kennung = QString::fromLatin1(z.Karte.Kennung);
        const QString eintrag = QString::fromLatin1(z.Karte.Eintrag);
        SCOPED_TRACE(kennung.toStdString());
        EXPECT_FALSE(kennungen.contains(kennung));
        EXPECT_FALSE(eintraege.contains(eintrag));
        kennungen << kennung;
        eintraege << eintrag;
        EXPECT_FALSE(QString::fromLatin1(z.Karte.Bild).isEmpty());

        auto* menu = w->findChild<QMenu*>(QString::fromLatin1(z.Menue));
        ASSERT_NE(menu, nullptr);
        QAction* punkt = nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == eintrag) punkt = a;
        ASSERT_NE(punkt, nullptr);
        EXPECT_EQ(punkt, w->Menuepunkt(z));
        EXPECT_EQ(punkt->text(), QString::fromUtf8(z.Caption));

        Menue(menu, punkt);
        EXPECT_EQ(w->Thema, z.Thema);
        EXPECT_TRUE(w->Zeichnen);
        EXPECT_FALSE(Zeichnung().isEmpty());
        if (z.Fall != TWinkelFall::kKeiner) {
            EXPECT_EQ(w->Fall, z.Fall);
        }
        EXPECT_EQ(Themenzeile(z.Thema)->Thema, z.Thema);
    }
    // The cards in the order of the menu bar's topic items.
    QStringList karten, leiste;
    for (const TThemaKarte& k : w->Themenkarten()) karten << QString::fromLatin1(k.Eintrag);
    for (QAction* m : w->Menue()->actions())
        if (m->menu() && m->menu() != w->Formular)
            for (QAction* a : m->menu()->actions()) leiste << a->objectName();
    EXPECT_EQ(karten, leiste);
    EXPECT_EQ(Themenzeile(TWinkelThema::kKeines), nullptr);
}

// The menu bar built from the table: "&Formular" first, then the topic menus in their order, each with
// the items of its rows in the rows' order and nothing else.
TEST_F(WinkelFenster, MenueleisteInDerOrdnungDerTabelle) {
    QStringList erwartet{QStringLiteral("Formular")}, leiste;
    for (const TWinkelMenue& m : kWinkelMenues) {
        erwartet << QString::fromLatin1(m.Name);
        for (const TWinkelZeile& z : kWinkelThemen)
            if (qstrcmp(z.Menue, m.Name) == 0)
                erwartet << QStringLiteral("  ") + QString::fromLatin1(z.Karte.Eintrag);
    }
    for (QAction* m : w->Menue()->actions()) {
        leiste << m->objectName();
        if (m->objectName() == QLatin1String("Formular")) continue;
        if (m->menu())
            for (QAction* a : m->menu()->actions()) leiste << QStringLiteral("  ") + a->objectName();
    }
    EXPECT_EQ(leiste, erwartet);
    EXPECT_EQ(w->Arten->title(), QStringLiteral("&Arten von Winkeln"));
    EXPECT_EQ(w->Uebertragen->title(), QStringLiteral("&Übertragen von Winkeln"));
    EXPECT_EQ(w->Parallel->title(), QStringLiteral("&Parallelwinkel"));
}
}  // namespace
