// SPDX-License-Identifier: GPL-3.0-or-later
// The triangle window's frame: activation and reset, setting the three vertices with the 50-pixel
// rule, and dragging a vertex with push-out, clamping and the cursor rules.
#include <QMessageBox>
#include <QTimer>
#include <cmath>

#include "DreieckFenster.h"
#include "kit/PolKartU.h"

namespace {
// Feeds mouse and menu handlers of the triangle window directly, without real input events, and
// reads back the window's public state. The window tests share the fixture's window w, and a small
// helper answers the modal warnings that would otherwise block a click. Two table-like tests call
// the geometry functions Wegschieben and InBereich without a window, so a wrong result can be told
// apart from a wrong handler. The drag tests start from a derived fixture that has already set
// three vertices and holds A by its handle.
bool Endlich(TVektor P) { return std::isfinite(P.x) && std::isfinite(P.y); }

// Closes the message box as soon as it is open and remembers its text.
class Meldungen {
public:
    // The zero-interval timer fires whenever an event loop runs, including the nested one of a
    // modal box. An instance must therefore exist before the click that opens the box, or that
    // click would never return.
    Meldungen() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QMessageBox* b = Platform::OpenMessageBox()) {
                texte.push_back(b->text());
                b->accept();
            }
        });
        timer_.start();
    }
    // Collects one entry per closed box, so its size also shows that a later click raised no
    // further message.
    QStringList texte;

private:
    // Declared last and so destroyed first: no timeout can reach the lambda once texte is gone.
    QTimer timer_;
};

const QString kZuNah = QStringLiteral("Der Abstand zwischen den Punkten muss mehr als 50 Pixel betragen!");
}  // namespace

TEST_F(DreieckFenster, AktivierungSetztBereichUndFarbeUndLoeschtDieFigur) {
    // These values are set away from their reset state first, so that the checks below show what
    // the activation itself changes.
    w->Thema = TDreieckThema::kThaleskreis;
    w->Zeichnen = true;
    w->shpPkt3->show();
    w->Farbe1 = clBlack;
    w->FormActivate();
    EXPECT_EQ(w->Bereich.Links, 10);
    EXPECT_EQ(w->Bereich.Rechts, 782);
    EXPECT_EQ(w->Bereich.Oben, 10);
    EXPECT_EQ(w->Bereich.Unten, 520);
    EXPECT_EQ(w->Farbe1, FarbeRGB(153, 102, 51));
    // the topic survives, but nothing is drawn until it is chosen again
    EXPECT_EQ(w->Thema, TDreieckThema::kThaleskreis);
    EXPECT_FALSE(w->Zeichnen);
    EXPECT_TRUE(w->shpPkt3->isHidden());
    EXPECT_TRUE(Zeichnung().isEmpty());
    EXPECT_EQ(w->SBar->PanelWidth(0), 792);
    EXPECT_EQ(w->UpDownHorizontal->Position(), 740);
    EXPECT_EQ(w->UpDownVertikal->Position(), 410);
    EXPECT_EQ(w->Anzahl, 1);
    EXPECT_EQ(w->SchrittMax, 4);
    EXPECT_EQ(w->Loesung, TSchnittpunkte::kEiner);
    EXPECT_EQ(w->btnLoesung->Caption(), QStringLiteral("1 Schnittpunkt"));
}

TEST_F(DreieckFenster, DieFuenfLinienpunkteSindBisZurErstenEckeGesperrt) {
    for (QAction* a : {w->Hoehen, w->Seiten, w->Winkel, w->Schwer, w->Euler}) EXPECT_FALSE(a->isEnabled());
    for (QAction* a : {w->Seitenlaenge, w->Winkelart, w->Satz1, w->Satz4, w->PunkteSetzen, w->Thales})
        EXPECT_TRUE(a->isEnabled());
    w->PunkteSetzenClick();
    EXPECT_EQ(w->SBar->PanelWidth(0), 800);
    EXPECT_EQ(w->SBar->PanelText(0),
              QStringLiteral("Klicke mit der linken Maustaste drei Punkte im Zeichenbereich an!"));
    w->FormMouseDown(mbLeft, 100, 400);
    for (QAction* a : {w->Hoehen, w->Seiten, w->Winkel, w->Schwer, w->Euler}) EXPECT_TRUE(a->isEnabled());
}

