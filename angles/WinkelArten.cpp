// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of angles: one angle with its vertex in the middle of the window, a fixed arm to the right and
// a moving arm, named by its kind and drawn in the kind's colour. In whole degrees the pupil sets it with
// the scroll bar, in degrees, minutes and seconds by dragging the red point around its circle.
#include "angles/WinkelFarben.h"
#include "angles/WinkelU.h"
#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/PolKartU.h"
#include "kit/Runden.h"
#include "platform/Services.h"

TWinkelArt WinkelArt(float Winkel) {
    if (Winkel <= 0) return {QStringLiteral("Kein Winkel"), kFarbeGrenzwinkel};
    if (Winkel < 90) return {QStringLiteral("Spitzer Winkel"), kFarbeSpitzerWinkel};
    if (Winkel == 90) return {QStringLiteral("Rechter Winkel"), kFarbeGrenzwinkel};
    if (Winkel < 180) return {QStringLiteral("Stumpfer Winkel"), kFarbeStumpferWinkel};
    if (Winkel == 180) return {QStringLiteral("Gestreckter Winkel"), kFarbeGrenzwinkel};
    if (Winkel < 360) return {QStringLiteral("Erhabener Winkel"), kFarbeErhabenerWinkel};
    return {QStringLiteral("Voller Winkel"), kFarbeGrenzwinkel};
}

QString GradMinutenSekunden(float Winkel) {
    // Every intermediate is a single, as the minutes and seconds the pupil reads were always counted.
    const float grad = Einzel(Int(Winkel));
    const float f1 = Einzel(Frac(Winkel));
    const float m = Einzel(f1 * 60.0L);
    const float minuten = Einzel(Int(m));
    const float f2 = Einzel(Frac(m));
    const float sekunden = Einzel(Int(f2 * 60.0L));
    const auto zweistellig = [](float v) {
        return QStringLiteral("%1").arg(Trunc(v), 2, 10, QLatin1Char('0'));
    };
    return QStringLiteral("%1° %2' %3''").arg(Trunc(grad)).arg(zweistellig(minuten), zweistellig(sekunden));
}

namespace {
constexpr float kArtenSchenkel = 230;

// The canvas draws an arc whose two ends fall on the same pixel as the whole circle. A freely dragged
// angle of a few tenths of a degree gets there, and must show no mark rather than a full turn; near 360°
// the full circle is what the pupil should see.
bool MarkeFaelltZusammen(float Winkel, float Radius) {
    if (Winkel >= 180) return false;
    const TVektor ende = PolarNachKart(Radius, Winkel);
    return Round(ende.x) == Round(Radius) && Round(ende.y) == 0;
}

// Both kinds topics show the same figure: in whole degrees set with the scroll bar, or exact, in degrees,
// minutes and seconds, set by dragging.
class TArten final : public TWinkelAblauf {
public:
    explicit TArten(bool Exakt) : exakt_(Exakt) {}

    void Beginnen(TfrmWinkel& W, const TWinkelZeile& Zeile) const override {
        if (exakt_)
            DezimalBeginnen(W, Zeile.Thema);
        else
            GanzBeginnen(W, Zeile.Thema);
    }

    // In whole degrees the kind is named by the whole degrees the scroll bar shows.
    void Winkel1Gesetzt(TfrmWinkel& W) const override {
        const TWinkelArt art = WinkelArt(float(Round(W.Winkel1)));
        W.FarbeWinkel1 = art.Farbe;
        W.Titel = art.Name;
    }

    // In degrees, minutes and seconds the kind is named by the exact value, in the heading and in the
    // colours of figure and panel.
    void Auffrischen(TfrmWinkel& W) const override {
        if (exakt_) {
            W.GriffeSetzen();
            const TWinkelArt art = WinkelArt(W.Winkel1);
            W.FarbeWinkel1 = art.Farbe;
            W.TitelBreite = W.Titelbreite(art.Name);
            W.WertpanelSchrift(W.pnlWinkel1, W.FarbeWinkel1);
        } else {
            W.TitelBreite = W.Titelbreite(W.Titel);
        }
    }

    void Zeichnen(const TfrmWinkel& W, Canvas& C) const override {
        if (exakt_) {
            const QString name = WinkelArt(W.Winkel1).Name;
            // The straight angle's name stands 10 pixels lower than the other names.
            const int y = name == QStringLiteral("Gestreckter Winkel") ? 12 : 2;
            SchreibeFormel(C, (W.FormBreite() - W.TitelBreite) / 2, y, W.FarbeWinkel1, name,
                           W.Schriftgroesse(14));
        }
        ZeichneLinie(C, W.Scheitel1, W.Ende1, W.FarbeWinkel1, 2, psSolid);
        ZeichneLinie(C, W.Scheitel1, W.Punkt1, W.FarbeWinkel1, 2, psSolid);
        if (!exakt_ || (W.Winkel1 > 0.3f && !MarkeFaelltZusammen(W.Winkel1, W.Schenkellaenge / 3)))
            ZeichneBogen(C, W.Scheitel1, W.FarbeWinkel1, W.Schenkellaenge / 3, 0, W.Winkel1, 2, bsClear);
        W.ScheitelBeschriften(C, W.Scheitel1);
        if (!exakt_) W.TitelSchreiben(C, W.Titel, W.TitelBreite, W.FarbeWinkel1);
    }

