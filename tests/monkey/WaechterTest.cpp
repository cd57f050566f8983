// SPDX-License-Identifier: GPL-3.0-or-later
// Every check of the pupil monkey can fail: a short scenario brings the program into a topic, the check
// holds there, then the state is broken on purpose the way a fault would break it, and the check must
// say so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

#include "Driver.h"
#include "Waechter.h"
#include "angles/WinkelU.h"
#include "platform/Controls.h"
#include "platform/RecordingCanvas.h"
#include "platform/Services.h"
#include "platform/Sitzung.h"
#include "triangles/DreieckU.h"

namespace {
struct Fall {
    const char* name;
    const char* szenario;
    std::function<void()> verderben;  // breaks the state after the scenario's last action
    std::function<QString(Waechter&)> pruefen;
    const char* erwartet;  // a part of the check's message
};

const char* const kNebenwinkel = "open Winkel\nmenu Parallelwinkel > Nebenwinkel\n";
const char* const kSubtrahieren =
    "open Winkel\nmenu Übertragen von Winkeln > Subtrahieren\nupdown UpDownSchritt next 2\n";
const char* const kDreieck =
    "open Dreieck\nmenu Besondere Eigenschaften > Punkte setzen\nclick 100 300\nclick 300 300\nclick 200 "
    "100\n";
const char* const kThales = "open Dreieck\nmenu Thaleskreis\n";
// The right click on the second angle's scroll bar opens Qt's own menu of the bar.
const char* const kKontextmenue = "open Winkel\nmenu Übertragen von Winkeln > Subtrahieren\nrclick 414 541\n";

TForm* Aktiv() { return AktivesFenster(); }

const Fall kFaelle[] = {
    {"KoordinateWeitAb", kNebenwinkel,
     [] {
         frmWinkel->Punkt2 = {20000, 100};
     },
     [](Waechter&) { return Waechter::Zeichnung(Aktiv()); }, "a coordinate far off the window"},
    {"PunktNichtEndlich", kNebenwinkel, [] { frmWinkel->Punkt1.x = std::numeric_limits<float>::quiet_NaN(); },
     [](Waechter&) { return Waechter::Zustand(); }, "Punkt1 is not finite"},
    {"PunktJenseitsDerGrenze", kDreieck,
     [] {
         frmDreieck->PktA = {10001, 0};
     },
     [](Waechter&) { return Waechter::Zustand(); }, "PktA at (10001, 0) is beyond 10000"},
    {"StellungAusserhalb", kSubtrahieren, [] { frmWinkel->UpDownSchritt->SetPosition(9); },
     [](Waechter&) { return Waechter::Steuerung(); }, "UpDownSchritt asked for 9 outside 0..6"},
    {"SchrittUngleichAnzeige", kSubtrahieren, [] { frmWinkel->Schritt = 5; },
     [](Waechter&) { return Waechter::Themen(); }, "Schritt 5 but the step control shows 2"},
    {"WinkelAusserhalb", kSubtrahieren, [] { frmWinkel->Winkel1 = 361; },
     [](Waechter&) { return Waechter::Themen(); }, "Winkel1 361 outside 0..360"},
    {"PunktVerlaesstBand", kNebenwinkel,
     [] {
         frmWinkel->Punkt2 = {930, 277};
     },
     [](Waechter&) { return Waechter::Themen(); }, "Punkt2 at (930, 277) left its band 50..227"},
    {"ThalesPunktVomKreis", kThales, [] { frmDreieck->PktC.y += 3; },
     [](Waechter&) { return Waechter::Themen(); }, "C left the Thales circle"},
    {"GriffUnterGriff", kDreieck, [] { frmDreieck->shpPkt2->move(frmDreieck->shpPkt1->pos()); },
     [](Waechter&) { return Waechter::Griffe(Aktiv()); }, "hidden under"},
    {"GriffAusserhalb", kNebenwinkel, [] { frmWinkel->shpPkt2->move(900, 100); },
     [](Waechter&) { return Waechter::Griffe(Aktiv()); }, "shpPkt2 at (904, 104) outside the client area"},
    {"PanelLeer", kNebenwinkel,
     [] { frmWinkel->findChild<StatusBar*>(QStringLiteral("SBar"))->SetPanelText(3, {}); },
     [](Waechter&) { return Waechter::Themen(); }, "status panel 3 empty in topic 5"},
    {"HandOhneGriff", kNebenwinkel, [] { Platform::SetCursor(crHandPoint); },
     [](Waechter&) { return Waechter::Zeiger(Aktiv()); }, "the hand cursor is shown"},
    {"QtTextEnglisch", kKontextmenue,
     [] {
         auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
         if (m && !m->actions().isEmpty()) m->actions().first()->setText(QStringLiteral("Scroll here"));
     },
     [](Waechter&) { return Waechter::QtTexte(); }, "Qt's English text \"Scroll here\" in QMenu"},
    {"FensterNebenDemSchirm", kNebenwinkel, [] { frmWinkel->move(2000, 1500); },
     [](Waechter&) { return Waechter::Bildschirmlage(); }, "Winkel: the window at (2000, 1500)"},
    {"EingesperrtOhneKnopf", kNebenwinkel, [] { Platform::ClipCursor(QRect(10, 10, 50, 50)); },
     [](Waechter& w) { return w.Pruefen(Aktiv(), QStringLiteral("hover"), false); },
     "the pointer is still confined"},
};

// The test's name for a case, not its bytes.
void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.name; }

