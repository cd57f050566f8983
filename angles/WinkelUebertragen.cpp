// SPDX-License-Identifier: GPL-3.0-or-later
// Topics 3 and 4: two angles side by side, set with the scroll bars; a construction of six steps copies
// the second angle with compasses onto the moving arm of the first, counter-clockwise for the sum and
// clockwise, back into the first angle, for the difference.
#include <algorithm>

#include "angles/WinkelU.h"
#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"

float Winkel1Begrenzt(int Thema, float Winkel1, int Winkel2) {
    if (Thema == kAddieren && Winkel2 + Winkel1 >= 360) return float(360 - Winkel2);
    if (Thema == kSubtrahieren && Winkel1 - Winkel2 <= 0) return float(Winkel2);
    return Winkel1;
}

int Winkel2Begrenzt(int Thema, float Winkel1, int Winkel2) {
    if (Thema == kAddieren && Winkel2 + Winkel1 >= 360) return 360 - Round(Winkel1);
    if (Thema == kSubtrahieren && Winkel1 - Winkel2 <= 0) return Round(Winkel1);
    return Winkel2;
}

namespace {
constexpr float kUebertragenSchenkel = 180;

// A compass arc round M from 10° below the first arm up to `Bis`, overshooting the arms by 10° so that
// the chords' ends lie clearly on it. Near a full turn (from 350° on) it would close on itself and
// shrink to a sliver; it is drawn as the whole circle.
void Zirkelbogen(Canvas& C, TVektor M, float Radius, float Bis) {
    if (Bis >= 350)
        ZeichneBogen(C, M, clBlack, Radius, 0, 360, 1, bsClear);
    else
        ZeichneBogen(C, M, clBlack, Radius, -10, Bis, 1, bsClear);
}
}  // namespace

void TfrmWinkel::AddierenClick() { UebertragenBeginnen(kAddieren, 40, 25); }

void TfrmWinkel::SubtrahierenClick() { UebertragenBeginnen(kSubtrahieren, 120, 40); }

void TfrmWinkel::UebertragenBeginnen(int NeuesThema, float Start1, int Start2) {
    UpDownSchritt->SetPosition(0);
    Thema = NeuesThema;
    FarbeWinkel1 = clBlue;
    FarbeWinkel2 = clGreen;
    Schenkellaenge = kUebertragenSchenkel;
    Schritt = 0;
    Winkel1 = Start1;
    Winkel2 = Start2;
    Scheitel1 = {float(FormBreite() / 4), float(ClientHoehe / 2)};
    Scheitel2 = {float((3 * FormBreite()) / 4), float(ClientHoehe / 2)};
    Ende1 = {Scheitel1.x + Schenkellaenge, Scheitel1.y};
    Ende2 = {Scheitel2.x + Schenkellaenge, Scheitel2.y};
    Punkt1 = Polarpunkt(Scheitel1, Schenkellaenge, Winkel1);
    Punkt2 = Polarpunkt(Scheitel2, Schenkellaenge, float(Winkel2));
    // Setting a bar that stood elsewhere runs its change event, which ends in this same state.
    scrWinkel1->SetPosition(Round(Winkel1));
    PanelSchrift(pnlWinkel1, FarbeWinkel1);
    pnlWinkel1->SetCaption(Gradtext(Winkel1));
    scrWinkel2->SetPosition(Winkel2);
    PanelSchrift(pnlWinkel2, FarbeWinkel2);
    pnlWinkel2->SetCaption(Gradtext(float(Winkel2)));
    scrWinkel1->setEnabled(true);
    scrWinkel2->setEnabled(true);
    PanelBreiten({140, 80, 140, 80, 260, 80});
    SBar->SetPanelText(4, Schritttext(0));
    UpDownSchritt->SetMin(0);
    UpDownSchritt->SetMax(6);
    InPanel(pnlWinkel1, 0);
    InPanel(scrWinkel1, 1);
    InPanel(pnlWinkel2, 2);
    InPanel(scrWinkel2, 3);
    InPanel(UpDownSchritt, 5);
    Titel = EinstellTitel;
    TitelMessen(clBlack);
    Zeichnen = true;
    Repaint();
}

