// SPDX-License-Identifier: GPL-3.0-or-later
// The angles at crossing lines: a transversal through two red points crosses one horizontal line (vertical
// and adjacent angles) or two horizontal parallels (equal and supplementary angles). The marks and the values
// follow every drag; the variant button switches between the two pairs a figure can show.
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "angles/WinkelFarben.h"
#include "angles/WinkelU.h"
#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"
#include "platform/Services.h"

TSektor Sektor(TSektorlage Lage, float Phi) {
    switch (Lage) {
        case TSektorlage::kObenRechts:
            return {0, Phi};
        case TSektorlage::kObenLinks:
            return {Phi, 180};
        case TSektorlage::kUntenLinks:
            return {180, 180 + Phi};
        case TSektorlage::kUntenRechts:
            break;
    }
    return {180 + Phi, 360};
}

TBand Band(TWinkelThema Thema, bool UntererPunkt, int H) {
    if (Thema == TWinkelThema::kScheitelNebenwinkel)
        return UntererPunkt ? TBand{H / 2 + 50, H - 50} : TBand{50, H / 2 - 50};
    return UntererPunkt ? TBand{(2 * H) / 3 + 50, H - 50} : TBand{50, H / 3 - 50};
}

namespace {
const QString kScheitelwinkel = QStringLiteral("Scheitelwinkel sind immer gleich groß.");
const QString kNebenwinkel = QStringLiteral("Nebenwinkel ergänzen einander auf 180°.");
const QString kSupplementaer = QStringLiteral("Nebenwinkel sind immer supplementär.");

// The same pair in its other placement.
TWinkelFall AndererFall(TWinkelFall Fall) {
    switch (Fall) {
        case TWinkelFall::kGleich1:
            return TWinkelFall::kGleich2;
        case TWinkelFall::kGleich2:
            return TWinkelFall::kGleich1;
        case TWinkelFall::kErgaenzend1:
            return TWinkelFall::kErgaenzend2;
        case TWinkelFall::kErgaenzend2:
            return TWinkelFall::kErgaenzend1;
        case TWinkelFall::kKeiner:
            break;
    }
    return Fall;
}

// A single times 100 is exact in a double, so this is the rounding the two decimals show, ties to even.
// The same rule on 180 - phi gives 18000 minus this at every place, ties included (one of the two halves
// lies on an odd hundredth, the other on an even one), so both panels are rounded once and add up.
int Hundertstel(float Grad) { return Round(double(Grad) * 100.0); }

void PanelWert(Panel* P, int Wert) {
    P->SetCaption(QStringLiteral("Winkel: %1°").arg(QLocale().toString(Wert / 100.0, 'f', 2)));
}

void SektorZeichnen(Canvas& C, TVektor S, TSektorlage Lage, float Phi, TColor Farbe) {
    const TSektor s = Sektor(Lage, Phi);
    ZeichneBogen(C, S, Farbe, 40, s.Von, s.Bis, 3, bsClear);
}

bool Schnitt(const TfrmWinkel& W, TVektor LinksAussen, TVektor RechtsAussen, TVektor& S) {
    return Schnittpunkt(LinksAussen, Normalvektor(VektorAB(LinksAussen, RechtsAussen)), W.Punkt1,
                        Normalvektor(VektorAB(W.Punkt1, W.Punkt2)), S);
}

using enum TSektorlage;

// Two sectors marked together, in the first and the second colour.
struct TSektorpaar {
    TSektorlage Erster;
    TSektorlage Zweiter;
};

// At the one line: the vertical angles lie opposite each other, the adjacent angles side by side.
TSektorpaar Scheitelsektoren(TWinkelFall Fall) {
    switch (Fall) {
        case TWinkelFall::kGleich2:
            return {kObenLinks, kUntenRechts};
        case TWinkelFall::kErgaenzend1:
            return {kObenRechts, kObenLinks};
        case TWinkelFall::kErgaenzend2:
            return {kUntenLinks, kUntenRechts};
        case TWinkelFall::kGleich1:
        case TWinkelFall::kKeiner:
            break;
    }
    return {kObenRechts, kUntenLinks};
}

// One line crossed (vertical and adjacent angles) or two parallels (equal and supplementary angles).
class TParallel final : public TWinkelAblauf {
public:
    explicit TParallel(bool EineGerade) : eineGerade_(EineGerade) {}

