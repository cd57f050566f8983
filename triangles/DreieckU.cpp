// SPDX-License-Identifier: GPL-3.0-or-later
#include "triangles/DreieckU.h"

#include <algorithm>
#include <array>
#include <utility>

#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"
#include "platform/Services.h"

// Null at first, and the constructor does not set it; it must be assigned after the window is
// created and before anything uses it.
TfrmDreieck* frmDreieck = nullptr;

namespace {
// In pixels, shared by both ways of placing a vertex: EckeSetzen refuses a click that is nearer
// than this to another vertex, EckeZiehen pushes the dragged vertex out to this distance.
constexpr float kMindestabstand = 50;
const QString kAbstandZuKlein =
    QStringLiteral("Der Abstand zwischen den Punkten muss mehr als 50 Pixel betragen!");

// The place given here is only a starting position in a row; GriffAuf puts the handle on its
// vertex later.
TMyShape* Eckpunkt(QWidget* parent, const QString& name, TColor farbe, int x) {
    auto* s = new TMyShape(parent, name, farbe);
    s->move(x, 32);
    return s;
}

// Unlike the vertices, these marks are not bound to the mouse events in the constructor, so they
// cannot be dragged.
Shape* Marke(QWidget* parent, const QString& name, TColor farbe, int x) {
    auto* s = new Shape(parent, name, farbe);
    s->move(x, 32);
    return s;
}

// The position starts at the lower limit; FormActivate sets the working position each time the
// window is activated.
UpDown* Schieber(QWidget* parent, const QString& name, int x, int min, int max) {
    auto* u = new UpDown(parent, name);
    u->setGeometry(x, kSteuerzeileOben, 121, 24);
    u->SetMin(min);
    u->SetMax(max);
    u->SetPosition(min);
    u->Increment = 5;
    return u;
}

// The Euler line's legend: the hint in panel 0, then the letters H, S, U in the markers' colours, each
// in a size and indent of its own; the last panel stays blank.
const std::array<TArbeitsfenster::TPanelSchrift, 4> kEulerLegende{{{13, kFarbePanelText, 2, 0},
                                                                   {14, kFarbeHoehenschnittpunkt, 15, 0},
                                                                   {14, kFarbeSchwerpunkt, 15, 0},
                                                                   {14, kFarbeUmkreismitte, 15, 0}}};

}  // namespace

TfrmDreieck::TfrmDreieck() : TArbeitsfenster(QStringLiteral("frmDreieck"), QStringLiteral("Dreieck"), 5) {
    QWidget* k = Client();
    shpPkt1 = Eckpunkt(k, QStringLiteral("shpPkt1"), kFarbeEckeA, 48);
    shpPkt2 = Eckpunkt(k, QStringLiteral("shpPkt2"), kFarbeEckeB, 72);
    shpPkt3 = Eckpunkt(k, QStringLiteral("shpPkt3"), kFarbeEckeC, 96);
    shpHP = Marke(k, QStringLiteral("shpHP"), kFarbeMarkeHAnfang, 128);
    shpSP = Marke(k, QStringLiteral("shpSP"), kFarbeMarkeSAnfang, 144);
    shpUP = Marke(k, QStringLiteral("shpUP"), kFarbeMarkeUAnfang, 160);
    // Only the three vertices get the enter, leave, press, move and release handlers of this
    // window.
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
    // The order matters from here: LinienItemsFreigeben reaches the actions through Aktion, which
    // throws while aktionen_ is still empty. The items for the special lines then stay disabled
    // until EckeSetzen accepts a first vertex.
    MenueAnlegen();
    LinienItemsFreigeben(false);
    GriffeAnmelden({shpPkt1, shpPkt2, shpPkt3});
}

