// SPDX-License-Identifier: GPL-3.0-or-later
// The Thales circle: C on the circle over A(50, 270), B(500, 270), moved by the up-down control or by
// dragging, and the angle marks with their thresholds.
#include <cmath>

#include "DreieckFenster.h"
#include "kit/Runden.h"

namespace {
// The marks drawn: "A", "B" or "C" for the vertex an arc is centred on, the radius and the colour.
QStringList Marken(const QStringList& zeichnung, TVektor C) {
    QStringList marken;
    // The four numbers are opposite corners of the arc's bounding box. A box 50 45 500 495 gives
    // the centre (275, 270) and the radius 225, reported as M225.
    const QRegularExpression arc(QStringLiteral("^arc (-?\\d+) (-?\\d+) (-?\\d+) (-?\\d+) .* pen=#(\\w+)/"));
    for (const QString& z : zeichnung) {
        const auto m = arc.match(z);
        if (!m.hasMatch()) continue;
        const double mx = (m.captured(1).toInt() + m.captured(3).toInt()) / 2.0;
        const double my = (m.captured(2).toInt() + m.captured(4).toInt()) / 2.0;
        const int r = (m.captured(3).toInt() - m.captured(1).toInt()) / 2;
        // An arc around none of the four points keeps the question mark, so it shows up as a
        // mismatch instead of being dropped.
        QString ort = QStringLiteral("?");
        if (std::hypot(mx - 50, my - 270) < 1) ort = QStringLiteral("A");
        if (std::hypot(mx - 500, my - 270) < 1) ort = QStringLiteral("B");
        // The corners are whole pixels while C may lie between them, as at (387.5, 75.14), hence
        // the tolerance of one pixel. Where C falls on A or B the later check wins and the arc
        // counts as C's.
        if (std::hypot(mx - C.x, my - C.y) < 1) ort = QStringLiteral("C");
        if (std::hypot(mx - 275, my - 270) < 1) ort = QStringLiteral("M");
        const QString farbe = m.captured(5) == "00FF00"   ? QStringLiteral("lime")
                              : m.captured(5) == "FF00FF" ? QStringLiteral("fuchsia")
                              : m.captured(5) == "0000FF" ? QStringLiteral("blau")
                                                          : QStringLiteral("schwarz");
        marken << QStringLiteral("%1%2 %3").arg(ort).arg(r).arg(farbe);
    }
    return marken;
}

// The characters written on row y from x = ab on, as one text.
QString Text(const QStringList& zeichnung, int y, int ab) {
    QString text;
    const QRegularExpression zeile(QStringLiteral("^text (\\d+) (\\d+) .* \"(.*)\"$"));
    for (const QString& z : zeichnung) {
        const auto m = zeile.match(z);
        // The pieces are joined in drawing order, not sorted by x.
        if (m.hasMatch() && m.captured(2).toInt() == y && m.captured(1).toInt() >= ab) text += m.captured(3);
    }
    return text;
}
}  // namespace

class Thaleskreis : public DreieckFenster {
protected:
    void SetUp() override {
        DreieckFenster::SetUp();
        w->ThalesClick();
    }
    // Sets the position and then calls the handler itself. The handler takes the position as it
    // stands, so btNext adds no step here: Winkel(90) gives exactly 90 degrees.
    void Winkel(int grad) {
        w->UpDownHorizontal->SetPosition(grad);
        w->UpDownHorizontalClick(w->UpDownHorizontal, UpDown::btNext);
    }
    // The member hides the free function of the same name, so the call needs the leading colons.
    QStringList Marken() { return ::Marken(Zeichnung(), w->PktC); }
    // A drag move of the blue handle to client point (x, y).
    void Ziehen(int x, int y) {
        // The handle's corner lies 4 pixels left of and above the rounded C, so grabbing it at (4,
        // 4) holds it at C. Move coordinates count from that corner: with the handle at (384, 71),
        // client point (575, 570) is passed as (191, 499).
        w->shpPktMouseDown(w->shpPkt3, mbLeft, 4, 4);
        w->shpPktMouseMove(w->shpPkt3, x - w->shpPkt3->x(), y - w->shpPkt3->y());
    }
};

// Angles run anticlockwise from B as seen from M(275, 270), with y pointing down: x = 275 + 225
// cos 60° = 387.5 and y = 270 - 225 sin 60° = 75.14.
TEST_F(Thaleskreis, NachDerWahlStehtCBei60Grad) {
    EXPECT_NEAR(w->PktC.x, 387.5, 0.01);
    EXPECT_NEAR(w->PktC.y, 75.14, 0.01);
    EXPECT_EQ(w->shpPkt3->pos(), QPoint(384, 71));
    EXPECT_FALSE(w->shpPkt3->isHidden());
    EXPECT_TRUE(w->shpPkt1->isHidden());
    EXPECT_EQ(w->UpDownHorizontal->Position(), 60);
    EXPECT_EQ(w->UpDownHorizontal->Max(), 360);
    EXPECT_EQ(w->UpDownHorizontal->Increment, 1);
    EXPECT_EQ(w->UpDownHorizontal->geometry().left(), w->SBar->PanelRect(1).left());
    EXPECT_EQ(w->SBar->PanelWidth(0), 650);
    // the table, two decimals with the German separator
    const QStringList z = Zeichnung();
    // The angle at A is half the angle at the centre, 60 / 2 = 30; B takes the rest up to 90. The
    // last row is their sum.
    EXPECT_EQ(Text(z, 50, 660), QStringLiteral("30,00°"));
    EXPECT_EQ(Text(z, 100, 660), QStringLiteral("60,00°"));
    EXPECT_EQ(Text(z, 150, 660), QStringLiteral("90,00°"));
    EXPECT_EQ(Text(z, 200, 650), QStringLiteral("180,00°"));
}

