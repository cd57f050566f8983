// SPDX-License-Identifier: GPL-3.0-or-later
#include "triangles/DreieckU.h"

#include <algorithm>
#include <utility>

#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"
#include "platform/Services.h"

TfrmDreieck* frmDreieck = nullptr;

namespace {
constexpr float kMindestabstand = 50;
const QString kAbstandZuKlein =
    QStringLiteral("Der Abstand zwischen den Punkten muss mehr als 50 Pixel betragen!");

TMyShape* Eckpunkt(QWidget* parent, const QString& name, TColor farbe, int x) {
    auto* s = new TMyShape(parent, name, farbe);
    s->move(x, 32);
    return s;
}

Shape* Marke(QWidget* parent, const QString& name, TColor farbe, int x) {
    auto* s = new Shape(parent, name, farbe);
    s->move(x, 32);
    return s;
}

UpDown* Schieber(QWidget* parent, const QString& name, int x, int min, int max) {
    auto* u = new UpDown(parent, name);
    u->setGeometry(x, kSteuerzeileOben, 121, 24);
    u->SetMin(min);
    u->SetMax(max);
    u->SetPosition(min);
    u->Increment = 5;
    return u;
}

}  // namespace

TfrmDreieck::TfrmDreieck() : TArbeitsfenster(QStringLiteral("frmDreieck"), QStringLiteral("Dreieck"), 5) {
    QWidget* k = Client();
    shpPkt1 = Eckpunkt(k, QStringLiteral("shpPkt1"), clRed, 48);
    shpPkt2 = Eckpunkt(k, QStringLiteral("shpPkt2"), clLime, 72);
    shpPkt3 = Eckpunkt(k, QStringLiteral("shpPkt3"), clBlue, 96);
    shpHP = Marke(k, QStringLiteral("shpHP"), clFuchsia, 128);
    shpSP = Marke(k, QStringLiteral("shpSP"), 59110, 144);
    shpUP = Marke(k, QStringLiteral("shpUP"), 33023, 160);
    for (TMyShape* s : {shpPkt1, shpPkt2, shpPkt3}) PunktEreignisseBinden(s, this);

    UpDownHorizontal = Schieber(k, QStringLiteral("UpDownHorizontal"), 200, 0, 740);
    UpDownVertikal = Schieber(k, QStringLiteral("UpDownVertikal"), 520, 50, 410);
    UpDownHorizontal->OnClick = [this](UpDown* s, UpDown::TUDBtnType b) { UpDownHorizontalClick(s, b); };
    UpDownVertikal->OnClick = [this](UpDown* s, UpDown::TUDBtnType b) { UpDownVertikalClick(s, b); };
    UpDownSchritt->setGeometry(16, kSteuerzeileOben, 121, 24);
    UpDownHorizontal->setAccessibleName(QStringLiteral("Punkt C waagrecht"));
    UpDownVertikal->setAccessibleName(QStringLiteral("Punkt C senkrecht"));

    btnLoesung = new Button(k, QStringLiteral("btnLoesung"), QStringLiteral("1 Lösung"));
    btnLoesung->setGeometry(368, kSteuerzeileOben, 97, 25);
    btnLoesung->SetFont(ArialFett(12));
    btnLoesung->hide();
    btnLoesung->OnClick = [this](Button*) { btnLoesungClick(); };

    PanelBreiten({200, 120, 200, 120, 50});
    EulerLegende = {{{13, clBlack, 2}, {14, kFarbeH, 15}, {14, kFarbeS, 15}, {14, kFarbeU, 15}}};

    Einteilung = Untermenue(QStringLiteral("Einteilung"), QStringLiteral("&Dreieck Einteilung"),
                            [this] { EinteilungClick(); });
    Seitenlaenge = Eintrag(Einteilung, QStringLiteral("Seitenlaenge"), QStringLiteral("Nach &Seitenlänge"),
                           [this] { ArtClick(Seitenlaenge); });
    Winkelart = Eintrag(Einteilung, QStringLiteral("Winkelart"), QStringLiteral("Nach &Winkeln"),
                        [this] { ArtClick(Winkelart); });

    Konstruktion = Untermenue(QStringLiteral("Konstruktion"), QStringLiteral("&Konstruktionen"),
                              [this] { KonstruktionClick(); });
    Satz1 = Eintrag(Konstruktion, QStringLiteral("Satz1"), QStringLiteral("Satz &1 (SSS)"),
                    [this] { SatzClick(Satz1); });
    Satz2 = Eintrag(Konstruktion, QStringLiteral("Satz2"), QStringLiteral("Satz &2 WSW)"),
                    [this] { SatzClick(Satz2); });
    Satz3 = Eintrag(Konstruktion, QStringLiteral("Satz3"), QStringLiteral("Satz &3 (SWS)"),
                    [this] { SatzClick(Satz3); });
    Satz4 = Eintrag(Konstruktion, QStringLiteral("Satz4"), QStringLiteral("Satz &4 (SSW)"),
                    [this] { SatzClick(Satz4); });

    Eigenschaften = Untermenue(QStringLiteral("Eigenschaften"), QStringLiteral("&Besondere Eigenschaften"),
                               [this] { EigenschaftenClick(); });
    PunkteSetzen = Eintrag(Eigenschaften, QStringLiteral("PunkteSetzen"), QStringLiteral("&Punkte setzen"),
                           [this] { PunkteSetzenClick(); });
    Hoehen = Eintrag(Eigenschaften, QStringLiteral("Hoehen"), QStringLiteral("&Höhen"),
                     [this] { LinienClick(Hoehen); });
    Seiten = Eintrag(Eigenschaften, QStringLiteral("Seiten"), QStringLiteral("&Seitensymmetralen"),
                     [this] { LinienClick(Seiten); });
    Winkel = Eintrag(Eigenschaften, QStringLiteral("Winkel"), QStringLiteral("&Winkelsymmetralen"),
                     [this] { LinienClick(Winkel); });
    Schwer = Eintrag(Eigenschaften, QStringLiteral("Schwer"), QStringLiteral("Sch&werlinien"),
                     [this] { LinienClick(Schwer); });
    Euler = Eintrag(Eigenschaften, QStringLiteral("Euler"), QStringLiteral("&Eulersche Gerade"),
                    [this] { LinienClick(Euler); });
    LinienItemsFreigeben(false);

    Thales = Befehl(QStringLiteral("Thales"), QStringLiteral("&Thaleskreis"), [this] { ThalesClick(); });
    GriffeAnmelden({shpPkt1, shpPkt2, shpPkt3});
}

