// SPDX-License-Identifier: GPL-3.0-or-later
// Topics 1 and 2: one angle with its vertex in the middle of the window, a fixed arm to the right and a
// moving arm, named by its kind and drawn in the kind's colour. Topic 1 sets it in whole degrees with
// the scroll bar, topic 2 by dragging the red point around its circle.
#include "angles/WinkelU.h"
#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/PolKartU.h"
#include "kit/Runden.h"
#include "platform/Services.h"

TWinkelArt WinkelArt(float Winkel) {
    if (Winkel <= 0) return {QStringLiteral("Kein Winkel"), clRed};
    if (Winkel < 90) return {QStringLiteral("Spitzer Winkel"), clBlue};
    if (Winkel == 90) return {QStringLiteral("Rechter Winkel"), clRed};
    if (Winkel < 180) return {QStringLiteral("Stumpfer Winkel"), clFuchsia};
    if (Winkel == 180) return {QStringLiteral("Gestreckter Winkel"), clRed};
    if (Winkel < 360) return {QStringLiteral("Erhabener Winkel"), clGreen};
    return {QStringLiteral("Voller Winkel"), clRed};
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
}  // namespace

void TfrmWinkel::GanzClick() {
    Thema = kGradGanzzahlig;
    FarbeWinkel1 = clRed;
    Schenkellaenge = kArtenSchenkel;
    Winkel1 = 0;
    ClientHoehe = ClientHeight();
    Scheitel1 = {float(FormBreite() / 2), float(ClientHoehe / 2)};
    Ende1 = {Scheitel1.x + kArtenSchenkel, Scheitel1.y};
    Punkt1 = Ende1;
    PanelSchrift(pnlWinkel1, clRed);
    pnlWinkel1->SetCaption(Gradtext(0));
    PanelBreiten({140, 140, FormBreite()});
    SBar->SetPanelText(2, QStringLiteral("Verändere den Winkel mit der Bildlaufleiste!"));
    Titel = QStringLiteral("Kein Winkel");
    TitelMessen(clRed);
    scrWinkel1->setEnabled(true);
    scrWinkel1->SetPosition(0);
    InPanel(pnlWinkel1, 0);
    InPanel(scrWinkel1, 1);
    shpPkt2->hide();
    Zeichnen = true;
    Repaint();
}

void TfrmWinkel::DezimalClick() {
    Thema = kGradMinutenSekunden;
    FarbeWinkel1 = clRed;
    Schenkellaenge = kArtenSchenkel;
    Winkel1 = 0;
    Scheitel1 = {float(FormBreite() / 2), float(ClientHoehe / 2)};
    Ende1 = {Scheitel1.x + kArtenSchenkel, Scheitel1.y};
    Punkt1 = Ende1;
    PanelSchrift(pnlWinkel1, clRed);
    pnlWinkel1->SetCaption(QStringLiteral("0° 00' 00''"));
    PanelBreiten({140, FormBreite()});
    SBar->SetPanelText(1, QStringLiteral("Verändere den Winkel durch Ziehen des roten Punktes!"));
    InPanel(pnlWinkel1, 0);
    shpPkt2->SetBrushColor(FarbeWinkel1);
    GriffeSetzen();
    shpPkt2->show();
    Zeichnen = true;
    Repaint();
}

// Topic 1 names the kind by the whole degrees the scroll bar shows.
void TfrmWinkel::ArtBestimmen() {
    const TWinkelArt art = WinkelArt(float(Round(Winkel1)));
    FarbeWinkel1 = art.Farbe;
    Titel = art.Name;
}

// The point follows only the pointer's direction and stays on its circle; the pointer is pulled back
// onto the handle after every move, so the pupil feels the circle.
void TfrmWinkel::ZiehenAufKreis(TVektor Q) {
    const TVektor v = VektorAB(Scheitel1, Q);
    // The pointer on the vertex itself has no direction: the angle stays as it was.
    if (v.x != 0 || v.y != 0) {
        Winkel1 = Richtungswinkel(v);
        Punkt1 = Betrag(v) == Schenkellaenge ? Q : Polarpunkt(Scheitel1, Schenkellaenge, Winkel1);
    }
    GriffeSetzen();
    shpPkt2->show();
    ZeigerAufGriff(shpPkt2);
    pnlWinkel1->SetCaption(GradMinutenSekunden(Winkel1));
}

// Topic 2 names the kind by the exact value, in the heading and in the colours of figure and panel.
void TfrmWinkel::ArtenAuffrischen() {
    if (Thema == kGradMinutenSekunden) {
        GriffeSetzen();
        const TWinkelArt art = WinkelArt(Winkel1);
        FarbeWinkel1 = art.Farbe;
        TitelBreite = Titelbreite(art.Name);
        PanelSchrift(pnlWinkel1, FarbeWinkel1);
    } else {
        TitelBreite = Titelbreite(Titel);
    }
}

void TfrmWinkel::ArtenZeichnen(Canvas& C) const {
    if (Thema == kGradMinutenSekunden) {
        const QString name = WinkelArt(Winkel1).Name;
        // The straight angle's name stands 10 pixels lower than the other names.
        const int y = name == QStringLiteral("Gestreckter Winkel") ? 12 : 2;
        SchreibeFormel(C, (FormBreite() - TitelBreite) / 2, y, FarbeWinkel1, name, Schriftgroesse(14));
    }
    ZeichneLinie(C, Scheitel1, Ende1, FarbeWinkel1, 2, psSolid);
    ZeichneLinie(C, Scheitel1, Punkt1, FarbeWinkel1, 2, psSolid);
    if (Thema == kGradGanzzahlig || (Winkel1 > 0.3f && !MarkeFaelltZusammen(Winkel1, Schenkellaenge / 3)))
        ZeichneBogen(C, Scheitel1, FarbeWinkel1, Schenkellaenge / 3, 0, Winkel1, 2, bsClear);
    ScheitelBeschriften(C, Scheitel1);
    if (Thema == kGradGanzzahlig) TitelSchreiben(C, Titel, TitelBreite, FarbeWinkel1);
}
