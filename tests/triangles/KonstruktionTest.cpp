// SPDX-License-Identifier: GPL-3.0-or-later
// The congruence constructions: the figure of every theorem step by step, the sketch with its given
// parts, the instruction line and the step control in the status bar, and the solution switch of SSW.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <vector>

#include "Auszug.h"
#include "Fensterprobe.h"
#include "kit/GlobalU.h"
#include "platform/RecordingCanvas.h"
#include "triangles/DreieckU.h"
#include "triangles/KonstruktionFigur.h"
#include "triangles/KonstruktionSkizze.h"

namespace {
// Checks the constructions on two levels, both by comparing recorded canvas calls as text lines.
// The first half calls KonstruktionsfigurZeichnen directly for one theorem, step and solution, and
// compares what must and must not be drawn, then the vertices it hands back. The second half
// drives the window: Satz chooses a theorem, Schritte clicks through its steps, and the tests read
// the window's fields, the status bar and a fresh drawing. The expected strings hold whole pixels,
// so a change to the geometry, a pen or a font shows up here as a changed line.
const QString kSchwarz2 = QStringLiteral("pen=#000000/2/solid");

::testing::AssertionResult EnthaeltNicht(const QStringList& log, const std::vector<QString>& verboten) {
    // Compares by prefix, so a short entry such as "arc" forbids every arc, while one with
    // coordinates forbids that element in whatever pen. The first hit ends the search; an empty
    // list passes.
    for (const QString& zeile : verboten)
        for (const QString& l : log)
            if (l.startsWith(zeile))
                return ::testing::AssertionFailure() << "unexpected: " << l.toStdString();
    return ::testing::AssertionSuccess();
}

// Builds the log line of a text call. The last three values go into one arg call, which replaces
// them in a single pass, so a percent sign in a text would not be taken for a placeholder.
QString Text(int x, int y, const QString& farbe, const QString& t, const QString& schrift = "Arial/12") {
    return QStringLiteral("text %1 %2 font=%3/bold color=%4 \"%5\"").arg(x).arg(y).arg(schrift, farbe, t);
}

// ---- the figures ------------------------------------------------------------------------------------

using V = TDreieckVariante;
using L = TSchnittpunkte;
// SSW stands last; the window tests that loop over this list run all theorems in the same window,
// one after the other.
const V kSaetze[] = {V::kSSS, V::kWSW, V::kSWS, V::kSSW};

struct Figurfall {
    const char* name;
    V variante;
    L loesung;
    int schritt;
    std::vector<QString> erwartet;  // in drawing order
    std::vector<QString> verboten;  // line prefixes that must not be drawn
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const Figurfall& f, std::ostream* os) { *os << f.name; }

// Draws one case on a fresh canvas at scale 1. The vertices handed back are dropped here;
// SpeichertDieEckenDesSatzes checks them.
QStringList Figur(const Figurfall& f) {
    ZeigerFreigeben();
    RecordingCanvas c;
    c.Font.Name = QStringLiteral("Arial");  // as the instruction line leaves it
    TVektor a, b, p;
    // The step comes before the solution in this call, the reverse of their order in Figurfall.
    KonstruktionsfigurZeichnen(c, 1, f.variante, f.schritt, f.loesung, a, b, p);
    return c.Zeilen();
}

// The base common to all theorems: A = (200, 450), B = (600, 450), the line drawn 10 beyond each,
// with ticks 4 up and 4 down. Labels sit 5 left of and 5 below their point, c at the middle (400,
// 450). It needs kSchwarz2 initialised, so it must stay below it.
const std::vector<QString> kBasis = {"line 190 450 610 450 " + kSchwarz2, "line 200 446 200 454 " + kSchwarz2,
                                     "line 600 446 600 454 " + kSchwarz2, Text(195, 455, "#000000", "A"),
                                     Text(595, 455, "#000000", "B"),      Text(395, 455, "#000000", "c")};

// The arms and compass arcs that a finished triangle no longer shows.
const QString kSSSBogenA = "arc -116 134 516 766 326 160 273 142 pen=#000000/1/solid";
// An arc line holds the bounding box, then the start and end points. This box is centred on B with
// radius 424, the distance from (600, 450) to C = (300, 150); the arc around A has radius 316 for
// the same C.
const QString kSSSBogenB = "arc 176 26 1024 874 327 125 275 177 pen=#000000/1/solid";
// Angle mark of 40 degrees with radius 60 around A: it ends at 200 + 60 cos 40 = 246 and 450 - 60
// sin 40 = 411. This and the next three strings leave out the pen, so they serve as a prefix for
// forbidden lines and, with a pen appended, as expected ones.
const QString kWinkelA40 = "arc 140 390 260 510 260 450 246 411";
// The free arm of that angle, 400 long: 200 + 400 cos 40 = 506 and 450 - 400 sin 40 = 193.
const QString kArmA40 = "line 200 450 506 193";
// Direction 120 degrees from B, measured from the positive x axis, which makes an angle of 60
// degrees inside the triangle: 600 - 200 = 400 and 450 - 346 = 104.
const QString kArmB120 = "line 600 450 400 104";
const QString kWinkelB = "arc 540 390 660 510 570 398 540 450";

// Turns every Figurfall into a test of its own, so a failing step is reported by name and does not
// hide the others.
class FigurTest : public ::testing::TestWithParam<Figurfall> {};

TEST_P(FigurTest, ZeichnetDieElementeDesSchritts) {
    const Figurfall& f = GetParam();
    const QStringList log = Figur(f);
    EXPECT_TRUE(EnthaeltInFolge(log, f.erwartet));
    EXPECT_TRUE(EnthaeltNicht(log, f.verboten));
}

// The cases follow one scheme. Step 2 draws the base only, step 3 adds its part in green, step 4
// adds the next in magenta and turns the earlier one black, and step 5 leaves the finished
// triangle in black, width 2. In the SSW case with two solutions the second triangle is red. The
// lambda at the end makes the name part of the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Saetze, FigurTest,
    ::testing::Values(
        Figurfall{"SSS_Basis", V::kSSS, L::kEiner, 2, kBasis, {"arc"}},
        Figurfall{"WSW_Basis", V::kWSW, L::kEiner, 2, kBasis, {"arc"}},
        Figurfall{"SWS_Basis", V::kSWS, L::kEiner, 2, kBasis, {"arc"}},
        Figurfall{"SSW_Basis", V::kSSW, L::kZwei, 2, kBasis, {"arc"}},
        Figurfall{"SSS_3",
                  V::kSSS,
                  L::kEiner,
                  3,
                  {kSSSBogenA, "line 200 450 300 150 pen=#008000/1/solid", Text(230, 300, "#008000", "b")},
                  {"line 600 450 300 150", "arc 176"}},
        Figurfall{"SSS_4",
                  V::kSSS,
                  L::kEiner,
                  4,
                  {kSSSBogenA, kSSSBogenB, "line 600 450 300 150 pen=#FF00FF/1/solid",
                   Text(470, 300, "#FF00FF", "a")},
                  {"line 200 450 300 150", Text(230, 300, "#008000", "b")}},
        Figurfall{"SSS_5",
                  V::kSSS,
                  L::kEiner,
                  5,
                  {kSSSBogenA, kSSSBogenB, Text(295, 125, "#000000", "C"), Text(230, 300, "#000000", "b"),
                   Text(470, 300, "#000000", "a"), "line 200 450 300 150 " + kSchwarz2,
                   "line 600 450 300 150 " + kSchwarz2},
                  {"line 600 450 300 150 pen=#FF00FF"}},
        Figurfall{"WSW_3",
                  V::kWSW,
                  L::kEiner,
                  3,
                  {kWinkelA40 + " pen=#008000/1/solid", Text(230, 422, "#008000", "a", "Symbol/14"),
                   kArmA40 + " pen=#008000/1/solid"},
                  {kWinkelB, kArmB120}},
        Figurfall{"WSW_4",
                  V::kWSW,
                  L::kEiner,
                  4,
                  {kWinkelA40 + " pen=#000000/2/solid", Text(230, 422, "#000000", "a", "Symbol/14"),
                   kArmA40 + " pen=#000000/1/solid", kWinkelB + " pen=#FF00FF/1/solid",
                   Text(570, 422, "#FF00FF", "b", "Symbol/14"), kArmB120 + " pen=#FF00FF/1/solid"},
                  {"line 200 450 468 225"}},
        Figurfall{"WSW_5",
                  V::kWSW,
                  L::kEiner,
                  5,
                  {kWinkelA40 + " pen=#000000/2/solid", kWinkelB + " pen=#000000/2/solid",
                   Text(570, 422, "#000000", "b", "Symbol/14"), "line 200 450 468 225 " + kSchwarz2,
                   "line 600 450 468 225 " + kSchwarz2, Text(463, 205, "#000000", "C"),
                   Text(294, 338, "#000000", "b"), Text(554, 338, "#000000", "a")},
                  {kArmA40, kArmB120}},
        Figurfall{"SWS_3",
                  V::kSWS,
                  L::kEiner,
                  3,
                  {kWinkelA40 + " pen=#008000/1/solid", Text(230, 422, "#008000", "a", "Symbol/14"),
                   kArmA40 + " pen=#008000/1/solid"},
                  {"line 200 450 468 225"}},
        Figurfall{
            "SWS_4",
            V::kSWS,
            L::kEiner,
            4,
            {kArmA40 + " pen=#000000/1/solid", "arc -150 100 550 800 487 249 447 203 pen=#FF00FF/1/solid",
             "line 200 450 468 225 " + kSchwarz2, Text(294, 338, "#000000", "b")},
            {kWinkelA40, "line 600 450 468 225"}},
        Figurfall{"SWS_5",
                  V::kSWS,
                  L::kEiner,
                  5,
                  {"line 200 450 468 225 " + kSchwarz2, Text(294, 338, "#000000", "b"),
                   Text(554, 338, "#000000", "a"), Text(463, 205, "#000000", "C"),
                   "line 600 450 468 225 " + kSchwarz2},
                  {kWinkelA40, kArmA40, "arc -150"}},
        Figurfall{"SSW1_3",
                  V::kSSW,
                  L::kEiner,
                  3,
                  {"arc 140 390 260 510 260 450 216 392 pen=#008000/1/solid",
                   Text(230, 422, "#008000", "a", "Symbol/14"), "line 200 450 278 160 pen=#008000/1/solid"},
                  {"arc 190"}},
        Figurfall{"SSW1_4",
                  V::kSSW,
                  L::kEiner,
                  4,
                  {"arc 140 390 260 510 260 450 216 392 pen=#000000/1/solid",
                   Text(230, 422, "#000000", "a", "Symbol/14"), "line 200 450 278 160 pen=#000000/1/solid",
                   "arc 190 40 1010 860 284 190 243 249 pen=#FF00FF/1/solid"},
                  {"line 200 450 262 218"}},
        Figurfall{
            "SSW1_5",
            V::kSSW,
            L::kEiner,
            5,
            {Text(461, 334, "#000000", "a"), Text(211, 334, "#000000", "b"), Text(257, 198, "#000000", "C"),
             "line 200 450 262 218 " + kSchwarz2, "line 600 450 262 218 " + kSchwarz2},
            {"arc", "line 200 450 278 160"}},
        Figurfall{"SSW2_3",
                  V::kSSW,
                  L::kZwei,
                  3,
                  {"arc 140 390 260 510 260 450 239 404 pen=#008000/1/solid",
                   "line 200 450 483 113 pen=#008000/1/solid"},
                  {"arc 270"}},
        Figurfall{"SSW2_4",
                  V::kSSW,
                  L::kZwei,
                  4,
                  {"arc 140 390 260 510 260 450 239 404 pen=#000000/1/solid",
                   "line 200 450 483 113 pen=#000000/1/solid",
                   "arc 270 120 930 780 470 146 279 374 pen=#FF00FF/1/solid"},
                  {"line 600 450 287 346"}},
        Figurfall{
            "SSW2_5",
            V::kSSW,
            L::kZwei,
            5,
            {"line 200 450 444 159 " + kSchwarz2, "line 600 450 444 159 " + kSchwarz2,
             Text(439, 139, "#000000", "C"), "line 600 450 287 346 pen=#FF0000/2/solid",
             Text(262, 326, "#FF0000", "C"), "line 200 450 287 346 pen=#FF0000/1/solid",
             Text(542, 304, "#000000", "a"), Text(302, 284, "#000000", "b"), Text(222, 378, "#FF0000", "b")},
            {"arc", "line 200 450 483 113"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Figur, ZeichnetVorSchrittZweiNichtsUndLaesstDieEckenStehen) {
    for (int schritt : {0, 1}) {
        RecordingCanvas c;
        // Values that no theorem produces, so an overwritten vertex would be noticed.
        TVektor a{1, 2}, b{3, 4}, p{5, 6};
        KonstruktionsfigurZeichnen(c, 1, V::kWSW, schritt, L::kEiner, a, b, p);
        EXPECT_TRUE(c.Aufrufe().empty());
        EXPECT_EQ(p, (TVektor{5, 6}));
        EXPECT_EQ(a, (TVektor{1, 2}));
    }
}

// Drawn at step 3, where C has no label yet: the vertices must already be complete by then. With
// two solutions the upper intersection is the one handed back, not the red one near (287, 346).
TEST(Figur, SpeichertDieEckenDesSatzes) {
    struct Fall {
        V variante;
        L loesung;
        // C follows from the angle at A and the length of b. For SWS, 350 at 40 degrees gives 200
        // + 268.1 = 468.1 and 450 - 225.0 = 225.0; for SSW with one solution, 240 at 75 degrees
        // gives (262.1, 218.2).
        float cx, cy;
    } faelle[] = {{V::kSSS, L::kEiner, 300, 150},
                  {V::kWSW, L::kEiner, 468.1f, 225.0f},
                  {V::kSWS, L::kEiner, 468.1f, 225.0f},
                  {V::kSSW, L::kEiner, 262.1f, 218.2f},
                  {V::kSSW, L::kZwei, 444.3f, 158.9f}};
    for (const Fall& f : faelle) {
        RecordingCanvas c;
        TVektor a, b, p;
        KonstruktionsfigurZeichnen(c, 1, f.variante, 3, f.loesung, a, b, p);
        EXPECT_EQ(a, (TVektor{200, 450}));
        EXPECT_EQ(b, (TVektor{600, 450}));
        // The expected values are rounded to one decimal, which alone can cost 0.05.
        EXPECT_NEAR(p.x, f.cx, 0.06) << int(f.variante) << "/" << int(f.loesung);
        EXPECT_NEAR(p.y, f.cy, 0.06) << int(f.variante) << "/" << int(f.loesung);
    }
}

// A pen style left by another topic's dashed lines must not reach the construction arcs.
TEST(Figur, BoegenSindImmerDurchgezogen) {
    ZeigerFreigeben();
    RecordingCanvas c;
    // Set before drawing, as a leftover state; the loop below then looks at the pen of every
    // recorded call, not just the arcs.
    c.Pen.Style = psDash;
    TVektor a, b, p;
    KonstruktionsfigurZeichnen(c, 1, V::kWSW, 3, L::kEiner, a, b, p);
    for (const Zeichenaufruf& z : c.Aufrufe()) EXPECT_EQ(z.pen.Style, psSolid) << z.Zeile().toStdString();
}

// ---- the window ---------------------------------------------------------------------------------------

class KonstruktionFenster : public Fensterprobe<TfrmDreieck> {
protected:
    // The base set-up has to run first, since w is read right after it; the tests reach the window
    // through F.
    void SetUp() override {
        Fensterprobe<TfrmDreieck>::SetUp();
        F = w;
    }

    // The theorem's menu item, after its menu opened.
    void Satz(V satz) {
        // Opening the menu resets step, solution and controls, so each call of Satz starts at step
        // 0 whatever ran before. The theorem's action is looked up by topic and variant, and the
        // result is dereferenced, so the pair must exist in the table.
        F->KonstruktionClick();
        F->SatzClick(F->Aktion(*TfrmDreieck::Zeile(TDreieckThema::kKonstruktionen, satz)));
    }
    // Clicks the control itself instead of setting the step, so its limits and its handler take
    // part.
    void Schritte(int n, UpDown::TUDBtnType b = UpDown::btNext) {
        for (int i = 0; i < n; ++i) F->UpDownSchritt->Klick(b);
    }
    QStringList Malen() { return Zeichnung(); }
    // The colour of the first heading character, at y = 2.
    QString Titelfarbe() {
        // Field 2 of a text line, counted from 0 at blanks, is y. From a line with "color=#0000FF"
        // the part after "color=" up to the next blank is returned.
        for (const QString& l : Malen())
            if (l.startsWith("text ") && l.section(' ', 2, 2) == "2")
                return l.section(" color=", 1).section(' ', 0, 0);
        // Without a heading the result is empty and matches no expected colour.
        return {};
    }

    TfrmDreieck* F = nullptr;  // the fixture's window
};

TEST_F(KonstruktionFenster, MenueOeffnenLeertDasFenster) {
    // SSW after three steps, because this theorem shows the solution button as well as the step
    // control; both must be gone after the menu opens.
    Satz(V::kSSW);
    Schritte(3);
    F->KonstruktionClick();
    EXPECT_EQ(F->Thema, TDreieckThema::kKonstruktionen);
    EXPECT_FALSE(F->Zeichnen);
    EXPECT_EQ(F->Schritt, 0);
    EXPECT_EQ(F->Loesung, L::kEiner);
    EXPECT_TRUE(F->UpDownSchritt->isHidden());
    EXPECT_TRUE(F->btnLoesung->isHidden());
    EXPECT_EQ(F->btnLoesung->Caption(), "1 Schnittpunkt");
    EXPECT_EQ(F->SBar->PanelText(0), "");
    EXPECT_TRUE(Malen().isEmpty());
}

TEST_F(KonstruktionFenster, SatzLegtSchrittsteuerungUndPanelsAn) {
    for (const V nr : kSaetze) {
        Satz(nr);
        // Only SSW has the solution button. It takes panel 2 and moves the 800 wide panel from
        // index 2 to 3.
        const bool ssw = nr == V::kSSW;
        EXPECT_EQ(F->Variante, nr);
        EXPECT_EQ(F->SchrittMax, 5);
        EXPECT_TRUE(F->Zeichnen);
        EXPECT_EQ(F->SBar->PanelWidth(0), 300);
        EXPECT_EQ(F->SBar->PanelText(0), "Schrittweise Konstruktion: 0");
        EXPECT_EQ(F->SBar->PanelWidth(1), 140);
        EXPECT_FALSE(F->UpDownSchritt->isHidden());
        // The control lies exactly over its panel, so the two must be laid out together.
        EXPECT_EQ(F->UpDownSchritt->geometry(), F->SBar->PanelRect(1));
        EXPECT_EQ(F->UpDownSchritt->Max(), 5);
        EXPECT_EQ(F->UpDownSchritt->Position(), 0);
        EXPECT_EQ(F->btnLoesung->isHidden(), !ssw) << int(nr);
        if (ssw) {
            EXPECT_EQ(F->SBar->PanelWidth(2), 140);
            EXPECT_EQ(F->btnLoesung->geometry(), F->SBar->PanelRect(2));
            EXPECT_EQ(F->btnLoesung->Caption(), "1 Schnittpunkt");
        }
        EXPECT_EQ(F->SBar->PanelWidth(ssw ? 3 : 2), 800) << int(nr);
        EXPECT_EQ(F->Meldung, "Plane deinen Konstruktionsgang anhand einer Skizze!");
    }
}

TEST_F(KonstruktionFenster, SchrittBleibtZwischenNullUndFuenf) {
    Satz(V::kSSS);
    Schritte(1, UpDown::btPrev);
    EXPECT_EQ(F->Schritt, 0);
    // Two clicks more than there are steps: the surplus must be swallowed at 5, as the click back
    // at 0 was.
    Schritte(7);
    EXPECT_EQ(F->Schritt, 5);
    EXPECT_EQ(F->SBar->PanelText(0), "Schrittweise Konstruktion: 5");
}

TEST_F(KonstruktionFenster, AnweisungInDerFarbeDesSchritts) {
    // Indexed by the step. Green at 3 and magenta at 4 are the colours of the part that the figure
    // adds in the same step.
    const char* farben[] = {"#000000", "#000000", "#0000FF", "#008000", "#FF00FF", "#996633"};
    Satz(V::kWSW);
    for (int s = 0; s <= 5; ++s) {
        // Step 0 is checked before the first click.
        if (s > 0) Schritte(1);
        EXPECT_EQ(Titelfarbe().toStdString(), farben[s]) << s;
    }
}

TEST_F(KonstruktionFenster, AnweisungstexteNachSatzUndSchritt) {
    struct Fall {
        V satz;
        int schritt;
        const char* text;
    } faelle[] = {
        {V::kSSS, 1, "Markiere die gegebenen Bestimmungsstücke."},
        {V::kSSS, 2, "Beginne deine Zeichnung mit einer Seite (z.B.: c)."},
        {V::kSSS, 3, "Zeichne um A einen Kreisbogen mit dem Radius der Seite b."},
        {V::kSSS, 4, "Zeichne um B einen zweiten Kreisbogen mit dem Radius a."},
        {V::kSSS, 5, "Verbinde den Schnittpunkt C mit den Punkten A und B."},
        {V::kWSW, 3, "Zeichne den Winkel (z.B.: #a) mit dem entsprechenden Schenkel."},
        {V::kWSW, 4, "Zeichne den Winkel (z.B.: #b) mit dem entsprechenden Schenkel."},
        {V::kWSW, 5, "Der Schnittpunkt der beiden Schenkel liefert den Eckpunkt (z.B.: C)."},
        {V::kSWS, 2, "Beginne deine Zeichnung mit einer Seite (z.B.: c)."},
        {V::kSWS, 3, "Zeichne den Winkel (z.B.: #a) mit dem entsprechenden Schenkel."},
        {V::kSWS, 4, "Trage auf dem Schenkel die zweite Seite (z.B.: b) auf."},
        {V::kSWS, 5, "Zeichne das Dreieck durch die Punkte A, B und C."},
        {V::kSSW, 2, "Beginne deine Zeichnung beim anliegenden Winkel an die Seite (z.B.: c)."},
        {V::kSSW, 3, "Zeichne den gegebenen Winkel (z.B.: #a) mit dem entsprechenden Schenkel."},
        {V::kSSW, 4, "Zeichne um den anderen Eckpunkt einen Kreisbogen mit dem Radius der Seite a."},
        {V::kSSW, 5, "Der Schnittpunkt des Kreisbogens mit dem Schenkel ergibt den 3.Eckpunkt (z.B.: C)."},
    };
    for (const Fall& f : faelle) {
        Satz(f.satz);
        Schritte(f.schritt);
        EXPECT_EQ(F->Meldung, QString::fromUtf8(f.text)) << int(f.satz) << "/" << f.schritt;
        // Going back the same number of steps must restore the planning text, so the text depends
        // on the current step and not on the direction.
        Schritte(f.schritt, UpDown::btPrev);
        EXPECT_EQ(F->Meldung, "Plane deinen Konstruktionsgang anhand einer Skizze!");
    }
}

// Sides c, a, b and marks alpha, beta, gamma of the sketch, as drawn.
struct Skizzenlinien {
    QString c, a, b, alpha, beta, gamma;
};

// Finds each element by its coordinates and returns the pen colour, the part between "pen=" and
// the first slash. If an element is drawn twice the first counts; if it is missing the result is
// empty and fails against red and black alike.
Skizzenlinien SkizzeIn(const QStringList& log) {
    auto farbe = [&](const QString& anfang) {
        for (const QString& l : log)
            if (l.startsWith(anfang)) return l.section("pen=", 1).section('/', 0, 0);
        return QString();
    };
    // The values fill Skizzenlinien by position, so their order must stay c, a, b, alpha, beta,
    // gamma. The sketch has A = (30, 130), B = (150, 130), C = (75, 50); each mark is an arc of
    // radius 40 around its vertex.
    return {farbe("line 30 130 150 130"),
            farbe("line 150 130 75 50"),
            farbe("line 75 50 30 130"),
            farbe("arc -10 90 70 170 70 130 50 95"),
            farbe("arc 110 90 190 170 123 101 110 130"),
            farbe("arc 35 10 115 90 55 85 102 79")};
}

TEST_F(KonstruktionFenster, SkizzeZeigtDieGegebenenStueckeAbSchrittEins) {
    const QString r = "#FF0000", s = "#000000";
    // Red marks what the theorem gives: three sides for SSS, c with the angles at both its ends
    // for WSW, b and c with the angle between them for SWS, c and a with the angle at A for SSW.
    struct Fall {
        V satz;
        QString c, a, b, alpha, beta, gamma;
    } faelle[] = {{V::kSSS, r, r, r, s, s, s},
                  {V::kWSW, r, s, s, r, r, s},
                  {V::kSWS, r, s, r, r, s, s},
                  {V::kSSW, r, r, s, r, s, s}};
    for (const Fall& f : faelle) {
        Satz(f.satz);
        Skizzenlinien null = SkizzeIn(Malen());
        // At step 0 nothing is marked yet, all six parts are black.
        for (const QString& x : {null.c, null.a, null.b, null.alpha, null.beta, null.gamma}) EXPECT_EQ(x, s);
        for (int schritt = 1; schritt <= 5; ++schritt) {
            Schritte(1);
            const Skizzenlinien k = SkizzeIn(Malen());
            EXPECT_EQ(k.c, f.c) << int(f.satz) << "/" << schritt;
            EXPECT_EQ(k.a, f.a) << int(f.satz) << "/" << schritt;
            EXPECT_EQ(k.b, f.b) << int(f.satz) << "/" << schritt;
            EXPECT_EQ(k.alpha, f.alpha) << int(f.satz) << "/" << schritt;
            EXPECT_EQ(k.beta, f.beta) << int(f.satz) << "/" << schritt;
            EXPECT_EQ(k.gamma, f.gamma) << int(f.satz) << "/" << schritt;
        }
        // Back at step 0 the marks must vanish again. Side c is given in all four theorems, so its
        // check has effect in each round.
        Schritte(5, UpDown::btPrev);
        const Skizzenlinien zurueck = SkizzeIn(Malen());
        EXPECT_EQ(zurueck.c, s);
        EXPECT_EQ(zurueck.alpha, s);
    }
}

TEST_F(KonstruktionFenster, SkizzeMitIhrenBeschriftungen) {
    Satz(V::kSWS);
    Schritte(1);
    // A label takes the colour of its part: b, c and alpha are given in SWS and therefore red. The
    // letters a, b and g in the Symbol font show as alpha, beta and gamma.
    EXPECT_TRUE(EnthaeltInFolge(
        Malen(), {Text(90, 130, "#FF0000", "c"), Text(32, 80, "#FF0000", "b"), Text(128, 80, "#000000", "a"),
                  Text(45, 107, "#FF0000", "a", "Symbol/12"), Text(120, 107, "#000000", "b", "Symbol/12"),
                  Text(75, 57, "#000000", "g", "Symbol/12"), Text(25, 130, "#000000", "A"),
                  Text(145, 130, "#000000", "B"), Text(70, 30, "#000000", "C")}));
}

TEST_F(KonstruktionFenster, LoesungsknopfWechseltUndBeginntVonVorn) {
    Satz(V::kSSW);
    // Goes to the last step first, so that the return to step 0 after the button is visible.
    Schritte(5);
    EXPECT_EQ(F->Meldung,
              "Der Schnittpunkt des Kreisbogens mit dem Schenkel ergibt den 3.Eckpunkt (z.B.: C).");
    F->btnLoesungClick();
    EXPECT_EQ(F->Loesung, L::kZwei);
    EXPECT_EQ(F->btnLoesung->Caption(), "2 Schnittpunkte");
    EXPECT_EQ(F->Schritt, 0);
    // The position of the control has to go back together with the step, otherwise the next click
    // would count on from 5.
    EXPECT_EQ(F->UpDownSchritt->Position(), 0);
    EXPECT_EQ(F->SBar->PanelText(0), "Schrittweise Konstruktion: 0");
    EXPECT_EQ(F->Meldung, "Plane deinen Konstruktionsgang anhand einer Skizze!");
    EXPECT_EQ(SkizzeIn(Malen()).c, "#000000");
    Schritte(5);
    EXPECT_EQ(F->Meldung, "Die Schnittpunkte des Kreisbogens mit dem Schenkel ergibt zwei Eckpunkte.");
    // The red side belongs to the second triangle, which exists only with two intersections.
    EXPECT_TRUE(EnthaeltInFolge(Malen(), {"line 600 450 287 346 pen=#FF0000/2/solid"}));
    F->btnLoesungClick();
    EXPECT_EQ(F->Loesung, L::kEiner);
    EXPECT_EQ(F->btnLoesung->Caption(), "1 Schnittpunkt");
}

TEST_F(KonstruktionFenster, Farbe1BleibtUnberuehrt) {
    for (const V nr : kSaetze) {
        Satz(nr);
        for (int s = 0; s < 5; ++s) {
            Schritte(1);
            // The result is not needed; painting is done for its possible effect on Farbe1.
            Malen();
        }
        // Called for every theorem, also for those that hide the button.
        F->btnLoesungClick();
        EXPECT_EQ(F->Farbe1, FarbeRGB(153, 102, 51));
    }
}

TEST_F(KonstruktionFenster, SchriftgroessenFolgenDerSkalierung) {
    // A scale of 0.8 turns the 12 point labels into 9.6, which the lines below expect as 10.
    static constexpr TAnzeige kKlein{.FormBreite = 800, .Skalierung = 0.8f, .Bildschirm800x600 = false};
    F->AnzeigeUebernehmen(kKlein);
    Satz(V::kWSW);
    Schritte(3);
    const QStringList log = Malen();
    // The x position is left open, so one heading character at y = 2 in size 11 is enough.
    EXPECT_FALSE(log.filter(QRegularExpression("^text \\d+ 2 font=Arial/11/bold")).isEmpty());
    EXPECT_TRUE(EnthaeltInFolge(log, {Text(395, 455, "#000000", "c", "Arial/10"),     // figure label
                                      Text(90, 130, "#FF0000", "c", "Arial/10"),      // sketch side
                                      Text(45, 107, "#FF0000", "a", "Symbol/10")}));  // sketch angle, 8 + 2
}
}  // namespace
