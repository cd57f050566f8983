// SPDX-License-Identifier: GPL-3.0-or-later
#include "angles/WinkelU.h"

#include <algorithm>
#include <iterator>

#include "angles/WinkelFarben.h"
#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/PolKartU.h"
#include "kit/Runden.h"
#include "platform/Services.h"

// Window frame for the angle topics: it builds the menus from the topic table, owns the shared
// state and controls, and passes events to the object of the current topic. Choosing an item runs
// the topic's Beginnen, which stores Thema and sets Zeichnen; after that, steps, variant clicks,
// scrolling and drags change the state and ask for a repaint. FigurAuffrischen then derives what
// FigurZeichnen draws. A reset clears Zeichnen but leaves Thema, so both are needed to know
// whether a figure is showing.
TfrmWinkel* frmWinkel = nullptr;

TfrmWinkel::TfrmWinkel() : TArbeitsfenster(QStringLiteral("frmWinkel"), QStringLiteral("Winkel"), 6) {
    // The menus from the topic table: each topic menu with the items of its rows, in the rows' order.
    menuepunkte_.resize(std::size(kWinkelThemen));
    for (const TWinkelMenue& m : kWinkelMenues) {
        // Opening a submenu runs the reset, which hides the previous topic's controls before an
        // item can be chosen. The topics rely on this: TParallel's Beginnen, for one, never hides
        // the scroll bars.
        QMenu* menu = Untermenue(QString::fromLatin1(m.Name), QString::fromUtf8(m.Caption),
                                 [this] { LoeschenClick(); });
        // The item lambdas keep a reference to the row, which is sound because the table has
        // static storage. Each action is stored at its row's table index, which Menuepunkt uses to
        // find it again.
        for (const TWinkelZeile& z : kWinkelThemen)
            if (qstrcmp(z.Menue, m.Name) == 0)
                menuepunkte_[std::size_t(&z - std::begin(kWinkelThemen))] =
                    Eintrag(menu, QString::fromLatin1(z.Karte.Eintrag), QString::fromUtf8(z.Caption),
                            [this, &z] { ThemaWaehlen(z); });
    }
    const auto menue = [this](const char* name) { return findChild<QMenu*>(QString::fromLatin1(name)); };
    Arten = menue("Arten");
    Uebertragen = menue("Uebertragen");
    Parallel = menue("Parallel");
    // The lookup is by object name and gives nullptr when nothing matches, so a name changed in
    // the table must be changed here as well.
    const auto punkt = [this](const char* name) { return findChild<QAction*>(QString::fromLatin1(name)); };
    Ganz = punkt("Ganz");
    Dezimal = punkt("Dezimal");
    Addieren = punkt("Addieren");
    Subtrahieren = punkt("Subtrahieren");
    Parallel1 = punkt("Parallel1");
    Parallel2 = punkt("Parallel2");
    Parallel3 = punkt("Parallel3");
    Parallel4 = punkt("Parallel4");

    PanelBreiten({80, 140, 80, 140, 200, 80});

    shpPkt1 = new TMyShape(Client(), QStringLiteral("shpPkt1"), kFarbeGriff1);
    shpPkt2 = new TMyShape(Client(), QStringLiteral("shpPkt2"), kFarbeGriff2);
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
    pnlWinkel1->SetFont(ArialFett(13, kFarbeWert1));
    pnlWinkel2->SetFont(ArialFett(13, kFarbeWert2));

    btnVariante = new Button(Client(), QStringLiteral("btnVariante"), QStringLiteral("Variante 1"));
    btnVariante->SetFont(ArialFett(12, kFarbeKnopf));
    btnVariante->OnClick = [this](Button*) { btnVarianteClick(); };

    scrWinkel1->setAccessibleName(QStringLiteral("Winkel 1"));
    scrWinkel2->setAccessibleName(QStringLiteral("Winkel 2"));
    GriffeAnmelden({shpPkt1, shpPkt2});
}

// Two rows can share a topic: for kScheitelNebenwinkel this gives the Scheitelwinkel row even when
// Nebenwinkel was chosen. Its Ablauf fits both, but its Fall is only a starting case; the current
// one is in the window's Fall.
const TWinkelZeile* Themenzeile(TWinkelThema Thema) {
    const auto* z = std::find_if(std::begin(kWinkelThemen), std::end(kWinkelThemen),
                                 [Thema](const TWinkelZeile& e) { return e.Thema == Thema; });
    return z == std::end(kWinkelThemen) ? nullptr : z;
}

