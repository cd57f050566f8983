// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The triangle window: classification on a fixed base, the congruence constructions, the special lines
// of a triangle whose vertices the pupil sets and drags, and the Thales circle. The frame, the reset,
// setting and dragging the vertices and the paint dispatch live in DreieckU.cpp; each topic in a file
// of its own (DreieckKlassifikation.cpp, DreieckKonstruktion.cpp, DreieckLinien.cpp, DreieckThales.cpp).
#include <QAction>
#include <QMenu>
#include <QString>
#include <array>

#include "frame/Arbeitsfenster.h"
#include "frame/MyShape.h"
#include "kit/GlobalU.h"
#include "kit/VektorU.h"

// The colours of the Euler line's points, of their markers and of their names in the status bar:
// H (orthocentre), S (centroid), U (circumcentre).
inline constexpr TColor kFarbeH = FarbeRGB(153, 102, 51);
inline constexpr TColor kFarbeS = FarbeRGB(255, 102, 51);
inline constexpr TColor kFarbeU = FarbeRGB(153, 0, 153);

// The window's topics, named by their menu items; `Thema` holds one of them, 0 while none is chosen.
enum TDreieckThema : int {
    kEinteilung = 1,      // "Dreieck Einteilung"
    kKonstruktionen = 2,  // "Konstruktionen"
    kEigenschaften = 3,   // "Besondere Eigenschaften"
    kThaleskreis = 4,     // "Thaleskreis"
};

class TfrmDreieck : public TArbeitsfenster {
    Q_OBJECT
public:
    TfrmDreieck();  // DreieckU.cpp

    // ---- controls beyond the common frame (DreieckU.cpp creates them) -----------------------------
    TMyShape* shpPkt1;  // vertex A, red
    TMyShape* shpPkt2;  // vertex B, lime
    TMyShape* shpPkt3;  // vertex C, blue; also the point on the Thales circle
    Shape* shpHP;       // orthocentre marker
    Shape* shpSP;       // centroid marker
    Shape* shpUP;       // circumcentre marker
    UpDown* UpDownHorizontal;
    UpDown* UpDownVertikal;
    Button* btnLoesung;

    // ---- menu ---------------------------------------------------------------------------------------
    QMenu* Einteilung;
    QAction* Seitenlaenge;
    QAction* Winkelart;
    QMenu* Konstruktion;
    QAction* Satz1;
    QAction* Satz2;
    QAction* Satz3;
    QAction* Satz4;
    QMenu* Eigenschaften;
    QAction* PunkteSetzen;
    QAction* Hoehen;
    QAction* Seiten;
    QAction* Winkel;
    QAction* Schwer;
    QAction* Euler;
    QAction* Thales;

    // ---- window-wide state (kept for the whole run) ------------------------------------------------
    // The window's canvas outside painting, for measuring; the paint handler draws on the canvas it is
    // given.
    Canvas* DreieckCanvas = nullptr;
    // The main window, which the line-selection dialog opens centred on; the program sets it.
    const QWidget* Hauptfenster = nullptr;
    // A TDreieckThema, 0 none yet; a reset keeps it.
    int Thema = 0;
    // Within the topic: 1 by sides / 2 by angles; the theorem 1..4; the line kind 1..5 (0 none).
    int Variante = 0;
    bool Zeichnen = false;  // the paint handler draws a figure only while set
    TVektor PktA, PktB, PktC;
    int Punktzahl = 0;  // vertices set by clicking in topic 3; 4 after a click beyond the third
    bool Ziehen = false;
    bool UeberPunkt = false;
    // The colour of the classification's acute triangles; set when the window is activated.
    TColor Farbe1 = StartFarbe1;
    QString Meldung;  // the heading line
    int TextBreite = 0;
    TColor FarbeC = clBlack;  // side c (A-B) and its label
    TColor FarbeA = clBlack;  // side a (B-C)
    TColor FarbeB = clBlack;  // side b (C-A)

