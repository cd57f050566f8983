// varnopel-monkey: a pupil who clicks everything. Drives the real windows headless through the scenario
// driver with random actions, seeded, and checks after every action what must always hold: every
// coordinate handed to the canvas is finite and near the window, the window state is finite, handles
// stay where their window keeps them, step positions stay in their ranges, nothing is drawn while a
// window says it draws nothing, and after the button is up no pointer confinement and no stray hand
// cursor is left. A violation prints the actions up to it as a scenario-driver script.
//   varnopel-monkey [--seed N] [--actions M] [--print] [--script FILE]
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>

#include "Driver.h"
#include "angles/WinkelU.h"
#include "app/StartU.h"
#include "frame/MyShape.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"
#include "kit/VektorU.h"
#include "platform/Fonts.h"
#include "platform/RecordingCanvas.h"
#include "platform/Services.h"
#include "symmetry/SymmetrieU.h"
#include "triangles/DreieckU.h"
#include "triangles/EinstellungenU.h"

namespace {
// A generator of our own, so that a seed gives the same actions with every standard library.
class Zufall {
public:
    // The seed is mixed first, so that neighbouring seeds give unrelated actions, not shifted copies.
    explicit Zufall(std::uint64_t seed) : s_(seed) { s_ = Naechste(); }
    std::uint64_t Naechste() {
        // splitmix64
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Zahl(int von, int bis) { return von + int(Naechste() % std::uint64_t(bis - von + 1)); }
    bool Prozent(int p) { return Zahl(0, 99) < p; }

private:
    std::uint64_t s_;
};

QString OhneAmpersand(QString s) {
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return s;
}

template <class T>
QList<T*> Sichtbare(TForm* f) {
    QList<T*> l;
    for (T* t : f->findChildren<T*>())
        if (t->isVisible() && !t->objectName().isEmpty()) l << t;
    return l;
}

// The centre of a control in the window's client coordinates.
QPoint Mitte(TForm* f, QWidget* w) { return w->mapTo(f->Client(), w->rect().center()); }

bool Endlich(TVektor v) { return std::isfinite(v.x) && std::isfinite(v.y); }

class Affe {
public:
    Affe(std::uint64_t seed, int aktionen) : z_(seed), rest_(aktionen) {}

    QStringList skript;

    // A line of a given script; blank and comment lines are left out, as the driver leaves them out.
    void Vorgeben(const QString& z) {
        if (z.isEmpty() || z.startsWith(QLatin1Char('#'))) return;
        warteschlange_.push_back(z);
        ++rest_;
    }

    // ---- actions ---------------------------------------------------------------------------------
    QString Weitere() {
        if (warteschlange_.empty()) {
            if (rest_ <= 0) return {};
            Planen();
        }
        --rest_;
        const QString z = warteschlange_.front();
        warteschlange_.pop_front();
        skript << z;
        return z;
    }

    // ---- checks -----------------------------------------------------------------------------------
    QString Pruefen(int zeile) {
        const QString aktion = skript.value(zeile - 1);
        const QString was = aktion.section(QLatin1Char(' '), 0, 0);
        if (was == QLatin1String("press")) knopfUnten_ = true;
        if (was == QLatin1String("release")) knopfUnten_ = false;
        const bool knopfUnten = knopfUnten_;
        TForm* f = AktivesFenster();
        if (QString v = Zeichnung(f); !v.isEmpty()) return v;
        if (QString v = Zustand(); !v.isEmpty()) return v;
        if (QString v = Bereiche(); !v.isEmpty()) return v;
        if (QString v = Ziehen(was); !v.isEmpty()) return v;
        Zeigerort(f, aktion, was);
        if (!knopfUnten) {
            if (Platform::CursorClip())
                return QStringLiteral("the pointer is still confined with no button held");
            // Headless, a pointer that leaves the window gives its handles no leave; a real desktop
            // does. So the cursor is judged only while the pointer is on the client area.
            if (zeigerDrinnen_ && Platform::Cursor() == crHandPoint && !ZeigerUeberGriff(f))
                return QStringLiteral("the hand cursor is shown with the pointer over no handle");
        }
        return {};
    }

private:
    void Planen() {
        if (QMessageBox* box = Platform::OpenMessageBox()) {
            (void)box;
            if (z_.Prozent(85)) return Neu(QStringLiteral("msgbox ok"));
            if (z_.Prozent(50)) return Neu(QStringLiteral("dump"));
            return Neu(Klick());  // a click beside the box that cannot reach the window
        }
        TForm* f = AktivesFenster();
        if (f == frmStart) return Start();
        if (f == frmEinstellungen) return Dialog();
        Arbeitsfenster(f);
    }

