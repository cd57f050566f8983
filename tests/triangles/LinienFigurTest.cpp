// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the special lines on the triangle window, drawn on a recording canvas, with the
// triangles in which an intersection is missing.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <set>

#include "Anzeigewerte.h"
#include "kit/GlobalU.h"
#include "platform/RecordingCanvas.h"
#include "triangles/DreieckU.h"
#include "triangles/EinstellungenU.h"

namespace {

class LinienFigur : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ZeigerFreigeben();
        frmEinstellungen = new TfrmEinstellungen;
    }
    static void TearDownTestSuite() {
        delete frmEinstellungen;
        frmEinstellungen = nullptr;
    }

    LinienFigur() {
        w.FormActivate();
        w.PunkteSetzenClick();
    }

    void Ecken(TVektor A, TVektor B, TVektor C) {
        w.FormMouseDown(mbLeft, 100, 100);
        w.FormMouseDown(mbLeft, 300, 100);
        w.FormMouseDown(mbLeft, 200, 300);
        // vertices pressed against the border by a drag may be closer than a click would allow
        w.PktA = A;
        w.PktB = B;
        w.PktC = C;
    }
    void Art(TDreieckVariante variante, int anzahl, bool kreis = false, bool hoehen = false) {
        w.Variante = variante;
        w.Anzahl = anzahl;
        w.MitKreis = kreis;
        w.MitHoehen = hoehen;
    }
    // The tests set the figure's state directly rather than through a handler, so the update step that
    // a handler's repaint runs comes first here.
    std::vector<Zeichenaufruf> Figur() {
        w.Auffrischen();
        RecordingCanvas c;
        w.PaintTo(c);
        return c.Aufrufe();
    }
    static std::vector<Zeichenaufruf> Nur(const std::vector<Zeichenaufruf>& a, TColor farbe, TPenStyle stil) {
        std::vector<Zeichenaufruf> r;
        for (const auto& z : a)
            if (z.pen.Color == farbe && z.pen.Style == stil) r.push_back(z);
        return r;
    }
    static int Ellipsen(const std::vector<Zeichenaufruf>& a) {
        return int(
            std::count_if(a.begin(), a.end(), [](const auto& z) { return z.art == Zeichenaufruf::Ellipse; }));
    }
    // Every line of the figure stays within the window, however the vertices lie.
    static void ErwarteImFenster(const std::vector<Zeichenaufruf>& a) {
        for (const auto& z : a) {
            if (z.art != Zeichenaufruf::Linie) continue;
            for (int i = 0; i < 4; ++i) {
                EXPECT_GE(z.k[i], 0) << z.Zeile().toStdString();
                EXPECT_LE(z.k[i], 792) << z.Zeile().toStdString();
            }
        }
    }

    TfrmDreieck w;
};

TEST_F(LinienFigur, AuswahlImDialogGiltAbDemNaechstenBild) {
    Ecken({200, 400}, {500, 420}, {300, 150});
    QTimer::singleShot(0, frmEinstellungen, [] {
        static_cast<QRadioButton*>(frmEinstellungen->grpAuswahl->Item(2))->click();
        frmEinstellungen->chkKreis->click();
        frmEinstellungen->btnOk->click();
    });
    w.LinienClick(w.Seiten);
    EXPECT_EQ(w.Thema, TDreieckThema::kEigenschaften);
    EXPECT_EQ(w.Variante, TDreieckVariante::kSeitensymmetralen);
    EXPECT_EQ(w.Anzahl, 3);
    EXPECT_TRUE(w.MitKreis);
    EXPECT_EQ(w.SBar->PanelWidth(0), 800);
    EXPECT_EQ(w.SBar->PanelText(0),
              "Ziehe die Eckpunkte des Dreiecks mit der Maustaste (Kleinster Abstand: 50 pt)!");
    const auto f = Figur();
    EXPECT_EQ(Nur(f, clBlue, psSolid).size(), 1u);
    EXPECT_EQ(Nur(f, clRed, psSolid).size(), 1u);
    EXPECT_EQ(Nur(f, clLime, psSolid).size(), 1u);
    ASSERT_EQ(Ellipsen(f), 1);
    // the circle passes through the three vertices
    for (TVektor P : {w.PktA, w.PktB, w.PktC}) EXPECT_NEAR(Abstand(P, w.Umkreismitte), w.Radius, 0.01);
}