    // The choice of the line-selection dialog; the dialog reads Variante and writes these three.
    int Anzahl = 0;
    bool MitKreis = false;
    bool MitHoehen = false;

    // The step-by-step construction.
    int Schritt = 0;
    int SchrittMax = 0;
    int Loesung = 0;  // SSW: one or two intersection points

    // Classification: the apex follows the two up-down controls on a 5-pixel grid.
    int PosHorizontal = 0;  // C.x = PosHorizontal + 30 (Thales: the angle of C in whole degrees)
    int PosVertikal = 0;    // C.y = 470 - PosVertikal
    TVektor VekAB, VekBC, VekAC;
    float SkalarA = 0, SkalarB = 0, SkalarC = 0;
    TVektor TextPosC, TextPosA, TextPosB;
    QString TextC, TextA, TextB;
    QString Meldung2;  // the relation of the sides, second heading line
    TColor FarbeMeldung = clBlack;

    // Special lines, computed at every paint; the Thales circle uses MitteAB and Radius too.
    TVektor VekBA, VekCB, VekCA;
    TVektor NormAB, NormBC, NormAC;
    TVektor MitteAB, MitteBC, MitteAC;
    TVektor RichtungWA, RichtungWB, RichtungWC;
    TVektor FussC, FussB, FussA;
    TVektor Hoehenschnittpunkt, Umkreismitte, Schwerpunkt, Inkreismitte;
    float Radius = 0;

    // The Euler-line legend: panels 0 to 3 drawn in their own size, colour and indent while the Euler
    // line is shown; the other panels then stay blank.
    struct TLegendenPanel {
        int Groesse;  // before scaling
        TColor Farbe;
        int Einzug;
    };
    std::array<TLegendenPanel, 4> EulerLegende;
    bool EulerLegendeAn() const { return Thema == kEigenschaften && Variante == 5; }

    // ---- frame (DreieckU.cpp) ----------------------------------------------------------------------
    void FormActivate() override;
    void FigurAuffrischen() override;
    void FigurZeichnen(Canvas& C) const override;
    // The one place that puts the vertex handles on their vertices: C on the Thales circle; in topic 3
    // the vertices set so far, or only vertex NurEcke (1 A, 2 B, 3 C): a vertex click places the new
    // handle alone, since a vertex dragged before the figure starts keeps its handle where it was set.
    void GriffeSetzen(int NurEcke = 0);
    void FormMouseDown(TMouseButton Button, int X, int Y) override;
    bool KlickErwartet() const override { return Thema == kEigenschaften && Punktzahl < 3; }
    QString Ueberschrift() const override;
    QWidget* Fokusziel() const override;
    void SchliessenClick() override;
    void FormClose() override;
    void SBarDrawPanel(StatusBar* sb, int index, const QRect& rect, Canvas& c) override;
    void LoeschenClick();
    void PunkteSetzenClick();
    void shpPktMouseEnter(Shape* Sender);
    void shpPktMouseLeave(Shape* Sender);
    void shpPktMouseDown(Shape* Sender, TMouseButton Button, int X, int Y);
    void shpPktMouseMove(Shape* Sender, int X, int Y);
    void shpPktMouseUp(Shape* Sender, TMouseButton Button, int X, int Y);
    void LinienItemsFreigeben(bool an);            // the five line items of "&Besondere Eigenschaften"
    void EckeZiehen(Shape* Sender, int X, int Y);  // topic-3 drag step
    void GriffeVerborgen();                        // after hiding the vertex handles
    void GriffeAusblenden();  // hides the vertex handles and the Euler markers, and with them the hand