    void Neu(const QString& z) { warteschlange_.push_back(z); }

    void Start() {
        static const char* const kFenster[] = {"Winkel", "Symmetrie", "Dreieck"};
        if (z_.Prozent(90)) return Neu(QStringLiteral("open %1").arg(QLatin1String(kFenster[z_.Zahl(0, 2)])));
        if (z_.Prozent(50)) return Neu(Klick());
        Neu(Hin(QPoint(z_.Zahl(-20, 820), z_.Zahl(-20, 580))));
    }

    void Dialog() {
        switch (z_.Zahl(0, 9)) {
            case 0:
            case 1:
            case 2:
                return Neu(QStringLiteral("select grpAuswahl %1").arg(z_.Zahl(0, 3)));
            case 3:
                return Neu(QStringLiteral("check chkKreis %1").arg(z_.Prozent(50) ? "on" : "off"));
            case 4:
                return Neu(QStringLiteral("check chkInkreisH %1").arg(z_.Prozent(50) ? "on" : "off"));
            case 5:
            case 6:
                return Neu(QStringLiteral("ok"));
            case 7:
                ZumMenue(frmEinstellungen);
                return Neu(QStringLiteral("closebox"));
            case 8:
                return Neu(QStringLiteral("button btnOk"));
            default:
                return Neu(Klick());
        }
    }

    // A real pointer travels to where it clicks, so a click comes with the move there; the handle it
    // leaves on the way hears of it.
    QString Klick() {
        const bool rechts = z_.Prozent(30);
        QPoint p = Punkt(AktivesFenster(), false);
        Neu(Hin(p));
        return QStringLiteral("%1 %2 %3").arg(rechts ? "rclick" : "click").arg(p.x()).arg(p.y());
    }
    // To a point beside the window the pointer crosses the client area's edge, where a handle it leaves
    // hears of it; headless, nothing reports the pointer leaving the window itself.
    QString Hin(QPoint p) {
        TForm* f = AktivesFenster();
        const QPoint rand(std::clamp(p.x(), 0, f->ClientWidth() - 1),
                          std::clamp(p.y(), 0, f->ClientHeight() - 1));
        if (rand != p) Neu(QStringLiteral("hover %1 %2").arg(rand.x()).arg(rand.y()));
        return QStringLiteral("hover %1 %2").arg(p.x()).arg(p.y());
    }
    void ZumSteuerelement(TForm* f, QWidget* w) { Neu(Hin(Mitte(f, w))); }

    // Somewhere a pupil might click: mostly on the client area, sometimes on a handle or the status
    // bar, now and then beside the window.
    QPoint Punkt(TForm* f, bool gernGriff) {
        const auto griffe = Sichtbare<Shape>(f);
        const int w = f->ClientWidth(), h = f->ClientHeight();
        const int art = z_.Zahl(0, 99);
        if (!griffe.isEmpty() && (art < (gernGriff ? 60 : 20))) {
            const QPoint m = Mitte(f, griffe[z_.Zahl(0, int(griffe.size()) - 1)]);
            return m + QPoint(z_.Zahl(-5, 5), z_.Zahl(-5, 5));
        }
        if (art < 75) return {z_.Zahl(0, w - 1), z_.Zahl(0, h - 1)};
        if (art < 88) return {z_.Zahl(0, w + 10), z_.Zahl(h - 30, h + 5)};  // the status bar
        return {z_.Zahl(-60, w + 60), z_.Zahl(-60, h + 60)};
    }