TEST_F(LinienFigur, EulerscheGeradeMitMarkenUndLegende) {
    Ecken({200, 400}, {500, 420}, {300, 150});
    w.LinienClick(w.Euler);
    const int breiten[] = {645, 50, 50, 50};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.SBar->PanelWidth(i), breiten[i]);
    EXPECT_EQ(w.shpHP->BrushColor(), FarbeRGB(153, 102, 51));
    EXPECT_EQ(w.shpSP->BrushColor(), FarbeRGB(255, 102, 51));
    EXPECT_EQ(w.shpUP->BrushColor(), FarbeRGB(153, 0, 153));
    const auto f = Figur();
    ASSERT_EQ(Nur(f, FarbeRGB(92, 137, 132), psSolid).size(), 1u);
    EXPECT_FALSE(w.shpHP->isHidden());
    EXPECT_EQ(w.shpSP->pos(), QPoint(329, 319));  // S = (333.33, 323.33)

    RecordingCanvas leiste;
    w.SBar->PaintTo(leiste);
    QStringList texte;
    for (const auto& z : leiste.Aufrufe())
        if (z.art == Zeichenaufruf::Text) texte << z.Zeile();
    const auto ecke = [&](int i) { return w.SBar->PanelRect(i).topLeft(); };
    const auto text = [](QPoint p, const char* rest) {
        return QString("text %1 %2 %3").arg(p.x()).arg(p.y()).arg(rest);
    };
    EXPECT_EQ(texte,
              (QStringList{text(ecke(0) + QPoint(2, 0),
                                "font=Arial/13/bold color=#000000 \"Ziehe die Eckpunkte des Dreiecks mit "
                                "der Maustaste (Kleinster Abstand: 50 pt)!\""),
                           text(ecke(1) + QPoint(15, 0), "font=Arial/14/bold color=#996633 \"H\""),
                           text(ecke(2) + QPoint(15, 0), "font=Arial/14/bold color=#FF6633 \"S\""),
                           text(ecke(3) + QPoint(15, 0), "font=Arial/14/bold color=#990099 \"U\"")}));
}

TEST_F(LinienFigur, GleichseitigesDreieckHatKeineEulerscheGerade) {
    // H and U differ only by the rounding of the singles; a line through them would point anywhere
    Ecken({100, 400}, {300, 400}, {200, float(400 - 100 * std::sqrt(3.0))});
    w.LinienClick(w.Euler);
    EXPECT_TRUE(Nur(Figur(), FarbeRGB(92, 137, 132), psSolid).empty());
    EXPECT_EQ(w.shpHP->pos(), w.shpUP->pos());
}

TEST_F(LinienFigur, KollinearAmRandBleibenMarkenStehen) {
    Ecken({200, 400}, {500, 420}, {300, 150});
    w.LinienClick(w.Euler);
    ASSERT_EQ(Nur(Figur(), FarbeRGB(92, 137, 132), psSolid).size(), 1u);
    const QPoint hp = w.shpHP->pos(), up = w.shpUP->pos();
    w.PktA = {10, 100};
    w.PktB = {10, 300};
    w.PktC = {10, 500};
    const auto f = Figur();
    ErwarteImFenster(f);
    EXPECT_EQ(w.shpHP->pos(), hp);
    EXPECT_EQ(w.shpUP->pos(), up);
    EXPECT_EQ(w.shpSP->pos(), QPoint(6, 296));
    // no H and no U in this figure: the line through the points of the last triangle would miss S
    EXPECT_TRUE(Nur(f, FarbeRGB(92, 137, 132), psSolid).empty());
}

TEST_F(LinienFigur, KollinearSchonBeimErstenBildBleibenMarkenWoSieWaren) {
    Ecken({10, 100}, {10, 300}, {10, 500});
    // no orthocentre or circumcentre found yet: the markers keep their place, both coordinates
    w.Hoehenschnittpunkt = {};
    w.Umkreismitte = {};
    w.shpHP->move(50, 60);
    w.shpUP->move(70, 80);
    w.LinienClick(w.Euler);
    ErwarteImFenster(Figur());
    EXPECT_EQ(w.shpHP->pos(), QPoint(50, 60));
    EXPECT_EQ(w.shpUP->pos(), QPoint(70, 80));
}

TEST_F(LinienFigur, KollinearAmRandOhneKreiseUndHoehen) {
    Ecken({10, 100}, {10, 300}, {10, 500});
    using V = TDreieckVariante;
    for (const V art : {V::kHoehen, V::kSeitensymmetralen, V::kWinkelsymmetralen, V::kSchwerlinien}) {
        Art(art, 3, true, true);
        const auto f = Figur();
        ErwarteImFenster(f);
        EXPECT_EQ(Ellipsen(f), 0) << int(art);
    }
    Art(V::kHoehen, 3);
    const auto hoehen = Figur();
    // every vertex is its own foot: no dashed altitudes, the three side lines are the border
    for (TColor farbe : {clBlue, clLime, clRed}) EXPECT_TRUE(Nur(hoehen, farbe, psDash).empty());
    for (const auto& z : Nur(hoehen, clGray, psDot))
        EXPECT_EQ(z.Zeile(), "line 10 10 10 520 pen=#808080/1/dot");
    EXPECT_EQ(Nur(hoehen, clGray, psDot).size(), 3u);
    Art(V::kWinkelsymmetralen, 3, true, true);
    // the straight angle at B has no bisector; those at A and C run along the border
    const auto winkel = Figur();
    EXPECT_TRUE(Nur(winkel, clLime, psSolid).empty());
    EXPECT_EQ(Nur(winkel, clRed, psSolid).size(), 1u);
    EXPECT_EQ(Nur(winkel, clBlue, psSolid).size(), 1u);
    EXPECT_TRUE(Nur(winkel, clBlue, psDot).empty());
}

