// SPDX-License-Identifier: GPL-3.0-or-later
// The Thales circle: C moves on the circle over the diameter A-B, and the angle marks show that the
// radius MC cuts the right angle at C into the two base angles.
#include <QLocale>
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/PolKartU.h"
#include "kit/Runden.h"
#include "platform/Services.h"
#include "triangles/DreieckU.h"

namespace {
constexpr TColor kLime = kFarbeThalesAlpha;
constexpr TColor kFuchsia = kFarbeThalesBeta;
constexpr TColor kBlau = kFarbeThalesGamma;
constexpr TColor kSchwarz = kFarbeStrich;

void Text(Canvas& C, int groesse, long double x, long double y, TColor farbe, const QString& text) {
    SchreibeFormel(C, Round(x), Round(y), farbe, text, groesse);
}

void Bogen(Canvas& C, TVektor M, TColor farbe, float radius, float von, float bis, int breite = 2) {
    ZeichneBogen(C, M, farbe, radius, von, bis, breite, bsClear);
}

// The marks of C above the diameter; returns the value shown for the angle at B.
long double ObererFall(Canvas& C, TVektor A, TVektor B, TVektor P, TVektor M, float r, float& alpha) {
    alpha = Richtungswinkel(VektorAB(A, P));
    const float beta = Richtungswinkel(VektorAB(B, P));  // the exterior direction at B
    Bogen(C, M, kSchwarz, r, 0, 180, 3);
    if (alpha > 1) Bogen(C, A, kLime, 30, 0, alpha);
    if (beta > 2 && beta < 178) Bogen(C, B, kFuchsia, 30, beta, 180);
    if (alpha > 2 || beta > 2) Bogen(C, P, kBlau, 40, 180 + alpha, 180 + beta);
    if (alpha > 2 && beta > 92) Bogen(C, P, kLime, 30, 180 + alpha, 180 + 2 * alpha);
    if (alpha < 88 || beta < 178) Bogen(C, P, kFuchsia, 30, 180 + 2 * alpha, 180 + beta);
    return 180.0L - beta;
}

// The marks of C below the diameter, the upper case mirrored in A-B.
long double UntererFall(Canvas& C, TVektor A, TVektor B, TVektor P, TVektor M, float r, float& alpha) {
    alpha = Einzel(180.0L - Richtungswinkel(VektorAB(P, A)));
    const float beta = Richtungswinkel(VektorAB(P, B));
    Bogen(C, M, kSchwarz, r, 180, 360, 3);
    if (alpha > 1) Bogen(C, A, kLime, 30, 360 - alpha, 360);
    if (beta > 2) Bogen(C, B, kFuchsia, 30, 180, 180 + beta);
    if (alpha > 2 || beta > 2) Bogen(C, P, kBlau, 40, beta, 180 - alpha);
    if (alpha > 2 && beta < 88) Bogen(C, P, kLime, 30, 2 * beta, 180 - alpha);
    if (beta > 2) Bogen(C, P, kFuchsia, 30, beta, 2 * beta);
    return beta;
}

void WinkelTabelle(Canvas& C, int groesse, long double alpha, long double beta) {
    Text(C, groesse, 600, 50, kLime, QStringLiteral("#a"));
    Text(C, groesse, 670, 50, kLime, GradText(alpha));
    Text(C, groesse, 600, 100, kFuchsia, QStringLiteral("#b"));
    Text(C, groesse, 670, 100, kFuchsia, GradText(beta));
    Text(C, groesse, 600, 150, kBlau, QStringLiteral("#g"));
    Text(C, groesse, 670, 150, kBlau, GradText(90));
    ZeichneLinieXY(C, 570, 180, 730, 180, kSchwarz, 2, psSolid);
    Text(C, groesse, 570, 200, kFarbeWinkelsumme, QStringLiteral("Summe"));
    Text(C, groesse, 660, 200, kFarbeWinkelsumme, GradText(180));
}
}  // namespace