void TfrmDreieck::LinienItemsFreigeben(bool an) {
    for (QAction* a : {Hoehen, Seiten, Winkel, Schwer, Euler}) a->setEnabled(an);
}

void TfrmDreieck::FormActivate() {
    LoeschenClick();
    DreieckCanvas = &FormCanvas();
    Bereich = {
        .Links = 10, .Rechts = ClientWidth() - 10, .Oben = 10, .Unten = ClientHeight() - SBar->height() - 10};
    Meldung.clear();
    Loesung = 1;
    UpDownHorizontal->SetMin(0);
    UpDownHorizontal->SetMax(740);
    UpDownHorizontal->SetPosition(740);
    UpDownVertikal->SetMin(50);
    UpDownVertikal->SetMax(410);
    UpDownVertikal->SetPosition(410);
    Farbe1 = StartFarbe1;
    Schritt = 0;
    UeberPunkt = false;
}

void TfrmDreieck::LoeschenClick() {
    Zeichnen = false;
    Punktzahl = 0;
    Variante = 0;
    SchrittMax = 4;
    Schritt = 0;
    Anzahl = 1;
    Ziehen = false;
    // the first panel covers the whole bar, so the others lie beyond its right edge
    SBar->SetPanelWidth(0, ClientWidth());
    SBar->SetPanelText(0, {});
    SBar->SetPanelText(2, {});
    Meldung.clear();
    btnLoesung->SetFont(ArialFett(Schriftgroesse(12)));
    btnLoesung->hide();
    btnLoesung->SetCaption(QStringLiteral("1 Schnittpunkt"));
    Loesung = 1;
    for (QWidget* w : std::initializer_list<QWidget*>{UpDownHorizontal, UpDownVertikal, UpDownSchritt})
        w->hide();
    GriffeAusblenden();
    Repaint();
}

void TfrmDreieck::GriffeAusblenden() {
    for (QWidget* w : std::initializer_list<QWidget*>{shpPkt1, shpPkt2, shpPkt3, shpSP, shpHP, shpUP})
        w->hide();
    GriffeVerborgen();
}

