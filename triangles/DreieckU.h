// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The triangle window: classification on a fixed base, the congruence constructions, the special lines
// of a triangle whose vertices the pupil sets and drags, and the Thales circle. The frame, the reset,
// setting and dragging the vertices and the dispatch to the topics live in DreieckU.cpp; the table of
// the topics, from which the menu is built and through which every handler reaches its topic, in
// DreieckThemen.cpp; each topic in a file of its own (DreieckKlassifikation.cpp,
// DreieckKonstruktion.cpp, DreieckLinien.cpp, DreieckThales.cpp).
#include <QAction>
#include <QMenu>
#include <QString>
#include <span>
#include <vector>

#include "frame/Arbeitsfenster.h"
#include "frame/MyShape.h"
#include "kit/GlobalU.h"
#include "kit/VektorU.h"
#include "triangles/DreieckArten.h"
#include "triangles/DreieckFarben.h"

struct TDreieckThemaArt;
struct TDreieckEintrag;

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
    // The main window, which the line-selection dialog opens centred on; the program sets it.
    const QWidget* Hauptfenster = nullptr;
    // None until the first topic is chosen; a reset keeps it.
    TDreieckThema Thema = TDreieckThema::kKeines;
    // Within the topic: by sides or by angles; the theorem; the line kind. A reset clears it.
    TDreieckVariante Variante = TDreieckVariante::kKeine;
    bool Zeichnen = false;  // the paint handler draws a figure only while set
    TVektor PktA, PktB, PktC;
    int Punktzahl = 0;  // vertices set by clicking for the special lines; 4 after a click beyond the third
    bool Ziehen = false;
    bool UeberPunkt = false;
    // The colour of the classification's acute triangles; set when the window is activated.
    TColor Farbe1 = StartFarbe1;
    QString Meldung;  // the heading line
    int TextBreite = 0;
    TColor FarbeC = kFarbeStrich;  // side c (A-B) and its label
    TColor FarbeA = kFarbeStrich;  // side a (B-C)
    TColor FarbeB = kFarbeStrich;  // side b (C-A)

    // The choice of the line-selection dialog; the dialog reads Variante and writes these three.
    int Anzahl = 0;
    bool MitKreis = false;
    bool MitHoehen = false;

    // The step-by-step construction.
    int Schritt = 0;
    int SchrittMax = 0;
    TSchnittpunkte Loesung{};  // SSW: one or two intersection points; set on every opening

    // Classification: the apex follows the two up-down controls on a 5-pixel grid.
    int PosHorizontal = 0;  // C.x = PosHorizontal + 30 (Thales: the angle of C in whole degrees)
    int PosVertikal = 0;    // C.y = 470 - PosVertikal
    TVektor VekAB, VekBC, VekAC;
    float SkalarA = 0, SkalarB = 0, SkalarC = 0;
    TVektor TextPosC, TextPosA, TextPosB;
    QString TextC, TextA, TextB;
    QString Meldung2;  // the relation of the sides, second heading line
    TColor FarbeMeldung = kFarbeStrich;

    // Special lines, computed at every paint; the Thales circle uses MitteAB and Radius too.
    TVektor VekBA, VekCB, VekCA;
    TVektor NormAB, NormBC, NormAC;
    TVektor MitteAB, MitteBC, MitteAC;
    TVektor RichtungWA, RichtungWB, RichtungWC;
    TVektor Hoehenschnittpunkt, Umkreismitte, Schwerpunkt, Inkreismitte;
    float Radius = 0;

    // While the Euler line is shown, its legend takes the status bar's first four panels.
    bool EulerLegendeAn() const {
        return Thema == TDreieckThema::kEigenschaften && Variante == TDreieckVariante::kEuler;
    }

    // ---- the topics (DreieckThemen.cpp) ------------------------------------------------------------
    // The window's topics in the order of the menu, and a row for each menu item that chooses one.
    static std::span<const TDreieckThemaArt> Themenarten();
    static std::span<const TDreieckEintrag> Eintraege();
    // The topic shown now, and the row of what was chosen in it; nullptr while there is none.
    const TDreieckThemaArt* Art() const;
    const TDreieckEintrag* Wahl() const;
    // The row that chooses Variante in Thema; nullptr where there is none.
    static const TDreieckEintrag* Zeile(TDreieckThema Thema, TDreieckVariante Variante);
    // The row of a menu item; nullptr for any other sender.
    const TDreieckEintrag* EintragZu(const QObject* Sender) const;
    // The menu item of a row.
    QAction* Aktion(const TDreieckEintrag& e) const;
    TThemenkarten Themenkarten() const override;
    void MenueAnlegen();

    // ---- frame (DreieckU.cpp) ----------------------------------------------------------------------
    void FormActivate() override;
    void FigurAuffrischen() override;
    void FigurZeichnen(Canvas& C) const override;
    // The one place that puts the vertex handles on their vertices, as the topic keeps them: C on the
    // Thales circle; for the special lines the vertices set so far, or one of them alone: a vertex click
    // places the new handle alone, since a vertex dragged before the figure starts keeps its handle
    // where it was set.
    void GriffeSetzen(TEcken Welche = TEcken::kAlle);
    void EckenGriffeSetzen(TEcken Welche);  // the special lines
    void FormMouseDown(TMouseButton Button, int X, int Y) override;
    void EckeSetzen(int X, int Y);  // the special lines: the click sets the next vertex
    bool KlickErwartet() const override;
    QString Ueberschrift() const override;
    QWidget* Fokusziel() const override;
    void FormClose() override;
    TPanelSchrift PanelSchrift(int index) const override;
    // The first panel as wide as the client area, its right edge at the bar's; the others beyond it.
    void ErstesPanelFensterbreit();
    void LoeschenClick();
    void PunkteSetzenClick();
    void shpPktMouseEnter(Shape* Sender);
    void shpPktMouseLeave(Shape* Sender);
    void shpPktMouseDown(Shape* Sender, TMouseButton Button, int X, int Y);
    void shpPktMouseMove(Shape* Sender, int X, int Y);
    void shpPktMouseUp(Shape* Sender, TMouseButton Button, int X, int Y);
    void UpDownHorizontalClick(UpDown* Sender, UpDown::TUDBtnType Button);
    void UpDownVertikalClick(UpDown* Sender, UpDown::TUDBtnType Button);
    void UpDownSchrittClick() override;
    void LinienItemsFreigeben(bool an);            // the five line items of "&Besondere Eigenschaften"
    void EckeZiehen(Shape* Sender, int X, int Y);  // topic-3 drag step
    void GriffeVerborgen();                        // after hiding the vertex handles
    void GriffeAusblenden();  // hides the vertex handles and the Euler markers, and with them the hand

    // ---- classification (DreieckKlassifikation.cpp) ------------------------------------------------
    void EinteilungClick();
    void ArtClick(QObject* Sender);
    void SpitzeWaagrecht();  // the apex follows UpDownHorizontal
    void SpitzeSenkrecht();  // the apex follows UpDownVertikal
    void SpitzeVerschoben();
    void NachSeitenEinteilen();
    void NachWinkelnEinteilen();
    void KlassifikationAuffrischen();
    void KlassifikationZeichnen(Canvas& C) const;
    void SeitenZeichnen(Canvas& C) const;
    void SeitenMitNamenZeichnen(Canvas& C) const;  // by sides: the sides with their labels
    void WinkelZeichnen(Canvas& C) const;

    // ---- congruence constructions (DreieckKonstruktion.cpp) ----------------------------------------
    void KonstruktionClick();
    void SatzClick(QObject* Sender);
    void KonstruktionSchritt();  // UpDownSchritt
    void btnLoesungClick();
    void KonstruktionAuffrischen();
    void KonstruktionZeichnen(Canvas& C) const;

    // ---- special lines (DreieckLinien.cpp) ---------------------------------------------------------
    void EigenschaftenClick();
    void LinienClick(QObject* Sender);
    void EinstellungenZeigen();  // the selection dialog, modal
    void LinienAuffrischen();
    void LinienZeichnen(Canvas& C) const;
    void UmkreisRechnen();
    void InkreisRechnen();
    void SchwerpunktRechnen();
    void EulerpunkteRechnen();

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
    TColor FarbeAlpha = kFarbeStrich;
    TColor FarbeBeta = kFarbeStrich;
    TColor FarbeGamma = kFarbeStrich;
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

