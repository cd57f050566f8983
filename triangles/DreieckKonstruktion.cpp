// SPDX-License-Identifier: GPL-3.0-or-later
// The congruence constructions of the triangle window: the pupil picks a theorem and walks through its
// construction with the step control, from the planning sketch (step 0) to the finished triangle.
#include <algorithm>

#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"
#include "triangles/DreieckU.h"
#include "triangles/KonstruktionFigur.h"
#include "triangles/KonstruktionSkizze.h"

namespace {
constexpr int kLetzterSchritt = 5;
const QString kEinSchnittpunkt = QStringLiteral("1 Schnittpunkt");
const QString kZweiSchnittpunkte = QStringLiteral("2 Schnittpunkte");

void SkizzenfarbenSetzen(TfrmDreieck& F, const TSkizzenfarben& S) {
    F.FarbeC = S.C;
    F.FarbeA = S.A;
    F.FarbeB = S.B;
    F.FarbeAlpha = S.Alpha;
    F.FarbeBeta = S.Beta;
    F.FarbeGamma = S.Gamma;
}

TSkizzenfarben Skizzenfarben(const TfrmDreieck& F) {
    return {F.FarbeC, F.FarbeA, F.FarbeB, F.FarbeAlpha, F.FarbeBeta, F.FarbeGamma};
}

}  // namespace

void TfrmDreieck::KonstruktionClick() {
    LoeschenClick();
    Thema = TDreieckThema::kKonstruktionen;
    Zeichnen = false;
    Repaint();
}

void TfrmDreieck::SatzClick(QObject* Sender) {
    const TDreieckEintrag* satz = EintragZu(Sender);
    if (!satz || satz->Thema != TDreieckThema::kKonstruktionen) return;
    btnLoesung->hide();
    Variante = satz->Variante;
    SchrittMax = kLetzterSchritt;
    SkizzenfarbenSetzen(*this, {});
    // only SSW may have two solutions
    if (Variante == TDreieckVariante::kSSW) btnLoesung->setVisible(true);

    UpDownSchritt->SetMin(0);
    UpDownSchritt->SetMax(SchrittMax);
    UpDownSchritt->SetPosition(Schritt);
    UpDownSchritt->Increment = 1;

    SBar->SetPanelWidth(0, 300);
    SBar->SetPanelText(0, Schritttext(Schritt));
    SBar->SetPanelWidth(1, 140);
    SetzeInPanel(UpDownSchritt, SBar, 1);
    UpDownSchritt->setVisible(true);
    // the panel after the last control takes the rest of the bar
    int naechstes = 2;
    if (!btnLoesung->isHidden()) {
        SBar->SetPanelWidth(2, 140);
        SetzeInPanel(btnLoesung, SBar, 2);
        naechstes = 3;
    }
    SBar->SetPanelWidth(naechstes, FormBreite());

    Meldung = Konstruktionstext(Variante, 0, Loesung);
    Zeichnen = true;
    Repaint();
}

void TfrmDreieck::KonstruktionSchritt() {
    Schritt = std::clamp(UpDownSchritt->Position(), 0, kLetzterSchritt);
    if (Schritt == 0) SkizzenfarbenSetzen(*this, {});
    Meldung = Konstruktionstext(Variante, Schritt, Loesung);
    SBar->SetPanelText(0, Schritttext(Schritt));
    Repaint();
}

void TfrmDreieck::btnLoesungClick() {
    btnLoesung->SetFont(ArialFett(Schriftgroesse(12)));
    if (Loesung == TSchnittpunkte::kEiner) {
        Loesung = TSchnittpunkte::kZwei;
        btnLoesung->SetCaption(kZweiSchnittpunkte);
    } else {
        Loesung = TSchnittpunkte::kEiner;
        btnLoesung->SetCaption(kEinSchnittpunkt);
    }
    // the other figure is planned from the start again
    Schritt = 0;
    UpDownSchritt->SetPosition(0);
    SBar->SetPanelText(0, Schritttext(0));
    Meldung = Konstruktionstext(Variante, 0, Loesung);
    SkizzenfarbenSetzen(*this, {});
    Repaint();
}

void TfrmDreieck::KonstruktionAuffrischen() {
    TextBreite = Titelbreite(Meldung);
    // from the marking step on, the given parts stay red until step 0 or another theorem
    if (Schritt >= 1) SkizzenfarbenSetzen(*this, GegebeneStuecke(Variante));
    KonstruktionsEcken(Variante, Schritt, Loesung, PktA, PktB, PktC);
}

void TfrmDreieck::KonstruktionZeichnen(Canvas& C) const {
    TitelSchreiben(C, Meldung, TextBreite, Schrittfarbe(Schritt));
    KonstruktionsfigurMalen(C, Anzeige().Skalierung, Variante, Schritt, Loesung, PktC);
    SkizzeZeichnen(C, Skizzenfarben(*this), Anzeige().Skalierung);
}
