// SPDX-License-Identifier: GPL-3.0-or-later
#include "Waechter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <cmath>

#include "angles/WinkelU.h"
#include "frame/MyShape.h"
#include "kit/GlobalU.h"
#include "platform/Controls.h"
#include "platform/RecordingCanvas.h"
#include "platform/Services.h"
#include "symmetry/SymmetrieU.h"
#include "triangles/DreieckU.h"
#include "triangles/EinstellungenU.h"

namespace {
bool Endlich(TVektor v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Nah(TVektor v) { return std::fabs(v.x) <= Waechter::kGrenze && std::fabs(v.y) <= Waechter::kGrenze; }

bool Skalar(const char* name) {
    // and the orthocentre and circumcentre of a flat triangle lie far out by right: they are drawn
    // through lines clipped to the drawing area and markers kept near it
    static const char* const kSkalare[] = {
        "Skalare", "SkalarC", "Winkel1", "Achsabstand", "Radius", "Hoehenschnittpunkt", "Umkreismitte"};
    for (const char* k : kSkalare)
        if (qstrcmp(name, k) == 0) return true;
    return false;
}

QString Punkte(const char* fenster, std::initializer_list<std::pair<const char*, TVektor>> punkte) {
    for (const auto& [name, p] : punkte) {
        if (!Endlich(p))
            return QStringLiteral("%1: %2 is not finite (%3, %4)")
                .arg(QLatin1String(fenster), QLatin1String(name))
                .arg(double(p.x))
                .arg(double(p.y));
        // dot products, lengths and angles are no coordinates: they are kept finite only
        if (!Nah(p) && !Skalar(name))
            return QStringLiteral("%1: %2 at (%3, %4) is beyond %5")
                .arg(QLatin1String(fenster), QLatin1String(name))
                .arg(double(p.x))
                .arg(double(p.y))
                .arg(Waechter::kGrenze);
    }
    return {};
}

QList<TMyShape*> SichtbareGriffe(TForm* f) {
    QList<TMyShape*> l;
    for (TMyShape* s : f->findChildren<TMyShape*>())
        if (s->isVisible()) l << s;
    return l;
}

// A handle's rectangle in the window's client coordinates.
QRect Rahmen(TForm* f, QWidget* s) { return QRect(s->mapTo(f->Client(), QPoint(0, 0)), s->size()); }
}  // namespace

QString Waechter::Pruefen(TForm* f, const QString& aktion, bool knopfUnten) {
    // A finger's "touch press", "touch move", "touch release" reach the program as the mouse's.
    const bool finger = aktion.startsWith(QLatin1String("touch "));
    const QString was = finger ? aktion.mid(6) : aktion;
    if (QString v = Zeichnung(f); !v.isEmpty()) return v;
    if (QString v = Zustand(); !v.isEmpty()) return v;
    if (QString v = Steuerung(); !v.isEmpty()) return v;
    if (QString v = Themen(); !v.isEmpty()) return v;
    if (QString v = Ziehen(was); !v.isEmpty()) return v;
    if (QString v = QtTexte(); !v.isEmpty()) return v;
    if (QString v = Bildschirmlage(); !v.isEmpty()) return v;
    if (was == QLatin1String("press")) zugLief_ = true;
    // A key moves a handle as a drag does: the handles stay where the pupil can see and grab them, and
    // a run of keys ends with its key.
    if (was == QLatin1String("key") && !knopfUnten) {
        auto* a = qobject_cast<TArbeitsfenster*>(f);
        if (a && a->Tastenzug())
            return QStringLiteral("%1: a run of keys outlived its key").arg(f->Caption());
        if (QString v = Griffe(f); !v.isEmpty()) return v;
    }
    static const QStringList kZeiger = {QStringLiteral("hover"),    QStringLiteral("move"),
                                        QStringLiteral("click"),    QStringLiteral("rclick"),
                                        QStringLiteral("dblclick"), QStringLiteral("press"),
                                        QStringLiteral("release"),  QStringLiteral("wheel")};
    if (finger)
        beruehrt_ = true;
    else if (kZeiger.contains(was))
        beruehrt_ = false;
    return knopfUnten ? QString() : OhneKnopf(f);
}

// What holds once no button is held: the handles after a drag, the pointer free, the cursor.
QString Waechter::OhneKnopf(TForm* f) {
    // After a drag the handles lie where the pupil can see and grab them again.
    if (zugLief_) {
        zugLief_ = false;
        if (QString v = Griffe(f); !v.isEmpty()) return v;
    }
    if (Platform::CursorClip()) return QStringLiteral("the pointer is still confined with no button held");
    // A tap on a touch screen moves no pointer that a handle could feel leave (Qt tells the widgets
    // nothing of it); the cursor is judged again once the mouse has moved.
    if (!beruehrt_) return Zeiger(f);
    return {};
}

// A fresh paint of the active window: every coordinate near the window, nothing at all from a window
// that says it draws nothing.
QString Waechter::Zeichnung(TForm* f) {
    RecordingCanvas rec;
    f->PaintTo(rec);
    const bool stumm = (f == frmWinkel && !frmWinkel->Zeichnen) || (f == frmDreieck && !frmDreieck->Zeichnen);
    return Zeichenaufrufe(rec.Aufrufe(), stumm);
}

QString Waechter::Zeichenaufrufe(const std::vector<Zeichenaufruf>& aufrufe, bool stumm) {
    for (const Zeichenaufruf& a : aufrufe) {
        const int n = a.art == Zeichenaufruf::Bogen ? 8 : a.art == Zeichenaufruf::Text ? 2 : 4;
        for (int i = 0; i < n; ++i)
            if (a.k[i] > kGrenze || a.k[i] < -kGrenze)
                return QStringLiteral("a coordinate far off the window: %1").arg(a.Zeile());
    }
    if (stumm && !aufrufe.empty())
        return QStringLiteral("drawn while Zeichnen is false: %1").arg(aufrufe.front().Zeile());
    return {};
}

// The rounding maps NaN to 0 and the canvas clips what lies outside, so the points themselves must be
// finite and near the window.
QString Waechter::Zustand() {
    const TfrmWinkel& w = *frmWinkel;
    if (QString v = Punkte("Winkel", {{"Scheitel1", w.Scheitel1},
                                      {"Scheitel2", w.Scheitel2},
                                      {"Gerade2Links", w.Gerade2Links},
                                      {"Gerade2Rechts", w.Gerade2Rechts},
                                      {"Punkt1", w.Punkt1},
                                      {"Punkt2", w.Punkt2},
                                      {"Ende1", w.Ende1},
                                      {"Ende2", w.Ende2},
                                      {"Schnitt1", w.Schnitt1},
                                      {"Schnitt2", w.Schnitt2},
                                      {"Sehne1Anfang", w.Sehne1Anfang},
                                      {"Sehne1Ende", w.Sehne1Ende},
                                      {"Sehne2Anfang", w.Sehne2Anfang},
                                      {"Sehne2Ende", w.Sehne2Ende},
                                      {"NeuerSchenkel", w.NeuerSchenkel},
                                      {"Winkel1", {w.Winkel1, w.Schenkellaenge}}});
        !v.isEmpty())
        return v;
    const TfrmSymmetrie& s = *frmSymmetrie;
    for (int i = 0; i < 4; ++i)
        if (QString v = Punkte("Symmetrie", {{"Urbild", s.Urbild[i]},
                                             {"Fusspunkt", s.Fusspunkt[i]},
                                             {"Bild", s.Bild[i]},
                                             {"NormalenEnde", s.NormalenEnde[i]},
                                             {"Achsabstand", {s.Achsabstand[i], 0}}});
            !v.isEmpty())
            return v;
    if (QString v = Punkte("Symmetrie", {{"AchseA", s.AchseA},
                                         {"AchseB", s.AchseB},
                                         {"StreckeA", s.StreckeA},
                                         {"StreckeB", s.StreckeB},
                                         {"SchenkelA", s.SchenkelA},
                                         {"Scheitel", s.Scheitel},
                                         {"SchenkelC", s.SchenkelC},
                                         {"StreckenMitte", s.StreckenMitte},
                                         {"Radius", {s.Radius, 0}},
                                         {"Bogenschnitt1", s.Bogenschnitt1},
                                         {"Bogenschnitt2", s.Bogenschnitt2},
                                         {"Schenkelpunkt1", s.Schenkelpunkt1},
                                         {"Schenkelpunkt2", s.Schenkelpunkt2},
                                         {"Kreisschnitt", s.Kreisschnitt}});
        !v.isEmpty())
        return v;
    const TfrmDreieck& d = *frmDreieck;
    return Punkte("Dreieck", {{"PktA", d.PktA},
                              {"PktB", d.PktB},
                              {"PktC", d.PktC},
                              {"VekAB", d.VekAB},
                              {"VekBC", d.VekBC},
                              {"VekAC", d.VekAC},
                              {"Skalare", {d.SkalarA, d.SkalarB}},
                              {"SkalarC", {d.SkalarC, d.Radius}},
                              {"TextPosA", d.TextPosA},
                              {"TextPosB", d.TextPosB},
                              {"TextPosC", d.TextPosC},
                              {"MitteAB", d.MitteAB},
                              {"MitteBC", d.MitteBC},
                              {"MitteAC", d.MitteAC},
                              {"NormAB", d.NormAB},
                              {"NormBC", d.NormBC},
                              {"NormAC", d.NormAC},
                              {"RichtungWA", d.RichtungWA},
                              {"RichtungWB", d.RichtungWB},
                              {"RichtungWC", d.RichtungWC},
                              {"Hoehenschnittpunkt", d.Hoehenschnittpunkt},
                              {"Umkreismitte", d.Umkreismitte},
                              {"Schwerpunkt", d.Schwerpunkt},
                              {"Inkreismitte", d.Inkreismitte}});
}

// Every up-down control shows the position the program last asked for (the control clamps what lies
// outside its range, which would hide a step the figure draws but the control cannot show), and the
// windows' step state is the one their step control shows, read before any clamping of their own.
QString Waechter::Steuerung() {
    for (TForm* f : std::initializer_list<TForm*>{frmWinkel, frmSymmetrie, frmDreieck, frmEinstellungen}) {
        for (UpDown* u : f->findChildren<UpDown*>())
            if (u->Vorgabe() != u->Position() || u->Position() < u->Min() || u->Position() > u->Max())
                return QStringLiteral("%1: %2 asked for %3 outside %4..%5")
                    .arg(f->Caption(), u->objectName())
                    .arg(u->Vorgabe())
                    .arg(u->Min())
                    .arg(u->Max());
    }
    const TfrmSymmetrie& s = *frmSymmetrie;
    if (s.Schritt < 0 || s.Schritt > 4) return QStringLiteral("Symmetrie: Schritt %1").arg(s.Schritt);
    if (s.UpDownSchritt->isVisible() && s.Schritt != s.UpDownSchritt->Position())
        return QStringLiteral("Symmetrie: Schritt %1 but the step control shows %2")
            .arg(s.Schritt)
            .arg(s.UpDownSchritt->Position());
    return {};
}

// ---- the checks of single topics -------------------------------------------------------------------
// Each runs while its topic is shown (Themen finds which) and judges what only that topic keeps.
namespace {
QString Winkel1ImBereich() {
    const TfrmWinkel& w = *frmWinkel;
    if (w.Zeichnen && (w.Winkel1 < 0 || w.Winkel1 > 360))
        return QStringLiteral("Winkel: Winkel1 %1 outside 0..360").arg(double(w.Winkel1));
    return {};
}

QString Punkt1AufSeinemKreis() {
    const TfrmWinkel& w = *frmWinkel;
    const float r = Abstand(w.Scheitel1, w.Punkt1);
    if (w.Zeichnen && std::fabs(r - w.Schenkellaenge) > 0.5f)
        return QStringLiteral("Winkel: Punkt1 left its circle (distance %1)").arg(double(r));
    return {};
}

QString SchrittWieAngezeigt() {
    const TfrmWinkel& w = *frmWinkel;
    if (w.Zeichnen && w.Schritt != w.UpDownSchritt->Position())
        return QStringLiteral("Winkel: Schritt %1 but the step control shows %2")
            .arg(w.Schritt)
            .arg(w.UpDownSchritt->Position());
    return {};
}

QString ParallelSchrittWieAngezeigt() {
    const TfrmWinkel& w = *frmWinkel;
    if (w.Zeichnen && w.ParallelSchritt != w.UpDownSchritt->Position())
        return QStringLiteral("Winkel: ParallelSchritt %1 but the step control shows %2")
            .arg(w.ParallelSchritt)
            .arg(w.UpDownSchritt->Position());
    return {};
}

// The points of the transversal stay in their bands, away from the window's sides.
QString PunkteImBand() {
    const TfrmWinkel& w = *frmWinkel;
    if (!w.Zeichnen) return {};
    for (int unten = 0; unten < 2; ++unten) {
        const TBand b = Band(w.Thema, unten == 1, w.ClientHoehe);
        const TVektor p = unten ? w.Punkt1 : w.Punkt2;
        if (p.y < b.Von || p.y > b.Bis || p.x < 90 || p.x > w.FormBreite() - 90)
            return QStringLiteral("Winkel: %1 at (%2, %3) left its band %4..%5")
                .arg(unten ? "Punkt1" : "Punkt2")
                .arg(double(p.x))
                .arg(double(p.y))
                .arg(b.Von)
                .arg(b.Bis);
    }
    return {};
}

bool PanelLeer(TForm* f, int i) {
    auto* sb = f->findChild<StatusBar*>(QStringLiteral("SBar"));
    return sb && i < sb->PanelCount() && sb->PanelText(i).isEmpty();
}

QString PanelMeldung(TForm* f, int i, int thema) {
    return QStringLiteral("%1: status panel %2 empty in topic %3").arg(f->Caption()).arg(i).arg(thema);
}

// The status text a topic fills stays filled while it is shown: the panel its row names.
QString WinkelHinweisGefuellt() {
    TfrmWinkel* w = frmWinkel;
    if (!w->isVisible() || !w->Zeichnen) return {};
    const TWinkelZeile* z = Themenzeile(w->Thema);
    const int i = z ? z->Ablauf().Hinweispanel(*w) : -1;
    if (i >= 0 && PanelLeer(w, i)) return PanelMeldung(w, i, int(w->Thema));
    return {};
}

template <int Panel>
QString DreieckPanelGefuellt() {
    TfrmDreieck* d = frmDreieck;
    if (d->isVisible() && d->Zeichnen && PanelLeer(d, Panel)) return PanelMeldung(d, Panel, int(d->Thema));
    return {};
}

QString KonstruktionsschrittWieAngezeigt() {
    const TfrmDreieck& d = *frmDreieck;
    const UpDown* u = d.UpDownSchritt;
    if (d.Zeichnen && (u->Min() != 0 || u->Max() != d.SchrittMax || d.Schritt != u->Position()))
        return QStringLiteral("Dreieck: Schritt %1 of %2, the step control at %3 of %4..%5")
            .arg(d.Schritt)
            .arg(d.SchrittMax)
            .arg(u->Position())
            .arg(u->Min())
            .arg(u->Max());
    return {};
}

QString CAufDemThaleskreis() {
    const TfrmDreieck& d = *frmDreieck;
    const float r = Abstand(d.MitteAB, d.PktC);
    if (d.Zeichnen && std::fabs(r - d.Radius) > 0.5f)
        return QStringLiteral("Dreieck: C left the Thales circle (distance %1)").arg(double(r));
    return {};
}

using W = TWinkelThema;
using S = TSymmetrieThema;
using D = TDreieckThema;
constexpr auto kZiehbar = Waechter::Themenpruefung::kGriffeFrei;
constexpr auto kImBereich =
    Waechter::Themenpruefung::kGriffeFrei | Waechter::Themenpruefung::kImZeichenbereich;
}  // namespace

const std::vector<Waechter::Themenpruefung>& Waechter::Themenpruefungen() {
    static const std::vector<Themenpruefung> kTabelle = {
        {"Winkel/Ganz",
         int(W::kGradGanzzahlig),
         {Winkel1ImBereich, Punkt1AufSeinemKreis, WinkelHinweisGefuellt}},
        {"Winkel/Dezimal",
         int(W::kGradMinutenSekunden),
         {Winkel1ImBereich, Punkt1AufSeinemKreis, WinkelHinweisGefuellt}},
        {"Winkel/Addieren",
         int(W::kAddieren),
         {SchrittWieAngezeigt, Winkel1ImBereich, WinkelHinweisGefuellt}},
        {"Winkel/Subtrahieren",
         int(W::kSubtrahieren),
         {SchrittWieAngezeigt, Winkel1ImBereich, WinkelHinweisGefuellt}},
        {"Winkel/Scheitelwinkel",
         int(W::kScheitelNebenwinkel),
         {PunkteImBand, WinkelHinweisGefuellt},
         kZiehbar},
        {"Winkel/Nebenwinkel", int(W::kScheitelNebenwinkel), {PunkteImBand, WinkelHinweisGefuellt}, kZiehbar},
        {"Winkel/GleichGross",
         int(W::kGleichSupplementaer),
         {ParallelSchrittWieAngezeigt, PunkteImBand, WinkelHinweisGefuellt},
         kZiehbar},
        {"Winkel/Supplementaer",
         int(W::kGleichSupplementaer),
         {ParallelSchrittWieAngezeigt, PunkteImBand, WinkelHinweisGefuellt},
         kZiehbar},
        // The symmetry window's step, points and reflections are judged for every topic alike.
        {"Symmetrie/Spiegeln2", int(S::kSpiegeln), {}},
        {"Symmetrie/Spiegeln3", int(S::kSpiegeln), {}},
        {"Symmetrie/Spiegeln4", int(S::kSpiegeln), {}},
        {"Symmetrie/Strecke", int(S::kStreckensymmetrale), {}},
        {"Symmetrie/Winkel", int(S::kWinkelsymmetrale), {}},
        {"Dreieck/Seiten", int(D::kEinteilung), {DreieckPanelGefuellt<0>, DreieckPanelGefuellt<2>}},
        {"Dreieck/Winkelart", int(D::kEinteilung), {DreieckPanelGefuellt<0>, DreieckPanelGefuellt<2>}},
        {"Dreieck/SSS", int(D::kKonstruktionen), {KonstruktionsschrittWieAngezeigt, DreieckPanelGefuellt<0>}},
        {"Dreieck/WSW", int(D::kKonstruktionen), {KonstruktionsschrittWieAngezeigt, DreieckPanelGefuellt<0>}},
        {"Dreieck/SWS", int(D::kKonstruktionen), {KonstruktionsschrittWieAngezeigt, DreieckPanelGefuellt<0>}},
        {"Dreieck/SSW", int(D::kKonstruktionen), {KonstruktionsschrittWieAngezeigt, DreieckPanelGefuellt<0>}},
        {"Dreieck/Hoehen", int(D::kEigenschaften), {}, kImBereich},
        {"Dreieck/Seitensymmetralen", int(D::kEigenschaften), {}, kImBereich},
        {"Dreieck/Winkelsymmetralen", int(D::kEigenschaften), {}, kImBereich},
        {"Dreieck/Schwerlinien", int(D::kEigenschaften), {}, kImBereich},
        {"Dreieck/Euler", int(D::kEigenschaften), {}, kImBereich},
        {"Dreieck/Thales", int(D::kThaleskreis), {CAufDemThaleskreis, DreieckPanelGefuellt<0>}},
    };
    return kTabelle;
}

const Waechter::Themenpruefung* Waechter::Gezeigt(TForm* f) {
    const char* fenster = f == frmWinkel      ? "Winkel/"
                          : f == frmSymmetrie ? "Symmetrie/"
                          : f == frmDreieck   ? "Dreieck/"
                                              : nullptr;
    if (!fenster) return nullptr;
    const int thema = f == frmWinkel      ? int(frmWinkel->Thema)
                      : f == frmSymmetrie ? int(frmSymmetrie->Thema)
                                          : int(frmDreieck->Thema);
    for (const Themenpruefung& t : Themenpruefungen())
        if (t.Thema == thema && QLatin1String(t.Kennung).startsWith(QLatin1String(fenster))) return &t;
    return nullptr;
}

// The topic each working window shows now, judged by its own checks (a window keeps its topic while
// it is closed, and the checks judge it then too, as they always have).
QString Waechter::Themen() {
    for (TForm* f : std::initializer_list<TForm*>{frmWinkel, frmSymmetrie, frmDreieck})
        if (const Themenpruefung* t = Gezeigt(f))
            for (const auto pruefen : t->Pruefungen)
                if (QString v = pruefen(); !v.isEmpty()) return v;
    return {};
}

// A dragged vertex of the triangle never leaves the drawing area.
QString Waechter::Ziehen(const QString& was) {
    const TfrmDreieck& d = *frmDreieck;
    if (was == QLatin1String("press")) {
        vorZug_ = {d.PktA, d.PktB, d.PktC};
        return {};
    }
    const Themenpruefung* t = Gezeigt(frmDreieck);
    const bool imBereich = t && (t->Griffe & Themenpruefung::kImZeichenbereich);
    if (!vorZug_ || !imBereich || (was != QLatin1String("move") && was != QLatin1String("release"))) {
        if (was != QLatin1String("move")) vorZug_.reset();
        return {};
    }
    const TVektor jetzt[3] = {d.PktA, d.PktB, d.PktC};
    for (int i = 0; i < 3; ++i) {
        const TVektor p = jetzt[i];
        if (p == (*vorZug_)[i]) continue;
        if (p.x < d.Bereich.Links || p.x > d.Bereich.Rechts || p.y < d.Bereich.Oben || p.y > d.Bereich.Unten)
            return QStringLiteral("Dreieck: dragged vertex %1 at (%2, %3) left the drawing area")
                .arg(QLatin1Char(char('A' + i)))
                .arg(double(p.x))
                .arg(double(p.y));
    }
    if (was == QLatin1String("release")) vorZug_.reset();
    return {};
}

// The handles a pupil drags lie inside the client area, and none lies hidden under another. (On the
// Thales circle C may pass over A and B: the circle runs through them.)
// A vertex pushed out of another's 50 pixels and then clamped to the drawing area may stay on that
// other one when both are pressed into the same stretch of the border: the clamp comes last by design.
static bool AmRand(TForm* f, QPoint p) {
    if (f != frmDreieck) return false;
    const TBereich& b = frmDreieck->Bereich;
    return p.x() <= b.Links || p.x() >= b.Rechts || p.y() <= b.Oben || p.y() >= b.Unten;
}

QString Waechter::Griffe(TForm* f) {
    const Themenpruefung* t = Gezeigt(f);
    const bool ziehbar =
        t && (t->Griffe & Themenpruefung::kGriffeFrei) && (f != frmWinkel || frmWinkel->Zeichnen);
    if (!ziehbar) return {};
    QList<TMyShape*> griffe;
    for (TMyShape* s : SichtbareGriffe(f))
        if (s->objectName().startsWith(QLatin1String("shpPkt"))) griffe << s;
    const QRect client(0, 0, f->ClientWidth(), f->ClientHeight());
    for (int i = 0; i < griffe.size(); ++i) {
        const QRect r = Rahmen(f, griffe[i]);
        if (!client.contains(r.center()))
            return QStringLiteral("%1: handle %2 at (%3, %4) outside the client area")
                .arg(f->Caption(), griffe[i]->objectName())
                .arg(r.center().x())
                .arg(r.center().y());
        for (int k = 0; k < i; ++k)
            if (r.contains(Rahmen(f, griffe[k]).center()) && !AmRand(f, r.center()))
                return QStringLiteral("%1: handle %2 hidden under %3 at (%4, %5)")
                    .arg(f->Caption(), griffe[k]->objectName(), griffe[i]->objectName())
                    .arg(r.center().x())
                    .arg(r.center().y());
    }
    return {};
}

// The hand cursor only while the pointer is over a handle, or while a drag that began on one is on.
QString Waechter::Zeiger(TForm* f) {
    if (Platform::Cursor() != crHandPoint) return {};
    // An open menu has the mouse: the handles below hear nothing of the pointer until it closes.
    if (QApplication::activePopupWidget()) return {};
    const QPoint zeiger = Platform::CursorPos();
    for (TMyShape* s : SichtbareGriffe(f)) {
        const QRect r(f->ClientToScreen(s->mapTo(f->Client(), QPoint(0, 0))), s->size());
        if (r.contains(zeiger)) return {};
    }
    const bool zieht = (f == frmWinkel && frmWinkel->Ziehen) || (f == frmDreieck && frmDreieck->Ziehen);
    return QStringLiteral("the hand cursor is shown with the pointer over no handle%1")
        .arg(zieht ? QStringLiteral(" (a drag is on)") : QString());
}

// Qt's texts in its English original: what a German pupil must never see in the program.
QString Waechter::QtTexte() {
    static const QStringList kEnglisch = {
        QStringLiteral("Cancel"),       QStringLiteral("Print"),
        QStringLiteral("Properties"),   QStringLiteral("Options >>"),
        QStringLiteral("Options <<"),   QStringLiteral("Printer"),
        QStringLiteral("Copies"),       QStringLiteral("Print to File (PDF)"),
        QStringLiteral("Scroll here"),  QStringLiteral("Top"),
        QStringLiteral("Bottom"),       QStringLiteral("Page up"),
        QStringLiteral("Page down"),    QStringLiteral("Scroll up"),
        QStringLiteral("Scroll down"),  QStringLiteral("Left edge"),
        QStringLiteral("Right edge"),   QStringLiteral("Page left"),
        QStringLiteral("Page right"),   QStringLiteral("Scroll left"),
        QStringLiteral("Scroll right"), QStringLiteral("Close"),
        QStringLiteral("Open"),         QStringLiteral("Save"),
        QStringLiteral("Yes"),          QStringLiteral("No")};
    const auto englisch = [](QString t) {
        t.remove(QLatin1Char('&'));
        return kEnglisch.contains(t.trimmed()) ? t.trimmed() : QString();
    };
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || qobject_cast<TForm*>(w)) continue;
        QStringList texte{w->windowTitle()};
        if (auto* m = qobject_cast<QMenu*>(w))
            for (QAction* a : m->actions()) texte << a->text();
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible()) texte << b->text();
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible()) texte << l->text();
        for (const QString& t : texte)
            if (const QString e = englisch(t); !e.isEmpty())
                return QStringLiteral("Qt's English text \"%1\" in %2")
                    .arg(e, QLatin1String(w->metaObject()->className()));
    }
    return {};
}

QString Waechter::Bildschirmlage() {
    const QRect frei = Platform::WorkArea();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<TForm*>(w);
        if (!f || !f->isVisible()) continue;
        QRect r = f->frameGeometry();
        // A maximised window's borders lie beyond the screen's edges, as on the desktop it stands for.
        if (f->Maximiert()) {
            const QMargins m = f->Rahmen();
            r = r.marginsRemoved(QMargins(m.left(), 0, m.right(), m.bottom()));
        }
        const bool passt = r.width() <= frei.width() && r.height() <= frei.height();
        if (passt ? !frei.contains(r) : !frei.contains(r.topLeft()))
            return QStringLiteral(
                       "%1: the window at (%2, %3) %4 x %5 lies beside the screen's free area (%6, %7) %8 x "
                       "%9")
                .arg(f->Caption())
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(frei.x())
                .arg(frei.y())
                .arg(frei.width())
                .arg(frei.height());
    }
    return {};
}