// The properties menu hides C from under a resting pointer: the hand goes with it.
TEST_F(Thaleskreis, EigenschaftenNehmenDieHandMitDemGriff) {
    w->shpPktMouseEnter(w->shpPkt3);
    // Without the hand being set first, the default cursor at the end would prove nothing.
    ASSERT_EQ(Platform::Cursor(), crHandPoint);
    w->EigenschaftenClick();
    EXPECT_TRUE(w->shpPkt3->isHidden());
    EXPECT_EQ(Platform::Cursor(), crDefault);
}

TEST(GradText, ZweiStellenMitKommaHalbAufgerundet) {
    EXPECT_EQ(GradText(30), QStringLiteral("30,00°"));
    EXPECT_EQ(GradText(29.999998f), QStringLiteral("30,00°"));
    // 0.125 is exact in binary, so this is a true tie; rounding half to even would give 0,12.
    EXPECT_EQ(GradText(0.125), QStringLiteral("0,13°"));
    EXPECT_EQ(GradText(0.004), QStringLiteral("0,00°"));
    // Rounding in two steps, first to 89.985, would wrongly end at 89,99.
    EXPECT_EQ(GradText(89.98499), QStringLiteral("89,98°"));
    EXPECT_EQ(GradText(179.995), QStringLiteral("180,00°"));
    EXPECT_EQ(GradText(NAN), QStringLiteral("0,00°"));
}

// At 1 degree the angle at A is only 0.5, so its arc and the lime one at C are left out; at 179
// the same happens to B and fuchsia. At 0, 180 and 360 C falls on B or A, and no arc remains.
TEST_F(Thaleskreis, MarkenFolgenDenSchwellen) {
    struct Fall {
        int grad;
        QStringList marken;
    } const faelle[] = {
        {60, {"M225 schwarz", "A30 lime", "B30 fuchsia", "C40 blau", "C30 lime", "C30 fuchsia"}},
        {1, {"M225 schwarz", "B30 fuchsia", "C40 blau", "C30 fuchsia"}},
        {179, {"M225 schwarz", "A30 lime", "C40 blau", "C30 lime"}},
        {270, {"M225 schwarz", "A30 lime", "B30 fuchsia", "C40 blau", "C30 lime", "C30 fuchsia"}},
        {359, {"M225 schwarz", "B30 fuchsia", "C40 blau", "C30 fuchsia"}},
        {181, {"M225 schwarz", "A30 lime", "C40 blau", "C30 lime"}},
        {0, {}},
        {180, {}},
        {360, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grad);
        Winkel(f.grad);
        EXPECT_EQ(Marken(), f.marken);
        // The table's line above the sum is expected exactly when there are marks.
        EXPECT_EQ(Zeilen(QStringLiteral("line 570 180 730 180")).size(), f.marken.isEmpty() ? 0 : 1);
    }
}

TEST_F(Thaleskreis, Bei90GradStehtCSenkrechtUeberM) {
    Winkel(90);
    EXPECT_EQ(w->PktC, (TVektor{275, 45}));
    EXPECT_EQ(w->shpPkt3->pos(), QPoint(271, 41));
}

TEST_F(Thaleskreis, ZiehenHoltCAufDenKreisUndStelltDenSchieberNach) {
    Ziehen(275 + 300, 270 + 300);  // far outside, 315 degrees
    // The pointer is (300, 300) away from M. C keeps that direction but is pulled in to the radius
    // 225, to about (434.1, 429.1).
    EXPECT_NEAR(w->PktC.x, 275 + 225 / std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(w->PktC.y, 270 + 225 / std::sqrt(2.0), 1e-3);
    EXPECT_EQ(w->UpDownHorizontal->Position(), 315);
    EXPECT_EQ(w->shpPkt3->pos(), QPoint(Round(w->PktC.x) - 4, Round(w->PktC.y) - 4));
    // The pointer is moved back onto C too, so it does not stay behind outside the circle.
    EXPECT_EQ(Platform::CursorPos(), w->ClientToScreen(w->shpPkt3->pos() + QPoint(4, 4)));
    // a later click goes on from the whole-degree angle
    w->UpDownHorizontal->Klick(UpDown::btNext);
    EXPECT_EQ(w->UpDownHorizontal->Position(), 316);
}

// At M the pointer gives no direction to project along, so C must keep its former angle.
TEST_F(Thaleskreis, MausGenauAufMLaesstCWoEsWar) {
    Winkel(120);
    const TVektor vorher = w->PktC;
    Ziehen(275, 270);
    EXPECT_NEAR(w->PktC.x, vorher.x, 1e-3);
    EXPECT_NEAR(w->PktC.y, vorher.y, 1e-3);
    EXPECT_EQ(w->UpDownHorizontal->Position(), 120);
    EXPECT_FALSE(Platform::CursorClip().has_value());  // no confinement in this topic
}

// The offset from M is (135, -180), and 135² + 180² = 225². Projection leaves this point
// unchanged, yet the handle still has to follow, to C minus 4.
TEST_F(Thaleskreis, AufDemKreisLiegendeMausVersetztAuchDenGriff) {
    Ziehen(410, 90);  // exactly 225 from M
    EXPECT_EQ(w->PktC, (TVektor{410, 90}));
    EXPECT_EQ(w->shpPkt3->pos(), QPoint(406, 86));
}