    // Where a drag goes: inside, beside the window, or far off the screen.
    QPoint Ziel(TForm* f) {
        switch (z_.Zahl(0, 9)) {
            case 0:
                return {z_.Zahl(-100000, 100000), z_.Zahl(-100000, 100000)};
            case 1:
            case 2:
                return {z_.Zahl(-400, 1200), z_.Zahl(-400, 1000)};
            default:
                return Punkt(f, false);
        }
    }

    // On its way to the menu bar or the caption the pointer crosses the client area's top row.
    void ZumMenue(TForm* f) { Neu(Hin(QPoint(z_.Zahl(0, f->ClientWidth() - 1), 0))); }

    // The pupil stays a while in a window: closing it is rare, so that the topics get deep.
    void Arbeitsfenster(TForm* f) {
        const int w = z_.Zahl(0, 199);
        if (w < 46 || (w >= 194 && w < 198)) ZumMenue(f);
        if (w < 10) return Menue(f, false);
        if (w < 46) return Menue(f, true);
        if (w < 80) return Neu(Klick());
        if (w < 120) return Zug(f);
        if (w < 132) return Neu(Hin(Punkt(f, true)));
        if (w < 160) return Pfeile(f);
        if (w < 178) return Rollen(f);
        if (w < 192) return Knopf(f);
        if (w < 194) return Neu(QStringLiteral("dump"));
        if (w < 196) return Neu(QStringLiteral("close"));
        if (w < 198) return Neu(QStringLiteral("closebox"));
        Neu(QStringLiteral("dump"));
    }

    void Menue(TForm* f, bool mitEintrag) {
        QList<QAction*> oben;
        for (QAction* a : f->Menue()->actions())
            if (a->isVisible()) oben << a;
        if (oben.isEmpty()) return Neu(Klick());
        QAction* top = oben[z_.Zahl(0, int(oben.size()) - 1)];
        // "&Formular" holds only "&Schliessen"; it is chosen as often as any other menu, but followed
        // through less, so that the windows stay open long enough.
        if (mitEintrag && top == oben.front() && z_.Prozent(80)) top = oben[z_.Zahl(0, int(oben.size()) - 1)];
        const QString name = OhneAmpersand(top->text());
        if (!mitEintrag || !top->menu() || top->menu()->actions().isEmpty())
            return Neu(QStringLiteral("menu %1").arg(name));
        const auto eintraege = top->menu()->actions();
        QAction* e = eintraege[z_.Zahl(0, int(eintraege.size()) - 1)];
        Neu(QStringLiteral("menu %1 > %2").arg(name, OhneAmpersand(e->text())));
    }

    void Zug(TForm* f) {
        const bool rechts = z_.Prozent(30);
        const QString knopf = rechts ? QStringLiteral(" right") : QString();
        const QPoint a = Punkt(f, true);
        Neu(Hin(a));
        Neu(QStringLiteral("press %1 %2%3").arg(a.x()).arg(a.y()).arg(knopf));
        QPoint p = a;
        for (int i = z_.Zahl(0, 6); i > 0; --i) {
            p = z_.Prozent(50) ? a + QPoint(z_.Zahl(-80, 80), z_.Zahl(-80, 80)) : Ziel(f);
            Neu(QStringLiteral("move %1 %2%3").arg(p.x()).arg(p.y()).arg(knopf));
        }
        // Now and then the other hand is on the keyboard: a menu command or Alt+F4 while the button
        // is still held.
        if (z_.Prozent(4)) {
            const int k = z_.Zahl(0, 2);
            if (k == 0) Menue(f, true);
            if (k == 1) Neu(QStringLiteral("close"));
            if (k == 2) Neu(QStringLiteral("closebox"));
        }
        if (z_.Prozent(30)) p = Ziel(f);
        Neu(QStringLiteral("release %1 %2%3").arg(p.x()).arg(p.y()).arg(knopf));
    }

    void Pfeile(TForm* f) {
        const auto alle = Sichtbare<UpDown>(f);
        if (alle.isEmpty()) return Neu(Klick());
        UpDown* u = alle[z_.Zahl(0, int(alle.size()) - 1)];
        const bool vor = z_.Prozent(50);
        // Now and then far past either end of the range.
        const int n = z_.Prozent(10) ? z_.Zahl(20, 160) : z_.Zahl(1, 4);
        ZumSteuerelement(f, u);
        Neu(QStringLiteral("updown %1 %2 %3").arg(u->objectName(), vor ? "next" : "prev").arg(n));
    }