// A handle hidden under the pointer reports no leave; its hand cursor must not outlive it.
void TfrmDreieck::GriffeVerborgen() {
    UeberPunkt = false;
    if (!Ziehen) Platform::SetCursor(crDefault);
}

void TfrmDreieck::SchliessenClick() { Close(); }

// The closing window takes its handles from under the pointer; the start window shows no hand.
void TfrmDreieck::FormClose() {
    // a drag cannot outlive its window: the pointer is free again over the start window
    Ziehen = false;
    Platform::ClipCursor(std::nullopt);
    GriffeVerborgen();
}

void TfrmDreieck::PunkteSetzenClick() {
    GriffeAusblenden();
    Zeichnen = false;
    Punktzahl = 0;
    Variante = 0;
    ErstesPanelUeberAlles();
    SBar->SetPanelText(0,
                       QStringLiteral("Klicke mit der linken Maustaste drei Punkte im Zeichenbereich an!"));
    Thema = kEigenschaften;
    Repaint();
}

QString TfrmDreieck::Ueberschrift() const {
    if (Thema == kEinteilung && !Meldung2.isEmpty()) return Meldung + QLatin1Char(' ') + Meldung2;
    return Meldung;
}

// The classification moves its apex with the two up-down controls.
QWidget* TfrmDreieck::Fokusziel() const {
    if (Thema == kEinteilung && UpDownHorizontal->isVisible()) return UpDownHorizontal;
    return TArbeitsfenster::Fokusziel();
}

void TfrmDreieck::FormMouseDown(TMouseButton, int X, int Y) {
    if (Thema != kEigenschaften) {
        Repaint();
        return;
    }
    if (Punktzahl <= 3) {
        ++Punktzahl;
        const TVektor P{float(X), float(Y)};
        if (Punktzahl == 1) {
            PktA = P;
            GriffeSetzen(1);
            shpPkt1->show();
        } else if (Punktzahl == 2) {
            PktB = P;
            if (Abstand(PktA, PktB) < kMindestabstand) {
                Punktzahl--;
                Platform::ShowMessage(this, kAbstandZuKlein);
                return;
            }
            GriffeSetzen(2);
            shpPkt2->show();
        } else if (Punktzahl == 3) {
            PktC = P;
            if (Abstand(PktC, PktA) < kMindestabstand || Abstand(PktC, PktB) < kMindestabstand) {
                Punktzahl--;
                Platform::ShowMessage(this, kAbstandZuKlein);
                return;
            }
            GriffeSetzen(3);
            shpPkt3->show();
            Zeichnen = true;
            SBar->SetPanelText(
                0, QStringLiteral("Wähle aus den besonderen Eigenschaften die gewüschte Linienart aus!"));
            if (Variante == 5) {
                shpSP->show();
                shpHP->show();
                shpUP->show();
            }
        }
    }
    LinienItemsFreigeben(true);
    Repaint();
}

void TfrmDreieck::GriffeSetzen(int NurEcke) {
    if (Thema == kThaleskreis) {
        GriffAuf(shpPkt3, PktC);
        return;
    }
    const std::pair<Shape*, TVektor> ecken[] = {{shpPkt1, PktA}, {shpPkt2, PktB}, {shpPkt3, PktC}};
    for (int i = 1; i <= std::min(Punktzahl, 3); ++i)
        if (NurEcke == 0 || NurEcke == i) GriffAuf(ecken[i - 1].first, ecken[i - 1].second);
}

// ---- dragging a vertex ------------------------------------------------------------------------------

void TfrmDreieck::shpPktMouseEnter(Shape*) {
    UeberPunkt = true;
    Platform::SetCursor(crHandPoint);
}

void TfrmDreieck::shpPktMouseLeave(Shape*) { GriffeVerborgen(); }

void TfrmDreieck::shpPktMouseDown(Shape*, TMouseButton, int, int) {
    Ziehen = true;
    Platform::SetCursor(crHandPoint);
}

void TfrmDreieck::shpPktMouseMove(Shape* Sender, int X, int Y) {
    if (!Ziehen) return;
    if (Thema == kThaleskreis && Sender == shpPkt3) {
        ThalesZiehen(Sender, X, Y);
    } else if (Thema == kEigenschaften) {
        EckeZiehen(Sender, X, Y);
    }
    Repaint();
}