// Null until a topic is chosen after activation, so callers must test it. After a reset it still
// returns the last topic's object.
const TWinkelAblauf* TfrmWinkel::Ablauf() const {
    const TWinkelZeile* z = Themenzeile(Thema);
    return z ? &z->Ablauf() : nullptr;
}

// Goes through the row, not Ablauf(), because Thema still holds the previous topic until Beginnen
// sets it. The row also carries the starting case.
void TfrmWinkel::ThemaWaehlen(const TWinkelZeile& Zeile) { Zeile.Ablauf().Beginnen(*this, Zeile); }

// Zeile must be an element of kWinkelThemen itself, not a copy, since the index comes from its
// address: the third row gives 2, the Addieren item.
QAction* TfrmWinkel::Menuepunkt(const TWinkelZeile& Zeile) const {
    return menuepunkte_[std::size_t(&Zeile - std::begin(kWinkelThemen))];
}

TThemenkarten TfrmWinkel::Themenkarten() const {
    TThemenkarten karten;
    for (const TWinkelMenue& m : kWinkelMenues)
        for (const TWinkelZeile& z : kWinkelThemen)
            if (qstrcmp(z.Menue, m.Name) == 0) karten.push_back(z.Karte);
    return karten;
}

QWidget* TfrmWinkel::Fokusziel() const {
    if (const TWinkelAblauf* a = Ablauf())
        if (QWidget* ziel = a->Fokusziel(*this)) return ziel;
    return TArbeitsfenster::Fokusziel();
}

