// SPDX-License-Identifier: GPL-3.0-or-later
#include "symmetry/SymmetrieU.h"

#include "frame/MyShape.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"

TfrmSymmetrie* frmSymmetrie = nullptr;

TfrmSymmetrie::TfrmSymmetrie()
    : TArbeitsfenster(QStringLiteral("frmSymmetrie"), QStringLiteral("Symmetrie"), 3) {
    PanelBreiten({260, 140, 140});
    UpDownSchritt->setGeometry(256, kSteuerzeileOben, 145, 25);
    for (int i = 0; i < 4; ++i) {
        shpPkt[i] = new Shape(Client(), QStringLiteral("shpPkt%1").arg(i + 1), GriffFarben[i]);
        shpPktS[i] = new Shape(Client(), QStringLiteral("shpPktS%1").arg(i + 1), GriffFarben[i]);
    }

    GriffeAnmelden({});

    Spiegeln = Untermenue(QStringLiteral("Spiegeln"), QStringLiteral("S&piegeln"), [this] { Loeschen(); });
    Punkte2 =
        Eintrag(Spiegeln, QStringLiteral("Punkte2"), QStringLiteral("&2 Punkte"), [this] { PunkteClick(2); });
    Punkte3 =
        Eintrag(Spiegeln, QStringLiteral("Punkte3"), QStringLiteral("&3 Punkte"), [this] { PunkteClick(3); });
    Punkte4 =
        Eintrag(Spiegeln, QStringLiteral("Punkte4"), QStringLiteral("&4 Punkte"), [this] { PunkteClick(4); });
    Symmetrale = Untermenue(QStringLiteral("Symmetrale"), QStringLiteral("&Symmetralen"),
                            [this] { SymmetraleClick(); });
    Strecke = Eintrag(Symmetrale, QStringLiteral("Strecke"), QStringLiteral("&Streckensymmetrale"),
                      [this] { StreckenClick(); });
    Winkel = Eintrag(Symmetrale, QStringLiteral("Winkel"), QStringLiteral("&Winkelsymmetrale"),
                     [this] { WinkelnClick(); });
}

void TfrmSymmetrie::FormActivate() {
    EingabeFertig = false;
    Thema = 0;
    Punktzahl = 0;
    for (int i = 0; i < 4; ++i) {
        shpPkt[i]->hide();
        shpPktS[i]->hide();
    }
    ClientHoehe = ClientHeight();
    Bereich = {
        .Links = 10, .Rechts = FormBreite() - 10, .Oben = 10, .Unten = ClientHoehe - SBar->height() - 10};
    ErstesPanelUeberAlles();
    // The image figure of a reflection is drawn in this colour.
    Farbe1 = FarbeRGB(255, 102, 153);
}

void TfrmSymmetrie::Loeschen() {
    EingabeFertig = false;
    Punktzahl = 0;
    Schritt = 0;
    RechteckZeigen = false;
    UpDownSchritt->SetPosition(0);
    Titel.clear();
    ErstesPanelUeberAlles();
    SBar->SetPanelText(0, QString());
    UpDownSchritt->hide();
    for (int i = 0; i < 4; ++i) {
        shpPkt[i]->hide();
        shpPktS[i]->hide();
    }
    Repaint();
}

// Each topic takes its points by clicks until it has them all.
bool TfrmSymmetrie::KlickErwartet() const {
    return (Thema == kSpiegeln || Thema == kStreckensymmetrale || Thema == kWinkelsymmetrale) &&
           !EingabeFertig;
}

void TfrmSymmetrie::FormMouseDown(TMouseButton, int X, int Y) {
    const TVektor P{float(X), float(Y)};
    bool genommen = true;
    switch (Thema) {
        case kSpiegeln:
            SpiegelnMaus(X, Y);
            break;
        case kStreckensymmetrale:
            genommen = StreckeMaus(P);
            break;
        case kWinkelsymmetrale:
            genommen = WinkelMaus(P);
            break;
        default:
            break;
    }
    // A refused point leaves everything as it was, the picture included.
    if (!genommen) return;
    if (Punktzahl == PunktzahlSoll) {
        EingabeFertig = true;
        SBar->SetPanelText(0, QString());
    }
    Repaint();
}