    void Beginnen(TfrmWinkel& W, const TWinkelZeile& Zeile) const override {
        const int B = W.FormBreite(), H = W.ClientHoehe;
        const TWinkelFall fall = Zeile.Fall;
        W.Thema = Zeile.Thema;
        W.Fall = fall;
        W.ParallelSchritt = 0;
        // the start palette itself
        W.FarbeWinkel1 = kFarbePaar1Erster;
        W.FarbeWinkel2 = kFarbePaar1Zweiter;
        W.Variante = TWinkelVariante::kErste;
        W.btnVariante->SetCaption(QStringLiteral("Variante 1"));
        const int hoehe = eineGerade_ ? H / 2 : H / 3;
        W.Scheitel1 = {50, float(hoehe)};
        W.Scheitel2 = {float(B - 50), float(hoehe)};
        W.Gerade2Links = {50, float((2 * H) / 3)};
        W.Gerade2Rechts = {float(B - 50), float((2 * H) / 3)};
        W.Punkt1 = {float(B / 2 - 100), float(H - 50)};
        W.Punkt2 = {float(B / 2 + 100), 50};
        W.WertpanelSchrift(W.pnlWinkel1, W.FarbeWinkel1);
        W.WertpanelSchrift(W.pnlWinkel2, W.FarbeWinkel2);
        if (eineGerade_) {
            W.PanelBreiten({140, 140, 100, 500});
            W.SBar->SetPanelText(3, QStringLiteral("Verändere die Winkel durch Ziehen der Punkte!"));
            W.Titel = GleichePaar(fall) ? kScheitelwinkel : kNebenwinkel;
            W.TitelBreite = W.Titelbreite(W.Titel);
            W.InPanel(W.pnlWinkel1, 0);
            W.InPanel(W.pnlWinkel2, 1);
            W.InPanel(W.btnVariante, 2);
        } else {
            W.Titel = GleichePaar(fall) ? QString() : kSupplementaer;
            // The supplementary angles show a second value panel; every later panel moves one place on.
            const int k = GleichePaar(fall) ? 0 : 1;
            if (GleichePaar(fall))
                W.PanelBreiten({140, 100, 260, 110, 300});
            else
                W.PanelBreiten({140, 140, 100, 260, 110, 300});
            W.SBar->SetPanelText(4 + k, QString());
            W.SBar->SetPanelText(Hinweispanel(W), Schritttext(0));
            W.UpDownSchritt->SetMin(0);
            W.UpDownSchritt->SetMax(3);
            W.UpDownSchritt->SetPosition(0);
            W.InPanel(W.pnlWinkel1, 0);
            if (k == 1)
                W.InPanel(W.pnlWinkel2, 1);
            else
                W.pnlWinkel2->hide();
            W.InPanel(W.btnVariante, 1 + k);
            W.InPanel(W.UpDownSchritt, 3 + k);
        }
        for (TMyShape* s : {W.shpPkt1, W.shpPkt2}) s->SetBrushColor(kFarbeZiehpunkt);
        W.GriffeSetzen();
        W.shpPkt1->setVisible(true);
        W.shpPkt2->setVisible(true);
        W.Zeichnen = true;
        W.Repaint();
    }

    void Variante(TfrmWinkel& W) const override {
        if (!eineGerade_) W.Fall = AndererFall(W.Fall);
        const bool zweite = W.Variante == TWinkelVariante::kErste;
        W.Variante = zweite ? TWinkelVariante::kZweite : TWinkelVariante::kErste;
        W.btnVariante->SetCaption(QStringLiteral("Variante %1").arg(int(W.Variante)));
        if (!eineGerade_ && GleichePaar(W.Fall)) {
            // Both equal angles of the second variant are drawn in the second colour.
            W.FarbeWinkel1 = zweite ? kFarbePaar1Zweiter : kFarbePaar1Erster;
            W.WertpanelSchrift(W.pnlWinkel1, W.FarbeWinkel1);
            return;
        }
        W.FarbeWinkel1 = zweite ? kFarbePaar2Erster : kFarbePaar1Erster;
        W.FarbeWinkel2 = zweite ? kFarbePaar2Zweiter : kFarbePaar1Zweiter;
        // At the one line the second variant crosses the panel colours, so that each panel's value is the
        // size of the mark drawn in its own colour.
        const bool gekreuzt = eineGerade_ && zweite;
        W.WertpanelSchrift(W.pnlWinkel1, gekreuzt ? W.FarbeWinkel2 : W.FarbeWinkel1);
        W.WertpanelSchrift(W.pnlWinkel2, gekreuzt ? W.FarbeWinkel1 : W.FarbeWinkel2);
        if (eineGerade_) W.Fall = AndererFall(W.Fall);
    }