// The menus and their items in the order of the table: a topic with a submenu gets it, with the item
// before its rows if it has one; a topic without one has its row as a command of the bar.
void TfrmDreieck::MenueAnlegen() {
    // The outer loop fixes the order of the menus, the inner one picks the rows of each topic from
    // the whole table.
    for (const TDreieckThemaArt& art : Themenarten()) {
        QMenu* menue = nullptr;
        if (art.Menue) {
            // The callback is copied into the lambda, so the handler does not depend on the loop
            // variable.
            menue = Untermenue(QString::fromUtf8(art.Menue), QString::fromUtf8(art.Beschriftung),
                               [this, oeffnen = art.Oeffnen] { oeffnen(*this); });
            // Feld is a pointer to a member of the window; this stores the new menu in the member
            // that the row names.
            if (art.Feld) this->*art.Feld = menue;
            if (art.VorEintrag)
                this->*art.VorFeld =
                    Eintrag(menue, QString::fromUtf8(art.VorEintrag), QString::fromUtf8(art.VorBeschriftung),
                            [this, klick = art.VorKlick] { klick(*this); });
        }
        // Runs for a topic without a submenu as well; menue is then null and the row becomes a
        // command of the bar, as with Thales.
        for (const TDreieckEintrag& e : Eintraege()) {
            if (e.Thema != art.Thema) continue;
            const QString name = QString::fromUtf8(e.Karte.Eintrag);
            const QString beschriftung = QString::fromUtf8(e.Beschriftung);
            // Capturing e by reference is sound because it refers to an element of the static
            // table, not to a copy local to the loop. Aktion(e) is evaluated on the click, when
            // the action is already stored.
            const auto waehlen = [this, &e] { e.Waehlen(*this, Aktion(e)); };
            QAction* a =
                menue ? Eintrag(menue, name, beschriftung, waehlen) : Befehl(name, beschriftung, waehlen);
            // Every row must add exactly one action here, in table order, or the index used by
            // Aktion no longer fits.
            aktionen_.push_back(a);
            if (e.Feld) this->*e.Feld = a;
        }
    }
}

void TfrmDreieck::LinienItemsFreigeben(bool an) {
    for (const TDreieckEintrag& e : Eintraege())
        if (e.ErstMitEcke) Aktion(e)->setEnabled(an);
}