    // ---- classification (DreieckKlassifikation.cpp) ------------------------------------------------
    void EinteilungClick();
    void ArtClick(QObject* Sender);
    void UpDownHorizontalClick(UpDown* Sender, UpDown::TUDBtnType Button);
    void UpDownVertikalClick(UpDown* Sender, UpDown::TUDBtnType Button);
    void SpitzeVerschoben();
    void NachSeitenEinteilen();
    void NachWinkelnEinteilen();
    void KlassifikationAuffrischen();
    void KlassifikationZeichnen(Canvas& C) const;
    void SeitenZeichnen(Canvas& C) const;
    void WinkelZeichnen(Canvas& C) const;

    // ---- congruence constructions (DreieckKonstruktion.cpp) ----------------------------------------
    void KonstruktionClick();
    void SatzClick(QObject* Sender);
    void UpDownSchrittClick() override;
    void btnLoesungClick();
    void KonstruktionAuffrischen();
    void KonstruktionZeichnen(Canvas& C) const;

    // ---- special lines (DreieckLinien.cpp) ---------------------------------------------------------
    void EigenschaftenClick();
    void LinienClick(QObject* Sender);
    void EinstellungenZeigen();  // the selection dialog, modal
    void LinienAuffrischen();
    void LinienZeichnen(Canvas& C) const;

    // ---- Thales circle (DreieckThales.cpp) ---------------------------------------------------------
    void ThalesClick();
    void ThalesUpDownClick();
    void ThalesZiehen(Shape* Sender, int X, int Y);
    void ThalesZeichnen(Canvas& C) const;
    void ThalesPunktSetzen(float Theta);

    // ==== members added by the construction topic (DreieckKonstruktion.cpp) ========================
    // --- congruence constructions ---
    // The colours of the sketch's angle marks alpha, beta, gamma and their labels, apart from Farbe1, so
    // that the classification's acute triangles never inherit the sketch's black or red.
    TColor FarbeAlpha = clBlack;
    TColor FarbeBeta = clBlack;
    TColor FarbeGamma = clBlack;
    // ---
    // ==== end of the construction topic's members ====================================================

    // ==== members added by the special-lines topic (DreieckLinien.cpp) ==============================
    // --- special lines ---
    void HoehenZeichnen(Canvas& C) const;
    void SeitensymmetralenZeichnen(Canvas& C) const;
    void WinkelsymmetralenZeichnen(Canvas& C) const;
    void SchwerlinienZeichnen(Canvas& C) const;
    void EulerZeichnen(Canvas& C) const;
    // ---
    // ==== end of the special-lines topic's members ===================================================
};

extern TfrmDreieck* frmDreieck;

// ---- rules of the figures, free of the window so that they can be checked on their own -----------

// The apex positions on the 5-pixel grid that count as a right angle at C (whole parts of C.x, C.y).
bool RechterWinkelNachTabelle(TVektor C);

// The class of the triangle ABC by its angles, as the heading and the side colours state it. The four
// tests run in order and a later test that holds overrides an earlier one; where none holds, E keeps
// what it had. Spitz is the colour of an acute triangle.
struct TWinkelEinteilung {
    QString Meldung;
    TColor FarbeC = clBlack, FarbeA = clBlack, FarbeB = clBlack, FarbeMeldung = clBlack;
};
void WinkelEinteilung(TVektor A, TVektor B, TVektor C, TColor Spitz, TWinkelEinteilung& E);

// An angle for the pupil: two decimals in the system's decimal separator, then the degree sign; the
// value's decimal digits are rounded half up at the second decimal.
QString GradText(long double Wert);

// P pushed out along the line from Q to Abstand, when it is nearer. A P that lies on Q has no such
// line: it goes back towards Vorher (where the dragged vertex stood before), and where that lies on Q
// too, straight up, or straight down where up would leave the drawing area. Returns whether P moved.
bool Wegschieben(TVektor& P, TVektor Q, float Abstand, TVektor Vorher, const TBereich& Bereich);
// P held inside the drawing area, its edges included.
TVektor InBereich(TVektor P, const TBereich& Bereich);