void TfrmSymmetrie::UpDownSchrittClick() {
    Schritt = UpDownSchritt->Position();
    switch (Thema) {
        case kSpiegeln:
            SpiegelnSchritt();
            break;
        case kStreckensymmetrale:
            StreckeSchritt();
            break;
        case kWinkelsymmetrale:
            WinkelSchritt();
            break;
        default:
            break;
    }
    Repaint();
}

void TfrmSymmetrie::FigurAuffrischen() {
    switch (Thema) {
        case kSpiegeln:
            SpiegelnAuffrischen();
            break;
        case kStreckensymmetrale:
            StreckeAuffrischen();
            break;
        case kWinkelsymmetrale:
            WinkelAuffrischen();
            break;
        default:
            break;
    }
}

void TfrmSymmetrie::FigurZeichnen(Canvas& C) const {
    switch (Thema) {
        case kSpiegeln:
            SpiegelnZeichnen(C);
            break;
        case kStreckensymmetrale:
            StreckeZeichnen(C);
            break;
        case kWinkelsymmetrale:
            WinkelZeichnen(C);
            break;
        default:
            break;
    }
}

void TfrmSymmetrie::GriffSetzen(Shape* Griff, TVektor P) {
    GriffAuf(Griff, P);
    Griff->show();
}

// The step's panel text is set once, to the step shown: a paint that changed it back and forth would
// ask for the next paint, and so on without end.
void TfrmSymmetrie::KonstruktionsleisteZeigen(int Breite0, int Nummer) {
    PanelBreiten({Breite0, 140, FormBreite()});
    Schrittanzeige(Nummer);
    SetzeInPanel(UpDownSchritt, SBar, 1);
    UpDownSchritt->show();
}

void TfrmSymmetrie::Schrittanzeige(int Nummer) { SBar->SetPanelText(0, Schritttext(Nummer)); }

bool TfrmSymmetrie::ImRechteck(TVektor P) const {
    return P.x >= 100 && P.x <= FormBreite() - 100 && P.y >= 50 && P.y <= ClientHoehe - 100;
}

// A compass arc of the bisector constructions, drawn with the current opening.
void TfrmSymmetrie::Zirkelbogen(Canvas& C, int k, TVektor M, float Winkel1, float Winkel2) const {
    ZeichneBogen(C, M, Elementfarbe(k, TitelFarbe), Radius, Winkel1, Winkel2, 1, bsClear);
}

// The bisector through two of its points, as a full line across the drawing area.
void TfrmSymmetrie::RechteckZeichnen(Canvas& C, TBrushStyle Fuellung) const {
    if (!RechteckZeigen) return;
    C.Pen.Color = clBlack;
    C.Pen.Width = 1;
    C.Pen.Style = psSolid;
    C.Brush.Color = clWhite;
    C.Brush.Style = Fuellung;
    C.Rectangle(100, 50, FormBreite() - 100, ClientHoehe - 100);
}

void TfrmSymmetrie::SymmetraleBeginnen(int NeuesThema, std::initializer_list<TColor> Farben, int Schritte,
                                       const QString& Aufforderung) {
    Thema = NeuesThema;
    PunktzahlSoll = int(Farben.size());
    UpDownSchritt->SetMax(Schritte);
    RechteckZeigen = true;
    int i = 0;
    for (const TColor f : Farben) {
        shpPkt[i]->SetBrushColor(f);
        shpPkt[i++]->hide();
    }
    EingabeFertig = false;
    SBar->SetPanelText(0, Aufforderung);
    Repaint();
}