    // The point follows only the pointer's direction and stays on its circle; the pointer is pulled back
    // onto the handle after every move, so the pupil feels the circle.
    void Ziehen(TfrmWinkel& W, Shape*, TVektor Q) const override {
        if (!exakt_) return;
        const TVektor v = VektorAB(W.Scheitel1, Q);
        // The pointer on the vertex itself has no direction: the angle stays as it was.
        if (v.x != 0 || v.y != 0) {
            W.Winkel1 = Richtungswinkel(v);
            W.Punkt1 =
                Betrag(v) == W.Schenkellaenge ? Q : Polarpunkt(W.Scheitel1, W.Schenkellaenge, W.Winkel1);
        }
        W.GriffeSetzen();
        W.shpPkt2->setVisible(true);
        W.ZeigerAufGriff(W.shpPkt2);
        W.pnlWinkel1->SetCaption(GradMinutenSekunden(W.Winkel1));
    }

    void GriffeSetzen(TfrmWinkel& W) const override {
        if (exakt_) GriffAuf(W.shpPkt2, W.Punkt1);
    }

    // In whole degrees the first scroll bar is what the pupil moves.
    QWidget* Fokusziel(const TfrmWinkel& W) const override {
        if (!exakt_ && W.scrWinkel1->isVisible()) return W.scrWinkel1;
        return nullptr;
    }

    int Hinweispanel(const TfrmWinkel&) const override { return exakt_ ? 1 : 2; }

private:
    static void GanzBeginnen(TfrmWinkel& W, TWinkelThema Thema) {
        W.Thema = Thema;
        W.FarbeWinkel1 = kFarbeArtenBeginn;
        W.Schenkellaenge = kArtenSchenkel;
        W.Winkel1 = 0;
        W.ClientHoehe = W.ClientHeight();
        W.Scheitel1 = {float(W.FormBreite() / 2), float(W.ClientHoehe / 2)};
        W.Ende1 = {W.Scheitel1.x + kArtenSchenkel, W.Scheitel1.y};
        W.Punkt1 = W.Ende1;
        W.WertpanelSchrift(W.pnlWinkel1, kFarbeArtenBeginn);
        W.pnlWinkel1->SetCaption(Gradtext(0));
        W.PanelBreiten({140, 140, W.FormBreite()});
        W.SBar->SetPanelText(2, QStringLiteral("Verändere den Winkel mit der Bildlaufleiste!"));
        W.Titel = QStringLiteral("Kein Winkel");
        W.TitelBreite = W.Titelbreite(W.Titel);
        W.scrWinkel1->setEnabled(true);
        W.scrWinkel1->SetPosition(0);
        W.InPanel(W.pnlWinkel1, 0);
        W.InPanel(W.scrWinkel1, 1);
        W.shpPkt2->hide();
        W.Zeichnen = true;
        W.Repaint();
    }

    static void DezimalBeginnen(TfrmWinkel& W, TWinkelThema Thema) {
        W.Thema = Thema;
        W.FarbeWinkel1 = kFarbeArtenBeginn;
        W.Schenkellaenge = kArtenSchenkel;
        W.Winkel1 = 0;
        W.Scheitel1 = {float(W.FormBreite() / 2), float(W.ClientHoehe / 2)};
        W.Ende1 = {W.Scheitel1.x + kArtenSchenkel, W.Scheitel1.y};
        W.Punkt1 = W.Ende1;
        W.WertpanelSchrift(W.pnlWinkel1, kFarbeArtenBeginn);
        W.pnlWinkel1->SetCaption(QStringLiteral("0° 00' 00''"));
        W.PanelBreiten({140, W.FormBreite()});
        W.SBar->SetPanelText(1, QStringLiteral("Verändere den Winkel durch Ziehen des roten Punktes!"));
        W.InPanel(W.pnlWinkel1, 0);
        W.shpPkt2->SetBrushColor(W.FarbeWinkel1);
        W.GriffeSetzen();
        W.shpPkt2->setVisible(true);
        W.Zeichnen = true;
        W.Repaint();
    }

    bool exakt_;
};
}  // namespace

const TWinkelAblauf& GanzzahligAblauf() {
    static const TArten ablauf(false);
    return ablauf;
}

const TWinkelAblauf& MinutenSekundenAblauf() {
    static const TArten ablauf(true);
    return ablauf;
}