class Pruefung : public ::testing::TestWithParam<Fall> {};

TEST_P(Pruefung, SchlaegtAn) {
    const Fall& fall = GetParam();
    const QString szenario = QString::fromUtf8(fall.szenario);
    const int letzte = int(szenario.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
    Waechter w;
    QString vorher, nachher;
    DriverOptionen o;
    o.nachJederAktion = [&](int zeile) -> QString {
        if (zeile != letzte) return {};
        vorher = fall.pruefen(w);
        fall.verderben();
        nachher = fall.pruefen(w);
        // The broken state is not left to the end of the run.
        Platform::ClipCursor(std::nullopt);
        Platform::SetCursor(crDefault);
        return QStringLiteral("stop");
    };
    // Qt's texts in the program's language, as the program loads them.
    Platform::QtUebersetzungLaden();
    const DriverErgebnis e = SzenarioAusfuehren(szenario, o);
    EXPECT_TRUE(e.fehler.isEmpty()) << e.fehler.toStdString();
    EXPECT_EQ(e.verletzung, QStringLiteral("stop"));
    EXPECT_TRUE(vorher.isEmpty()) << "holds before: " << vorher.toStdString();
    EXPECT_TRUE(nachher.contains(QString::fromUtf8(fall.erwartet)))
        << "expected \"" << fall.erwartet << "\", got \"" << nachher.toStdString() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Waechter, Pruefung, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The window's state tells only its Thema, which the cards of one menu share (the four constructions):
// their rows must agree, or the checks of the first would silently stand for the others.
TEST(Themenpruefungen, KartenEinesThemasPruefenGleich) {
    const auto& tabelle = Waechter::Themenpruefungen();
    for (const auto& a : tabelle)
        for (const auto& b : tabelle) {
            const QString fa = QString::fromLatin1(a.Kennung).section(QLatin1Char('/'), 0, 0);
            const QString fb = QString::fromLatin1(b.Kennung).section(QLatin1Char('/'), 0, 0);
            if (fa != fb || a.Thema != b.Thema) continue;
            EXPECT_TRUE(a.Pruefungen == b.Pruefungen && a.Griffe == b.Griffe)
                << a.Kennung << " and " << b.Kennung;
        }
}

// The paint check on recorded calls: a window that says it draws nothing must not draw.
TEST(Zeichenaufrufe, NichtsZeichnenWennStumm) {
    RecordingCanvas rec;
    rec.MoveTo(10, 10);
    rec.LineTo(20, 20);
    EXPECT_TRUE(Waechter::Zeichenaufrufe(rec.Aufrufe(), false).isEmpty());
    EXPECT_TRUE(Waechter::Zeichenaufrufe(rec.Aufrufe(), true)
                    .startsWith(QLatin1String("drawn while Zeichnen is false")));
    rec.LineTo(10, -10001);
    EXPECT_TRUE(
        Waechter::Zeichenaufrufe(rec.Aufrufe(), false).startsWith(QLatin1String("a coordinate far off")));
}
}  // namespace
