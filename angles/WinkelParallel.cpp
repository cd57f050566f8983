// SPDX-License-Identifier: GPL-3.0-or-later
// Topics 5 and 6: a transversal through two red points crosses one horizontal line (vertical and
// adjacent angles) or two horizontal parallels (equal and supplementary angles). The marks and the
// values follow every drag; the variant button switches between the two pairs a figure can show.
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "angles/WinkelU.h"
#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"
#include "platform/Services.h"

TSektor Sektor(int Nr, float Phi) {
    switch (Nr) {
        case 1:
            return {0, Phi};
        case 2:
            return {Phi, 180};
        case 3:
            return {180, 180 + Phi};
        default:
            return {180 + Phi, 360};
    }
}

TBand Band(int Thema, bool UntererPunkt, int H) {
    if (Thema == kScheitelNebenwinkel)
        return UntererPunkt ? TBand{H / 2 + 50, H - 50} : TBand{50, H / 2 - 50};
    return UntererPunkt ? TBand{(2 * H) / 3 + 50, H - 50} : TBand{50, H / 3 - 50};
}

namespace {
const QString kScheitelwinkel = QStringLiteral("Scheitelwinkel sind immer gleich groß.");
const QString kNebenwinkel = QStringLiteral("Nebenwinkel ergänzen einander auf 180°.");
const QString kSupplementaer = QStringLiteral("Nebenwinkel sind immer supplementär.");

// Cases 1 and 2 of topic 6 are the equal angles, 3 and 4 the supplementary ones; in topic 5 cases 1
// and 2 are the vertical angles, 3 and 4 the adjacent ones.
bool ErstesPaar(int Fall) { return Fall == 1 || Fall == 2; }
int AndererFall(int Fall) { return Fall % 2 == 1 ? Fall + 1 : Fall - 1; }
}  // namespace

void TfrmWinkel::Parallel1Click() { ParallelBeginnen(kScheitelNebenwinkel, 1); }
void TfrmWinkel::Parallel2Click() { ParallelBeginnen(kScheitelNebenwinkel, 3); }
void TfrmWinkel::Parallel3Click() { ParallelBeginnen(kGleichSupplementaer, 1); }
void TfrmWinkel::Parallel4Click() { ParallelBeginnen(kGleichSupplementaer, 3); }

void TfrmWinkel::ParallelBeginnen(int NeuesThema, int Fall) {
    const int W = FormBreite(), H = ClientHoehe;
    Thema = NeuesThema;
    Schritt = Fall;
    ParallelSchritt = 0;
    // the start palette itself
    FarbeWinkel1 = StartFarbe1;
    FarbeWinkel2 = StartFarbe2;
    Variante = 1;
    btnVariante->SetCaption(QStringLiteral("Variante 1"));
    const int hoehe = Thema == kScheitelNebenwinkel ? H / 2 : H / 3;
    Scheitel1 = {50, float(hoehe)};
    Scheitel2 = {float(W - 50), float(hoehe)};
    Gerade2Links = {50, float((2 * H) / 3)};
    Gerade2Rechts = {float(W - 50), float((2 * H) / 3)};
    Punkt1 = {float(W / 2 - 100), float(H - 50)};
    Punkt2 = {float(W / 2 + 100), 50};
    PanelSchrift(pnlWinkel1, FarbeWinkel1);
    PanelSchrift(pnlWinkel2, FarbeWinkel2);
    if (Thema == kScheitelNebenwinkel) {
        PanelBreiten({140, 140, 100, 500});
        SBar->SetPanelText(3, QStringLiteral("Verändere die Winkel durch Ziehen der Punkte!"));
        Titel = ErstesPaar(Fall) ? kScheitelwinkel : kNebenwinkel;
        TitelMessen(clBlack);
        InPanel(pnlWinkel1, 0);
        InPanel(pnlWinkel2, 1);
        InPanel(btnVariante, 2);
    } else {
        Titel = ErstesPaar(Fall) ? QString() : kSupplementaer;
        // The supplementary angles show a second value panel; every later panel moves one place on.
        const int k = ErstesPaar(Fall) ? 0 : 1;
        if (ErstesPaar(Fall))
            PanelBreiten({140, 100, 260, 110, 300});
        else
            PanelBreiten({140, 140, 100, 260, 110, 300});
        SBar->SetPanelText(4 + k, QString());
        SBar->SetPanelText(2 + k, Schritttext(0));
        UpDownSchritt->SetMin(0);
        UpDownSchritt->SetMax(3);
        UpDownSchritt->SetPosition(0);
        InPanel(pnlWinkel1, 0);
        if (k == 1)
            InPanel(pnlWinkel2, 1);
        else
            pnlWinkel2->hide();
        InPanel(btnVariante, 1 + k);
        InPanel(UpDownSchritt, 3 + k);
    }
    for (TMyShape* s : {shpPkt1, shpPkt2}) s->SetBrushColor(clRed);
    GriffeSetzen();
    shpPkt1->show();
    shpPkt2->show();
    Zeichnen = true;
    Repaint();
}