// The limit is inclusive. From A (100, 400), the offset (35, 35) gives about 49.5 and is refused,
// while (30, 40) gives exactly 50 and is taken.
TEST_F(DreieckFenster, ZweiteEckeGenau50PixelWeitWirdGenommenKnappDarunterNicht) {
    Meldungen m;
    w->PunkteSetzenClick();
    w->FormMouseDown(mbLeft, 100, 400);
    w->FormMouseDown(mbLeft, 135, 435);  // 49.5 pixels
    EXPECT_EQ(m.texte, QStringList{kZuNah});
    EXPECT_EQ(w->Punktzahl, 1);
    EXPECT_TRUE(w->shpPkt2->isHidden());
    w->FormMouseDown(mbLeft, 130, 440);  // 50.0 pixels
    EXPECT_EQ(m.texte.size(), 1);
    EXPECT_EQ(w->Punktzahl, 2);
    EXPECT_FALSE(w->shpPkt2->isHidden());
    // The handle's corner lies 4 pixels left of and above its vertex: (130, 440) becomes (126,
    // 436).
    EXPECT_EQ(w->shpPkt2->pos(), QPoint(126, 436));
}

// The refused point passes the distance test against A and fails only against B, so both existing
// vertices must be checked. A refused click leaves the count alone, and the next click tries the
// same vertex again.
TEST_F(DreieckFenster, DritteEckeZuNahAnBWirdAbgewiesenDieVierteSetztNichts) {
    Meldungen m;
    w->PunkteSetzenClick();
    w->FormMouseDown(mbLeft, 100, 400);
    w->FormMouseDown(mbLeft, 200, 400);
    w->FormMouseDown(mbLeft, 160, 400);  // 60 from A, 40 from B
    EXPECT_EQ(m.texte, QStringList{kZuNah});
    EXPECT_EQ(w->Punktzahl, 2);
    EXPECT_FALSE(w->Zeichnen);
    w->FormMouseDown(mbLeft, 150, 300);
    EXPECT_EQ(w->Punktzahl, 3);
    EXPECT_TRUE(w->Zeichnen);
    EXPECT_EQ(w->SBar->PanelText(0),
              QStringLiteral("Wähle aus den besonderen Eigenschaften die gewüschte Linienart aus!"));
    w->FormMouseDown(mbLeft, 600, 100);
    // The fourth click still raises the counter, though C stays put; from then on the counter
    // stops at 4.
    EXPECT_EQ(w->Punktzahl, 4);
    EXPECT_EQ(w->PktC, (TVektor{150, 300}));
    w->FormMouseDown(mbLeft, 600, 100);
    EXPECT_EQ(w->Punktzahl, 4);
    EXPECT_EQ(m.texte.size(), 1);
}

TEST_F(DreieckFenster, KlickAusserhalbDerLinienSetztKeineEcke) {
    w->ThalesClick();
    // Read after the topic is chosen, so the comparison covers the click alone and not what
    // choosing the topic did to C.
    const TVektor c = w->PktC;
    w->FormMouseDown(mbLeft, 100, 100);
    EXPECT_EQ(w->Punktzahl, 0);
    EXPECT_EQ(w->PktC, c);
}

// ---- push-out and clamp as rules --------------------------------------------------------------------

struct SchiebeFall {
    const char* name;
    // P is the point to move, Q the one to keep away from; Vorher supplies a direction when P and
    // Q coincide.
    TVektor P, Q, Vorher;
    bool geschoben;
    TVektor erwartet;
};

