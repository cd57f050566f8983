// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The angles window: kinds of angles (topics 1 and 2), adding and subtracting angles by compass
// construction (topics 3 and 4), and the angles where a transversal crosses one line or two parallels
// (topics 5 and 6). The figure is drawn from the window's state on every paint.
#include <QMenu>
#include <initializer_list>

#include "frame/Arbeitsfenster.h"
#include "frame/MyShape.h"
#include "kit/PolKartU.h"
#include "kit/VektorU.h"

// The window's topics, named by their menu items; `Thema` holds one of them, 0 while none is chosen.
enum TWinkelThema : int {
    kGradGanzzahlig = 1,       // "Grad: ganzzahlig"
    kGradMinutenSekunden = 2,  // "Grad, Minuten, Sekunden"
    kAddieren = 3,             // "Addieren"
    kSubtrahieren = 4,         // "Subtrahieren"
    kScheitelNebenwinkel = 5,  // "Scheitelwinkel" and "Nebenwinkel": a transversal crosses one line
    kGleichSupplementaer = 6,  // "Gleich große Winkel" and "Supplementärwinkel": it crosses two parallels
};

// The name and colour of an angle's kind. Whole degrees decide in topic 1, the exact value in topic 2;
// both are the same table, since a whole number falls into the same class either way.
struct TWinkelArt {
    QString Name;
    TColor Farbe;
};
TWinkelArt WinkelArt(float Winkel);

// "30° 29' 59''": degrees, minutes and seconds, each truncated, never rounded up.
QString GradMinutenSekunden(float Winkel);

// The limits that keep the sum at most 360° (topic 3) and the difference at least 0° (topic 4); the
// angle that was changed gives way, the other one stays.
float Winkel1Begrenzt(int Thema, float Winkel1, int Winkel2);
int Winkel2Begrenzt(int Thema, float Winkel1, int Winkel2);

// One of the four angles at an intersection, counted counter-clockwise from the ray to the right:
// bounded by the rays at 0°, Phi (up the transversal), 180° and 180° + Phi.
struct TSektor {
    float Von;
    float Bis;
};
TSektor Sektor(int Nr, float Phi);

// The band of client rows a dragged point never leaves in topics 5 and 6, so that the transversal
// always crosses the horizontal lines; the columns are held 90 pixels from either side.
struct TBand {
    int Von;
    int Bis;
};
TBand Band(int Thema, bool UntererPunkt, int H);

// A value panel's caption in whole degrees, "Winkel: 40°", and the status text of a construction step.
QString Gradtext(float Winkel);
// The title of the transfer topics while the pupil sets the two angles.
inline const QString EinstellTitel = QStringLiteral("Verändere die Winkel mit den Bildlaufleisten!");

class TfrmWinkel : public TArbeitsfenster {
    Q_OBJECT
public:
    TfrmWinkel();

    // Menus and controls, named as the tests and the scenario driver find them.
    QMenu* Arten;
    QMenu* Uebertragen;
    QMenu* Parallel;
    QAction *Ganz, *Dezimal, *Addieren, *Subtrahieren, *Parallel1, *Parallel2, *Parallel3, *Parallel4;
    TMyShape* shpPkt1;
    TMyShape* shpPkt2;
    ScrollBar* scrWinkel1;
    ScrollBar* scrWinkel2;
    Panel* pnlWinkel1;
    Panel* pnlWinkel2;
    Button* btnVariante;

    void FormActivate() override;
    void FigurAuffrischen() override;
    void FigurZeichnen(Canvas& C) const override;
    void FormClose() override;
    QString Ueberschrift() const override { return Titel; }
    QWidget* Fokusziel() const override;
    void SchliessenClick() override;
    void UpDownSchrittClick() override;

    void LoeschenClick();
    void GanzClick();
    void DezimalClick();
    void AddierenClick();
    void SubtrahierenClick();
    void Parallel1Click();
    void Parallel2Click();
    void Parallel3Click();
    void Parallel4Click();
    void btnVarianteClick();
    void scrWinkel1Change();
    void scrWinkel2Change();
    void shpPktMouseEnter(Shape* Sender);
    void shpPktMouseLeave(Shape* Sender);
    void shpPktMouseDown(Shape* Sender, TMouseButton Button, int X, int Y);
    void shpPktMouseMove(Shape* Sender, int X, int Y);
    void shpPktMouseUp(Shape* Sender, TMouseButton Button, int X, int Y);

    // The window state; it lives as long as the window, so it survives closing and reopening.
    Canvas* WinkelCanvas = nullptr;
    bool Zeichnen = false;
    bool Ziehen = false;
    int Thema = 0;
    int Schritt = 0;
    int ParallelSchritt = 0;
    int Variante = 0;
    float Schenkellaenge = 0;
    float Winkel1 = 0;
    int Winkel2 = 0;
    TColor FarbeWinkel1 = 0;
    TColor FarbeWinkel2 = 0;
    QString Titel;
    int TitelBreite = 0;
    bool Geschnitten = false;  // topics 5 and 6: the transversal crosses the lines
    TVektor Scheitel1, Scheitel2, Gerade2Links, Gerade2Rechts, Punkt1, Punkt2, Ende1, Ende2, Schnitt1,
        Schnitt2, Sehne1Anfang, Sehne1Ende, Sehne2Anfang, Sehne2Ende, NeuerSchenkel;

private:
    void ZiehenBeenden();
    // Frame helpers shared by the topics.
    void InPanel(QWidget* Control, int Index);
    void PanelSchrift(Panel* P, TColor Farbe);
    void TitelMessen(TColor Farbe);
    // The one place that puts the handles on their points: the red point of topic 2, the two points of
    // the transversal in topics 5 and 6.
    void GriffeSetzen();
    void ScheitelBeschriften(Canvas& C, TVektor S) const;

    // Topics 1 and 2.
    void ArtBestimmen();
    void ZiehenAufKreis(TVektor Q);
    void ArtenAuffrischen();
    void ArtenZeichnen(Canvas& C) const;
    // Topics 3 and 4.
    void UebertragenBeginnen(int NeuesThema, float Start1, int Start2);
    void UebertragenSchritt();
    void UebertragenAuffrischen();
    void UebertragenZeichnen(Canvas& C) const;
    int Ergebnis() const;
    // Topics 5 and 6.
    void ParallelBeginnen(int NeuesThema, int Fall);
    void ParallelSchrittClick();
    void VarianteWechseln();
    void ZiehenImBand(Shape* Sender, TVektor Q);
    void ParallelAuffrischen();
    void ParallelZeichnen(Canvas& C) const;
    // The angle between the horizontal line and the transversal, counter-clockwise from the right.
    float Schnittwinkel() const;
    void SektorZeichnen(Canvas& C, TVektor Schnitt, int Nr, float Phi, TColor Farbe) const;
    // the value in hundredths of a degree
    void PanelWert(Panel* P, int Wert);
    bool Schnitt(TVektor LinksAussen, TVektor RechtsAussen, TVektor& S) const;
};

extern TfrmWinkel* frmWinkel;
