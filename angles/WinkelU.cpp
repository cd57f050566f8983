// SPDX-License-Identifier: GPL-3.0-or-later
#include "angles/WinkelU.h"

#include <algorithm>

#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/PolKartU.h"
#include "kit/Runden.h"
#include "platform/Services.h"

TfrmWinkel* frmWinkel = nullptr;

TfrmWinkel::TfrmWinkel() : TArbeitsfenster(QStringLiteral("frmWinkel"), QStringLiteral("Winkel"), 6) {
    Arten = Untermenue(QStringLiteral("Arten"), QStringLiteral("&Arten von Winkeln"),
                       [this] { LoeschenClick(); });
    Ganz =
        Eintrag(Arten, QStringLiteral("Ganz"), QStringLiteral("&Grad: ganzzahlig"), [this] { GanzClick(); });
    Dezimal = Eintrag(Arten, QStringLiteral("Dezimal"), QStringLiteral("Grad, &Minuten, Sekunden"),
                      [this] { DezimalClick(); });
    Uebertragen = Untermenue(QStringLiteral("Uebertragen"), QStringLiteral("&Übertragen von Winkeln"),
                             [this] { LoeschenClick(); });
    Addieren = Eintrag(Uebertragen, QStringLiteral("Addieren"), QStringLiteral("&Addieren"),
                       [this] { AddierenClick(); });
    Subtrahieren = Eintrag(Uebertragen, QStringLiteral("Subtrahieren"), QStringLiteral("&Subtrahieren"),
                           [this] { SubtrahierenClick(); });
    Parallel = Untermenue(QStringLiteral("Parallel"), QStringLiteral("&Parallelwinkel"),
                          [this] { LoeschenClick(); });
    Parallel1 = Eintrag(Parallel, QStringLiteral("Parallel1"), QStringLiteral("&Scheitelwinkel"),
                        [this] { Parallel1Click(); });
    Parallel2 = Eintrag(Parallel, QStringLiteral("Parallel2"), QStringLiteral("&Nebenwinkel"),
                        [this] { Parallel2Click(); });
    Parallel3 = Eintrag(Parallel, QStringLiteral("Parallel3"), QStringLiteral("&Gleich große Winkel"),
                        [this] { Parallel3Click(); });
    Parallel4 = Eintrag(Parallel, QStringLiteral("Parallel4"), QStringLiteral("S&upplementärwinkel"),
                        [this] { Parallel4Click(); });

    PanelBreiten({80, 140, 80, 140, 200, 80});

    shpPkt1 = new TMyShape(Client(), QStringLiteral("shpPkt1"), clRed);
    shpPkt2 = new TMyShape(Client(), QStringLiteral("shpPkt2"), clLime);
    for (TMyShape* s : {shpPkt1, shpPkt2}) PunktEreignisseBinden(s, this);

    scrWinkel1 = new ScrollBar(Client(), QStringLiteral("scrWinkel1"));
    scrWinkel2 = new ScrollBar(Client(), QStringLiteral("scrWinkel2"));
    for (ScrollBar* s : {scrWinkel1, scrWinkel2}) {
        s->setRange(0, 360);
        s->setSingleStep(1);
        s->setPageStep(10);
    }
    scrWinkel1->OnChange = [this](ScrollBar*) { scrWinkel1Change(); };
    scrWinkel2->OnChange = [this](ScrollBar*) { scrWinkel2Change(); };

    pnlWinkel1 = new Panel(Client(), QStringLiteral("pnlWinkel1"), QStringLiteral("Winkel: 0°"));
    pnlWinkel2 = new Panel(Client(), QStringLiteral("pnlWinkel2"), QStringLiteral("Winkel: 0°"));
    pnlWinkel1->SetFont(ArialFett(13, clRed));
    pnlWinkel2->SetFont(ArialFett(13, clBlue));

    btnVariante = new Button(Client(), QStringLiteral("btnVariante"), QStringLiteral("Variante 1"));
    btnVariante->SetFont(ArialFett(12, clBlack));
    btnVariante->OnClick = [this](Button*) { btnVarianteClick(); };

    scrWinkel1->setAccessibleName(QStringLiteral("Winkel 1"));
    scrWinkel2->setAccessibleName(QStringLiteral("Winkel 2"));
    GriffeAnmelden({shpPkt1, shpPkt2});

    WinkelCanvas = &FormCanvas();
}