void TfrmWinkel::VarianteWechseln() {
    if (Thema == kGleichSupplementaer) Schritt = AndererFall(Schritt);
    const bool zweite = Variante == 1;
    Variante = zweite ? 2 : 1;
    btnVariante->SetCaption(QStringLiteral("Variante %1").arg(Variante));
    if (Thema == kGleichSupplementaer && ErstesPaar(Schritt)) {
        // Both equal angles of the second variant are drawn in the second colour.
        FarbeWinkel1 = zweite ? StartFarbe2 : StartFarbe1;
        PanelSchrift(pnlWinkel1, FarbeWinkel1);
        return;
    }
    FarbeWinkel1 = zweite ? StartFarbe3 : StartFarbe1;
    FarbeWinkel2 = zweite ? StartFarbe4 : StartFarbe2;
    // In topic 5 the second variant crosses the panel colours, so that each panel's value is the size of
    // the mark drawn in its own colour.
    const bool gekreuzt = Thema == kScheitelNebenwinkel && zweite;
    PanelSchrift(pnlWinkel1, gekreuzt ? FarbeWinkel2 : FarbeWinkel1);
    PanelSchrift(pnlWinkel2, gekreuzt ? FarbeWinkel1 : FarbeWinkel2);
    if (Thema == kScheitelNebenwinkel) Schritt = AndererFall(Schritt);
}

void TfrmWinkel::ParallelSchrittClick() {
    ParallelSchritt = UpDownSchritt->Position();
    SBar->SetPanelText(ErstesPaar(Schritt) ? 2 : 3, Schritttext(ParallelSchritt));
    Repaint();
}

// The dragged point stays in its band, whatever the pointer does; the pointer itself is held to the
// same band on the screen, so that point and pointer stay together.
void TfrmWinkel::ZiehenImBand(Shape* Sender, TVektor Q) {
    const bool unten = Sender == shpPkt1;
    const TBand band = Band(Thema, unten, ClientHoehe);
    const int links = 90, rechts = FormBreite() - 90;
    Platform::ClipCursor(
        QRect(ClientToScreen(QPoint(links, band.Von)), ClientToScreen(QPoint(rechts, band.Bis))));
    Q.x = std::clamp(Q.x, float(links), float(rechts));
    Q.y = std::clamp(Q.y, float(band.Von), float(band.Bis));
    TVektor& punkt = unten ? Punkt1 : Punkt2;
    punkt = Q;
    GriffeSetzen();
    (unten ? shpPkt1 : shpPkt2)->show();
    if (Thema == kScheitelNebenwinkel) Titel = ErstesPaar(Schritt) ? kScheitelwinkel : kNebenwinkel;
}

bool TfrmWinkel::Schnitt(TVektor LinksAussen, TVektor RechtsAussen, TVektor& S) const {
    return Schnittpunkt(LinksAussen, Normalvektor(VektorAB(LinksAussen, RechtsAussen)), Punkt1,
                        Normalvektor(VektorAB(Punkt1, Punkt2)), S);
}

void TfrmWinkel::SektorZeichnen(Canvas& C, TVektor S, int Nr, float Phi, TColor Farbe) const {
    const TSektor s = Sektor(Nr, Phi);
    ZeichneBogen(C, S, Farbe, 40, s.Von, s.Bis, 3, bsClear);
}

namespace {
// A single times 100 is exact in a double, so this is the rounding the two decimals show, ties to even.
// The same rule on 180 - phi gives 18000 minus this at every place, ties included (one of the two halves
// lies on an odd hundredth, the other on an even one), so both panels are rounded once and add up.
int Hundertstel(float Grad) { return Round(double(Grad) * 100.0); }
}  // namespace

void TfrmWinkel::PanelWert(Panel* P, int Wert) {
    P->SetCaption(QStringLiteral("Winkel: %1°").arg(QLocale().toString(Wert / 100.0, 'f', 2)));
}

float TfrmWinkel::Schnittwinkel() const {
    const TVektor links = Thema == kScheitelNebenwinkel ? Scheitel1 : Gerade2Links;
    const TVektor rechts = Thema == kScheitelNebenwinkel ? Scheitel2 : Gerade2Rechts;
    return Zwischenwinkel(Normalvektor(VektorAB(links, rechts)), Normalvektor(VektorAB(Punkt1, Punkt2)));
}

