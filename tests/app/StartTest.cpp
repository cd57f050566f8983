// SPDX-License-Identifier: GPL-3.0-or-later
// The start window: its activation values on different screens, opening a working window modally and
// coming back unchanged, and its pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "angles/WinkelU.h"
#include "app/Programm.h"
#include "app/StartU.h"
#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"
#include "platform/Fonts.h"
#include "platform/Services.h"
#include "platform/System.h"
#include "symmetry/SymmetrieU.h"
#include "triangles/DreieckU.h"
#include "triangles/EinstellungenU.h"

namespace {
struct Bildschirm {
    int breite, hoehe, ppi;
};

class Start : public ::testing::Test {
protected:
    void Starten(Bildschirm b, bool startZuerst = false) {
        Platform::SimulateScreen(b.breite, b.hoehe, b.ppi);
        programm = std::make_unique<Programm>(startZuerst);
        programm->Starten();
    }
    void TearDown() override {
        programm.reset();
        Platform::SimulateScreen(0, 0, 0);
    }
    // Opens the angles window from the start menu and closes it again by its close box.
    void WinkelOeffnenUndSchliessen() {
        bool warOffen = false;
        QTimer::singleShot(0, [&] {
            warOffen = frmWinkel->isVisible() && !frmStart->isVisible();
            frmWinkel->close();
        });
        frmStart->WinkelClick();
        EXPECT_TRUE(warOffen);
    }
    std::unique_ptr<Programm> programm;
};

TEST_F(Start, AktivierungSetztDieGemeinsamenWerte) {
    Starten({1024, 768, 96});
    EXPECT_FALSE(frmStart->Anzeige().Bildschirm800x600);
    EXPECT_FALSE(frmStart->Maximiert());
    EXPECT_FLOAT_EQ(frmStart->Anzeige().Skalierung, 1.0f);
    EXPECT_EQ(frmStart->Anzeige().FormBreite, 800);
    EXPECT_EQ(frmStart->ClientWidth(), 792);
    EXPECT_EQ(frmStart->ClientHeight(), 554);
    // the working windows read what the start window measured, not values of their own
    for (const TArbeitsfenster* f :
         std::initializer_list<const TArbeitsfenster*>{frmWinkel, frmSymmetrie, frmDreieck})
        EXPECT_EQ(&f->Anzeige(), &frmStart->Anzeige());
    EXPECT_EQ(frmStart->Caption(), QStringLiteral("Varnopel"));
    EXPECT_EQ(frmStart->lblVersion->text(), QStringLiteral("Version 1.0"));
}

// The working windows read the start window's values when they need them, so what its last activation
// measured holds for them too.
TEST_F(Start, ArbeitsfensterLesenWasDieStartaktivierungZuletztMass) {
    Starten({1024, 768, 96});
    frmSymmetrie->FormActivate();
    EXPECT_EQ(frmSymmetrie->Bereich.Rechts, 790);
    EXPECT_EQ(frmDreieck->Schriftgroesse(14), 14);
    Platform::SimulateScreen(800, 600, 120);
    frmStart->FormActivate();
    frmSymmetrie->FormActivate();
    EXPECT_EQ(frmSymmetrie->Bereich.Rechts, 798);  // the maximised start window is 808 wide
    EXPECT_EQ(frmDreieck->Schriftgroesse(14), 11);
    EXPECT_EQ(frmWinkel->FormBreite(), 808);
}

TEST_F(Start, Bei120DpiBehaltenDieSchriftenIhrePixelgroesse) {
    Starten({1024, 768, 120});
    EXPECT_FLOAT_EQ(frmStart->Anzeige().Skalierung, 0.8f);
    EXPECT_EQ(frmStart->lblVersion->font().pixelSize(), 17);  // 10 points at 120 pixels per inch
}

// The scale makes up for the finer screen: a text set in code keeps its size in pixels to within the
// rounding of its points, and the dialog's designed font keeps its pixel height exactly.
TEST_F(Start, TexteBehaltenIhrePixelgroesseBeiJederAufloesung) {
    // the status bar's 13 points: 17 pixels at 96 and 120 pixels per inch, 9 points of 18 at 144
    for (const auto& [ppi, statusleiste] : {std::pair{96, 17}, {120, 17}, {144, 18}}) {
        SCOPED_TRACE(ppi);
        Starten({1024, 768, ppi});
        for (const int nominal : {12, 13, 14}) {
            const TFont skaliert = ArialFett(Round(nominal * frmStart->Anzeige().Skalierung));
            EXPECT_NEAR(Fonts::PixelGroesse(skaliert), Fonts::PixelGroesse(nominal, 96), 1) << nominal;
        }
        EXPECT_EQ(Fonts::PixelGroesse(ArialFett(Round(13 * frmStart->Anzeige().Skalierung))), statusleiste);
        EXPECT_EQ(frmEinstellungen->grpAuswahl->font().pixelSize(), 11);
        EXPECT_EQ(frmEinstellungen->btnOk->font().pixelSize(), 11);
        programm.reset();
        Platform::SimulateScreen(0, 0, 0);
    }
}

TEST_F(Start, Bildschirm800x600MaximiertUndBleibtMaximiert) {
    Starten({800, 600, 96});
    EXPECT_TRUE(frmStart->Anzeige().Bildschirm800x600);
    EXPECT_TRUE(frmStart->Maximiert());
    EXPECT_EQ(frmStart->ClientWidth(), 800);
    EXPECT_EQ(frmStart->Anzeige().FormBreite, 808);  // the maximised frame lies beyond the screen's edges
    WinkelOeffnenUndSchliessen();
    EXPECT_TRUE(frmStart->isVisible());
    EXPECT_TRUE(frmStart->Maximiert());
    EXPECT_EQ(frmStart->ClientWidth(), 800);
}

TEST_F(Start, ArbeitsfensterFuehrenDieStartaktivierungNieWiederAus) {
    Starten({1024, 768, 96});
    frmStart->Anzeige().FormBreite = 123;
    frmStart->Anzeige().Skalierung = 2.0f;
    WinkelOeffnenUndSchliessen();
    EXPECT_TRUE(frmStart->isVisible());
    EXPECT_EQ(frmStart->Anzeige().FormBreite, 123);
    EXPECT_FLOAT_EQ(frmStart->Anzeige().Skalierung, 2.0f);
}

// Where a window lies, frame included, while it is shown modally from `oeffnen`; it is closed again.
QRect AussenBeimZeigen(TForm* fenster, const std::function<void()>& oeffnen) {
    QRect aussen;
    QTimer::singleShot(0, [&] {
        aussen = fenster->Aussen();
        fenster->close();
    });
    oeffnen();
    return aussen;
}

// The three working windows, each opened from the start menu, and the selection dialog.
std::vector<std::pair<TForm*, std::function<void()>>> AlleFenster() {
    return {{frmWinkel, [] { frmStart->WinkelClick(); }},
            {frmSymmetrie, [] { frmStart->SymmetrieClick(); }},
            {frmDreieck, [] { frmStart->DreieckClick(); }},
            {frmEinstellungen, [] { frmEinstellungen->ShowModal(); }}};
}

class Platz : public Start {
protected:
    // A desktop whose frames have a one-pixel border and a 19-pixel caption, as on the classroom's.
    void SetUp() override { Platform::SimulateFrame(QMargins(1, 20, 1, 1)); }
    void TearDown() override {
        Start::TearDown();
        Platform::SimulateFrame(QMargins());
    }
};

// The maximised start window fills the screen, its caption at the top; every window shown from it lies
// wholly on the screen, caption, menu bar and status bar included.
TEST_F(Platz, Bei800x600LiegtJedesFensterGanzAufDemBildschirm) {
    Starten({800, 600, 96});
    ASSERT_TRUE(frmStart->Maximiert());
    EXPECT_EQ(frmStart->Aussen().top(), 0);
    EXPECT_EQ(frmStart->geometry().bottom(), 599);
    EXPECT_EQ(frmStart->ClientWidth(), 800);
    // the maker's line at the bottom edge, descenders included
    const Label* zeile = frmStart->lblHersteller;
    EXPECT_EQ(zeile->mapToGlobal(QPoint(0, zeile->height() - 1)).y(), 599);
    const QRect schirm(0, 0, 800, 600);
    for (const auto& [fenster, oeffnen] : AlleFenster()) {
        SCOPED_TRACE(fenster->objectName().toStdString());
        const QRect aussen = AussenBeimZeigen(fenster, oeffnen);
        EXPECT_TRUE(schirm.contains(aussen))
            << aussen.x() << "," << aussen.y() << " " << aussen.width() << "x" << aussen.height();
    }
}

// Moved by the desktop (or by a drag the window manager allows), a working window goes back to where
// it was shown, which lies on the screen.
TEST_F(Platz, ZurueckschiebenHaeltDasArbeitsfensterAufDemBildschirm) {
    Starten({800, 600, 96});
    QRect vorher, nachher;
    QTimer::singleShot(0, [&] {
        vorher = frmWinkel->Aussen();
        frmWinkel->move(frmWinkel->pos() + QPoint(40, 70));
        QTest::qWait(20);
        nachher = frmWinkel->Aussen();
        frmWinkel->close();
    });
    frmStart->WinkelClick();
    EXPECT_EQ(nachher, vorher);
    EXPECT_TRUE(QRect(0, 0, 800, 600).contains(nachher));
}

// A desktop that puts a working window at the same place again after it went back keeps it there: the
// window no longer fights it.
TEST_F(Platz, BeharrlicherDesktopBehaeltSeinenPlatz) {
    Starten({1280, 1024, 96});
    QRect zuerst, dann;
    QPoint dort;
    QTimer::singleShot(0, [&] {
        const QRect platz = frmWinkel->Aussen();
        dort = frmWinkel->pos() + QPoint(-30, 25);
        frmWinkel->move(dort);
        QTest::qWait(20);
        zuerst = frmWinkel->Aussen();
        EXPECT_EQ(zuerst, platz);
        frmWinkel->move(dort);
        QTest::qWait(20);
        dann = frmWinkel->Aussen();
        frmWinkel->close();
    });
    frmStart->WinkelClick();
    EXPECT_EQ(dann.topLeft(), zuerst.topLeft() + QPoint(-30, 25));
}

// A screen too small for a window (640 x 480, or 1024 x 768 at a scale of 3) shows it at the top-left
// corner of the work area, so that its caption and menu bar can be reached; the dialog, which fits,
// lies wholly on the screen.
TEST_F(Platz, AufZuKleinemBildschirmLiegtDasFensterObenLinks) {
    for (const QSize schirm : {QSize(640, 480), QSize(341, 256)}) {
        SCOPED_TRACE(schirm.width());
        Starten({schirm.width(), schirm.height(), 96});
        EXPECT_EQ(frmStart->Aussen().topLeft(), QPoint(0, 0));
        for (const auto& [fenster, oeffnen] : AlleFenster()) {
            const QRect aussen = AussenBeimZeigen(fenster, oeffnen);
            if (fenster == frmEinstellungen)
                EXPECT_TRUE(QRect(QPoint(0, 0), schirm).contains(aussen));
            else
                EXPECT_EQ(aussen.topLeft(), QPoint(0, 0)) << fenster->objectName().toStdString();
        }
        programm.reset();
        Platform::SimulateScreen(0, 0, 0);
    }
}

// On a screen too small for it (1920 x 1080 at a scale of 2, or 640 x 480) the pupil moves a working
// window over the screen until the status bar shows; in a direction in which it fits, the caption
// still does not move it, and it never uncovers a strip of the screen.
TEST_F(Platz, ZuGrossesFensterLaesstSichBisZurStatusleisteVerschieben) {
    for (const QSize schirm : {QSize(960, 540), QSize(640, 480)}) {
        SCOPED_TRACE(schirm.width());
        Starten({schirm.width(), schirm.height(), 96});
        // the desktop moves the window as the pupil drags it
        const auto schieben = [](QPoint um) {
            frmWinkel->setGeometry(QRect(frmWinkel->geometry().topLeft() + um, frmWinkel->size()));
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            return frmWinkel->Aussen().topLeft();
        };
        QRect anfang, ganzOben, neuerSchirm;
        QPoint hoch, seitlich;
        QTimer::singleShot(0, [&] {
            anfang = frmWinkel->Aussen();
            hoch = schieben({0, -40});
            seitlich = schieben({-30, 0});
            schieben({0, -1000});
            ganzOben = frmWinkel->Aussen();
            // a new screen, too small as well: caption and menu bar come first again
            Platform::SimulateScreen(schirm.width(), schirm.height() - 20, 96);
            QCoreApplication::processEvents();
            neuerSchirm = frmWinkel->Aussen();
            frmWinkel->close();
        });
        frmStart->WinkelClick();
        const bool breitGenug = anfang.width() <= schirm.width();
        EXPECT_EQ(anfang.top(), 0);
        EXPECT_EQ(anfang.left(), breitGenug ? (schirm.width() - anfang.width()) / 2 : 0);
        // The offscreen platform, as a desktop does, pushes a window whose client area would start above
        // or left of the screen a little back, by its own 2-pixel frame; the window goes along with that.
        EXPECT_LT(hoch.y(), -30);
        // sideways only where the window is too wide for the screen
        if (breitGenug)
            EXPECT_EQ(seitlich.x(), hoch.x());
        else
            EXPECT_LT(seitlich.x(), hoch.x() - 20);
        // as far up as the bottom edge of the screen, and the status bar's last row on it
        EXPECT_GE(ganzOben.bottom(), schirm.height() - 1);
        EXPECT_LE(ganzOben.bottom(), schirm.height() - 1 + 4);
        EXPECT_LT(ganzOben.top(), schirm.height() - ganzOben.height() + 5);
        EXPECT_GE(neuerSchirm.top(), 0);
        EXPECT_LE(neuerSchirm.top(), 2);
        programm.reset();
        Platform::SimulateScreen(0, 0, 0);
    }
}

// The screen shrinks while a working window is open (a beamer plugged in): the open window lies on the
// new screen, and the start window comes back on it, centred; when the screen grows again, the start
// window is centred on it again.
TEST_F(Platz, NachDemBildschirmwechselLiegtJedesFensterAufDemNeuen) {
    Starten({1280, 1024, 96});
    const QRect start = frmStart->Aussen();
    QRect offen, kleiner;
    QTimer::singleShot(0, [&] {
        Platform::SimulateScreen(1024, 768, 96);
        QCoreApplication::processEvents();
        offen = frmWinkel->Aussen();
        Platform::SimulateScreen(640, 480, 96);
        QCoreApplication::processEvents();
        kleiner = frmWinkel->Aussen();
        Platform::SimulateScreen(1024, 768, 96);
        frmWinkel->close();
    });
    frmStart->WinkelClick();
    const QRect schirm(0, 0, 1024, 768);
    EXPECT_TRUE(schirm.contains(offen)) << offen.x() << "," << offen.y();
    // at the top-left corner; the offscreen platform, as a desktop does, pushes the window a little
    // further onto the screen, by its own 2-pixel frame
    EXPECT_LE(kleiner.left(), 2);
    EXPECT_LE(kleiner.top(), 2);
    EXPECT_TRUE(frmStart->isVisible());
    EXPECT_EQ(frmStart->Aussen().center(), schirm.center());
    Platform::SimulateScreen(1280, 1024, 96);
    EXPECT_EQ(frmStart->Aussen(), start);
}

// Every showing puts a window at the same place, the first one too; the dialog also after the pupil
// has moved it.
TEST_F(Platz, JedesFensterOeffnetJedesMalAmSelbenPlatz) {
    Starten({1280, 1024, 96});
    for (const auto& [fenster, oeffnen] : AlleFenster()) {
        SCOPED_TRACE(fenster->objectName().toStdString());
        const QRect erstes = AussenBeimZeigen(fenster, oeffnen);
        EXPECT_EQ(AussenBeimZeigen(fenster, oeffnen), erstes);
        // centred on the start window, frames included
        EXPECT_EQ(erstes.center(), frmStart->Aussen().center());
    }
    const QRect dialog = AussenBeimZeigen(frmEinstellungen, [] { frmEinstellungen->ShowModal(); });
    QTimer::singleShot(0, [] {
        frmEinstellungen->move(frmEinstellungen->pos() + QPoint(-120, 90));
        QTest::qWait(20);
        frmEinstellungen->close();
    });
    frmEinstellungen->ShowModal();
    EXPECT_EQ(AussenBeimZeigen(frmEinstellungen, [] { frmEinstellungen->ShowModal(); }), dialog);
}

bool AlleArbeitsfenster() { return frmEinstellungen && frmDreieck && frmWinkel && frmSymmetrie; }

TEST_F(Start, ArbeitsfensterFolgenDemErstenMalen) {
    Starten({1024, 768, 96}, true);
    EXPECT_FALSE(frmEinstellungen || frmDreieck || frmWinkel || frmSymmetrie);
    for (int i = 0; i < 100 && !AlleArbeitsfenster(); ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(AlleArbeitsfenster());
    // made once: the activation values of the start window are untouched
    TfrmWinkel* winkel = frmWinkel;
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(frmWinkel, winkel);
    EXPECT_EQ(frmStart->Anzeige().FormBreite, 800);
    // made later, they read the same values as the start window
    for (const TArbeitsfenster* f :
         std::initializer_list<const TArbeitsfenster*>{frmWinkel, frmSymmetrie, frmDreieck})
        EXPECT_EQ(&f->Anzeige(), &frmStart->Anzeige());
}

TEST_F(Start, VorSeinerErzeugungVerlangtesArbeitsfensterOeffnet) {
    Starten({1024, 768, 96}, true);
    ASSERT_FALSE(frmWinkel);
    WinkelOeffnenUndSchliessen();  // the click comes before the first paint
    EXPECT_TRUE(AlleArbeitsfenster());
    EXPECT_TRUE(frmStart->isVisible());
}

TEST_F(Start, BilderSindGeladen) {
    Starten({1024, 768, 96});
    EXPECT_EQ(frmStart->imgBild->Picture().size(), QSize(322, 331));
    EXPECT_EQ(frmStart->imgText->Picture().size(), QSize(483, 40));
    EXPECT_TRUE(frmStart->imgText->Transparent);
    // the title's white is not drawn: the window's button face shows through
    const QImage zu = frmStart->Client()->grab().toImage();
    EXPECT_EQ(QColor(zu.pixel(156 + 1, 40 + 38)), QColor(0xF0, 0xF0, 0xF0));
    // the illustration, opaque, pixel for pixel (drawn in bands: the rows at their edges too)
    const QImage bild = frmStart->imgBild->Picture();
    int falsch = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            falsch += (zu.pixel(239 + x, 122 + y) | 0xFF000000u) != (bild.pixel(x, y) | 0xFF000000u);
    EXPECT_EQ(falsch, 0);
}

// "Über Varnopel" opens with a click on the version text, names the licence and both files,
// and leaves the start window as it was drawn; a click beside the text or with the right button does not.
TEST_F(Start, VersionstextZeigtLizenzUndHinweise) {
    Starten({1024, 768, 96});
    const QImage vorher = frmStart->Client()->grab().toImage();
    struct Fall {
        const char* name;
        std::function<void()> ausloesen;
        bool oeffnet;
    };
    Label* version = frmStart->lblVersion;
    const std::vector<Fall> faelle = {
        {"Klick", [version] { QTest::mouseClick(version, Qt::LeftButton, {}, QPoint(40, 9)); }, true},
        {"rechte Taste", [version] { QTest::mouseClick(version, Qt::RightButton, {}, QPoint(40, 9)); },
         false},
        {"daneben", [] { QTest::mouseClick(frmStart->Client(), Qt::LeftButton, {}, QPoint(300, 515)); },
         false},
    };
    for (const Fall& f : faelle) {
        QString titel, text;
        QTimer::singleShot(0, [&] {
            if (QMessageBox* box = Platform::OpenMessageBox()) {
                titel = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        f.ausloesen();
        QCoreApplication::processEvents();
        if (!f.oeffnet) {
            EXPECT_TRUE(titel.isEmpty()) << f.name;
            continue;
        }
        EXPECT_EQ(titel, QStringLiteral("Über Varnopel")) << f.name;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Varnopel, Version 1.0\n"))) << f.name;
        EXPECT_TRUE(text.contains(QStringLiteral("GNU General Public License, Version 3 oder später")))
            << f.name;
        for (const QString& datei : System::LizenzDateien()) EXPECT_TRUE(text.contains(datei)) << f.name;
    }
    EXPECT_EQ(frmStart->Client()->grab().toImage(), vorher);
    EXPECT_EQ(frmStart->lblVersion->text(), QStringLiteral("Version 1.0"));
}

TEST_F(Start, BeendenSchliesstDasHauptfenster) {
    Starten({1024, 768, 96});
    bool beendet = false;
    frmStart->BeimBeenden = [&] { beendet = true; };
    frmStart->BeendenClick();
    EXPECT_TRUE(beendet);
    EXPECT_FALSE(frmStart->isVisible());
}
}  // namespace