namespace {
// The value's hundredths from its 18 significant decimal digits, rounded half up at the second
// decimal: the digits as the decimal conversion writes them.
long long HundertstelAusZiffern(double Betrag) {
    constexpr int kStellen = 18;
    const QString e = QString::number(Betrag, 'e', kStellen - 1);  // d.ddd...e+XX
    const int exponent = e.mid(e.indexOf(QLatin1Char('e')) + 1).toInt();
    const QString ziffern = e.left(1) + e.mid(2, kStellen - 1);
    const int weg = kStellen - 1 - exponent - 2;  // digits beyond the hundredths
    long long hundertstel = 0;
    if (weg <= 0) {
        hundertstel = ziffern.toLongLong();
        for (int i = 0; i < -weg; ++i) hundertstel *= 10;
    } else if (weg <= kStellen) {
        const int behalten = kStellen - weg;
        hundertstel = behalten > 0 ? ziffern.left(behalten).toLongLong() : 0;
        if (ziffern.at(behalten).digitValue() >= 5) ++hundertstel;
    }
    return hundertstel;
}

// The same hundredths without the decimal conversion, where that is certain: 100 times a double is
// exact in extended precision, and the 18 digits move the value by less than 1e-17 of itself. Only a
// value within 1e-15 of itself from a half hundredth needs the digits.
long long Hundertstel(double Betrag) {
    if constexpr (LDBL_MANT_DIG >= 64) {
        const long double h = static_cast<long double>(Betrag) * 100;
        const long double ganz = std::floor(h);
        const long double rest = h - ganz;
        if (std::fabs(rest - 0.5L) > h * 1e-15L) return static_cast<long long>(ganz) + (rest > 0.5L ? 1 : 0);
    }
    return HundertstelAusZiffern(Betrag);
}
}  // namespace

