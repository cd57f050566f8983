// SPDX-License-Identifier: GPL-3.0-or-later
// Adding and subtracting angles: two angles side by side, set with the scroll bars; a construction of six
// steps copies the second angle with compasses onto the moving arm of the first, counter-clockwise for the
// sum and clockwise, back into the first angle, for the difference.
#include <algorithm>

#include "angles/WinkelFarben.h"
#include "angles/WinkelU.h"
#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"

float Winkel1Begrenzt(TWinkelThema Thema, float Winkel1, int Winkel2) {
    if (Thema == TWinkelThema::kAddieren && Winkel2 + Winkel1 >= 360) return float(360 - Winkel2);
    if (Thema == TWinkelThema::kSubtrahieren && Winkel1 - Winkel2 <= 0) return float(Winkel2);
    return Winkel1;
}

int Winkel2Begrenzt(TWinkelThema Thema, float Winkel1, int Winkel2) {
    if (Thema == TWinkelThema::kAddieren && Winkel2 + Winkel1 >= 360) return 360 - Round(Winkel1);
    if (Thema == TWinkelThema::kSubtrahieren && Winkel1 - Winkel2 <= 0) return Round(Winkel1);
    return Winkel2;
}

namespace {
constexpr float kUebertragenSchenkel = 180;

// A compass arc round M from 10° below the first arm up to `Bis`, overshooting the arms by 10° so that
// the chords' ends lie clearly on it. Near a full turn (from 350° on) it would close on itself and
// shrink to a sliver; it is drawn as the whole circle.
void Zirkelbogen(Canvas& C, TVektor M, float Radius, float Bis) {
    if (Bis >= 350)
        ZeichneBogen(C, M, kFarbeZirkel, Radius, 0, 360, 1, bsClear);
    else
        ZeichneBogen(C, M, kFarbeZirkel, Radius, -10, Bis, 1, bsClear);
}

constexpr int kLetzterSchritt = 6;
// The status panel of the step text.
constexpr int kSchrittpanel = 4;

// The sum copies the second angle counter-clockwise onto the first angle's moving arm, the difference
// clockwise, back into the first angle; each starts from its own pair of angles.
class TUebertragen final : public TWinkelAblauf {
public:
    TUebertragen(bool Summe, float Start1, int Start2) : summe_(Summe), start1_(Start1), start2_(Start2) {}

    void Beginnen(TfrmWinkel& W, const TWinkelZeile& Zeile) const override {
        W.UpDownSchritt->SetPosition(0);
        W.Thema = Zeile.Thema;
        W.FarbeWinkel1 = kFarbeErsterWinkel;
        W.FarbeWinkel2 = kFarbeZweiterWinkel;
        W.Schenkellaenge = kUebertragenSchenkel;
        W.Schritt = 0;
        W.Winkel1 = start1_;
        W.Winkel2 = start2_;
        W.Scheitel1 = {float(W.FormBreite() / 4), float(W.ClientHoehe / 2)};
        W.Scheitel2 = {float((3 * W.FormBreite()) / 4), float(W.ClientHoehe / 2)};
        W.Ende1 = {W.Scheitel1.x + W.Schenkellaenge, W.Scheitel1.y};
        W.Ende2 = {W.Scheitel2.x + W.Schenkellaenge, W.Scheitel2.y};
        W.Punkt1 = Polarpunkt(W.Scheitel1, W.Schenkellaenge, W.Winkel1);
        W.Punkt2 = Polarpunkt(W.Scheitel2, W.Schenkellaenge, float(W.Winkel2));
        // Setting a bar that stood elsewhere runs its change event, which ends in this same state.
        W.scrWinkel1->SetPosition(Round(W.Winkel1));
        W.WertpanelSchrift(W.pnlWinkel1, W.FarbeWinkel1);
        W.pnlWinkel1->SetCaption(Gradtext(W.Winkel1));
        W.scrWinkel2->SetPosition(W.Winkel2);
        W.WertpanelSchrift(W.pnlWinkel2, W.FarbeWinkel2);
        W.pnlWinkel2->SetCaption(Gradtext(float(W.Winkel2)));
        W.scrWinkel1->setEnabled(true);
        W.scrWinkel2->setEnabled(true);
        W.PanelBreiten({140, 80, 140, 80, 260, 80});
        W.SBar->SetPanelText(kSchrittpanel, Schritttext(0));
        W.UpDownSchritt->SetMin(0);
        W.UpDownSchritt->SetMax(kLetzterSchritt);
        W.InPanel(W.pnlWinkel1, 0);
        W.InPanel(W.scrWinkel1, 1);
        W.InPanel(W.pnlWinkel2, 2);
        W.InPanel(W.scrWinkel2, 3);
        W.InPanel(W.UpDownSchritt, 5);
        W.Titel = EinstellTitel;
        W.TitelBreite = W.Titelbreite(W.Titel);
        W.Zeichnen = true;
        W.Repaint();
    }

