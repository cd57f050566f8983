// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The symmetry window: reflecting two, three or four points in a vertical axis, and the compass
// constructions of the perpendicular bisector of a segment and of the bisector of an angle. The pupil
// clicks the points in, then steps through the construction with the up-down control in the status bar.
#include <QAction>
#include <QMenu>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <span>

#include "frame/Arbeitsfenster.h"
#include "kit/GlobalU.h"
#include "kit/VektorU.h"
#include "symmetry/SymmetrieFarben.h"

// The window's topics, named by their menu items; `Thema` holds one of them, kKeines while none is chosen.
enum class TSymmetrieThema : int {
    kKeines = 0,
    kSpiegeln = 1,            // "Spiegeln" with 2, 3 or 4 points
    kStreckensymmetrale = 2,  // "Streckensymmetrale"
    kWinkelsymmetrale = 3,    // "Winkelsymmetrale"
};

class TfrmSymmetrie;

// What a topic does at the window's events: a click on the surface (false when the point was refused
// with a message), a new step, the paint's update and its drawing.
struct TSymmetrieAblauf {
    bool (TfrmSymmetrie::*Maus)(TVektor P);
    void (TfrmSymmetrie::*Schritt)();
    void (TfrmSymmetrie::*Auffrischen)();
    void (TfrmSymmetrie::*Zeichnen)(Canvas& C) const;
};

// One row of the window's topic table: a menu item that chooses a topic. The menu is built from the
// rows, in their order, and every event of the window reaches its topic through the row.
struct TSymmetrieZeile {
    TThemaKarte Karte;
    TSymmetrieThema Thema;
    // The submenu the item stands in, the member that keeps the item (or none), and its caption.
    QMenu* TfrmSymmetrie::*Menue;
    QAction* TfrmSymmetrie::*Aktion;
    const char* Text;
    // The item's handler.
    void (*Waehlen)(TfrmSymmetrie& F);
    const TSymmetrieAblauf* Ablauf;
};

// The compass opening for the perpendicular bisector of the segment from A to B: Radius is the opening,
// Hoehe how far from the segment's midpoint the two arcs cross, on either side.
struct TZirkel {
    float Radius = 0;
    float Hoehe = 0;
};
TZirkel Zirkeloeffnung(TVektor A, TVektor B);

// Puts the arm points of an angle in the order in which turning counter-clockwise on the screen from the
// first arm to the second sweeps the inside of the angle.
void SchenkelOrdnen(TVektor& SchenkelA, TVektor Scheitel, TVektor& SchenkelC);

class TfrmSymmetrie : public TArbeitsfenster {
    Q_OBJECT
public:
    TfrmSymmetrie();

    Shape* shpPkt[4];   // shpPkt1 .. shpPkt4: the clicked points
    Shape* shpPktS[4];  // shpPktS1 .. shpPktS4: their images
    QMenu* Spiegeln;
    QAction* Punkte2;
    QAction* Punkte3;
    QAction* Punkte4;
    QMenu* Symmetrale;
    QAction* Strecke;
    QAction* Winkel;

    // The window's state; it lives as long as the window and survives closing and reopening.
    TSymmetrieThema Thema = TSymmetrieThema::kKeines;
    int Punktzahl = 0;
    int PunktzahlSoll = 0;
    bool EingabeFertig = false;
    bool RechteckZeigen = false;
    int Schritt = 0;
    QString Titel;
    int TitelBreite = 0;
    TColor TitelFarbe = kFarbeTitel;

    TVektor Urbild[4];
    TVektor AchseA, AchseB;
    TVektor Fusspunkt[4], Bild[4], NormalenEnde[4];
    float Achsabstand[4] = {0, 0, 0, 0};
    // The colour the image figure of a reflection is drawn in; set when the window is activated.
    TColor Farbe1 = StartFarbe1;

    TVektor StreckeA, StreckeB;
    TVektor SchenkelA, Scheitel, SchenkelC;
    // The segment's ends and the arm points as they stood when the paint began: the segment and the arms
    // are drawn from these, before the ends are put left to right and the arms in turning order.
    TVektor GezeichnetA, GezeichnetB;
    TVektor StreckenMitte;
    float Radius = 0;
    TVektor Bogenschnitt1, Bogenschnitt2;
    TVektor Schenkelpunkt1, Schenkelpunkt2;
    TVektor Kreisschnitt;

    void FormActivate() override;
    void FigurAuffrischen() override;
    void FigurZeichnen(Canvas& C) const override;
    void FormMouseDown(TMouseButton Button, int X, int Y) override;
    bool KlickErwartet() const override;
    QString Ueberschrift() const override { return Titel; }
    void UpDownSchrittClick() override;
    TThemenkarten Themenkarten() const override;

    // The window's topics, a row per menu item that chooses one, in menu order.
    static std::span<const TSymmetrieZeile> Themen();

    void Loeschen();
    void SymmetraleClick() { Loeschen(); }
    void PunkteClick(int Anzahl);
    void StreckenClick();
    void WinkelnClick();

private:
    // The row of the topic shown, or nullptr while none is.
    const TSymmetrieAblauf* Ablauf() const;
    // The title of the current step from the step's instructions (the last one for every later step).
    template <int N>
    void AnweisungSetzen(const char* const (&texte)[N]) {
        Titel = QString::fromUtf8(texte[std::clamp(Schritt, 0, N - 1)]);
    }
    // The one place that puts a handle on its point, and shows it.
    void GriffSetzen(Shape* Griff, TVektor P);
    // The start of a bisector topic: its handles in `Farben` (one per point to click), hidden, the
    // rectangle to click in, the step control up to `Schritte` and the prompt in panel 0.
    void SymmetraleBeginnen(TSymmetrieThema NeuesThema, std::initializer_list<TColor> Farben, int Schritte,
                            const QString& Aufforderung);
    void KonstruktionsleisteZeigen(int Breite0, int Nummer);
    void Schrittanzeige(int Nummer);
    // The frame the points are set in, first of the figure, on the white ground: its white brush shows
    // nothing, solid or clear.
    void RechteckZeichnen(Canvas& C, TBrushStyle Fuellung) const;
    bool ImRechteck(TVektor P) const;
    // An element added in step k is drawn in its step's colour while that step is shown, black later.
    TColor Elementfarbe(int k, TColor Farbe) const { return Schritt == k ? Farbe : kFarbeFruehererSchritt; }
    // The heading of a bisector construction's step: at step 0 the call to construct, in the step's
    // colour from the construction's colours by step, and measured.
    void Schrittueberschrift(std::span<const TColor> Farben);
    void Zirkelbogen(Canvas& C, int k, TVektor M, float Winkel1, float Winkel2) const;

    bool SpiegelnMaus(TVektor P);
    void SpiegelnSchritt();
    void SpiegelnAuffrischen();
    void SpiegelnZeichnen(Canvas& C) const;
    void SpiegelGeometrie();
    void Zirkelmarke(Canvas& C, int i) const;

    bool StreckeMaus(TVektor P);
    void StreckeSchritt();
    void StreckeAuffrischen();
    void StreckeZeichnen(Canvas& C) const;

    bool WinkelMaus(TVektor P);
    void WinkelSchritt();
    void WinkelAuffrischen();
    void WinkelZeichnen(Canvas& C) const;
    void WinkelSchenkel(Canvas& C) const;
    void WinkelBeschriften(Canvas& C, TVektor E1, TVektor E2) const;
    TVektor Halbierungspunkt(TVektor E1, TVektor E2) const;
};

extern TfrmSymmetrie* frmSymmetrie;