QString GradText(long double Wert) {
    if (!std::isfinite(Wert)) Wert = 0;
    Wert = std::clamp(Wert, -1e9L, 1e9L);
    const long long hundertstel = Hundertstel(double(std::fabs(Wert)));
    const bool negativ = Wert < 0 && hundertstel != 0;
    // "-", the whole degrees, the decimal point, two digits, "°", written from the back
    char16_t ziffern[24];
    char16_t* p = ziffern + 24;
    *--p = u'\u00B0';
    long long rest = hundertstel;
    *--p = char16_t(u'0' + rest % 10);
    rest /= 10;
    *--p = char16_t(u'0' + rest % 10);
    rest /= 10;
    const char16_t* bruch = p;
    do {
        *--p = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (negativ) *--p = u'-';
    QString text;
    const QString punkt = QLocale().decimalPoint();
    text.reserve(int(ziffern + 24 - p) + punkt.size());
    text.append(reinterpret_cast<const QChar*>(p), bruch - p);
    text.append(punkt);
    text.append(reinterpret_cast<const QChar*>(bruch), ziffern + 24 - bruch);
    return text;
}

// ---- menu and controls ----------------------------------------------------------------------------

void TfrmDreieck::ThalesClick() {
    LoeschenClick();
    Thema = TDreieckThema::kThaleskreis;
    Variante = TDreieckVariante::kKeine;
    Meldung.clear();
    PktA = {50, 270};
    PktB = {500, 270};
    MitteAB = Mittelpunkt(PktA, PktB);
    Radius = Abstand(PktA, MitteAB);
    ThalesPunktSetzen(60);
    shpPkt3->setVisible(true);
    PanelBreiten({650, 140});
    SBar->SetPanelText(
        0, QStringLiteral("Ziehe den Punkt am Kreisbogen mit der linken Maustaste oder Klicke rechts!"));
    SetzeInPanel(UpDownHorizontal, SBar, 1);
    UpDownHorizontal->SetMin(0);
    UpDownHorizontal->SetMax(360);
    UpDownHorizontal->SetPosition(60);
    UpDownHorizontal->Increment = 1;
    UpDownHorizontal->setVisible(true);
    Zeichnen = true;
    Repaint();
}

void TfrmDreieck::ThalesPunktSetzen(float Theta) {
    PktC = Polarpunkt(MitteAB, Radius, Theta);
    GriffeSetzen();
}

void TfrmDreieck::ThalesUpDownClick() {
    ThalesPunktSetzen(float(PosHorizontal));
    Repaint();
}

void TfrmDreieck::ThalesZiehen(Shape* Sender, int X, int Y) {
    TVektor v = VektorAB(MitteAB, TVektor{float(X + Sender->x()), float(Y + Sender->y())});
    // the centre itself has no direction on the circle; C stays where it was
    if (v == TVektor{}) v = VektorAB(MitteAB, PktC);
    const float theta = Richtungswinkel(v);
    // the handle follows C even where the pointer happens to lie on the circle already
    ThalesPunktSetzen(theta);
    ZeigerAufGriff(Sender);
    UpDownHorizontal->SetPosition(Round(theta));
}

// ---- painting -----------------------------------------------------------------------------------------

void TfrmDreieck::ThalesZeichnen(Canvas& C) const {
    const TVektor M = MitteAB;
    const float r = Radius;
    // the dotted radius of the last paint must not leave the circle and the marks dotted
    C.Pen.Style = psSolid;
    ZeichneKreis(C, M, kFarbeThaleskreis, r, 1, bsClear);
    ZeichneLinie(C, TVektor{M.x, M.y - 3}, TVektor{M.x, M.y + 3}, kSchwarz, 2, psSolid);
    Text(C, Schriftgroesse(14), PktA.x - 20, PktA.y - 10, kSchwarz, QStringLiteral("A"));
    Text(C, Schriftgroesse(14), PktB.x + 10, PktB.y - 10, kSchwarz, QStringLiteral("B"));
    Text(C, Schriftgroesse(14), M.x - 8, M.y + 5, kSchwarz, QStringLiteral("M"));
    const TVektor mAM = Mittelpunkt(PktA, M), mMB = Mittelpunkt(M, PktB);
    Text(C, Schriftgroesse(14), mAM.x - 8, mAM.y, kSchwarz, QStringLiteral("r"));
    Text(C, Schriftgroesse(14), mMB.x - 8, mMB.y, kSchwarz, QStringLiteral("r"));

    // the label of C stands 15 pixels outside the circle, beyond C
    const TVektor mc = VektorAB(M, PktC);
    const TVektor aussen = PolarNachKart(Betrag(mc) + 15, Richtungswinkel(mc));
    Text(C, Schriftgroesse(14), (long double)M.x + aussen.x - 6, (long double)M.y - aussen.y - 10, kSchwarz,
         QStringLiteral("C"));

    float alpha = 0;
    if (PktC.y < PktA.y) {
        const long double beta = ObererFall(C, PktA, PktB, PktC, M, r, alpha);
        WinkelTabelle(C, Schriftgroesse(14), alpha, beta);
    } else if (PktC.y > PktA.y) {
        const long double beta = UntererFall(C, PktA, PktB, PktC, M, r, alpha);
        WinkelTabelle(C, Schriftgroesse(14), alpha, beta);
    }

    ZeichneLinie(C, PktA, PktB, kSchwarz, 3, psSolid);
    ZeichneLinie(C, PktA, PktC, kSchwarz, 3, psSolid);
    ZeichneLinie(C, PktB, PktC, kSchwarz, 3, psSolid);
    ZeichneLinie(C, M, PktC, kFarbeThalesRadius, 1, psDot);
    const TVektor mMC = Mittelpunkt(M, PktC);
    Text(C, Schriftgroesse(14), (long double)mMC.x - 3, (long double)mMC.y - 11, kFarbeThalesRadius,
         QStringLiteral("r"));
}