// In whole degrees the first scroll bar is what the pupil moves.
QWidget* TfrmWinkel::Fokusziel() const {
    if (Thema == kGradGanzzahlig && scrWinkel1->isVisible()) return scrWinkel1;
    return TArbeitsfenster::Fokusziel();
}

void TfrmWinkel::FormActivate() {
    Ziehen = false;
    Zeichnen = false;
    Thema = 0;
    WinkelCanvas = &FormCanvas();
    ErstesPanelUeberAlles();
    ClientHoehe = ClientHeight();
    PanelSchrift(pnlWinkel1, pnlWinkel1->Schrift().Color);
    PanelSchrift(pnlWinkel2, pnlWinkel2->Schrift().Color);
}

void TfrmWinkel::LoeschenClick() {
    Zeichnen = false;
    Titel.clear();
    scrWinkel1->hide();
    scrWinkel2->hide();
    UpDownSchritt->hide();
    btnVariante->SetFont(ArialFett(Schriftgroesse(12), btnVariante->Schrift().Color));
    btnVariante->hide();
    btnVariante->SetCaption(QStringLiteral("Variante 1"));
    Variante = 1;
    FarbeWinkel1 = StartFarbe1;
    FarbeWinkel2 = StartFarbe2;
    pnlWinkel1->hide();
    pnlWinkel2->hide();
    shpPkt1->hide();
    shpPkt2->hide();
    // A handle hidden under the pointer reports no leave; its hand cursor must not outlive it.
    if (!Ziehen) Platform::SetCursor(crDefault);
    ErstesPanelUeberAlles();
    SBar->SetPanelText(0, QString());
    Repaint();
}

// The reset runs on every close, by the command and by the close box alike, so that a window opened
// again never shows the last topic's controls over an empty figure. A drag that a closing window cuts
// short gets no button release, so its confinement is released here.
void TfrmWinkel::FormClose() {
    ZiehenBeenden();
    LoeschenClick();
}

void TfrmWinkel::SchliessenClick() { Close(); }

void TfrmWinkel::FigurAuffrischen() {
    if (!Zeichnen) return;
    switch (Thema) {
        case kGradGanzzahlig:
        case kGradMinutenSekunden:
            ArtenAuffrischen();
            break;
        case kAddieren:
        case kSubtrahieren:
            UebertragenAuffrischen();
            break;
        case kScheitelNebenwinkel:
        case kGleichSupplementaer:
            ParallelAuffrischen();
            break;
        default:
            break;
    }
}

void TfrmWinkel::FigurZeichnen(Canvas& C) const {
    if (!Zeichnen) return;
    switch (Thema) {
        case kGradGanzzahlig:
        case kGradMinutenSekunden:
            ArtenZeichnen(C);
            break;
        case kAddieren:
        case kSubtrahieren:
            UebertragenZeichnen(C);
            break;
        case kScheitelNebenwinkel:
        case kGleichSupplementaer:
            ParallelZeichnen(C);
            break;
        default:
            break;
    }
}

void TfrmWinkel::UpDownSchrittClick() {
    if (Thema == kAddieren || Thema == kSubtrahieren) UebertragenSchritt();
    if (Thema == kGleichSupplementaer) ParallelSchrittClick();
}

void TfrmWinkel::btnVarianteClick() {
    btnVariante->SetFont(ArialFett(Schriftgroesse(12), btnVariante->Schrift().Color));
    if (Thema == kScheitelNebenwinkel || Thema == kGleichSupplementaer) VarianteWechseln();
    Repaint();
}

// ---------------------------------------------------------------------------------------------------
// The angle scroll bars.