    // Only the parallels are built up step by step.
    void Schritt(TfrmWinkel& W) const override {
        if (eineGerade_) return;
        W.ParallelSchritt = W.UpDownSchritt->Position();
        W.SBar->SetPanelText(Hinweispanel(W), Schritttext(W.ParallelSchritt));
        W.Repaint();
    }

    // The dragged point stays in its band, whatever the pointer does; the pointer itself is held to the
    // same band on the screen, so that point and pointer stay together.
    void Ziehen(TfrmWinkel& W, Shape* Sender, TVektor Q) const override {
        const bool unten = Sender == W.shpPkt1;
        const TBand band = Band(W.Thema, unten, W.ClientHoehe);
        const int links = 90, rechts = W.FormBreite() - 90;
        Platform::ClipCursor(
            QRect(W.ClientToScreen(QPoint(links, band.Von)), W.ClientToScreen(QPoint(rechts, band.Bis))));
        Q.x = std::clamp(Q.x, float(links), float(rechts));
        Q.y = std::clamp(Q.y, float(band.Von), float(band.Bis));
        TVektor& punkt = unten ? W.Punkt1 : W.Punkt2;
        punkt = Q;
        W.GriffeSetzen();
        (unten ? W.shpPkt1 : W.shpPkt2)->setVisible(true);
        if (eineGerade_) W.Titel = GleichePaar(W.Fall) ? kScheitelwinkel : kNebenwinkel;
    }

    // At the one line the drag hint; at the parallels the step text, one panel further on for the
    // supplementary angles, whose second value panel comes first.
    int Hinweispanel(const TfrmWinkel& W) const override {
        if (eineGerade_) return 3;
        return GleichePaar(W.Fall) ? 2 : 3;
    }

    void GriffeSetzen(TfrmWinkel& W) const override {
        GriffAuf(W.shpPkt1, W.Punkt1);
        GriffAuf(W.shpPkt2, W.Punkt2);
    }

    // The intersections, the values in the panels and the heading follow every drag and step.
    void Auffrischen(TfrmWinkel& W) const override {
        // The bands keep the transversal from running parallel to the lines; should it do so anyway, the
        // figure shows only its lines and the panels keep their values.
        W.Geschnitten = Schnitt(W, W.Scheitel1, W.Scheitel2, W.Schnitt1) &&
                        (eineGerade_ || Schnitt(W, W.Gerade2Links, W.Gerade2Rechts, W.Schnitt2));
        if (W.Geschnitten) {
            // Both values come from one rounding of phi, so that a pair adds up to 180,00 as shown;
            // 180 - phi as a single, rounded on its own, gave 180,01 or 179,99 now and then.
            const int phi = Hundertstel(Schnittwinkel(W));
            const int rest = 180 * 100 - phi;
            const TWinkelFall f = W.Fall;
            if (eineGerade_) {
                PanelWert(W.pnlWinkel1,
                          f == TWinkelFall::kGleich1 || f == TWinkelFall::kErgaenzend1 ? phi : rest);
                PanelWert(W.pnlWinkel2,
                          f == TWinkelFall::kGleich1 || f == TWinkelFall::kErgaenzend2 ? phi : rest);
            } else if (GleichePaar(f)) {
                PanelWert(W.pnlWinkel1, f == TWinkelFall::kGleich1 ? phi : rest);
            } else {
                PanelWert(W.pnlWinkel1, phi);
                PanelWert(W.pnlWinkel2, rest);
            }
        }
        if (!eineGerade_)
            W.Titel = !GleichePaar(W.Fall)     ? kSupplementaer
                      : W.ParallelSchritt == 0 ? QString()
                                               : kScheitelwinkel;
        W.TitelBreite = W.Titelbreite(W.Titel);
    }