// The intersections, the values in the panels and the heading follow every drag and step.
void TfrmWinkel::ParallelAuffrischen() {
    // The bands keep the transversal from running parallel to the lines; should it do so anyway, the
    // figure shows only its lines and the panels keep their values.
    Geschnitten = Schnitt(Scheitel1, Scheitel2, Schnitt1) &&
                  (Thema == kScheitelNebenwinkel || Schnitt(Gerade2Links, Gerade2Rechts, Schnitt2));
    if (Geschnitten) {
        // Both values come from one rounding of phi, so that a pair adds up to 180,00 as shown; 180 - phi
        // as a single, rounded on its own, gave 180,01 or 179,99 now and then.
        const int phi = Hundertstel(Schnittwinkel());
        const int rest = 180 * 100 - phi;
        if (Thema == kScheitelNebenwinkel) {
            PanelWert(pnlWinkel1, Schritt == 1 || Schritt == 3 ? phi : rest);
            PanelWert(pnlWinkel2, Schritt == 1 || Schritt == 4 ? phi : rest);
        } else if (ErstesPaar(Schritt)) {
            PanelWert(pnlWinkel1, Schritt == 1 ? phi : rest);
        } else {
            PanelWert(pnlWinkel1, phi);
            PanelWert(pnlWinkel2, rest);
        }
    }
    if (Thema == kGleichSupplementaer)
        Titel = !ErstesPaar(Schritt) ? kSupplementaer : ParallelSchritt == 0 ? QString() : kScheitelwinkel;
    TitelBreite = Titelbreite(Titel);
}

void TfrmWinkel::ParallelZeichnen(Canvas& C) const {
    const int groesse = Schriftgroesse(14);
    ZeichneLinie(C, Scheitel1, Scheitel2, clBlack, 2, psSolid);
    if (Thema == kGleichSupplementaer) ZeichneLinie(C, Gerade2Links, Gerade2Rechts, clBlack, 2, psSolid);
    ZeichneLinie(C, Punkt1, Punkt2, clBlack, 2, psSolid);
    if (Geschnitten) {
        const float phi = Schnittwinkel();
        if (Thema == kScheitelNebenwinkel) {
            SchreibeFormel(C, Round(Schnitt1.x), Round(Schnitt1.y), clBlack, QStringLiteral("S"), groesse);
            static constexpr int kSektoren[5][2] = {{0, 0}, {1, 3}, {2, 4}, {1, 2}, {3, 4}};
            SektorZeichnen(C, Schnitt1, kSektoren[Schritt][0], phi, FarbeWinkel1);
            SektorZeichnen(C, Schnitt1, kSektoren[Schritt][1], phi, FarbeWinkel2);
        } else {
            SchreibeFormel(C, Round(Schnitt1.x), Round(Schnitt1.y), clBlack, QStringLiteral("S!1"), groesse);
            SchreibeFormel(C, Round(Schnitt2.x), Round(Schnitt2.y), clBlack, QStringLiteral("S!2"), groesse);
            const int s = ParallelSchritt;
            if (ErstesPaar(Schritt)) {
                // The angle, its vertical angle, then the same two at the second intersection.
                const bool erster = Schritt == 1;
                const TColor farbe = erster ? FarbeWinkel1 : FarbeWinkel2;
                const int winkel = erster ? 1 : 2, scheitel = erster ? 3 : 4;
                SektorZeichnen(C, Schnitt1, winkel, phi, farbe);
                if (s >= 1) SektorZeichnen(C, Schnitt1, scheitel, phi, farbe);
                if (s >= 2) SektorZeichnen(C, Schnitt2, winkel, phi, farbe);
                if (s >= 3) SektorZeichnen(C, Schnitt2, scheitel, phi, farbe);
            } else {
                // Steps 0 and 1 show the pair that shares a ray of the transversal, steps 2 and 3 the
                // pair that shares a ray of the parallel.
                static constexpr int kPaare[2][2][2] = {{{1, 2}, {2, 3}}, {{3, 4}, {4, 1}}};
                const int* paar = kPaare[Schritt == 3 ? 0 : 1][s >= 2 ? 1 : 0];
                SektorZeichnen(C, Schnitt1, paar[0], phi, FarbeWinkel1);
                SektorZeichnen(C, Schnitt1, paar[1], phi, FarbeWinkel2);
                if (s == 1 || s == 3) {
                    SektorZeichnen(C, Schnitt2, paar[0], phi, FarbeWinkel1);
                    SektorZeichnen(C, Schnitt2, paar[1], phi, FarbeWinkel2);
                }
            }
        }
    }
    TitelSchreiben(C, Titel, TitelBreite, clBlack);
}