    void Winkel1Gesetzt(TfrmWinkel& W) const override { W.Titel = EinstellTitel; }

    int Hinweispanel(const TfrmWinkel&) const override { return kSchrittpanel; }

    void Schritt(TfrmWinkel& W) const override {
        const float radius = W.Schenkellaenge / 2;
        W.Sehne2Anfang = {W.Scheitel2.x + radius, W.Scheitel2.y};
        W.Sehne2Ende = Polarpunkt(W.Scheitel2, radius, float(W.Winkel2));
        W.Sehne1Anfang = Polarpunkt(W.Scheitel1, radius, W.Winkel1);
        W.Schritt = std::clamp(W.UpDownSchritt->Position(), 0, kLetzterSchritt);
        // The angles stay as they are while a construction is shown on them.
        W.scrWinkel1->setEnabled(W.Schritt == 0);
        W.scrWinkel2->setEnabled(W.Schritt == 0);
        const int r = Ergebnis(W);
        W.SBar->SetPanelText(kSchrittpanel, Schritttext(W.Schritt));
        // The last step's title is the result, which the update before the paint brings up to date.
        static const QString kSchrittTitel[] = {
            EinstellTitel,
            QStringLiteral("Zeichne um den Scheitel des 1.Winkels einen Kreisbogen."),
            QStringLiteral("Zeichne um den Scheitel des 2.Winkels einen gleich großen Kreisbogen."),
            QStringLiteral("Nimm die Sehne beim 1.Keisbogen in den Zirkel."),
            QStringLiteral("Trage diese Sehne beim 2.Keisbogen ab."),
            QStringLiteral("Verbinde den Scheitel mit dem neuen Endpunkt am Kreisbogen."),
            QString()};
        W.Titel = kSchrittTitel[W.Schritt];
        W.Sehne1Ende = Polarpunkt(W.Scheitel1, radius, float(r));
        W.NeuerSchenkel = Polarpunkt(W.Scheitel1, W.Schenkellaenge, float(r));
        W.Repaint();
    }

    // The last step's heading is the result.
    void Auffrischen(TfrmWinkel& W) const override {
        if (W.Schritt >= kLetzterSchritt)
            W.Titel = (summe_ ? QStringLiteral("Die Summe der Winkel beträgt ")
                              : QStringLiteral("Die Differenz der Winkel beträgt ")) +
                      QStringLiteral("%1°").arg(Ergebnis(W));
        W.TitelBreite = W.Titelbreite(W.Titel);
    }

    void Zeichnen(const TfrmWinkel& W, Canvas& C) const override {
        ZeichneLinie(C, W.Scheitel1, W.Ende1, W.FarbeWinkel1, 2, psSolid);
        ZeichneLinie(C, W.Scheitel1, W.Punkt1, W.FarbeWinkel1, 2, psSolid);
        ZeichneLinie(C, W.Scheitel2, W.Ende2, W.FarbeWinkel2, 2, psSolid);
        ZeichneLinie(C, W.Scheitel2, W.Punkt2, W.FarbeWinkel2, 2, psSolid);
        W.ScheitelBeschriften(C, W.Scheitel1);
        W.ScheitelBeschriften(C, W.Scheitel2);
        const float radius = W.Schenkellaenge / 2;
        const int s = W.Schritt;
        if (s >= 1) Zirkelbogen(C, W.Scheitel2, radius, float(W.Winkel2) + 10);
        if (s >= 2)
            Zirkelbogen(C, W.Scheitel1, radius, summe_ ? W.Winkel1 + float(W.Winkel2) + 10 : W.Winkel1 + 10);
        if (s >= 3) ZeichneLinie(C, W.Sehne2Anfang, W.Sehne2Ende, kFarbeSehne, 2, psSolid);
        if (s >= 4) ZeichneLinie(C, W.Sehne1Anfang, W.Sehne1Ende, kFarbeSehne, 2, psSolid);
        if (s >= 5) ZeichneLinie(C, W.Scheitel1, W.NeuerSchenkel, W.FarbeWinkel2, 2, psSolid);
        if (s >= kLetzterSchritt)
            ZeichneBogen(C, W.Scheitel1, kFarbeErgebnis, radius + 20, 0, float(Ergebnis(W)), 2, bsClear);
        W.TitelSchreiben(C, W.Titel, W.TitelBreite, kFarbeSchrift);
    }

private:
    int Ergebnis(const TfrmWinkel& W) const {
        return summe_ ? Round(W.Winkel1) + W.Winkel2 : Round(W.Winkel1) - W.Winkel2;
    }

    bool summe_;
    float start1_;
    int start2_;
};
}  // namespace

const TWinkelAblauf& AddierenAblauf() {
    static const TUebertragen ablauf(true, 40, 25);
    return ablauf;
}

const TWinkelAblauf& SubtrahierenAblauf() {
    static const TUebertragen ablauf(false, 120, 40);
    return ablauf;
}