// The triangle window's drawing area.
constexpr TBereich kBereich{.Links = 10, .Rechts = 782, .Oben = 10, .Unten = 520};

TEST(Wegschieben, SchiebtAufGenau50PixelUndNieUmNaN) {
    // The push runs along the line from Q through P until the distance is 50: the offset (3, 4)
    // has length 5 and is scaled by 10 to (30, 40), giving (330, 340). With P on Q the direction
    // comes from Vorher, and if that coincides too, it is upwards. At y = 30 upwards would end at
    // -20, above the area's top of 10, so the point goes down to 80.
    const SchiebeFall faelle[] = {
        {"weit genug", {300, 300}, {300, 250}, {0, 0}, false, {300, 300}},
        {"genau 50", {330, 340}, {300, 300}, {0, 0}, false, {330, 340}},
        {"zu nah, von rechts", {320, 300}, {300, 300}, {0, 0}, true, {350, 300}},
        {"zu nah, schraeg", {303, 304}, {300, 300}, {0, 0}, true, {330, 340}},
        {"auf Q, zurueck nach Vorher", {300, 300}, {300, 300}, {300, 400}, true, {300, 350}},
        {"auf Q und Vorher, nach oben", {300, 300}, {300, 300}, {300, 300}, true, {300, 250}},
        {"auf Q am oberen Rand, nach unten", {300, 30}, {300, 30}, {300, 30}, true, {300, 80}},
    };
    for (const SchiebeFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TVektor p = f.P;
        EXPECT_EQ(Wegschieben(p, f.Q, 50, f.Vorher, kBereich), f.geschoben);
        // Normalising a zero-length offset would divide 0 by 0, which is why finiteness is checked
        // before the coordinates.
        ASSERT_TRUE(Endlich(p));
        EXPECT_NEAR(p.x, f.erwartet.x, 1e-3);
        EXPECT_NEAR(p.y, f.erwartet.y, 1e-3);
    }
}

// Each coordinate is limited on its own, and values inside keep their fraction.
TEST(InBereich, HaeltDenPunktImZeichenbereich) {
    EXPECT_EQ(InBereich({-40, 300}, kBereich), (TVektor{10, 300}));
    EXPECT_EQ(InBereich({400, 600}, kBereich), (TVektor{400, 520}));
    EXPECT_EQ(InBereich({900, 0}, kBereich), (TVektor{782, 10}));
    EXPECT_EQ(InBereich({10.5f, 519.5f}, kBereich), (TVektor{10.5f, 519.5f}));
}

// ---- dragging in the window ---------------------------------------------------------------------------

class EckeZiehen : public DreieckFenster {
protected:
    // Leaves A at (100, 300), B at (300, 300) and C at (200, 100), with the button down on A's
    // handle at (4, 4), the spot that lies on the vertex.
    void SetUp() override {
        DreieckFenster::SetUp();
        w->PunkteSetzenClick();
        w->FormMouseDown(mbLeft, 100, 300);
        w->FormMouseDown(mbLeft, 300, 300);
        w->FormMouseDown(mbLeft, 200, 100);
        w->shpPktMouseEnter(w->shpPkt1);
        w->shpPktMouseDown(w->shpPkt1, mbLeft, 4, 4);
    }
    // A move of the mouse to client point P while the button is held on handle s.
    void Nach(Shape* s, int x, int y) { w->shpPktMouseMove(s, x - s->x(), y - s->y()); }
};