    void Rollen(TForm* f) {
        const auto alle = Sichtbare<ScrollBar>(f);
        if (alle.isEmpty()) return Neu(Klick());
        ScrollBar* s = alle[z_.Zahl(0, int(alle.size()) - 1)];
        const int lo = s->minimum(), hi = s->maximum();
        int v = z_.Zahl(lo, hi);
        const int art = z_.Zahl(0, 9);
        if (art == 0) v = lo - z_.Zahl(1, 1000);
        if (art == 1) v = hi + z_.Zahl(1, 1000);
        if (art == 2) v = z_.Prozent(50) ? lo : hi;
        if (art == 3) v = s->value() + z_.Zahl(-2, 2);
        ZumSteuerelement(f, s);
        Neu(QStringLiteral("scroll %1 %2").arg(s->objectName()).arg(v));
    }

    void Knopf(TForm* f) {
        QList<QPushButton*> alle;
        for (QPushButton* b : Sichtbare<QPushButton>(f))
            if (b->isEnabled()) alle << b;
        if (alle.isEmpty()) return Neu(Klick());
        QPushButton* b = alle[z_.Zahl(0, int(alle.size()) - 1)];
        ZumSteuerelement(f, b);
        Neu(QStringLiteral("button %1").arg(b->objectName()));
    }

    // ---- the invariants ----------------------------------------------------------------------------

    // A fresh paint of the active window: every coordinate near the window, nothing at all from a
    // window that says it draws nothing.
    QString Zeichnung(TForm* f) {
        RecordingCanvas rec;
        f->PaintTo(rec);
        constexpr int kGrenze = 1'000'000;
        for (const Zeichenaufruf& a : rec.Aufrufe()) {
            const int n = a.art == Zeichenaufruf::Bogen ? 8 : a.art == Zeichenaufruf::Text ? 2 : 4;
            for (int i = 0; i < n; ++i)
                if (a.k[i] > kGrenze || a.k[i] < -kGrenze)
                    return QStringLiteral("a coordinate far off the window: %1").arg(a.Zeile());
        }
        const bool stumm =
            (f == frmWinkel && !frmWinkel->Zeichnen) || (f == frmDreieck && !frmDreieck->Zeichnen);
        if (stumm && !rec.Aufrufe().empty())
            return QStringLiteral("drawn while Zeichnen is false: %1").arg(rec.Aufrufe().front().Zeile());
        return {};
    }