TEST_F(LinienFigur, ZusammenfallendeEckenZeichnenNurWasExistiert) {
    Ecken({10, 520}, {10, 520}, {300, 300});
    for (const TDreieckEintrag& e : TfrmDreieck::Eintraege()) {
        if (e.Thema != TDreieckThema::kEigenschaften) continue;
        Art(e.Variante, 3, true, true);
        const auto f = Figur();
        ErwarteImFenster(f);
        // with A on B neither the circumcentre nor the incentre exists
        EXPECT_EQ(Ellipsen(f), 0) << e.Karte.Kennung;
    }
}

TEST_F(LinienFigur, InkreisUndBeruehrradien) {
    Ecken({200, 400}, {500, 420}, {300, 150});
    Art(TDreieckVariante::kWinkelsymmetralen, 2, false, true);
    auto f = Figur();
    EXPECT_EQ(Ellipsen(f), 0);
    // radii without the circle, each ending on its side
    ASSERT_EQ(Nur(f, clBlue, psDot).size(), 1u);
    ASSERT_EQ(Nur(f, clRed, psDot).size(), 1u);
    ASSERT_EQ(Nur(f, clLime, psDot).size(), 1u);
    Art(TDreieckVariante::kWinkelsymmetralen, 2, true, false);
    f = Figur();
    ASSERT_EQ(Ellipsen(f), 1);
    EXPECT_TRUE(Nur(f, clBlue, psDot).empty());
    // the circle touches all three sides
    for (auto [P, Q] : {std::pair{w.PktA, w.PktB}, std::pair{w.PktB, w.PktC}, std::pair{w.PktC, w.PktA}})
        EXPECT_NEAR(Normalabstand(VektorAB(P, w.Inkreismitte), Normalvektor(VektorAB(P, Q))), w.Radius, 0.01);
}

TEST_F(LinienFigur, EigenschaftenOeffnen) {
    Ecken({200, 400}, {500, 420}, {300, 150});
    w.Variante = TDreieckVariante::kHoehen;
    w.EigenschaftenClick();
    EXPECT_TRUE(w.Zeichnen);  // in this topic the figure stays
    EXPECT_EQ(w.SBar->PanelText(0), "");
    EXPECT_EQ(w.SBar->PanelWidth(0), 792);
    EXPECT_TRUE(w.Hoehen->isEnabled());

    w.EinteilungClick();
    w.ArtClick(w.Seitenlaenge);
    w.EigenschaftenClick();
    EXPECT_FALSE(w.Zeichnen);
    EXPECT_TRUE(w.UpDownHorizontal->isHidden());
    EXPECT_TRUE(w.shpPkt1->isHidden());
    for (QAction* a : {w.Hoehen, w.Seiten, w.Winkel, w.Schwer, w.Euler}) EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(Figur().empty());
}
// Each special line takes the colour of the vertex handle it belongs to: of the vertex it starts from,
// or for a side of the vertex opposite it. The first line of each kind is that of C (altitude from C,
// perpendicular bisector of side c) or of A (angle bisector at A, median from A).
TEST_F(LinienFigur, JedeLinieInDerFarbeIhrerEcke) {
    Ecken({200, 400}, {500, 420}, {300, 150});
    using V = TDreieckVariante;
    const struct {
        V art;
        TMyShape* TfrmDreieck::*erste;
    } faelle[] = {{V::kHoehen, &TfrmDreieck::shpPkt3},
                  {V::kSeitensymmetralen, &TfrmDreieck::shpPkt3},
                  {V::kWinkelsymmetralen, &TfrmDreieck::shpPkt1},
                  {V::kSchwerlinien, &TfrmDreieck::shpPkt1}};
    const auto farben = [](const std::vector<Zeichenaufruf>& f) {
        std::set<TColor> r;
        for (const auto& z : f)
            if (z.art == Zeichenaufruf::Linie && z.pen.Color != clBlack && z.pen.Color != clGray)
                r.insert(z.pen.Color);
        return r;
    };
    const std::set<TColor> ecken{w.shpPkt1->BrushColor(), w.shpPkt2->BrushColor(), w.shpPkt3->BrushColor()};
    ASSERT_EQ(ecken.size(), 3u);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(int(fall.art));
        Art(fall.art, 1);
        EXPECT_EQ(farben(Figur()), std::set<TColor>{(w.*fall.erste)->BrushColor()});
        Art(fall.art, 3);
        EXPECT_EQ(farben(Figur()), ecken);
    }
    // the incircle's radius to side c in C's colour, and all three in the vertices' colours
    Art(V::kWinkelsymmetralen, 2, false, true);
    const auto f = Figur();
    EXPECT_EQ(Nur(f, w.shpPkt3->BrushColor(), psDot).size(), 1u);
    EXPECT_EQ(Nur(f, w.shpPkt1->BrushColor(), psDot).size(), 1u);
    EXPECT_EQ(Nur(f, w.shpPkt2->BrushColor(), psDot).size(), 1u);
}
}  // namespace