private:
    // The menu items of the rows, in the order of the table.
    std::vector<QAction*> aktionen_;
};

extern TfrmDreieck* frmDreieck;

// ---- the table of the topics (DreieckThemen.cpp) ----------------------------------------------------

// One topic as the window dispatches to it: its menu and what each of the window's handlers does in
// it. A function left out is nothing the topic does.
struct TDreieckThemaArt {
    TDreieckThema Thema;
    // The submenu whose items choose within the topic, and what its opening does; without one, the
    // topic's single row is a command of the menu bar.
    const char* Menue = nullptr;
    const char* Beschriftung = nullptr;
    // The member that holds the submenu, where the window names it.
    QMenu* TfrmDreieck::*Feld = nullptr;
    void (*Oeffnen)(TfrmDreieck&) = nullptr;
    // An item of the submenu before the rows that chooses nothing yet ("&Punkte setzen").
    const char* VorEintrag = nullptr;
    const char* VorBeschriftung = nullptr;
    QAction* TfrmDreieck::*VorFeld = nullptr;
    void (*VorKlick)(TfrmDreieck&) = nullptr;
    // The paint: what the figure is drawn from brought up to date, then the figure drawn from it.
    void (*Auffrischen)(TfrmDreieck&) = nullptr;
    void (*Zeichnen)(const TfrmDreieck&, Canvas&) = nullptr;
    // The controls: the step control, the two up-down controls, a click on the surface, a handle's
    // drag step, and where the handles stand.
    void (*Schritt)(TfrmDreieck&) = nullptr;
    void (*Waagrecht)(TfrmDreieck&) = nullptr;
    void (*Senkrecht)(TfrmDreieck&) = nullptr;
    void (*Klick)(TfrmDreieck&, int X, int Y) = nullptr;
    bool (*KlickErwartet)(const TfrmDreieck&) = nullptr;
    void (*Ziehen)(TfrmDreieck&, Shape* Sender, int X, int Y) = nullptr;
    void (*GriffeSetzen)(TfrmDreieck&, TEcken Welche) = nullptr;
    // The heading a screen reader hears, and where the focus goes after a command by key.
    QString (*Ueberschrift)(const TfrmDreieck&) = nullptr;
    QWidget* (*Fokusziel)(const TfrmDreieck&) = nullptr;
};