void TfrmWinkel::scrWinkel1Change() {
    Winkel1 = float(scrWinkel1->Position());
    if (Thema == kAddieren || Thema == kSubtrahieren) Winkel1 = Winkel1Begrenzt(Thema, Winkel1, Winkel2);
    // A limited value goes back to the bar, whose change event then finds nothing more to limit.
    scrWinkel1->SetPosition(Round(Winkel1));
    Punkt1 = Polarpunkt(Scheitel1, Schenkellaenge, Winkel1);
    if (Thema == kGradGanzzahlig || Thema == kGradMinutenSekunden) ArtBestimmen();
    PanelSchrift(pnlWinkel1, FarbeWinkel1);
    pnlWinkel1->SetCaption(Gradtext(Winkel1));
    if (Thema == kAddieren || Thema == kSubtrahieren) Titel = EinstellTitel;
    TitelBreite = FormelBreite(*WinkelCanvas, Titel, Schriftgroesse(14));
    Repaint();
}

void TfrmWinkel::scrWinkel2Change() {
    Winkel2 = Winkel2Begrenzt(Thema, Winkel1, scrWinkel2->Position());
    scrWinkel2->SetPosition(Winkel2);
    Punkt2 = Polarpunkt(Scheitel2, Schenkellaenge, float(Winkel2));
    PanelSchrift(pnlWinkel2, FarbeWinkel2);
    pnlWinkel2->SetCaption(Gradtext(float(Winkel2)));
    Titel = EinstellTitel;
    TitelBreite = FormelBreite(*WinkelCanvas, Titel, Schriftgroesse(14));
    Repaint();
}

// ---------------------------------------------------------------------------------------------------
// Dragging a point handle. The handle that was pressed keeps the mouse until the button comes up,
// wherever the pointer goes.

void TfrmWinkel::shpPktMouseEnter(Shape*) { Platform::SetCursor(crHandPoint); }

void TfrmWinkel::shpPktMouseLeave(Shape*) {
    if (!Ziehen) Platform::SetCursor(crDefault);
}

void TfrmWinkel::shpPktMouseDown(Shape*, TMouseButton, int, int) {
    Ziehen = true;
    Platform::SetCursor(crHandPoint);
}

void TfrmWinkel::shpPktMouseUp(Shape*, TMouseButton, int, int) { ZiehenBeenden(); }

void TfrmWinkel::ZiehenBeenden() {
    Ziehen = false;
    Platform::SetCursor(crDefault);
    Platform::ClipCursor(std::nullopt);
}

void TfrmWinkel::shpPktMouseMove(Shape* Sender, int X, int Y) {
    if (!Ziehen) return;
    Titel.clear();
    const TVektor Q{float(Sender->x() + X), float(Sender->y() + Y)};
    if (Thema == kGradMinutenSekunden) ZiehenAufKreis(Q);
    if (Thema == kScheitelNebenwinkel || Thema == kGleichSupplementaer) ZiehenImBand(Sender, Q);
    Repaint();
}

// ---------------------------------------------------------------------------------------------------
// Helpers of all topics.

// A control laid over a panel covers it; the panel shows nothing of its own there.
void TfrmWinkel::InPanel(QWidget* Control, int Index) {
    SBar->SetPanelText(Index, QString());
    SetzeInPanel(Control, SBar, Index);
    Control->show();
}

void TfrmWinkel::PanelSchrift(Panel* P, TColor Farbe) {
    const TFont f = ArialFett(Schriftgroesse(13), Farbe);
    if (P->Schrift() != f) P->SetFont(f);
}

// Handlers measure the title on the window's canvas before the repaint draws it with the figure.
void TfrmWinkel::TitelMessen(TColor Farbe) {
    TitelBreite = Titelbreite(Titel);
    TitelSchreiben(*WinkelCanvas, Titel, TitelBreite, Farbe);
}

// A handle's centre pixel lies on the point it stands for.
void TfrmWinkel::GriffeSetzen() {
    if (Thema == kGradMinutenSekunden) GriffAuf(shpPkt2, Punkt1);
    if (Thema == kScheitelNebenwinkel || Thema == kGleichSupplementaer) {
        GriffAuf(shpPkt1, Punkt1);
        GriffAuf(shpPkt2, Punkt2);
    }
}

QString Gradtext(float Winkel) { return QStringLiteral("Winkel: %1°").arg(double(Winkel), 0, 'f', 0); }

void TfrmWinkel::ScheitelBeschriften(Canvas& C, TVektor S) const {
    SchreibeFormel(C, Round(S.x) - 20, Round(S.y) - 10, clBlack, QStringLiteral("S"), Schriftgroesse(14));
}