// Starts from the cleared state and then sets what LoeschenClick leaves alone: the drawing area,
// the limits of the controls and the first colour.
void TfrmDreieck::FormActivate() {
    LoeschenClick();
    // Taken from the client size at activation, with a margin of 10 pixels and the status bar left
    // out: a client width of 800 gives x from 10 to 790. EckeZiehen keeps the dragged vertex
    // within it.
    Bereich = {
        .Links = 10, .Rechts = ClientWidth() - 10, .Oben = 10, .Unten = ClientHeight() - SBar->height() - 10};
    Meldung.clear();
    Loesung = TSchnittpunkte::kEiner;
    // The limits are set again because ThalesClick uses the same control for degrees, from 0 to
    // 360.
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

// Clears the drawing state shared by the topics but leaves Thema as it is, so a caller that opens
// another topic sets Thema itself afterwards, as ThalesClick does. Whatever a topic wants shown
// must also be set after this call, since the controls and handles are hidden here.
void TfrmDreieck::LoeschenClick() {
    Zeichnen = false;
    Punktzahl = 0;
    Variante = TDreieckVariante::kKeine;
    SchrittMax = 4;
    Schritt = 0;
    Anzahl = 1;
    // Must come before GriffeAusblenden: while Ziehen is set, GriffeVerborgen leaves the hand
    // cursor in place.
    Ziehen = false;
    ErstesPanelFensterbreit();
    SBar->SetPanelText(0, {});
    SBar->SetPanelText(2, {});
    Meldung.clear();
    btnLoesung->SetFont(ArialFett(Schriftgroesse(12)));
    btnLoesung->hide();
    btnLoesung->SetCaption(QStringLiteral("1 Schnittpunkt"));
    Loesung = TSchnittpunkte::kEiner;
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
    // During a drag the hand stays, though the pointer counts as off the handle; shpPktMouseUp
    // then restores the default cursor.
    UeberPunkt = false;
    if (!Ziehen) Platform::SetCursor(crDefault);
}

// The panel's right edge shows at the bar's, where a panel as wide as the bar or wider hides it.
void TfrmDreieck::ErstesPanelFensterbreit() { SBar->SetPanelWidth(0, ClientWidth()); }

// The closing window takes its handles from under the pointer; the start window shows no hand.
void TfrmDreieck::FormClose() {
    // a drag cannot outlive its window: the pointer is free again over the start window
    Ziehen = false;
    // An empty optional lifts the limits that EckeZiehen set for the pointer.
    Platform::ClipCursor(std::nullopt);
    GriffeVerborgen();
}

// Starts a new triangle: with Punktzahl at 0 and the topic set to kEigenschaften, KlickErwartet
// holds and the next clicks on the surface go to EckeSetzen. The old figure vanishes because
// Zeichnen is off.
void TfrmDreieck::PunkteSetzenClick() {
    GriffeAusblenden();
    Zeichnen = false;
    Punktzahl = 0;
    Variante = TDreieckVariante::kKeine;
    ErstesPanelUeberAlles();
    SBar->SetPanelText(0,
                       QStringLiteral("Klicke mit der linken Maustaste drei Punkte im Zeichenbereich an!"));
    Thema = TDreieckThema::kEigenschaften;
    Repaint();
}

QString TfrmDreieck::Ueberschrift() const {
    if (const TDreieckThemaArt* art = Art(); art && art->Ueberschrift) return art->Ueberschrift(*this);
    return Meldung;
}

QWidget* TfrmDreieck::Fokusziel() const {
    // Two steps can fail, a topic without a callback and a callback that returns null; both end at
    // the base class's choice.
    if (const TDreieckThemaArt* art = Art(); art && art->Fokusziel)
        if (QWidget* z = art->Fokusziel(*this)) return z;
    return TArbeitsfenster::Fokusziel();
}

bool TfrmDreieck::KlickErwartet() const {
    const TDreieckThemaArt* art = Art();
    return art && art->KlickErwartet && art->KlickErwartet(*this);
}

// A click on the surface sets a vertex where the topic takes one; elsewhere it only repaints.
void TfrmDreieck::FormMouseDown(TMouseButton, int X, int Y) {
    if (const TDreieckThemaArt* art = Art(); art && art->Klick) {
        // The callback does its own repainting, so the common Repaint below is skipped.
        art->Klick(*this, X, Y);
        return;
    }
    Repaint();
}

void TfrmDreieck::EckeSetzen(int X, int Y) {
    // Clicks count up through A, B and C. The third accepted one completes the triangle; one more
    // raises the count to 4 and moves no vertex, which EckenGriffeSetzen allows for.
    if (Punktzahl <= 3) {
        // Counted before the handle is placed, because EckenGriffeSetzen handles only vertices up
        // to Punktzahl. A refused click takes the count back.
        ++Punktzahl;
        const TVektor P{float(X), float(Y)};
        if (Punktzahl == 1) {
            PktA = P;
            GriffeSetzen(TEcken::kNurA);
            shpPkt1->setVisible(true);
        } else if (Punktzahl == 2) {
            PktB = P;
            if (Abstand(PktA, PktB) < kMindestabstand) {
                // With the count back at 1 the next click is taken as B again and overwrites the
                // refused point.
                Punktzahl--;
                Platform::ShowMessage(this, kAbstandZuKlein);
                return;
            }
            GriffeSetzen(TEcken::kNurB);
            shpPkt2->setVisible(true);
        } else if (Punktzahl == 3) {
            PktC = P;
            // C must keep its distance from both earlier vertices; failing either test returns the
            // count to 2.
            if (Abstand(PktC, PktA) < kMindestabstand || Abstand(PktC, PktB) < kMindestabstand) {
                Punktzahl--;
                Platform::ShowMessage(this, kAbstandZuKlein);
                return;
            }
            GriffeSetzen(TEcken::kNurC);
            shpPkt3->setVisible(true);
            // Only now are all three vertices valid, so FigurAuffrischen and FigurZeichnen may
            // pass their guards.
            Zeichnen = true;
            SBar->SetPanelText(
                0, QStringLiteral("Wähle aus den besonderen Eigenschaften die gewüschte Linienart aus!"));
            // The line items are enabled from the first vertex on, so the Euler line may already
            // be chosen when C arrives; its three marks are then shown here.
            if (Variante == TDreieckVariante::kEuler) {
                shpSP->setVisible(true);
                shpHP->setVisible(true);
                shpUP->setVisible(true);
            }
        }
    }
    LinienItemsFreigeben(true);
    Repaint();
}

void TfrmDreieck::GriffeSetzen(TEcken Welche) {
    // A topic's own callback replaces the common rule. The Thales circle needs that: LoeschenClick
    // leaves Punktzahl at 0 there, and EckenGriffeSetzen would move no handle at all.
    const TDreieckThemaArt* art = Art();
    if (art && art->GriffeSetzen)
        art->GriffeSetzen(*this, Welche);
    else
        EckenGriffeSetzen(Welche);
}

void TfrmDreieck::EckenGriffeSetzen(TEcken Welche) {
    const std::pair<Shape*, TVektor> ecken[] = {{shpPkt1, PktA}, {shpPkt2, PktB}, {shpPkt3, PktC}};
    // The cap at 3 keeps the index inside the array when a further click has raised Punktzahl to
    // 4. Comparing int(Welche) with i relies on kNurA, kNurB and kNurC having the values 1, 2 and
    // 3.
    for (int i = 1; i <= std::min(Punktzahl, 3); ++i)
        if (Welche == TEcken::kAlle || int(Welche) == i) GriffAuf(ecken[i - 1].first, ecken[i - 1].second);
}

// ---- dragging a vertex ------------------------------------------------------------------------------

void TfrmDreieck::shpPktMouseEnter(Shape*) {
    // Remembered for shpPktMouseUp, which chooses the cursor by it when the drag ends.
    UeberPunkt = true;
    Platform::SetCursor(crHandPoint);
}

void TfrmDreieck::shpPktMouseLeave(Shape*) { GriffeVerborgen(); }

void TfrmDreieck::shpPktMouseDown(Shape*, TMouseButton, int, int) {
    Ziehen = true;
    Platform::SetCursor(crHandPoint);
}

void TfrmDreieck::shpPktMouseMove(Shape* Sender, int X, int Y) {
    // Moves without a pressed button also arrive here and must not shift a vertex.
    if (!Ziehen) return;
    if (const TDreieckThemaArt* art = Art(); art && art->Ziehen) art->Ziehen(*this, Sender, X, Y);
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
    // Frees the pointer that EckeZiehen confined; without this it would stay shut in the drawing
    // area after the drag.
    Platform::ClipCursor(std::nullopt);
}

void TfrmDreieck::EckeZiehen(Shape* Sender, int X, int Y) {
    // the pointer stays a little inside the drawing area, above the status bar
    const int links = Left() + 12;
    // These limits are in screen coordinates, hence Left() and Top(); Bereich below is in client
    // coordinates. The difference of Height() and ClientHeight() skips what the window has besides
    // its client area.
    const int rechts = Left() + Width() - 12;
    const int oben = Top() + (Height() - ClientHeight()) + 10;
    const int unten = Top() + Height() - SBar->height() - 12;
    Platform::ClipCursor(QRect(links, oben, rechts - links, unten - oben));

    TVektor* ecken[] = {&PktA, &PktB, &PktC};
    const int gezogen = Sender == shpPkt1 ? 0 : Sender == shpPkt2 ? 1 : 2;
    // Kept as a fallback direction: if the pointer lands exactly on another vertex, Wegschieben
    // pushes back towards where the dragged one came from.
    const TVektor vorher = *ecken[gezogen];
    // X and Y are relative to the handle, so its position is added: a handle at x = 200 and a
    // pointer at X = 7 in it give 207.
    TVektor P{float(X + Sender->x()), float(Y + Sender->y())};
    for (int i = 0; i < 3; ++i) {
        // The test for the vertex's own index must come first. Wegschieben changes P when it acts,
        // and a slow drag would otherwise be pushed away from its own old position.
        if (i == gezogen || !Wegschieben(P, *ecken[i], kMindestabstand, vorher, Bereich)) continue;
        // the handle has not moved yet; the pointer goes back onto it
        ZeigerAufGriff(Sender);
    }
    *ecken[gezogen] = InBereich(P, Bereich);
}

// ---- the controls, painting and the status bar ---------------------------------------------------------

void TfrmDreieck::UpDownHorizontalClick(UpDown*, UpDown::TUDBtnType) {
    // Stored before the topic is called, because its handler reads the member: ThalesUpDownClick
    // takes PosHorizontal as the angle in degrees.
    PosHorizontal = UpDownHorizontal->Position();
    if (const TDreieckThemaArt* art = Art(); art && art->Waagrecht) art->Waagrecht(*this);
}

void TfrmDreieck::UpDownVertikalClick(UpDown*, UpDown::TUDBtnType) {
    PosVertikal = UpDownVertikal->Position();
    if (const TDreieckThemaArt* art = Art(); art && art->Senkrecht) art->Senkrecht(*this);
}

void TfrmDreieck::UpDownSchrittClick() {
    if (const TDreieckThemaArt* art = Art(); art && art->Schritt) art->Schritt(*this);
}

void TfrmDreieck::FigurAuffrischen() {
    // The topic's values are recomputed only for a complete figure. Painting goes through const
    // callbacks, so what a topic has to update belongs here and not in FigurZeichnen.
    if (!Zeichnen) return;
    if (const TDreieckThemaArt* art = Art(); art && art->Auffrischen) art->Auffrischen(*this);
}

void TfrmDreieck::FigurZeichnen(Canvas& C) const {
    if (!Zeichnen) return;
    if (const TDreieckThemaArt* art = Art(); art && art->Zeichnen) art->Zeichnen(*this, C);
}

// The common rule, but at the panel's top and in black; the Euler line's legend in its own sizes,
// colours and indents, in the first four panels only.
TArbeitsfenster::TPanelSchrift TfrmDreieck::PanelSchrift(int index) const {
    if (!EulerLegendeAn()) return {13, kFarbePanelText, 2, 0};
    // the last panel lies beyond the right edge
    if (index < 0 || index >= int(kEulerLegende.size())) return {.Zeigen = false};
    return kEulerLegende[index];
}

// ---- rules of the drag ---------------------------------------------------------------------------------

bool Wegschieben(TVektor& P, TVektor Q, float Mindest, TVektor Vorher, const TBereich& Bereich) {
    // Returns false and leaves P alone when the distance suffices; true tells the caller that P
    // was moved.
    if (Abstand(P, Q) >= Mindest) return false;
    // The push goes along the line from Q through P: with Q at (100, 100), P at (130, 100) and
    // Mindest 50, P ends at (150, 100).
    TVektor richtung = Einheitsvektor(VektorAB(Q, P));
    if (richtung == TVektor{}) richtung = Einheitsvektor(VektorAB(Q, Vorher));
    // Last resort when P and Vorher both coincide with Q: straight up if there is room, otherwise
    // down. With Oben at 10, Q.y = 200 moves P to 150, but Q.y = 40 would give -10, so P goes to
    // 90.
    if (richtung == TVektor{}) richtung = TVektor{0, Q.y - Mindest >= Bereich.Oben ? -1.0f : 1.0f};
    P = VektorSumme(Q, VektorMal(richtung, Mindest));
    return true;
}

TVektor InBereich(TVektor P, const TBereich& Bereich) {
    // Each coordinate is limited on its own: with x from 10 to 790, a point at x = 805 moves to
    // 790 and keeps its y.
    if (P.x <= Bereich.Links) P.x = float(Bereich.Links);
    if (P.x >= Bereich.Rechts) P.x = float(Bereich.Rechts);
    if (P.y <= Bereich.Oben) P.y = float(Bereich.Oben);
    if (P.y >= Bereich.Unten) P.y = float(Bereich.Unten);
    return P;
}
