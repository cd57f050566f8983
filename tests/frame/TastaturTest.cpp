// SPDX-License-Identifier: GPL-3.0-or-later
// The working windows by keyboard alone: a handle moved by the arrows follows exactly the rules of a
// mouse drag and ends like one, the cross sets points with the rules of a click, Tab reaches the
// handles after the controls, a topic chosen with the keys gives the focus to what it moves, the focus
// ring stands out and never reaches a copy, and a screen reader finds names, roles and values.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>

#include "Fensterprobe.h"
#include "angles/WinkelU.h"
#include "frame/Tastatur.h"
#include "frame/Unterricht.h"
#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/PolKartU.h"
#include "kit/Runden.h"
#include "kit/VektorU.h"
#include "platform/RecordingCanvas.h"
#include "platform/Services.h"
#include "platform/Zugang.h"
#include "symmetry/SymmetrieU.h"
#include "triangles/DreieckU.h"

namespace {
// The keys go where the window gives them, as to the focused control of the active window.
void Taste(TForm& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* ziel = f.focusWidget() ? f.focusWidget() : &f;
    QTest::keyClick(ziel, k, m);
}

// The pupil's last input was a key.
void ZuletztTaste(TForm& f) { QTest::keyClick(&f, Qt::Key_Shift); }

// Closes every message box as soon as it opens and keeps its text.
class Meldungen {
public:
    Meldungen() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QMessageBox* b = Platform::OpenMessageBox()) {
                texte << b->text();
                b->accept();
            }
        });
        timer_.start();
    }
    QStringList texte;

private:
    QTimer timer_;
};

QPoint Mitte(const QWidget* g) { return g->geometry().center(); }

struct TTaste {
    Qt::Key key;
    bool shift;
    int mal;
};

// A handle of a topic, the keys a pupil presses on it, and the rule the figure must keep.
struct TZugFall {
    const char* name;
    std::function<std::unique_ptr<TArbeitsfenster>()> fenster;
    std::function<Shape*(TArbeitsfenster&)> griff;
    std::vector<TTaste> tasten;
    std::function<void(TArbeitsfenster&)> regel;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const TZugFall& f, std::ostream* os) { *os << f.name; }

std::unique_ptr<TArbeitsfenster> Winkelfenster(std::function<void(TfrmWinkel&)> thema) {
    auto w = Gezeigt<TfrmWinkel>();
    thema(*w);
    return w;
}

std::unique_ptr<TArbeitsfenster> Dreieckfenster(std::function<void(TfrmDreieck&)> thema) {
    auto w = Gezeigt<TfrmDreieck>();
    thema(*w);
    return w;
}

void DreiEcken(TfrmDreieck& w) {
    Waehlen(w.Eigenschaften, w.PunkteSetzen);
    w.FormMouseDown(mbLeft, 200, 300);
    w.FormMouseDown(mbLeft, 400, 300);
    w.FormMouseDown(mbLeft, 300, 150);
}