void TfrmDreieck::shpPktMouseUp(Shape*, TMouseButton, int, int) {
    Ziehen = false;
    if (UeberPunkt) {
        Platform::SetCursor(crHandPoint);
    } else {
        Platform::SetCursor(crDefault);
        UeberPunkt = false;
    }
    Platform::ClipCursor(std::nullopt);
}

void TfrmDreieck::EckeZiehen(Shape* Sender, int X, int Y) {
    // the pointer stays a little inside the drawing area, above the status bar
    const int links = Left() + 12;
    const int rechts = Left() + Width() - 12;
    const int oben = Top() + (Height() - ClientHeight()) + 10;
    const int unten = Top() + Height() - SBar->height() - 12;
    Platform::ClipCursor(QRect(links, oben, rechts - links, unten - oben));

    TVektor* ecken[] = {&PktA, &PktB, &PktC};
    const int gezogen = Sender == shpPkt1 ? 0 : Sender == shpPkt2 ? 1 : 2;
    const TVektor vorher = *ecken[gezogen];
    TVektor P{float(X + Sender->x()), float(Y + Sender->y())};
    for (int i = 0; i < 3; ++i) {
        if (i == gezogen || !Wegschieben(P, *ecken[i], kMindestabstand, vorher, Bereich)) continue;
        // the handle has not moved yet; the pointer goes back onto it
        ZeigerAufGriff(Sender);
    }
    *ecken[gezogen] = InBereich(P, Bereich);
}

// ---- painting and the status bar ---------------------------------------------------------------------

// The Thales circle's state is all set by its handlers.
void TfrmDreieck::FigurAuffrischen() {
    if (!Zeichnen) return;
    switch (Thema) {
        case kEinteilung:
            KlassifikationAuffrischen();
            break;
        case kKonstruktionen:
            KonstruktionAuffrischen();
            break;
        case kEigenschaften:
            LinienAuffrischen();
            break;
        default:
            break;
    }
}

void TfrmDreieck::FigurZeichnen(Canvas& C) const {
    if (!Zeichnen) return;
    switch (Thema) {
        case kEinteilung:
            KlassifikationZeichnen(C);
            break;
        case kKonstruktionen:
            KonstruktionZeichnen(C);
            break;
        case kEigenschaften:
            LinienZeichnen(C);
            break;
        case kThaleskreis:
            ThalesZeichnen(C);
            break;
        default:
            break;
    }
}

void TfrmDreieck::SBarDrawPanel(StatusBar* sb, int index, const QRect& rect, Canvas& c) {
    int groesse = 13;
    TColor farbe = clBlack;
    int einzug = 2;
    if (EulerLegendeAn()) {
        // the legend uses only the first four panels; the last lies beyond the right edge
        if (index < 0 || index >= int(EulerLegende.size())) return;
        groesse = EulerLegende[index].Groesse;
        farbe = EulerLegende[index].Farbe;
        einzug = EulerLegende[index].Einzug;
    }
    c.Brush.Color = clBtnFace;
    c.Font.Name = QStringLiteral("Arial");
    c.Font.Size = Schriftgroesse(groesse);
    c.Font.Bold = true;
    c.Font.Color = farbe;
    c.TextOut(rect.left() + einzug, rect.top(), sb->PanelText(index));
}

// ---- rules of the drag ---------------------------------------------------------------------------------

bool Wegschieben(TVektor& P, TVektor Q, float Mindest, TVektor Vorher, const TBereich& Bereich) {
    if (Abstand(P, Q) >= Mindest) return false;
    TVektor richtung = Einheitsvektor(VektorAB(Q, P));
    if (richtung == TVektor{}) richtung = Einheitsvektor(VektorAB(Q, Vorher));
    if (richtung == TVektor{}) richtung = TVektor{0, Q.y - Mindest >= Bereich.Oben ? -1.0f : 1.0f};
    P = VektorSumme(Q, VektorMal(richtung, Mindest));
    return true;
}

TVektor InBereich(TVektor P, const TBereich& Bereich) {
    if (P.x <= Bereich.Links) P.x = float(Bereich.Links);
    if (P.x >= Bereich.Rechts) P.x = float(Bereich.Rechts);
    if (P.y <= Bereich.Oben) P.y = float(Bereich.Oben);
    if (P.y >= Bereich.Unten) P.y = float(Bereich.Unten);
    return P;
}