void TfrmWinkel::FormActivate() {
    Ziehen = false;
    Zeichnen = false;
    Thema = TWinkelThema::kKeines;
    ErstesPanelUeberAlles();
    // TParallel and the exact kinds topic place their figures by ClientHoehe without measuring it
    // themselves, so it must be set before a topic starts.
    ClientHoehe = ClientHeight();
    // Passing the panel's own colour back leaves it unchanged; only the size is brought up to
    // date.
    WertpanelSchrift(pnlWinkel1, pnlWinkel1->Schrift().Color);
    WertpanelSchrift(pnlWinkel2, pnlWinkel2->Schrift().Color);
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
    // Must agree with the caption set above, because the button's handler toggles from this value.
    Variante = TWinkelVariante::kErste;
    FarbeWinkel1 = kFarbePaar1Erster;
    FarbeWinkel2 = kFarbePaar1Zweiter;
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

void TfrmWinkel::FigurAuffrischen() {
    if (!Zeichnen) return;
    if (const TWinkelAblauf* a = Ablauf()) a->Auffrischen(*this);
}

// Const, so anything derived, such as TitelBreite or the intersections, has to be computed in
// FigurAuffrischen beforehand.
void TfrmWinkel::FigurZeichnen(Canvas& C) const {
    if (!Zeichnen) return;
    if (const TWinkelAblauf* a = Ablauf()) a->Zeichnen(*this, C);
}

// No repaint here: a topic that reacts to the step asks for it itself, unlike Variante, whose
// repaint follows in btnVarianteClick.
void TfrmWinkel::UpDownSchrittClick() {
    if (const TWinkelAblauf* a = Ablauf()) a->Schritt(*this);
}

void TfrmWinkel::btnVarianteClick() {
    btnVariante->SetFont(ArialFett(Schriftgroesse(12), btnVariante->Schrift().Color));
    if (const TWinkelAblauf* a = Ablauf()) a->Variante(*this);
    Repaint();
}

// ---------------------------------------------------------------------------------------------------
// The angle scroll bars.

void TfrmWinkel::scrWinkel1Change() {
    Winkel1 = Winkel1Begrenzt(Thema, float(scrWinkel1->Position()), Winkel2);
    // A limited value goes back to the bar, whose change event then finds nothing more to limit.
    scrWinkel1->SetPosition(Round(Winkel1));
    Punkt1 = Polarpunkt(Scheitel1, Schenkellaenge, Winkel1);
    // Comes before the lines below because the topic may set FarbeWinkel1 and Titel, which they
    // use: at 90 the whole-degree topic sets "Rechter Winkel" and the boundary colour.
    if (const TWinkelAblauf* a = Ablauf()) a->Winkel1Gesetzt(*this);
    WertpanelSchrift(pnlWinkel1, FarbeWinkel1);
    pnlWinkel1->SetCaption(Gradtext(Winkel1));
    TitelBreite = Titelbreite(Titel);
    Repaint();
}

// Winkel2 goes back to the bar without rounding, and no topic hook is called; the heading is taken
// from EinstellTitel.
void TfrmWinkel::scrWinkel2Change() {
    Winkel2 = Winkel2Begrenzt(Thema, Winkel1, scrWinkel2->Position());
    scrWinkel2->SetPosition(Winkel2);
    Punkt2 = Polarpunkt(Scheitel2, Schenkellaenge, float(Winkel2));
    WertpanelSchrift(pnlWinkel2, FarbeWinkel2);
    pnlWinkel2->SetCaption(Gradtext(float(Winkel2)));
    Titel = EinstellTitel;
    TitelBreite = Titelbreite(Titel);
    Repaint();
}

// ---------------------------------------------------------------------------------------------------
// Dragging a point handle. The handle that was pressed keeps the mouse until the button comes up,
// wherever the pointer goes.

void TfrmWinkel::shpPktMouseEnter(Shape*) { Platform::SetCursor(crHandPoint); }

// During a drag the pointer may leave the handle, and the hand cursor must stay until the button
// comes up.
void TfrmWinkel::shpPktMouseLeave(Shape*) {
    if (!Ziehen) Platform::SetCursor(crDefault);
}

void TfrmWinkel::shpPktMouseDown(Shape*, TMouseButton, int, int) {
    Ziehen = true;
    Platform::SetCursor(crHandPoint);
}

void TfrmWinkel::shpPktMouseUp(Shape*, TMouseButton, int, int) { ZiehenBeenden(); }

// Also lifts the pointer confinement that TParallel's Ziehen sets on each move; without this the
// pointer would stay locked in the band.
void TfrmWinkel::ZiehenBeenden() {
    Ziehen = false;
    Platform::SetCursor(crDefault);
    Platform::ClipCursor(std::nullopt);
}

void TfrmWinkel::shpPktMouseMove(Shape* Sender, int X, int Y) {
    if (!Ziehen) return;
    // Cleared before the topic's Ziehen, which may set a new heading; the other way round, that
    // heading would be lost.
    Titel.clear();
    // X and Y count from the handle's corner, so its position is added: a handle at (300, 200)
    // with the pointer at (5, 4) gives (305, 204).
    const TVektor Q{float(Sender->x() + X), float(Sender->y() + Y)};
    if (const TWinkelAblauf* a = Ablauf()) a->Ziehen(*this, Sender, Q);
    Repaint();
}

// ---------------------------------------------------------------------------------------------------
// Helpers of all topics.

void TfrmWinkel::InPanel(QWidget* Control, int Index) {
    // Removes a hint or step text left in this panel; the control is then placed before it is
    // shown.
    SBar->SetPanelText(Index, QString());
    SetzeInPanel(Control, SBar, Index);
    Control->setVisible(true);
}

// The exact kinds topic calls this before each draw, so an unchanged font is not set again.
void TfrmWinkel::WertpanelSchrift(Panel* P, TColor Farbe) {
    const TFont f = ArialFett(Schriftgroesse(13), Farbe);
    if (P->Schrift() != f) P->SetFont(f);
}

// A handle's centre pixel lies on the point it stands for.
void TfrmWinkel::GriffeSetzen() {
    if (const TWinkelAblauf* a = Ablauf()) a->GriffeSetzen(*this);
}

// Shows no decimals: 45 becomes "Winkel: 45°".
QString Gradtext(float Winkel) { return QStringLiteral("Winkel: %1°").arg(double(Winkel), 0, 'f', 0); }

// The letter's position is offset 20 pixels left and 10 up from the rounded vertex: (400, 300)
// gives (380, 290).
void TfrmWinkel::ScheitelBeschriften(Canvas& C, TVektor S) const {
    SchreibeFormel(C, Round(S.x) - 20, Round(S.y) - 10, kFarbeSchrift, QStringLiteral("S"),
                   Schriftgroesse(14));
}
