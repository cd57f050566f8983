// SPDX-License-Identifier: GPL-3.0-or-later
// Classification on the fixed base A(210, 470), B(580, 470) with the apex on the 5-pixel grid.
#include <cmath>

#include "DreieckFenster.h"
#include "kit/VektorU.h"

namespace {
// Sorts triangles by their angles and sides and holds the result against geometry computed here.
// Einteilen calls the angle classifier directly, and WinkelBeiC supplies the measured angle at C
// to judge it by. A lookup table has precedence over that angle for a right angle at C, so the
// expectations ask the table first. The fixture further down takes the same route through the
// window: it chooses a kind of classification, moves the apex with the two up-down controls, then
// reads the message fields and the drawn lines.
const TVektor kA{210, 470};
// Same height as kA, so the base is horizontal and 370 long. The Thales circle over it has its
// centre at (395, 470) and radius 185, the numbers the table test uses.
const TVektor kB{580, 470};
// The low byte of a TColor is red: 0x99, 0x66, 0x33 is FarbeRGB(153, 102, 51), the colour the
// window test expects for an acute triangle.
constexpr TColor kSpitz = 0x336699;

const QString kStumpf = QStringLiteral("Stumpfwinkeliges Dreieck: Ein Winkel ist größer als 90°.");
const QString kRecht = QStringLiteral("Rechtwinkeliges Dreieck: Ein Winkel ist genau 90°.");
const QString kSpitzText = QStringLiteral("Spitzwinkeliges Dreieck: Alle Winkel sind kleiner als 90°.");

TWinkelEinteilung Einteilen(TVektor C) {
    TWinkelEinteilung e;
    WinkelEinteilung(kA, kB, C, kSpitz, e);
    return e;
}

// Angle between the arms CA and CB from their dot product, in degrees. For C = (395, 285) the arms
// are (-185, 185) and (185, 185), the product is 0 and the angle 90. C must not coincide with A or
// B, or a length of 0 is divided by; the grid ends at y = 420, 50 above the base.
double WinkelBeiC(TVektor C) {
    const double ax = kA.x - C.x, ay = kA.y - C.y, bx = kB.x - C.x, by = kB.y - C.y;
    return std::acos((ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by)) * 180 / M_PI;
}
}  // namespace

TEST(Rechtwinkeltabelle, JedeStelleLiegtAmThaleskreisUndIstSymmetrisch) {
    int treffer = 0;
    for (int y = 60; y <= 420; y += 5)
        for (int x = 30; x <= 770; x += 5) {
            const TVektor c{float(x), float(y)};
            if (!RechterWinkelNachTabelle(c)) continue;
            ++treffer;
            SCOPED_TRACE(QStringLiteral("(%1, %2)").arg(x).arg(y).toStdString());
            // 790 = 210 + 580, so this mirrors x about the middle of the base and lands on the
            // grid again.
            EXPECT_TRUE(RechterWinkelNachTabelle({float(790 - x), float(y)}));
            EXPECT_NEAR(std::hypot(x - 395.0, y - 470.0), 185, 1.5);
            // Table entries are only nearly right-angled. (235, 380) lies 183.6 from the centre
            // and measures about 90.9 degrees, just inside both bounds.
            EXPECT_GE(WinkelBeiC(c), 89.35);
            EXPECT_LE(WinkelBeiC(c), 90.95);
        }
    // Odd because of the symmetry: 17 mirrored pairs and (395, 285), which is its own mirror
    // image.
    EXPECT_EQ(treffer, 35);
    // only the whole parts count
    EXPECT_TRUE(RechterWinkelNachTabelle({395.9f, 285.7f}));
    // One grid step beside an entry and only 0.07 off the circle, yet not a hit: the table
    // decides, not the distance.
    EXPECT_FALSE(RechterWinkelNachTabelle({400, 285}));
}

TEST(WinkelEinteilung, JedeSpitzeDesGittersLandetInGenauEinerPassendenKlasse) {
    for (int y = 60; y <= 420; y += 5)
        for (int x = 30; x <= 770; x += 5) {
            const TVektor c{float(x), float(y)};
            SCOPED_TRACE(QStringLiteral("(%1, %2)").arg(x).arg(y).toStdString());
            const TWinkelEinteilung e = Einteilen(c);
            // The order of the branches matters. Directly above A or B the right angle is at the
            // base, and the table must come before the measured angle, because some of its entries
            // measure more than 90 degrees.
            if (x == 210) {
                EXPECT_EQ(e.Meldung, kRecht);
                EXPECT_EQ(e.FarbeMeldung, clBlue);
            } else if (x == 580) {
                EXPECT_EQ(e.Meldung, kRecht);
                EXPECT_EQ(e.FarbeMeldung, clGreen);
            } else if (RechterWinkelNachTabelle(c)) {
                EXPECT_EQ(e.Meldung, kRecht);
                EXPECT_EQ(e.FarbeMeldung, clRed);
            } else if (x < 210 || x > 580 || WinkelBeiC(c) > 90) {
                EXPECT_EQ(e.Meldung, kStumpf);
                EXPECT_EQ(e.FarbeMeldung, clBlack);
            } else {
                EXPECT_EQ(e.Meldung, kSpitzText);
                EXPECT_EQ(e.FarbeMeldung, kSpitz);
            }
        }
}