    void Zeichnen(const TfrmWinkel& W, Canvas& C) const override {
        ZeichneLinie(C, W.Scheitel1, W.Scheitel2, kFarbeLinie, 2, psSolid);
        if (!eineGerade_) ZeichneLinie(C, W.Gerade2Links, W.Gerade2Rechts, kFarbeLinie, 2, psSolid);
        ZeichneLinie(C, W.Punkt1, W.Punkt2, kFarbeLinie, 2, psSolid);
        if (W.Geschnitten) {
            if (eineGerade_)
                Nebeneinander(W, C);
            else
                AnParallelen(W, C);
        }
        W.TitelSchreiben(C, W.Titel, W.TitelBreite, kFarbeSchrift);
    }

private:
    // The vertical or adjacent angles at the one intersection.
    void Nebeneinander(const TfrmWinkel& W, Canvas& C) const {
        const float phi = Schnittwinkel(W);
        const TVektor s1 = W.Schnitt1;
        SchreibeFormel(C, Round(s1.x), Round(s1.y), kFarbeSchrift, QStringLiteral("S"), W.Schriftgroesse(14));
        const TSektorpaar paar = Scheitelsektoren(W.Fall);
        SektorZeichnen(C, s1, paar.Erster, phi, W.FarbeWinkel1);
        SektorZeichnen(C, s1, paar.Zweiter, phi, W.FarbeWinkel2);
    }

    // The equal or supplementary angles at both intersections, as far as the steps go.
    void AnParallelen(const TfrmWinkel& W, Canvas& C) const {
        const float phi = Schnittwinkel(W);
        const int groesse = W.Schriftgroesse(14);
        const TVektor s1 = W.Schnitt1, s2 = W.Schnitt2;
        SchreibeFormel(C, Round(s1.x), Round(s1.y), kFarbeSchrift, QStringLiteral("S!1"), groesse);
        SchreibeFormel(C, Round(s2.x), Round(s2.y), kFarbeSchrift, QStringLiteral("S!2"), groesse);
        const int s = W.ParallelSchritt;
        if (GleichePaar(W.Fall)) {
            // The angle, its vertical angle, then the same two at the second intersection.
            const bool erster = W.Fall == TWinkelFall::kGleich1;
            const TColor farbe = erster ? W.FarbeWinkel1 : W.FarbeWinkel2;
            const TSektorlage winkel = erster ? kObenRechts : kObenLinks;
            const TSektorlage scheitel = erster ? kUntenLinks : kUntenRechts;
            SektorZeichnen(C, s1, winkel, phi, farbe);
            if (s >= 1) SektorZeichnen(C, s1, scheitel, phi, farbe);
            if (s >= 2) SektorZeichnen(C, s2, winkel, phi, farbe);
            if (s >= 3) SektorZeichnen(C, s2, scheitel, phi, farbe);
            return;
        }
        // Steps 0 and 1 show the pair that shares a ray of the transversal, steps 2 and 3 the pair that
        // shares a ray of the parallel.
        static constexpr TSektorpaar kPaare[2][2] = {
            {{kObenRechts, kObenLinks}, {kObenLinks, kUntenLinks}},
            {{kUntenLinks, kUntenRechts}, {kUntenRechts, kObenRechts}}};
        const TSektorpaar paar = kPaare[W.Fall == TWinkelFall::kErgaenzend1 ? 0 : 1][s >= 2 ? 1 : 0];
        SektorZeichnen(C, s1, paar.Erster, phi, W.FarbeWinkel1);
        SektorZeichnen(C, s1, paar.Zweiter, phi, W.FarbeWinkel2);
        if (s == 1 || s == 3) {
            SektorZeichnen(C, s2, paar.Erster, phi, W.FarbeWinkel1);
            SektorZeichnen(C, s2, paar.Zweiter, phi, W.FarbeWinkel2);
        }
    }

    // The angle between the horizontal line and the transversal, counter-clockwise from the right.
    float Schnittwinkel(const TfrmWinkel& W) const {
        const TVektor links = eineGerade_ ? W.Scheitel1 : W.Gerade2Links;
        const TVektor rechts = eineGerade_ ? W.Scheitel2 : W.Gerade2Rechts;
        return Zwischenwinkel(Normalvektor(VektorAB(links, rechts)),
                              Normalvektor(VektorAB(W.Punkt1, W.Punkt2)));
    }

    bool eineGerade_;
};
}  // namespace

const TWinkelAblauf& ScheitelNebenwinkelAblauf() {
    static const TParallel ablauf(true);
    return ablauf;
}

const TWinkelAblauf& GleichSupplementaerAblauf() {
    static const TParallel ablauf(false);
    return ablauf;
}