TEST_F(EckeZiehen, AufBZuBleibtAGenau50PixelDavorUndDerZeigerSpringtZurueck) {
    // Parks the pointer elsewhere, so that finding it at the grip later proves the window moved
    // it.
    Platform::SetCursorPos(0, 0);
    // Must be computed before the move, because it is the screen position of the handle's old
    // place.
    const QPoint griff = w->ClientToScreen(w->shpPkt1->pos() + QPoint(4, 4));
    Nach(w->shpPkt1, 280, 300);
    // The target is 20 pixels left of B, so A is pushed back to the left: 300 - 50 = 250.
    EXPECT_FLOAT_EQ(w->PktA.x, 250);
    EXPECT_FLOAT_EQ(w->PktA.y, 300);
    EXPECT_EQ(Platform::CursorPos(), griff);
    ASSERT_TRUE(Platform::CursorClip().has_value());
    const QRect r = *Platform::CursorClip();
    EXPECT_EQ(r.left(), w->Left() + 12);
    // Left plus width is used because QRect::right() returns one less than that sum.
    EXPECT_EQ(r.left() + r.width(), w->Left() + w->Width() - 12);
    EXPECT_EQ(r.top(), w->Top() + w->Height() - w->ClientHeight() + 10);
    EXPECT_EQ(r.top() + r.height(), w->Top() + w->Height() - 24 - 12);
}

// A target exactly on B has no direction of its own; A came from x = 100, so it ends on that side
// at 250.
TEST_F(EckeZiehen, GenauAufBWirdAInDieHerkunftsrichtungGeschoben) {
    Nach(w->shpPkt1, 300, 300);
    ASSERT_TRUE(Endlich(w->PktA));
    EXPECT_FLOAT_EQ(w->PktA.x, 250);
    EXPECT_FLOAT_EQ(w->PktA.y, 300);
}

TEST_F(EckeZiehen, UeberDenRandHinausBleibtDieEckeAmRand) {
    Nach(w->shpPkt1, -30, 300);
    EXPECT_EQ(w->PktA, (TVektor{10, 300}));
    Nach(w->shpPkt1, 100, 700);
    EXPECT_EQ(w->PktA, (TVektor{100, 520}));
}

// The first release follows a leave with no new enter and restores the default pointer. The second
// comes while the pointer is still over its handle, so the hand stays.
TEST_F(EckeZiehen, ZeigerRegelnBeimLoslassen) {
    EXPECT_EQ(Platform::Cursor(), crHandPoint);
    w->shpPktMouseLeave(w->shpPkt1);  // the pointer runs ahead of the handle
    EXPECT_EQ(Platform::Cursor(), crHandPoint);
    Nach(w->shpPkt1, 120, 320);
    w->shpPktMouseUp(w->shpPkt1, mbLeft, 0, 0);
    EXPECT_EQ(Platform::Cursor(), crDefault);
    EXPECT_FALSE(w->Ziehen);
    EXPECT_FALSE(Platform::CursorClip().has_value());

    w->shpPktMouseEnter(w->shpPkt2);
    w->shpPktMouseDown(w->shpPkt2, mbLeft, 4, 4);
    w->shpPktMouseUp(w->shpPkt2, mbLeft, 4, 4);
    EXPECT_EQ(Platform::Cursor(), crHandPoint);
}

TEST_F(EckeZiehen, SchliessenBeendetDasZiehenUndGibtDenZeigerFrei) {
    Nach(w->shpPkt1, 120, 320);
    // Confirms that the drag really confined the pointer; otherwise the check after closing would
    // pass without proving anything.
    ASSERT_TRUE(Platform::CursorClip().has_value());
    w->FormClose();
    EXPECT_FALSE(w->Ziehen);
    EXPECT_FALSE(Platform::CursorClip().has_value());
    EXPECT_EQ(Platform::Cursor(), crDefault);
}

// After the release a move over the handle must not drag, so A keeps its starting place.
TEST_F(EckeZiehen, OhneGedrueckteTasteBewegtSichNichts) {
    w->shpPktMouseUp(w->shpPkt1, mbLeft, 0, 0);
    Nach(w->shpPkt1, 150, 350);
    EXPECT_EQ(w->PktA, (TVektor{100, 300}));
}
