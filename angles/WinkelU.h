// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The angles window: kinds of angles, adding and subtracting angles by compass construction, and the
// angles where a transversal crosses one line or two parallels. Its topics are the rows of
// angles/WinkelThemen.h; the figure is drawn from the window's state on every paint.
#include <QMenu>
#include <initializer_list>
#include <vector>

#include "angles/WinkelThemen.h"
#include "frame/Arbeitsfenster.h"
#include "frame/MyShape.h"
#include "kit/PolKartU.h"
#include "kit/VektorU.h"

// The name and colour of an angle's kind. In whole degrees the rounded value decides, in degrees, minutes
// and seconds the exact value; both are the same table, since a whole number falls into the same class
// either way.
struct TWinkelArt {
    QString Name;
    TColor Farbe;
};
TWinkelArt WinkelArt(float Winkel);

// "30° 29' 59''": degrees, minutes and seconds, each truncated, never rounded up.
QString GradMinutenSekunden(float Winkel);

// The limits that keep the sum at most 360° and the difference at least 0°; the angle that was changed
// gives way, the other one stays. Other topics set no limit.
float Winkel1Begrenzt(TWinkelThema Thema, float Winkel1, int Winkel2);
int Winkel2Begrenzt(TWinkelThema Thema, float Winkel1, int Winkel2);

// The four angles at an intersection, counter-clockwise from the ray to the right: bounded by the rays at
// 0°, Phi (up the transversal), 180° and 180° + Phi; above the line right and left of the transversal,
// below it left and right.
enum class TSektorlage : int {
    kObenRechts = 1,
    kObenLinks = 2,
    kUntenLinks = 3,
    kUntenRechts = 4,
};
struct TSektor {
    float Von;
    float Bis;
};
TSektor Sektor(TSektorlage Lage, float Phi);

// The band of client rows a dragged point never leaves at the crossing lines, so that the transversal
// always crosses the horizontal lines; the columns are held 90 pixels from either side.
struct TBand {
    int Von;
    int Bis;
};
TBand Band(TWinkelThema Thema, bool UntererPunkt, int H);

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
    TThemenkarten Themenkarten() const override;
    QWidget* Fokusziel() const override;
    void UpDownSchrittClick() override;

    void LoeschenClick();
    // The menu item of a row of the topic table: chooses its topic.
    void ThemaWaehlen(const TWinkelZeile& Zeile);
    // The item built for a row of the topic table.
    QAction* Menuepunkt(const TWinkelZeile& Zeile) const;
    void btnVarianteClick();
    void scrWinkel1Change();
    void scrWinkel2Change();
    void shpPktMouseEnter(Shape* Sender);
    void shpPktMouseLeave(Shape* Sender);
    void shpPktMouseDown(Shape* Sender, TMouseButton Button, int X, int Y);
    void shpPktMouseMove(Shape* Sender, int X, int Y);
    void shpPktMouseUp(Shape* Sender, TMouseButton Button, int X, int Y);

    // The window state; it lives as long as the window, so it survives closing and reopening.
    bool Zeichnen = false;
    bool Ziehen = false;
    TWinkelThema Thema = TWinkelThema::kKeines;
    // Adding and subtracting: the construction step 0..6 the step control shows.
    int Schritt = 0;
    // The parallel figures: the case shown, and at the parallels the step control's position 0..3.
    TWinkelFall Fall = TWinkelFall::kKeiner;
    int ParallelSchritt = 0;
    TWinkelVariante Variante = TWinkelVariante::kKeine;
    float Schenkellaenge = 0;
    float Winkel1 = 0;
    int Winkel2 = 0;
    TColor FarbeWinkel1{};
    TColor FarbeWinkel2{};
    QString Titel;
    int TitelBreite = 0;
    bool Geschnitten = false;  // the crossing lines: the transversal crosses the lines
    TVektor Scheitel1, Scheitel2, Gerade2Links, Gerade2Rechts, Punkt1, Punkt2, Ende1, Ende2, Schnitt1,
        Schnitt2, Sehne1Anfang, Sehne1Ende, Sehne2Anfang, Sehne2Ende, NeuerSchenkel;

    // Helpers the topics share.
    using TArbeitsfenster::PanelBreiten;
    using TArbeitsfenster::ZeigerAufGriff;
    // A control laid over a panel covers it; the panel shows nothing of its own there.
    void InPanel(QWidget* Control, int Index);
    // A value panel's font: Arial bold 13 (scaled) in the colour given, set only when it changes.
    void WertpanelSchrift(Panel* P, TColor Farbe);
    // The one place that puts the handles on their points, as the topic keeps them.
    void GriffeSetzen();
    void ScheitelBeschriften(Canvas& C, TVektor S) const;

private:
    // The current topic's object, or nullptr while none is chosen.
    const TWinkelAblauf* Ablauf() const;
    void ZiehenBeenden();
    std::vector<QAction*> menuepunkte_;  // one per row of the topic table
};

extern TfrmWinkel* frmWinkel;