// A menu item that chooses a topic and what it chooses, with the choice's own part of the figure.
struct TDreieckEintrag {
    TThemaKarte Karte;
    TDreieckThema Thema;
    TDreieckVariante Variante;
    const char* Beschriftung;
    // The member that holds the menu item, where the window names it; Aktion() finds every row's item.
    QAction* TfrmDreieck::*Feld = nullptr;
    void (*Waehlen)(TfrmDreieck&, QAction* Sender);
    // Disabled until the first vertex is set.
    bool ErstMitEcke = false;
    // What the choice computes from the points (the class of the triangle, the special points), and
    // what it adds to the topic's figure.
    void (*Rechnen)(TfrmDreieck&) = nullptr;
    void (*Figur)(const TfrmDreieck&, Canvas&) = nullptr;
};

// ---- rules of the figures, free of the window so that they can be checked on their own -----------

// The apex positions on the 5-pixel grid that count as a right angle at C (whole parts of C.x, C.y).
bool RechterWinkelNachTabelle(TVektor C);

// The class of the triangle ABC by its angles, as the heading and the side colours state it. The four
// tests run in order and a later test that holds overrides an earlier one; where none holds, E keeps
// what it had. Spitz is the colour of an acute triangle.
struct TWinkelEinteilung {
    QString Meldung;
    TColor FarbeC = kFarbeStrich, FarbeA = kFarbeStrich, FarbeB = kFarbeStrich, FarbeMeldung = kFarbeStrich;
};
void WinkelEinteilung(TVektor A, TVektor B, TVektor C, TColor Spitz, TWinkelEinteilung& E);

// An angle for the pupil: two decimals in the system's decimal separator, then the degree sign; the
// value's decimal digits are rounded half up at the second decimal.
QString GradText(long double Wert);

// P pushed out along the line from Q to Mindest, when it is nearer. A P that lies on Q has no such
// line: it goes back towards Vorher (where the dragged vertex stood before), and where that lies on Q
// too, straight up, or straight down where up would leave the drawing area. Returns whether P moved.
bool Wegschieben(TVektor& P, TVektor Q, float Mindest, TVektor Vorher, const TBereich& Bereich);
// P held inside the drawing area, its edges included.
TVektor InBereich(TVektor P, const TBereich& Bereich);