const std::vector<TZugFall> kZugFaelle = {
    {"WinkelAufDemKreis",
     [] { return Winkelfenster([](TfrmWinkel& w) { Waehlen(w.Arten, w.Dezimal); }); },
     [](TArbeitsfenster& f) { return static_cast<TfrmWinkel&>(f).shpPkt2; },
     {{Qt::Key_Up, false, 3}, {Qt::Key_Up, true, 4}, {Qt::Key_Left, true, 30}, {Qt::Key_Down, false, 2}},
     [](TArbeitsfenster& f) {
         auto& w = static_cast<TfrmWinkel&>(f);
         EXPECT_NEAR(Abstand(w.Scheitel1, w.Punkt1), w.Schenkellaenge, 0.01);
         EXPECT_EQ(w.pnlWinkel1->Caption(), GradMinutenSekunden(w.Winkel1));
     }},
    {"ScheitelwinkelImBand",
     [] { return Winkelfenster([](TfrmWinkel& w) { Waehlen(w.Parallel, w.Parallel1); }); },
     [](TArbeitsfenster& f) { return static_cast<TfrmWinkel&>(f).shpPkt1; },
     {{Qt::Key_Down, true, 30}, {Qt::Key_Left, true, 60}, {Qt::Key_Up, false, 5}},
     [](TArbeitsfenster& f) {
         auto& w = static_cast<TfrmWinkel&>(f);
         const TBand b = Band(w.Thema, true, w.ClientHoehe);
         EXPECT_GE(w.Punkt1.y, b.Von);
         EXPECT_LE(w.Punkt1.y, b.Bis);
         EXPECT_EQ(w.Punkt1.x, 90);  // held 90 pixels from the side
     }},
    {"EckeVorDerNachbarecke",
     [] { return Dreieckfenster(DreiEcken); },
     [](TArbeitsfenster& f) { return static_cast<TfrmDreieck&>(f).shpPkt1; },
     {{Qt::Key_Right, true, 25}, {Qt::Key_Right, false, 3}},
     [](TArbeitsfenster& f) {
         auto& w = static_cast<TfrmDreieck&>(f);
         EXPECT_GE(Abstand(w.PktA, w.PktB), 50 - 0.01);
         EXPECT_GE(Abstand(w.PktA, w.PktC), 50 - 0.01);
     }},
    {"EckeAmRand",
     [] { return Dreieckfenster(DreiEcken); },
     [](TArbeitsfenster& f) { return static_cast<TfrmDreieck&>(f).shpPkt3; },
     {{Qt::Key_Up, true, 20}},
     [](TArbeitsfenster& f) { EXPECT_EQ(static_cast<TfrmDreieck&>(f).PktC.y, f.Bereich.Oben); }},
    {"ThalesPunktAufDemKreis",
     [] { return Dreieckfenster([](TfrmDreieck& w) { w.Thales->trigger(); }); },
     [](TArbeitsfenster& f) { return static_cast<TfrmDreieck&>(f).shpPkt3; },
     {{Qt::Key_Left, true, 8}, {Qt::Key_Down, false, 4}, {Qt::Key_Right, true, 3}},
     [](TArbeitsfenster& f) {
         auto& w = static_cast<TfrmDreieck&>(f);
         EXPECT_NEAR(Abstand(w.MitteAB, w.PktC), w.Radius, 0.01);
         EXPECT_EQ(w.UpDownHorizontal->Position(), Round(Richtungswinkel(VektorAB(w.MitteAB, w.PktC))));
     }},
};

class Tastenzug : public ::testing::TestWithParam<TZugFall> {
protected:
    void TearDown() override {
        Platform::ClipCursor(std::nullopt);
        Platform::SetCursor(crDefault);
        ZeigerFreigeben();
    }
};

