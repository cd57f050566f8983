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
        shpPkt[i] = new Shape(Client(), QStringLiteral("shpPkt%1").arg(i + 1), kFarbenGriffe[i]);
        shpPktS[i] = new Shape(Client(), QStringLiteral("shpPktS%1").arg(i + 1), kFarbenBildgriffe[i]);
    }

    GriffeAnmelden({});

    // Each submenu clears the window as it opens; its items are the rows of the topic table that stand
    // in it, in the table's order.
    const struct {
        QMenu* TfrmSymmetrie::*Menue;
        const char* Name;
        const char* Text;
        void (TfrmSymmetrie::*Oeffnen)();
    } Untermenues[] = {
        {&TfrmSymmetrie::Spiegeln, "Spiegeln", "S&piegeln", &TfrmSymmetrie::Loeschen},
        {&TfrmSymmetrie::Symmetrale, "Symmetrale", "&Symmetralen", &TfrmSymmetrie::SymmetraleClick}};
    for (const auto& u : Untermenues) {
        QMenu* m = Untermenue(QString::fromLatin1(u.Name), QString::fromUtf8(u.Text),
                              [this, o = u.Oeffnen] { (this->*o)(); });
        this->*u.Menue = m;
        for (const TSymmetrieZeile& z : Themen()) {
            if (z.Menue != u.Menue) continue;
            QAction* a = Eintrag(m, QString::fromLatin1(z.Karte.Eintrag), QString::fromUtf8(z.Text),
                                 [this, w = z.Waehlen] { w(*this); });
            if (z.Aktion) this->*z.Aktion = a;
        }
    }
}

void TfrmSymmetrie::FormActivate() {
    EingabeFertig = false;
    Thema = TSymmetrieThema::kKeines;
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
    Farbe1 = kFarbeBildfigur;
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
bool TfrmSymmetrie::KlickErwartet() const { return Ablauf() && !EingabeFertig; }

void TfrmSymmetrie::FormMouseDown(TMouseButton, int X, int Y) {
    // A refused point leaves everything as it was, the picture included.
    if (const TSymmetrieAblauf* a = Ablauf(); a && !(this->*a->Maus)(TVektor{float(X), float(Y)})) return;
    if (Punktzahl == PunktzahlSoll) {
        EingabeFertig = true;
        SBar->SetPanelText(0, QString());
    }
    Repaint();
}

void TfrmSymmetrie::UpDownSchrittClick() {
    Schritt = UpDownSchritt->Position();
    if (const TSymmetrieAblauf* a = Ablauf()) (this->*a->Schritt)();
    Repaint();
}

void TfrmSymmetrie::FigurAuffrischen() {
    if (const TSymmetrieAblauf* a = Ablauf()) (this->*a->Auffrischen)();
}

void TfrmSymmetrie::FigurZeichnen(Canvas& C) const {
    if (const TSymmetrieAblauf* a = Ablauf()) (this->*a->Zeichnen)(C);
}

void TfrmSymmetrie::GriffSetzen(Shape* Griff, TVektor P) {
    GriffAuf(Griff, P);
    Griff->setVisible(true);
}

// The step's panel text is set once, to the step shown: a paint that changed it back and forth would
// ask for the next paint, and so on without end.
void TfrmSymmetrie::KonstruktionsleisteZeigen(int Breite0, int Nummer) {
    PanelBreiten({Breite0, 140, FormBreite()});
    Schrittanzeige(Nummer);
    SetzeInPanel(UpDownSchritt, SBar, 1);
    UpDownSchritt->setVisible(true);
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
    C.Pen.Color = kFarbeEingaberechteck;
    C.Pen.Width = 1;
    C.Pen.Style = psSolid;
    C.Brush.Color = kFarbeGrund;
    C.Brush.Style = Fuellung;
    C.Rectangle(100, 50, FormBreite() - 100, ClientHoehe - 100);
}

void TfrmSymmetrie::SymmetraleBeginnen(TSymmetrieThema NeuesThema, std::initializer_list<TColor> Farben,
                                       int Schritte, const QString& Aufforderung) {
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

void TfrmSymmetrie::Schrittueberschrift(std::span<const TColor> Farben) {
    if (Schritt == 0) Titel = QStringLiteral("Führe die Schrittweise Konstruktion durch!");
    TitelFarbe = Farben[std::size_t(std::clamp(Schritt, 0, int(Farben.size()) - 1))];
    TitelBreite = Titelbreite(Titel);
}