    // The rounding maps NaN to 0, so the points themselves must be finite.
    QString Zustand() {
        const auto pruefe = [](const char* fenster,
                               std::initializer_list<std::pair<const char*, TVektor>> punkte) -> QString {
            for (const auto& [name, p] : punkte)
                if (!Endlich(p))
                    return QStringLiteral("%1: %2 is not finite (%3, %4)")
                        .arg(QLatin1String(fenster), QLatin1String(name))
                        .arg(double(p.x))
                        .arg(double(p.y));
            return {};
        };
        const TfrmWinkel& w = *frmWinkel;
        if (QString v = pruefe("Winkel", {{"Scheitel1", w.Scheitel1},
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
            if (QString v = pruefe("Symmetrie", {{"Urbild", s.Urbild[i]},
                                                 {"Fusspunkt", s.Fusspunkt[i]},
                                                 {"Bild", s.Bild[i]},
                                                 {"NormalenEnde", s.NormalenEnde[i]},
                                                 {"Achsabstand", {s.Achsabstand[i], 0}}});
                !v.isEmpty())
                return v;
        if (QString v = pruefe("Symmetrie", {{"AchseA", s.AchseA},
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
        return pruefe("Dreieck", {{"PktA", d.PktA},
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
                                  {"FussA", d.FussA},
                                  {"FussB", d.FussB},
                                  {"FussC", d.FussC},
                                  {"Hoehenschnittpunkt", d.Hoehenschnittpunkt},
                                  {"Umkreismitte", d.Umkreismitte},
                                  {"Schwerpunkt", d.Schwerpunkt},
                                  {"Inkreismitte", d.Inkreismitte}});
    }

    // Handles where their window keeps them, and every step position inside its range.
    QString Bereiche() {
        for (TForm* f :
             std::initializer_list<TForm*>{frmWinkel, frmSymmetrie, frmDreieck, frmEinstellungen}) {
            for (UpDown* u : f->findChildren<UpDown*>())
                if (u->Position() < u->Min() || u->Position() > u->Max())
                    return QStringLiteral("%1 at %2 outside %3..%4")
                        .arg(u->objectName())
                        .arg(u->Position())
                        .arg(u->Min())
                        .arg(u->Max());
        }
        const TfrmWinkel& w = *frmWinkel;
        if (w.Zeichnen && (w.Thema == 5 || w.Thema == 6)) {
            for (int unten = 0; unten < 2; ++unten) {
                const TBand b = Band(w.Thema, unten == 1, ClientHoehe);
                const TVektor p = unten ? w.Punkt1 : w.Punkt2;
                if (p.y < b.Von || p.y > b.Bis || p.x < 90 || p.x > FormBreite - 90)
                    return QStringLiteral("Winkel: %1 at (%2, %3) left its band %4..%5")
                        .arg(unten ? "Punkt1" : "Punkt2")
                        .arg(double(p.x))
                        .arg(double(p.y))
                        .arg(b.Von)
                        .arg(b.Bis);
            }
        }
        if (w.Zeichnen && (w.Thema == 1 || w.Thema == 2)) {
            const float r = Abstand(w.Scheitel1, w.Punkt1);
            if (std::fabs(r - w.Schenkellaenge) > 0.5f)
                return QStringLiteral("Winkel: Punkt1 left its circle (distance %1)").arg(double(r));
        }
        if (w.Zeichnen && w.Thema == 6 && (w.ParallelSchritt < 0 || w.ParallelSchritt > 3))
            return QStringLiteral("Winkel: ParallelSchritt %1").arg(w.ParallelSchritt);
        if (w.Zeichnen && (w.Thema == 3 || w.Thema == 4) && (w.Schritt < 0 || w.Schritt > 6))
            return QStringLiteral("Winkel: Schritt %1").arg(w.Schritt);
        const TfrmDreieck& d = *frmDreieck;
        if (d.Zeichnen && d.Thema == 4) {
            const float r = Abstand(d.MitteAB, d.PktC);
            if (std::fabs(r - d.Radius) > 0.5f)
                return QStringLiteral("Dreieck: C left the Thales circle (distance %1)").arg(double(r));
        }
        if (d.Zeichnen && d.Thema == 2 && (d.Schritt < 0 || d.Schritt > d.SchrittMax))
            return QStringLiteral("Dreieck: Schritt %1 of %2").arg(d.Schritt).arg(d.SchrittMax);
        const TfrmSymmetrie& s = *frmSymmetrie;
        if (s.Schritt < 0 || s.Schritt > 4) return QStringLiteral("Symmetrie: Schritt %1").arg(s.Schritt);
        return {};
    }

    // A dragged vertex of the triangle never leaves the drawing area.
    QString Ziehen(const QString& was) {
        const TfrmDreieck& d = *frmDreieck;
        if (was == QLatin1String("press")) {
            vorZug_ = {d.PktA, d.PktB, d.PktC};
            return {};
        }
        if (!vorZug_ || d.Thema != 3 || (was != QLatin1String("move") && was != QLatin1String("release"))) {
            if (was != QLatin1String("move")) vorZug_.reset();
            return {};
        }
        const TVektor jetzt[3] = {d.PktA, d.PktB, d.PktC};
        for (int i = 0; i < 3; ++i) {
            const TVektor p = jetzt[i];
            if (p == (*vorZug_)[i]) continue;
            if (p.x < BereichLinks || p.x > BereichRechts || p.y < BereichOben || p.y > BereichUnten)
                return QStringLiteral("Dreieck: dragged vertex %1 at (%2, %3) left the drawing area")
                    .arg(QLatin1Char(char('A' + i)))
                    .arg(double(p.x))
                    .arg(double(p.y));
        }
        if (was == QLatin1String("release")) vorZug_.reset();
        return {};
    }

    // Whether the pointer is on the active window's client area after this action. Menus, the close
    // box, the start window's commands and the message box take it off there.
    void Zeigerort(TForm* f, const QString& aktion, const QString& was) {
        static const QStringList kMaus = {QStringLiteral("click"),   QStringLiteral("rclick"),
                                          QStringLiteral("press"),   QStringLiteral("move"),
                                          QStringLiteral("release"), QStringLiteral("hover")};
        if (was == QLatin1String("dump")) return;
        if (!kMaus.contains(was)) {
            if (was != QLatin1String("updown") && was != QLatin1String("scroll") &&
                was != QLatin1String("button"))
                zeigerDrinnen_ = false;
            return;
        }
        const QPoint p = Platform::CursorPos();
        zeigerDrinnen_ = f->Client()->rect().contains(f->Client()->mapFromGlobal(p));
        (void)aktion;
    }

    bool ZeigerUeberGriff(TForm* f) {
        const QPoint zeiger = Platform::CursorPos();
        for (TMyShape* s : f->findChildren<TMyShape*>()) {
            if (!s->isVisible()) continue;
            // Headless, a pointer that leaves the window by a jump gives its handle no leave, so the
            // handle that last heard the pointer enter counts as under it too.
            const QRect r(f->ClientToScreen(s->mapTo(f->Client(), QPoint(0, 0))), s->size());
            if (r.contains(zeiger) || s->underMouse()) return true;
        }
        return false;
    }

    Zufall z_;
    int rest_;
    std::deque<QString> warteschlange_;
    bool zeigerDrinnen_ = false;
    bool knopfUnten_ = false;
    std::optional<std::array<TVektor, 3>> vorZug_;
};
}  // namespace

int main(int argc, char** argv) {
    HarmloseMeldungenAusblenden();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Fonts::NurEigeneSchriften();
    QApplication app(argc, argv);
    Fonts::Registrieren();
    std::uint64_t seed = 1;
    int aktionen = 1000;
    bool zeigen = false;
    // --script FILE checks a given script (a failing seed's, while it is being cut down) instead.
    QStringList skript;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seed") && i + 1 < args.size()) {
            seed = args[++i].toULongLong();
        } else if (args[i] == QLatin1String("--actions") && i + 1 < args.size()) {
            aktionen = args[++i].toInt();
        } else if (args[i] == QLatin1String("--script") && i + 1 < args.size()) {
            QFile datei(args[++i]);
            if (!datei.open(QIODevice::ReadOnly)) {
                std::fputs("varnopel-monkey: cannot read the script\n", stderr);
                return 64;
            }
            skript = QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'));
            aktionen = 0;
        } else if (args[i] == QLatin1String("--print")) {
            zeigen = true;
        } else {
            std::fputs("usage: varnopel-monkey [--seed N] [--actions M] [--print] [--script FILE]\n", stderr);
            return 64;
        }
    }
    Affe affe(seed, aktionen);
    for (const QString& z : skript) affe.Vorgeben(z.trimmed());
    DriverOptionen o;
    o.weitereAktion = [&] {
        const QString z = affe.Weitere();
        if (zeigen && !z.isEmpty()) {
            std::fputs(z.toUtf8().constData(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
        return z;
    };
    o.nachJederAktion = [&](int zeile) { return affe.Pruefen(zeile); };
    const DriverErgebnis e = SzenarioAusfuehren(QString(), o);
    if (e.verletzung.isEmpty()) {
        std::printf("seed %llu: %d actions, every check held\n", static_cast<unsigned long long>(seed),
                    int(affe.skript.size()));
        return 0;
    }
    QString s = QStringLiteral("# varnopel-monkey --seed %1 --actions %2: after line %3: %4\n")
                    .arg(seed)
                    .arg(aktionen)
                    .arg(e.verletzungZeile)
                    .arg(e.verletzung);
    s += affe.skript.mid(0, e.verletzungZeile).join(QLatin1Char('\n')) + QLatin1Char('\n');
    s += QStringLiteral("dump\n");
    std::fputs(s.toUtf8().constData(), stderr);
    return 1;
}