int TfrmWinkel::Ergebnis() const {
    return Thema == kAddieren ? Round(Winkel1) + Winkel2 : Round(Winkel1) - Winkel2;
}

void TfrmWinkel::UebertragenSchritt() {
    const float radius = Schenkellaenge / 2;
    Sehne2Anfang = {Scheitel2.x + radius, Scheitel2.y};
    Sehne2Ende = Polarpunkt(Scheitel2, radius, float(Winkel2));
    Sehne1Anfang = Polarpunkt(Scheitel1, radius, Winkel1);
    Schritt = std::clamp(UpDownSchritt->Position(), 0, 6);
    // The angles stay as they are while a construction is shown on them.
    scrWinkel1->setEnabled(Schritt == 0);
    scrWinkel2->setEnabled(Schritt == 0);
    const int r = Ergebnis();
    SBar->SetPanelText(4, Schritttext(Schritt));
    // The last step's title is the result, which the paint brings up to date.
    static const QString kSchrittTitel[] = {
        EinstellTitel,
        QStringLiteral("Zeichne um den Scheitel des 1.Winkels einen Kreisbogen."),
        QStringLiteral("Zeichne um den Scheitel des 2.Winkels einen gleich großen Kreisbogen."),
        QStringLiteral("Nimm die Sehne beim 1.Keisbogen in den Zirkel."),
        QStringLiteral("Trage diese Sehne beim 2.Keisbogen ab."),
        QStringLiteral("Verbinde den Scheitel mit dem neuen Endpunkt am Kreisbogen."),
        QString()};
    Titel = kSchrittTitel[Schritt];
    Sehne1Ende = Polarpunkt(Scheitel1, radius, float(r));
    NeuerSchenkel = Polarpunkt(Scheitel1, Schenkellaenge, float(r));
    Repaint();
}

// The last step's heading is the result.
void TfrmWinkel::UebertragenAuffrischen() {
    if (Schritt >= 6)
        Titel = (Thema == kAddieren ? QStringLiteral("Die Summe der Winkel beträgt ")
                                    : QStringLiteral("Die Differenz der Winkel beträgt ")) +
                QStringLiteral("%1°").arg(Ergebnis());
    TitelBreite = Titelbreite(Titel);
}

void TfrmWinkel::UebertragenZeichnen(Canvas& C) const {
    ZeichneLinie(C, Scheitel1, Ende1, FarbeWinkel1, 2, psSolid);
    ZeichneLinie(C, Scheitel1, Punkt1, FarbeWinkel1, 2, psSolid);
    ZeichneLinie(C, Scheitel2, Ende2, FarbeWinkel2, 2, psSolid);
    ZeichneLinie(C, Scheitel2, Punkt2, FarbeWinkel2, 2, psSolid);
    ScheitelBeschriften(C, Scheitel1);
    ScheitelBeschriften(C, Scheitel2);
    const float radius = Schenkellaenge / 2;
    if (Schritt >= 1) Zirkelbogen(C, Scheitel2, radius, float(Winkel2) + 10);
    if (Schritt >= 2)
        Zirkelbogen(C, Scheitel1, radius, Thema == kAddieren ? Winkel1 + float(Winkel2) + 10 : Winkel1 + 10);
    if (Schritt >= 3) ZeichneLinie(C, Sehne2Anfang, Sehne2Ende, clRed, 2, psSolid);
    if (Schritt >= 4) ZeichneLinie(C, Sehne1Anfang, Sehne1Ende, clRed, 2, psSolid);
    if (Schritt >= 5) ZeichneLinie(C, Scheitel1, NeuerSchenkel, FarbeWinkel2, 2, psSolid);
    if (Schritt >= 6) ZeichneBogen(C, Scheitel1, clBlack, radius + 20, 0, float(Ergebnis()), 2, bsClear);
    TitelSchreiben(C, Titel, TitelBreite, clBlack);
}