// Keys against the mouse: each key moves the handle as the mouse would by the same step from where the
// handle stands, button down before the first, up after the last; both windows must draw the same.
TEST_P(Tastenzug, FolgtDenRegelnDesMauszugs) {
    const TZugFall& fall = GetParam();
    auto maus = fall.fenster();
    Shape* mg = fall.griff(*maus);
    ASSERT_TRUE(mg->isVisible());
    mg->OnMouseDown(mg, mbLeft, 4, 4);
    for (const TTaste& t : fall.tasten)
        for (int i = 0; i < t.mal; ++i) {
            const int d = t.shift ? 10 : 1;
            const int dx = t.key == Qt::Key_Left ? -d : t.key == Qt::Key_Right ? d : 0;
            const int dy = t.key == Qt::Key_Up ? -d : t.key == Qt::Key_Down ? d : 0;
            mg->OnMouseMove(mg, 4 + dx, 4 + dy);
            Zeichnung(*maus);  // the paint puts the handle on its point before the next move
        }
    mg->OnMouseUp(mg, mbLeft, 4, 4);
    Platform::ClipCursor(std::nullopt);

    auto tasten = fall.fenster();
    Shape* tg = fall.griff(*tasten);
    tg->setFocus(Qt::TabFocusReason);
    const QPoint zeiger(3, 5);
    Platform::SetCursorPos(zeiger.x(), zeiger.y());
    for (const TTaste& t : fall.tasten)
        for (int i = 0; i < t.mal; ++i) Taste(*tasten, t.key, t.shift ? Qt::ShiftModifier : Qt::NoModifier);

    EXPECT_EQ(Zeichnung(*tasten), Zeichnung(*maus));
    EXPECT_EQ(tg->pos(), mg->pos());
    for (int i = 0; i < maus->SBar->PanelCount(); ++i)
        EXPECT_EQ(tasten->SBar->PanelText(i), maus->SBar->PanelText(i));
    fall.regel(*tasten);
    // The keys leave the pointer as the pupil left it: not moved, not confined, no hand.
    EXPECT_EQ(Platform::CursorPos(), zeiger);
    EXPECT_FALSE(Platform::CursorClip().has_value());
    EXPECT_EQ(Platform::Cursor(), crDefault);
    EXPECT_EQ(tasten->Tastenzug(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Griffe, Tastenzug, ::testing::ValuesIn(kZugFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A key held down is one drag: the button goes down with the first press and comes up once, when the
// key is let go (or when the focus leaves the handle).
TEST(Tastenfolge, EinGehaltenerPfeilIstEinZugBisZumLoslassen) {
    auto w = Gezeigt<TfrmDreieck>();
    DreiEcken(*w);
    w->shpPkt2->setFocus(Qt::TabFocusReason);
    QWidget* g = w->shpPkt2;
    QTest::keyPress(g, Qt::Key_Down);
    EXPECT_TRUE(w->Ziehen);
    for (int i = 0; i < 4; ++i) {
        QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(g, &wiederholt);
        QKeyEvent auf(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(g, &auf);
        EXPECT_TRUE(w->Ziehen) << i;
    }
    QTest::keyRelease(g, Qt::Key_Down);
    EXPECT_FALSE(w->Ziehen);
    EXPECT_FLOAT_EQ(w->PktB.y, 305);

    QTest::keyPress(g, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_TRUE(w->Ziehen);
    w->shpPkt3->setFocus(Qt::TabFocusReason);  // Tab in the middle of a run
    QApplication::processEvents();
    EXPECT_FALSE(w->Ziehen);
    EXPECT_FLOAT_EQ(w->PktB.x, 390);
}

// ---------------------------------------------------------------------------------------------------
// Setting points with the cross.

TEST(Tastenkreuz, SetztPunkteMitDenRegelnDesKlicks) {
    Meldungen meldungen;
    auto w = Gezeigt<TfrmDreieck>();
    ZuletztTaste(*w);
    Waehlen(w->Eigenschaften, w->PunkteSetzen);
    ASSERT_EQ(w->focusWidget(), w->Client());
    QApplication::processEvents();
    auto* kreuz = w->findChild<Tastenkreuz*>();
    ASSERT_TRUE(kreuz && kreuz->isVisible());
    EXPECT_EQ(kreuz->geometry().center(), w->Kreuz());

    const QPoint start = w->Kreuz();
    Taste(*w, Qt::Key_Left, Qt::ShiftModifier);
    Taste(*w, Qt::Key_Up);
    EXPECT_EQ(w->Kreuz(), start + QPoint(-10, -1));
    Taste(*w, Qt::Key_Return);
    EXPECT_EQ(w->Punktzahl, 1);
    EXPECT_EQ(w->PktA, (TVektor{float(start.x() - 10), float(start.y() - 1)}));
    // 40 pixels from A: refused with the click's message, and nothing set
    for (int i = 0; i < 4; ++i) Taste(*w, Qt::Key_Right, Qt::ShiftModifier);
    Taste(*w, Qt::Key_Space);
    EXPECT_EQ(
        meldungen.texte,
        QStringList{QStringLiteral("Der Abstand zwischen den Punkten muss mehr als 50 Pixel betragen!")});
    EXPECT_EQ(w->Punktzahl, 1);
    for (int i = 0; i < 6; ++i) Taste(*w, Qt::Key_Right, Qt::ShiftModifier);
    Taste(*w, Qt::Key_Enter, Qt::KeypadModifier);
    for (int i = 0; i < 10; ++i) Taste(*w, Qt::Key_Up, Qt::ShiftModifier);
    Taste(*w, Qt::Key_Return);
    EXPECT_EQ(w->Punktzahl, 3);
    EXPECT_EQ(w->PktC, (TVektor{float(start.x() + 90), float(start.y() - 101)}));
    // the three points set, the focus goes to the first handle, and the cross is gone
    EXPECT_EQ(w->focusWidget(), w->shpPkt1);
    QApplication::processEvents();
    EXPECT_FALSE(kreuz->isVisible());

    // the cross never leaves the drawing surface above the status bar
    auto s = Gezeigt<TfrmSymmetrie>();
    ZuletztTaste(*s);
    Waehlen(s->Spiegeln, s->Punkte2);
    for (int i = 0; i < 40; ++i) Taste(*s, Qt::Key_Down, Qt::ShiftModifier);
    for (int i = 0; i < 50; ++i) Taste(*s, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(s->Kreuz(), QPoint(s->ClientWidth() - 1, s->SBar->y() - 1));
}

// ---------------------------------------------------------------------------------------------------
// Focus.

TEST(Fokus, TabErreichtDieGriffeNachDenSteuerelementenInDerReihenfolgeABC) {
    auto w = Gezeigt<TfrmWinkel>();
    Waehlen(w->Parallel, w->Parallel3);
    w->UpDownSchritt->setFocus(Qt::TabFocusReason);
    QStringList reihe;
    for (int i = 0; i < 5; ++i) {
        Taste(*w, Qt::Key_Tab);
        reihe << w->focusWidget()->objectName();
    }
    EXPECT_EQ(reihe, (QStringList{"btnVariante", "shpPkt1", "shpPkt2", "UpDownSchritt", "btnVariante"}));
    Taste(*w, Qt::Key_Backtab);
    Taste(*w, Qt::Key_Backtab);
    EXPECT_EQ(w->focusWidget(), w->shpPkt2);

    auto d = Gezeigt<TfrmDreieck>();
    DreiEcken(*d);
    d->shpPkt1->setFocus(Qt::TabFocusReason);
    Taste(*d, Qt::Key_Tab);
    EXPECT_EQ(d->focusWidget(), d->shpPkt2);
    Taste(*d, Qt::Key_Tab);
    EXPECT_EQ(d->focusWidget(), d->shpPkt3);
}

struct TFokusFall {
    const char* name;
    std::function<std::unique_ptr<TArbeitsfenster>()> fenster;
    std::function<void(TArbeitsfenster&)> thema;
    const char* ziel;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const TFokusFall& f, std::ostream* os) { *os << f.name; }

const std::vector<TFokusFall> kFokusFaelle = {
    {"Ganzzahlig", [] { return std::unique_ptr<TArbeitsfenster>(Gezeigt<TfrmWinkel>()); },
     [](TArbeitsfenster& f) { Waehlen(static_cast<TfrmWinkel&>(f).Arten, static_cast<TfrmWinkel&>(f).Ganz); },
     "scrWinkel1"},
    {"Minuten", [] { return std::unique_ptr<TArbeitsfenster>(Gezeigt<TfrmWinkel>()); },
     [](TArbeitsfenster& f) {
         Waehlen(static_cast<TfrmWinkel&>(f).Arten, static_cast<TfrmWinkel&>(f).Dezimal);
     },
     "shpPkt2"},
    {"Addieren", [] { return std::unique_ptr<TArbeitsfenster>(Gezeigt<TfrmWinkel>()); },
     [](TArbeitsfenster& f) {
         auto& w = static_cast<TfrmWinkel&>(f);
         Waehlen(w.Uebertragen, w.Addieren);
     },
     "UpDownSchritt"},
    {"Scheitelwinkel", [] { return std::unique_ptr<TArbeitsfenster>(Gezeigt<TfrmWinkel>()); },
     [](TArbeitsfenster& f) {
         auto& w = static_cast<TfrmWinkel&>(f);
         Waehlen(w.Parallel, w.Parallel1);
     },
     "shpPkt1"},
    {"Spiegeln", [] { return std::unique_ptr<TArbeitsfenster>(Gezeigt<TfrmSymmetrie>()); },
     [](TArbeitsfenster& f) {
         auto& w = static_cast<TfrmSymmetrie&>(f);
         Waehlen(w.Spiegeln, w.Punkte4);
     },
     "client"},
    {"Einteilung", [] { return std::unique_ptr<TArbeitsfenster>(Gezeigt<TfrmDreieck>()); },
     [](TArbeitsfenster& f) {
         auto& w = static_cast<TfrmDreieck&>(f);
         Waehlen(w.Einteilung, w.Seitenlaenge);
     },
     "UpDownHorizontal"},
    {"Konstruktion", [] { return std::unique_ptr<TArbeitsfenster>(Gezeigt<TfrmDreieck>()); },
     [](TArbeitsfenster& f) {
         auto& w = static_cast<TfrmDreieck&>(f);
         Waehlen(w.Konstruktion, w.Satz1);
     },
     "UpDownSchritt"},
    {"Thales", [] { return std::unique_ptr<TArbeitsfenster>(Gezeigt<TfrmDreieck>()); },
     [](TArbeitsfenster& f) { static_cast<TfrmDreieck&>(f).Thales->trigger(); }, "shpPkt3"},
};

class Themenfokus : public ::testing::TestWithParam<TFokusFall> {};

// Chosen with the keys, a topic gives the focus to what it steps or moves first; chosen with the mouse,
// it leaves the focus, and with it every control's look, as it was.
TEST_P(Themenfokus, MitDenTastenGewaehltGehtDerFokusZuDem) {
    const TFokusFall& fall = GetParam();
    auto w = fall.fenster();
    ZuletztTaste(*w);
    fall.thema(*w);
    ASSERT_TRUE(w->focusWidget());
    EXPECT_EQ(w->focusWidget()->objectName(), QString::fromLatin1(fall.ziel));

    auto m = fall.fenster();
    QTest::mouseClick(m->windowHandle(), Qt::LeftButton, {}, QPoint(780, 300));
    fall.thema(*m);
    EXPECT_EQ(m->focusWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Themen, Themenfokus, ::testing::ValuesIn(kFokusFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Alt alone marks the first menu of the bar as on the desktop, without opening it; F10 opens the first
// menu, "Formular", whose opening leaves the figure as it is. Escape takes either away again.
TEST(Fokus, AltUndF10OeffnenDieMenueleiste) {
    auto w = Gezeigt<TfrmWinkel>();
    Waehlen(w->Parallel, w->Parallel3);
    w->UpDownSchritt->setFocus(Qt::TabFocusReason);
    const QStringList vorher = Zeichnung(*w);
    QTest::keyPress(w->UpDownSchritt, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(w->UpDownSchritt, Qt::Key_Alt);
    EXPECT_EQ(w->Menue()->activeAction(), w->Menue()->actions().first());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(w->Menue(), Qt::Key_Escape);
    EXPECT_EQ(w->Menue()->activeAction(), nullptr);

    Taste(*w, Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), w->Formular);
    QTest::keyClick(w->Formular, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(w->Thema, TWinkelThema::kGleichSupplementaer);
    EXPECT_EQ(Zeichnung(*w), vorher);
}

// ---------------------------------------------------------------------------------------------------
// The focus ring.

double Leuchtdichte(QRgb c) {
    auto kanal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
}

double Kontrast(QRgb a, QRgb b) {
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Around the focused handle the pupil sees a ring at least 2 device pixels wide, which stands out at
// 3:1 against what lies on either side of it; a copy of the figure shows the handles without it.
TEST(Fokusring, StehtUmDenGriffUndFehltInDerKopie) {
    auto w = Gezeigt<TfrmDreieck>();
    DreiEcken(*w);
    const QImage ohne = FigurBild(*w, w->devicePixelRatioF());
    w->shpPkt2->setFocus(Qt::TabFocusReason);
    Taste(*w, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(w->focusWidget(), w->shpPkt3);
    auto* ring = w->findChild<Fokusring*>();
    ASSERT_TRUE(ring && ring->isVisible());
    EXPECT_EQ(ring->geometry().center(), Mitte(w->shpPkt3));

    const qreal k = w->devicePixelRatioF();
    const QImage bild = w->Client()->grab().toImage();
    const QPointF mitte = (QPointF(Mitte(w->shpPkt3)) + QPointF(0.5, 0.5)) * k;
    // Straight up from the handle's centre, where no line of the figure runs (C is the top vertex).
    int dunkel = 0;
    QRgb ringfarbe = 0, innen = 0, aussen = 0;
    for (int d = 0; d < int(12 * k); ++d) {
        const QRgb c = bild.pixel(int(mitte.x()), int(mitte.y()) - d);
        const double r = d / k;
        if (Leuchtdichte(c) < 0.05) {
            ++dunkel;
            ringfarbe = c;
        }
        if (r > 5.2 && r < 6.2) innen = c;
        if (r > 9.8 && r < 10.5) aussen = c;
    }
    EXPECT_GE(dunkel, int(2 * k));
    EXPECT_GE(Kontrast(ringfarbe, innen), 3.0);
    EXPECT_GE(Kontrast(ringfarbe, aussen), 3.0);
    EXPECT_EQ(FigurBild(*w, k), ohne);
}

// A window worked with the mouse shows no focus marks, also where a control took the focus by itself (a
// window that gets the focus back from a closed dialog gives it to its first handle): the ring and the
// cross appear with the first key pressed in the window or its menus, stay while it is open, and a
// window opened after a key shows them at once.
TEST(Fokusmarken, ErscheinenMitDerErstenTasteImFenster) {
    auto w = Gezeigt<TfrmDreieck>();
    auto* ring = w->findChild<Fokusring*>();
    auto* kreuz = w->findChild<Tastenkreuz*>();
    ASSERT_TRUE(ring && kreuz);
    auto neuGeoeffnet = [&] {
        w->hide();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    };
    QTest::mouseClick(w->SBar, Qt::LeftButton, {}, QPoint(5, 5));
    neuGeoeffnet();
    Waehlen(w->Eigenschaften, w->PunkteSetzen);
    w->Client()->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(kreuz->isVisible());
    DreiEcken(*w);
    w->shpPkt1->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(ring->isVisible());

    Taste(*w, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(w->focusWidget(), w->shpPkt2);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->geometry().center(), Mitte(w->shpPkt2));
    QTest::mouseClick(w->Client(), Qt::LeftButton, {}, QPoint(700, 100));
    QApplication::processEvents();
    EXPECT_TRUE(ring->isVisible());

    // opened again after the mouse: none until a key; a key in one of its menus counts
    QTest::mouseClick(w->SBar, Qt::LeftButton, {}, QPoint(5, 5));
    neuGeoeffnet();
    w->shpPkt1->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(ring->isVisible());
    QKeyEvent imMenue(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(w->Eigenschaften, &imMenue);
    QApplication::processEvents();
    EXPECT_TRUE(ring->isVisible());

    // opened after a key elsewhere: at once
    QWidget anderes;
    QTest::keyClick(&anderes, Qt::Key_Shift);
    neuGeoeffnet();
    w->shpPkt1->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(ring->isVisible());
}

// ---------------------------------------------------------------------------------------------------
// What a screen reader finds.

QAccessibleInterface* Zugang(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

TEST(Bildschirmleser, NamenRollenUndWerte) {
    auto w = Gezeigt<TfrmWinkel>();
    Waehlen(w->Parallel, w->Parallel3);
    Zeichnung(*w);
    QAccessibleInterface* a = Zugang(w->shpPkt1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::Graphic);
    const QPoint p = Mitte(w->shpPkt1);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Punkt A, x %1, y %2").arg(p.x()).arg(p.y()));
    EXPECT_TRUE(a->state().focusable);
    w->shpPkt1->setFocus(Qt::TabFocusReason);
    Taste(*w, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Punkt A, x %1, y %2").arg(p.x() + 10).arg(p.y()));

    QAccessibleInterface* u = Zugang(w->UpDownSchritt);
    EXPECT_EQ(u->role(), QAccessible::SpinBox);
    EXPECT_EQ(u->text(QAccessible::Name), QStringLiteral("Konstruktionsschritt"));
    w->UpDownSchritt->Klick(UpDown::btNext);
    ASSERT_TRUE(u->valueInterface());
    EXPECT_EQ(u->valueInterface()->currentValue().toInt(), 1);
    EXPECT_EQ(u->valueInterface()->maximumValue().toInt(), w->UpDownSchritt->Max());

    // the status bar's panels are texts of their own, after the controls laid into it
    QAccessibleInterface* sb = Zugang(w->SBar);
    EXPECT_EQ(sb->role(), QAccessible::StatusBar);
    QStringList texte;
    for (int i = 0; i < sb->childCount(); ++i) {
        QAccessibleInterface* c = sb->child(i);
        ASSERT_TRUE(c);
        EXPECT_EQ(sb->indexOfChild(c), i);
        EXPECT_EQ(c->parent()->object(), w->SBar);
        if (!c->object()) texte << c->text(QAccessible::Name);
    }
    EXPECT_TRUE(texte.contains(Schritttext(1)));

    // the heading is the surface's last part, in plain letters
    Zeichnung(*w);
    QAccessibleInterface* flaeche = Zugang(w->Client());
    EXPECT_EQ(flaeche->text(QAccessible::Name), QStringLiteral("Zeichenfläche"));
    QAccessibleInterface* titel = flaeche->child(flaeche->childCount() - 1);
    EXPECT_EQ(titel->role(), QAccessible::StaticText);
    EXPECT_EQ(titel->text(QAccessible::Name), Klartext(w->Titel));
    EXPECT_FALSE(titel->text(QAccessible::Name).isEmpty());

    EXPECT_EQ(Zugang(w->scrWinkel1)->text(QAccessible::Name), QStringLiteral("Winkel 1"));
    EXPECT_EQ(Zugang(w->btnVariante)->text(QAccessible::Name), w->btnVariante->Caption());
}

TEST(Bildschirmleser, FormelnWerdenKlartext) {
    EXPECT_EQ(Klartext(QStringLiteral("#a + #b = 180°")), QStringLiteral("α + β = 180°"));
    EXPECT_EQ(Klartext(QStringLiteral("S!1 #¹ S!2")), QStringLiteral("S1 ≠ S2"));
    EXPECT_EQ(Klartext(QStringLiteral("#x#")), QString());  // a symbol without glyph shows its space only
}
}  // namespace