TEST(WinkelEinteilung, SeitenfarbenDerRechtenWinkel) {
    // The expected colours stand in the order c, a, b. The two sides that enclose the right angle
    // share its colour: c and b at A, c and a at B, a and b at C.
    struct Fall {
        const char* name;
        TVektor C;
        TColor c, a, b;
    } const faelle[] = {
        {"bei A", {210, 200}, clBlue, clBlack, clBlue},
        {"bei B", {580, 200}, clGreen, clGreen, clBlack},
        {"bei C genau am Kreis", {220, 410}, clBlack, clRed, clRed},
        {"bei C nach Tabelle, stumpf gerechnet", {235, 380}, clBlack, clRed, clRed},
        {"stumpf", {770, 60}, clBlack, clBlack, clBlack},
        {"spitz knapp neben der Tabelle", {400, 285}, kSpitz, kSpitz, kSpitz},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TWinkelEinteilung e = Einteilen(f.C);
        EXPECT_EQ(e.FarbeC, f.c);
        EXPECT_EQ(e.FarbeA, f.a);
        EXPECT_EQ(e.FarbeB, f.b);
    }
    // Keeps the table case above meaningful: by measurement this apex would be obtuse.
    EXPECT_GT(WinkelBeiC({235, 380}), 90);
}

// ---- through the window ----------------------------------------------------------------------------

class Klassifikation : public DreieckFenster {
protected:
    void Art(QAction* a) {
        w->EinteilungClick();
        w->ArtClick(a);
    }
    // The positions are offsets, not coordinates: x = horizontal + 30 and y = 470 - vertical, so
    // (365, 300) puts the apex at (395, 170). SetPosition is followed by the handler, which
    // carries the new value over to the triangle.
    void Spitze(int horizontal, int vertikal) {
        w->UpDownHorizontal->SetPosition(horizontal);
        w->UpDownHorizontalClick(w->UpDownHorizontal, UpDown::btPrev);
        w->UpDownVertikal->SetPosition(vertikal);
        w->UpDownVertikalClick(w->UpDownVertikal, UpDown::btPrev);
    }
};

TEST_F(Klassifikation, StartNachSeitenUngleichseitigMitDreiUngleichZeichen) {
    Art(w->Seitenlaenge);
    EXPECT_EQ(w->PktC, (TVektor{770, 60}));
    EXPECT_EQ(w->UpDownHorizontal->parentWidget(), w->SBar);
    EXPECT_EQ(w->UpDownHorizontal->geometry().left(), w->SBar->PanelRect(1).left());
    EXPECT_EQ(w->UpDownVertikal->geometry().left(), w->SBar->PanelRect(3).left());
    const QStringList z = Zeichnung();
    EXPECT_TRUE(z.contains(QStringLiteral("line 210 470 580 470 pen=#000000/2/solid")));
    EXPECT_TRUE(z.contains(QStringLiteral("text 390 482 font=Arial/12/bold color=#000000 \"c\"")));
    // In the Symbol font this character shows as the unequal sign; one is expected for each side,
    // as the lengths 370, 452 and 694 all differ.
    EXPECT_EQ(z.filter(QStringLiteral("font=Symbol/16/bold color=#000000 \"¹\"")).size(), 3);
}

TEST_F(Klassifikation, GleichschenkeligUndGleichseitigNurNachDerPosition) {
    Art(w->Seitenlaenge);
    Spitze(365, 200);
    EXPECT_EQ(w->Meldung,
              QStringLiteral("Gleichschenkeliges Dreieck: Zwei Seiten (Schenkel) sind gleich lang."));
    EXPECT_EQ(w->Meldung2, QStringLiteral("b = a und a #¹ c"));
    EXPECT_EQ(w->FarbeA, clGreen);
    EXPECT_EQ(w->FarbeC, clBlack);
    EXPECT_EQ(w->TextB, QStringLiteral("a"));
    // The position decides here, not a comparison of lengths: at (395, 170) a and b measure about
    // 352.5 and c 370.
    Spitze(365, 300);
    EXPECT_EQ(w->PktC, (TVektor{395, 170}));
    EXPECT_EQ(w->Meldung2, QStringLiteral("a = c und b = c"));
    EXPECT_EQ(w->FarbeC, clRed);
    // With all sides equal, each of the three carries the label and colour of c.
    EXPECT_EQ(Zeilen(QStringLiteral("text \\d+ \\d+ font=Arial/12/bold color=#FF0000 \"c\"")).size(), 3);
}

TEST_F(Klassifikation, RechterWinkelBeiAMitBlauemPunkt) {
    Art(w->Winkelart);
    // Puts the apex at (210, 170), directly above A.
    Spitze(180, 300);
    EXPECT_EQ(w->Meldung, kRecht);
    const QStringList z = Zeichnung();
    const QStringList punkte = z.filter(QStringLiteral("ellipse"));
    ASSERT_EQ(punkte.size(), 1);
    // The dot lies inside the right angle, its centre about 18 to the right of A and 18 above it.
    EXPECT_EQ(punkte[0], QStringLiteral("ellipse 225 449 232 456 pen=#0000FF/2/solid brush=#0000FF/solid"));
    EXPECT_TRUE(z.contains(QStringLiteral("line 210 470 580 470 pen=#0000FF/2/solid")));
}

TEST_F(Klassifikation, RechterWinkelBeiCNachTabelleMitRotemPunktImWinkel) {
    Art(w->Winkelart);
    Spitze(365, 185);  // (395, 285)
    EXPECT_EQ(w->FarbeA, clRed);
    const QStringList punkte = Zeilen(QStringLiteral("ellipse"));
    ASSERT_EQ(punkte.size(), 1);
    EXPECT_TRUE(punkte[0].contains(QStringLiteral("brush=#FF0000/solid")));
    Spitze(370, 185);  // (400, 285): 89.98 degrees, acute
    EXPECT_EQ(w->Meldung, kSpitzText);
    EXPECT_EQ(w->FarbeMeldung, FarbeRGB(153, 102, 51));
    EXPECT_TRUE(Zeilen(QStringLiteral("ellipse")).isEmpty());
}
