// SPDX-License-Identifier: GPL-3.0-or-later
// varnopel-monkey: a pupil who clicks everything. Drives the real windows headless through the scenario
// driver with random actions, seeded: menus, clicks, double clicks, drags with any button or two at
// once, touch drags, the wheel, keys and the print dialog. After every action the checks of Waechter
// run; the monkey keeps its own account of the buttons it holds and of what the driver refused, and
// restarts the program when a pupil's click ended it. A violation prints the actions of that run up to
// it as a scenario-driver script.
//   varnopel-monkey [--seed N] [--actions M] [--screen WxH] [--dpi N] [--print] [--script FILE]
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStyle>
#include <QStyleOptionSlider>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "Driver.h"
#include "Wachhund.h"
#include "Waechter.h"
#include "app/StartU.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "platform/Sitzung.h"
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

// The print dialog, or the file dialog of saving the figure, which the driver treats alike.
QDialog* Druckdialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w);
            d && d->isVisible() && (qobject_cast<QPrintDialog*>(d) || qobject_cast<QFileDialog*>(d)))
            return d;
    return nullptr;
}

// What the driver may refuse without the monkey being wrong: a pupil clicks grey menu items, controls
// that are hidden or disabled, and the window below an open message box; on a real display a press
// beside the window goes to the desktop, and Ctrl+C to the window that has the keyboard, which may be
// another one.
bool ErwarteteAblehnung(const QString& grund) {
    return grund == QLatin1String("item disabled") || grund == QLatin1String("control not available") ||
           grund == QLatin1String("a message box is open") ||
           grund == QLatin1String("the press went beside the window") ||
           (qgetenv("VARNOPEL_ECHT") == "1" && grund == QLatin1String("the clipboard holds no image"));
}

// Kinds of actions that can be left out of the repertoire (--with, --without), each with whether it is
// in by default.
struct Art {
    const char* name;
    bool an;
};
Art kArten[] = {
    {"menu-in-drag", false},  // a menu opened by its Alt key while a button is held
    {"thumb", true},          // a scroll bar's thumb dragged
    {"repeat", true},         // a key held until it repeats
    {"modifier", true},       // Shift, Ctrl or Alt held with the mouse
    {"print", true},          // printing to a PDF file from the print dialog
    {"screen", false},        // the screen's size or resolution changed while the program runs
};
bool Mit(const char* name) {
    for (const Art& a : kArten)
        if (qstrcmp(a.name, name) == 0) return a.an;
    return false;
}
bool ArtSetzen(const QString& liste, bool an) {
    for (const QString& n : liste.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool bekannt = false;
        for (Art& a : kArten)
            if (n == QLatin1String(a.name)) {
                a.an = an;
                bekannt = true;
            }
        if (!bekannt) return false;
    }
    return true;
}

QString Knoepfe(Qt::MouseButtons k) {
    QStringList l;
    if (k & Qt::LeftButton) l << QStringLiteral("left");
    if (k & Qt::RightButton) l << QStringLiteral("right");
    if (k & Qt::MiddleButton) l << QStringLiteral("middle");
    return l.isEmpty() ? QStringLiteral("none") : l.join(QLatin1Char('+'));
}

// The actions of a run, kept compact (a long run holds hundreds of thousands): one text and where each
// line starts.
class Skript {
public:
    void Anhaengen(const QString& z) {
        anfang_.push_back(quint32(text_.size()));
        text_ += z.toStdString();
        text_ += '\n';
    }
    int Groesse() const { return int(anfang_.size()); }
    QString Zeile(int i) const {
        if (i < 0 || i >= Groesse()) return {};
        const size_t a = anfang_[size_t(i)];
        const size_t e = i + 1 < Groesse() ? anfang_[size_t(i) + 1] : text_.size();
        return QString::fromUtf8(text_.data() + a, qsizetype(e - a - 1));
    }
    // The first n lines, each ended by a newline.
    QByteArray Bis(int n) const {
        const size_t e = n < Groesse() ? anfang_[size_t(std::max(n, 0))] : text_.size();
        return {text_.data(), qsizetype(e)};
    }
    void Leeren() {
        text_ = {};
        anfang_ = {};
    }
    // What it holds of the allocator's memory.
    long Bytes() const { return long(text_.capacity() + anfang_.capacity() * sizeof(quint32)); }

private:
    std::string text_;
    std::vector<quint32> anfang_;
};

class Affe {
public:
    Affe(std::uint64_t seed, int aktionen) : z_(seed), rest_(aktionen) {}

    Skript skript;                     // the actions of the current run
    int gegeben = 0;                   // actions given to the driver, over all runs
    std::map<QString, int> abgelehnt;  // refused actions by reason, over all runs
    QString dateiFuerBild;             // where a copied picture is saved now and then
    QString dateiFuerPdf;              // where the figure is printed to now and then

    // A line of a given script; blank and comment lines are left out, as the driver leaves them out.
    void Vorgeben(const QString& z) {
        if (z.isEmpty() || z.startsWith(QLatin1Char('#'))) return;
        vorgegeben_.push_back(z);
        ++rest_;
    }

    // A new run of the program starts with nothing held and nothing planned.
    void NeuerLauf() {
        skript.Leeren();
        warteschlange_.clear();
        knoepfe_ = {};
        finger_ = false;
        tasten_.clear();
        nachDoppelklick_ = {};
        ablehnung_ = {};
    }

    int Rest() const { return rest_; }

    // ---- actions ---------------------------------------------------------------------------------
    QString Weitere() {
        if (rest_ <= 0) return {};
        QString z;
        if (!vorgegeben_.empty()) {
            z = vorgegeben_.front();
            vorgegeben_.pop_front();
        } else {
            // A plan made for another window or before a box opened no longer fits; the next plan lets
            // go of what is still held first.
            if (!warteschlange_.empty() && warteschlange_.front().lage != Lage()) warteschlange_.clear();
            if (warteschlange_.empty()) Planen();
            z = warteschlange_.front().zeile;
            warteschlange_.pop_front();
        }
        --rest_;
        ++gegeben;
        skript.Anhaengen(z);
        return z;
    }

    void Abgelehnt(int zeile, const QString& grund) { ablehnung_ = {zeile, grund}; }

    // ---- checks -----------------------------------------------------------------------------------
    QString Pruefen(int zeile) {
        const QString aktion = skript.Zeile(zeile - 1);
        const QStringList worte = aktion.split(QLatin1Char(' '));
        const QString was = worte.value(0);
        if (ablehnung_.first == zeile) {
            const QString grund = ablehnung_.second;
            ablehnung_ = {};
            ++abgelehnt[grund];
            // A refused press takes the rest of its drag with it.
            if (was == QLatin1String("press")) warteschlange_.clear();
            if (!ErwarteteAblehnung(grund))
                return QStringLiteral("the driver refused \"%1\": %2").arg(aktion, grund);
        } else {
            Genommen(aktion, worte);
        }
        // A double click whose press opened a menu or a box: its release came inside that window's
        // loop, but when the loop ends Qt still sends the double click with the buttons of the press,
        // and counts that button held until the next press or release tells it otherwise (on a real
        // display too; a move to where the pointer is already is no event).
        static const QStringList kKnopfereignis = {QStringLiteral("click"), QStringLiteral("rclick"),
                                                   QStringLiteral("dblclick"), QStringLiteral("press"),
                                                   QStringLiteral("release")};
        if (kKnopfereignis.contains(was)) nachDoppelklick_ = {};
        if (was == QLatin1String("dblclick") && ablehnung_.first != zeile &&
            (QApplication::activePopupWidget() || Platform::OpenMessageBox() || Druckdialog()))
            nachDoppelklick_ = KnopfIn(worte);
        if (QString v = Gedruckt(was, worte, zeile); !v.isEmpty()) return v;
        const Qt::MouseButtons erwartet = knoepfe_ | (finger_ ? Qt::LeftButton : Qt::NoButton);
        if (QString v = KnoepfeWieQt(erwartet); !v.isEmpty()) return v;
        return waechter_.Pruefen(
            AktivesFenster(), was == QLatin1String("touch") ? QStringLiteral("touch ") + worte.value(1) : was,
            erwartet != Qt::NoButton);
    }

    // The button an action's words name: right, middle, else left.
    static Qt::MouseButton KnopfIn(const QStringList& worte) {
        return worte.contains(QLatin1String("right"))    ? Qt::RightButton
               : worte.contains(QLatin1String("middle")) ? Qt::MiddleButton
                                                         : Qt::LeftButton;
    }

    // Only an action the driver took changes what the monkey holds: buttons, the finger, modifier keys.
    void Genommen(const QString& aktion, const QStringList& worte) {
        const QString was = worte.value(0);
        const Qt::MouseButton k = KnopfIn(worte);
        if (was == QLatin1String("press")) knoepfe_ |= k;
        if (was == QLatin1String("release")) knoepfe_ &= ~k;
        if (aktion == QLatin1String("touch press") || aktion.startsWith(QLatin1String("touch press ")))
            finger_ = true;
        if (aktion.startsWith(QLatin1String("touch release"))) finger_ = false;
        if (was == QLatin1String("keydown")) tasten_ << worte.value(1);
        if (was == QLatin1String("keyup")) tasten_.removeAll(worte.value(1));
    }

    // The monkey and Qt agree on the buttons held (a finger on the screen is the left button to Qt).
    // On a real display Qt may go on counting a button held that it never heard come up (released
    // while a message box it opened is open, or beside a menu that a click closed) until its next
    // event; only a button the monkey holds and Qt does not is wrong there.
    QString KnoepfeWieQt(Qt::MouseButtons erwartet) const {
        static const bool echt = qgetenv("VARNOPEL_ECHT") == "1";
        const Qt::MouseButtons qt = QGuiApplication::mouseButtons();
        const Qt::MouseButtons qtOhneNachlauf = qt & ~(nachDoppelklick_ & ~erwartet);
        if (echt ? (erwartet & ~qt) != Qt::NoButton : qtOhneNachlauf != erwartet)
            return QStringLiteral("the monkey holds %1, Qt believes %2 held")
                .arg(Knoepfe(erwartet), Knoepfe(QGuiApplication::mouseButtons()));
        return {};
    }

    // A print to a PDF file leaves the whole file, or says in a message box why it could not.
    QString Gedruckt(const QString& was, const QStringList& worte, int zeile) const {
        if (was != QLatin1String("printdialog") || worte.value(1) != QLatin1String("pdf") ||
            ablehnung_.first == zeile || Platform::OpenMessageBox())
            return {};
        const QString name = worte.mid(2).join(QLatin1Char(' '));
        QFile datei(name);
        if (!datei.open(QIODevice::ReadOnly))
            return QStringLiteral("the print left no %1 and said nothing").arg(name);
        const QByteArray ende =
            datei.size() > 64 ? (datei.seek(datei.size() - 64), datei.read(64)) : datei.readAll();
        if (!ende.trimmed().endsWith("%%EOF"))
            return QStringLiteral("the printed %1 is cut off (no %%EOF at its end) and nothing was said")
                .arg(name);
        return {};
    }

private:
    struct Geplant {
        QString zeile;
        quint64 lage;
    };

    // Where the pupil is: which window the actions go to and what lies above it.
    static quint64 Lage() {
        return quint64(quintptr(AktivesFenster())) ^ (Platform::OpenMessageBox() ? 1u : 0u) ^
               (Druckdialog() ? 2u : 0u) ^ (QApplication::activePopupWidget() ? 4u : 0u);
    }

    void Neu(const QString& z) { warteschlange_.push_back({z, Lage()}); }

    void Planen() {
        // A button still held is let go first: a pupil does not hold it for ever.
        if (finger_)
            return Neu(QStringLiteral("touch release %1 %2").arg(z_.Zahl(0, 791)).arg(z_.Zahl(0, 529)));
        for (const auto& [k, name] : {std::pair{Qt::LeftButton, ""}, std::pair{Qt::RightButton, " right"},
                                      std::pair{Qt::MiddleButton, " middle"}})
            if (knoepfe_ & k) {
                const QPoint p = Punkt(AktivesFenster(), false);
                return Neu(QStringLiteral("release %1 %2%3").arg(p.x()).arg(p.y()).arg(QLatin1String(name)));
            }
        // and a modifier key too
        if (!tasten_.isEmpty()) return Neu(QStringLiteral("keyup %1").arg(tasten_.first()));
        if (Platform::OpenMessageBox()) {
            if (z_.Prozent(85)) return Neu(QStringLiteral("msgbox ok"));
            if (z_.Prozent(50)) return Neu(QStringLiteral("dump"));
            return Neu(Klick());  // a click beside the box, which the window below never gets
        }
        if (Druckdialog()) {
            if (Mit("print") && !dateiFuerPdf.isEmpty() && qobject_cast<QPrintDialog*>(Druckdialog()) &&
                z_.Prozent(30))
                return Neu(QStringLiteral("printdialog pdf %1").arg(dateiFuerPdf));
            if (z_.Prozent(50)) return Neu(QStringLiteral("printdialog cancel"));
            if (z_.Prozent(80)) return Neu(QStringLiteral("key Escape"));
            return Neu(QStringLiteral("dump"));
        }
        if (QApplication::activePopupWidget()) {
            // A context menu or a menu opened from the keyboard: leave it, walk it or choose from it.
            static const char* const kTasten[] = {"Escape", "Down", "Up", "Return", "Right", "Left"};
            if (z_.Prozent(70))
                return Neu(QStringLiteral("key %1").arg(QLatin1String(kTasten[z_.Zahl(0, 5)])));
            return Neu(Klick());
        }
        TForm* f = AktivesFenster();
        if (f == frmStart) return Start();
        if (f == frmEinstellungen) return Dialog();
        Arbeitsfenster(f);
    }

    void Start() {
        static const char* const kFenster[] = {"Winkel", "Symmetrie", "Dreieck"};
        const int w = z_.Zahl(0, 203);
        if (w >= 200) return Mit("screen") ? Bildschirm() : Neu(Klick());
        if (w < 180) return Neu(QStringLiteral("open %1").arg(QLatin1String(kFenster[z_.Zahl(0, 2)])));
        // "Beenden" and the close box end the program; the monkey starts it again.
        if (w < 182) return Neu(QStringLiteral("menu Beenden"));
        if (w < 183) return Neu(QStringLiteral("closebox"));
        if (w < 186) return Neu(QStringLiteral("key %1").arg(z_.Prozent(50) ? "Tab" : "Alt+W"));
        if (w < 193) return Neu(Klick());
        Neu(Hin(QPoint(z_.Zahl(-20, 820), z_.Zahl(-20, 580))));
    }

    void Dialog() {
        switch (z_.Zahl(0, 11)) {
            case 0:
            case 1:
            case 2: {
                auto* g = frmEinstellungen->findChild<RadioGroup*>(QStringLiteral("grpAuswahl"));
                const int n = g ? int(g->Items().size()) : 1;
                return Neu(QStringLiteral("select grpAuswahl %1").arg(z_.Zahl(0, n - 1)));
            }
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
            case 9: {
                static const char* const kTasten[] = {"Tab", "Space", "Down", "Up", "Return", "Escape"};
                return Neu(QStringLiteral("key %1").arg(QLatin1String(kTasten[z_.Zahl(0, 5)])));
            }
            default:
                return Neu(Klick());
        }
    }

    // A real pointer travels to where it clicks, so a click comes with the move there; the handle it
    // leaves on the way hears of it.
    QString Klick() {
        const int art = z_.Zahl(0, 99);
        const char* was = art < 60 ? "click" : art < 85 ? "rclick" : "dblclick";
        QPoint p = Punkt(AktivesFenster(), false);
        Neu(Hin(p));
        if (art >= 95) return QStringLiteral("click %1 %2 middle").arg(p.x()).arg(p.y());
        if (art >= 92) return QStringLiteral("dblclick %1 %2 right").arg(p.x()).arg(p.y());
        return QStringLiteral("%1 %2 %3").arg(QLatin1String(was)).arg(p.x()).arg(p.y());
    }
    // To a point beside the window the pointer crosses the client area's edge first.
    QString Hin(QPoint p) {
        TForm* f = AktivesFenster();
        const QPoint rand(std::clamp(p.x(), 0, f->ClientWidth() - 1),
                          std::clamp(p.y(), 0, f->ClientHeight() - 1));
        if (rand != p) Neu(QStringLiteral("hover %1 %2").arg(rand.x()).arg(rand.y()));
        return QStringLiteral("hover %1 %2").arg(p.x()).arg(p.y());
    }
    void ZumSteuerelement(TForm* f, QWidget* w) { Neu(Hin(Mitte(f, w))); }

    // On a real display the band above the client area is the menu bar and the window manager's
    // caption, whose presses the window manager takes (its window menu, a move): the monkey's points
    // beside the window lie below it instead.
    static QPoint AufDemSchirm(TForm* f, QPoint p) {
        static const bool echt = qgetenv("VARNOPEL_ECHT") == "1";
        if (echt && p.y() < 0 && p.x() > -40 && p.x() < f->ClientWidth() + 40)
            p.setY(f->ClientHeight() - p.y());
        return p;
    }

    // Somewhere a pupil might click: mostly on the client area, sometimes on a handle or the status
    // bar, now and then beside the window.
    QPoint Punkt(TForm* f, bool gernGriff) { return AufDemSchirm(f, Irgendwo(f, gernGriff)); }
    QPoint Irgendwo(TForm* f, bool gernGriff) {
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
    QPoint Ziel(TForm* f) { return AufDemSchirm(f, Weit(f)); }
    QPoint Weit(TForm* f) {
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
        const int w = z_.Zahl(0, 279);
        if (w >= 240) return Neues(f, w - 240);
        if (w < 46 || (w >= 194 && w < 198)) ZumMenue(f);
        if (w < 10) return Menue(f, false);
        if (w < 46) return Menue(f, true);
        if (w < 80) return Neu(Klick());
        if (w < 120) return Zug(f, false);
        if (w < 132) return Neu(Hin(Punkt(f, true)));
        if (w < 160) return Pfeile(f);
        if (w < 178) return Rollen(f);
        if (w < 192) return Knopf(f);
        if (w < 194) return Neu(QStringLiteral("dump"));
        if (w < 196) return Neu(QStringLiteral("close"));
        if (w < 198) return Neu(QStringLiteral("closebox"));
        if (w < 222) return Taste(f);
        if (w < 228) return Rad(f);
        if (w < 234) return Beruehren(f);
        Neu(QStringLiteral("dump"));
    }

    // What a pupil does between a press and its release and beside the figure: a scroll bar's thumb
    // dragged, a key held until it repeats, a modifier held with the mouse, printing, the screen
    // changed, a menu opened by its key during a drag.
    void Neues(TForm* f, int w) {
        if (w < 8 && Mit("thumb")) return Daumen(f);
        if (w >= 8 && w < 15 && Mit("repeat")) return Dauertaste();
        if (w >= 15 && w < 25 && Mit("modifier")) return MitUmschalttaste(f);
        if (w >= 25 && w < 29 && Mit("print")) return Neu(QStringLiteral("key Ctrl+P"));
        if (w >= 29 && w < 31 && Mit("screen")) return Bildschirm();
        if (w >= 31 && Mit("menu-in-drag")) return Zug(f, true);
        Neu(Klick());
    }

    // A press on the thumb, moves along the bar (now and then far beside it), the release.
    void Daumen(TForm* f) {
        const auto alle = Sichtbare<ScrollBar>(f);
        if (alle.isEmpty()) return Neu(Klick());
        ScrollBar* s = alle[z_.Zahl(0, int(alle.size()) - 1)];
        QStyleOptionSlider o;
        o.initFrom(s);
        o.subControls = QStyle::SC_All;
        o.orientation = s->orientation();
        if (o.orientation == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
        o.minimum = s->minimum();
        o.maximum = s->maximum();
        o.sliderPosition = s->sliderPosition();
        o.sliderValue = s->value();
        o.singleStep = s->singleStep();
        o.pageStep = s->pageStep();
        o.upsideDown = s->invertedAppearance();
        const QRect daumen =
            s->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, s);
        const QPoint a = s->mapTo(f->Client(), daumen.center());
        const bool waagrecht = o.orientation == Qt::Horizontal;
        Neu(Hin(a));
        Neu(QStringLiteral("press %1 %2").arg(a.x()).arg(a.y()));
        QPoint p = a;
        for (int i = z_.Zahl(1, 6); i > 0; --i) {
            const int d = z_.Prozent(80) ? z_.Zahl(-150, 150) : z_.Zahl(-2000, 2000);
            const int quer = z_.Prozent(80) ? z_.Zahl(-3, 3) : z_.Zahl(-200, 200);
            p = waagrecht ? QPoint(p.x() + d, a.y() + quer) : QPoint(a.x() + quer, p.y() + d);
            Neu(QStringLiteral("move %1 %2").arg(p.x()).arg(p.y()));
        }
        Neu(QStringLiteral("release %1 %2").arg(p.x()).arg(p.y()));
    }

    void Dauertaste() {
        static const char* const kTasten[] = {"Right", "Left", "Up", "Down", "PgUp", "PgDown", "Tab"};
        Neu(QStringLiteral("keyrepeat %1 %2")
                .arg(QLatin1String(kTasten[z_.Zahl(0, 6)]))
                .arg(z_.Prozent(80) ? z_.Zahl(2, 30) : z_.Zahl(100, 400)));
    }

    // Shift, Ctrl or Alt held while the pupil clicks or drags, let go before or after the button.
    void MitUmschalttaste(TForm* f) {
        static const char* const kTasten[] = {"Shift", "Ctrl", "Alt"};
        const QString t = QLatin1String(kTasten[z_.Zahl(0, 2)]);
        Neu(QStringLiteral("keydown %1").arg(t));
        if (z_.Prozent(50)) {
            Neu(Klick());
        } else {
            Zug(f, false);
            // now and then let go while the button is still held
            if (z_.Prozent(30) && warteschlange_.size() > 1)
                warteschlange_.insert(warteschlange_.end() - 1, {QStringLiteral("keyup %1").arg(t), Lage()});
        }
        // The plan lets go of a key still held (its account says which).
    }

    // A beamer plugged in, a smaller or larger screen, another resolution.
    void Bildschirm() {
        static const char* const kGroessen[] = {"1280x1024", "1024x768", "800x600",
                                                "640x480",   "960x540",  "1920x1080"};
        static const int kDpi[] = {96, 96, 120, 144};
        Neu(QStringLiteral("screen %1 %2")
                .arg(QLatin1String(kGroessen[z_.Zahl(0, 5)]))
                .arg(kDpi[z_.Zahl(0, 3)]));
    }

    // The underlined letter of one of the window's top-level menus, with Alt.
    QString AltTaste(TForm* f) {
        QList<QAction*> oben;
        for (QAction* a : f->Menue()->actions())
            if (a->isVisible() && a->text().contains(QLatin1Char('&'))) oben << a;
        if (oben.isEmpty()) return QStringLiteral("key Escape");
        const QString text = oben[z_.Zahl(0, int(oben.size()) - 1)]->text();
        const int amp = int(text.indexOf(QLatin1Char('&')));
        return QStringLiteral("key Alt+%1").arg(text.mid(amp + 1, 1).toUpper());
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

    // The keys a pupil presses: the step keys, Tab and Escape, copying and printing, the menus by their
    // Alt letters and F10, and the arrows with Shift that move a focused handle or the cross by 10.
    void Taste(TForm* f) {
        static const char* const kTasten[] = {
            "Right",     "Left",   "PgUp",   "PgDown",      "Up",         "Down",     "Tab",
            "Shift+Tab", "Escape", "Return", "Space",       "Home",       "End",      "Ctrl+C",
            "Ctrl+P",    "Alt+F4", "F10",    "Shift+Right", "Shift+Left", "Shift+Up", "Shift+Down"};
        constexpr int kAnzahl = int(std::size(kTasten));
        const int i = z_.Zahl(0, kAnzahl + 5);
        if (i < kAnzahl) {
            const QString t = QLatin1String(kTasten[i]);
            if (t == QLatin1String("Alt+F4") && z_.Prozent(70)) return Neu(QStringLiteral("key Right"));
            Neu(QStringLiteral("key %1").arg(t));
            // Now and then the copied picture is looked at.
            if (t == QLatin1String("Ctrl+C") && !dateiFuerBild.isEmpty() && z_.Prozent(10))
                Neu(QStringLiteral("clipboard %1").arg(dateiFuerBild));
            return;
        }
        // Alt and the underlined letter of a top-level menu.
        Neu(AltTaste(f));
    }

    void Rad(TForm* f) {
        const QPoint p = Punkt(f, false);
        Neu(Hin(p));
        Neu(QStringLiteral("wheel %1 %2 %3")
                .arg(p.x())
                .arg(p.y())
                .arg(z_.Prozent(50) ? 120 : -120 * z_.Zahl(1, 3)));
    }

    // A finger on a touch screen: down, a few moves, up.
    void Beruehren(TForm* f) {
        const QPoint a = Punkt(f, true);
        Neu(QStringLiteral("touch press %1 %2").arg(a.x()).arg(a.y()));
        QPoint p = a;
        for (int i = z_.Zahl(0, 5); i > 0; --i) {
            p = z_.Prozent(70) ? a + QPoint(z_.Zahl(-80, 80), z_.Zahl(-80, 80)) : Ziel(f);
            Neu(QStringLiteral("touch move %1 %2").arg(p.x()).arg(p.y()));
        }
        Neu(QStringLiteral("touch release %1 %2").arg(p.x()).arg(p.y()));
    }

    // A drag; with `menueTaste` a menu is opened by its key while the button is held.
    void Zug(TForm* f, bool menueTaste) {
        const int art = z_.Zahl(0, 99);
        const QString knopf = art < 25   ? QStringLiteral(" right")
                              : art < 32 ? QStringLiteral(" middle")
                                         : QString();
        const QPoint a = Punkt(f, true);
        Neu(Hin(a));
        Neu(QStringLiteral("press %1 %2%3").arg(a.x()).arg(a.y()).arg(knopf));
        QPoint p = a;
        // Now and then a second button goes down during the drag, and comes up again before or after the
        // first.
        const bool zweiter = z_.Prozent(6);
        const QString anderer = knopf.isEmpty() ? QStringLiteral(" right") : QString();
        bool zweiterUnten = false;
        for (int i = z_.Zahl(0, 6); i > 0; --i) {
            p = z_.Prozent(50) ? a + QPoint(z_.Zahl(-80, 80), z_.Zahl(-80, 80)) : Ziel(f);
            Neu(QStringLiteral("move %1 %2%3").arg(p.x()).arg(p.y()).arg(knopf));
            if (zweiter && !zweiterUnten) {
                Neu(QStringLiteral("press %1 %2%3").arg(p.x()).arg(p.y()).arg(anderer));
                zweiterUnten = true;
            }
        }
        // Now and then the other hand is on the keyboard: a menu command or Alt+F4 while the button
        // is still held.
        if (menueTaste) {
            Neu(AltTaste(f));
        } else if (z_.Prozent(4)) {
            const int k = z_.Zahl(0, 3);
            if (k == 0) Menue(f, true);
            if (k == 1) Neu(QStringLiteral("close"));
            if (k == 2) Neu(QStringLiteral("closebox"));
            if (k == 3) Neu(QStringLiteral("key Escape"));
        }
        if (z_.Prozent(30)) p = Ziel(f);
        const bool zuerstAnderer = zweiterUnten && z_.Prozent(50);
        if (zuerstAnderer) Neu(QStringLiteral("release %1 %2%3").arg(p.x()).arg(p.y()).arg(anderer));
        Neu(QStringLiteral("release %1 %2%3").arg(p.x()).arg(p.y()).arg(knopf));
        if (zweiterUnten && !zuerstAnderer)
            Neu(QStringLiteral("release %1 %2%3").arg(p.x()).arg(p.y()).arg(anderer));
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
        // now and then the wheel over the bar instead
        if (art == 4)
            return Neu(QStringLiteral("wheel %1 %2 %3")
                           .arg(Mitte(f, s).x())
                           .arg(Mitte(f, s).y())
                           .arg(z_.Prozent(50) ? 120 : -120));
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

    Zufall z_;
    int rest_;
    std::deque<QString> vorgegeben_;
    std::deque<Geplant> warteschlange_;
    Qt::MouseButtons knoepfe_;
    bool finger_ = false;
    QStringList tasten_;                // the modifier keys held
    Qt::MouseButtons nachDoppelklick_;  // a button Qt counts held after a double click, see Pruefen
    std::pair<int, QString> ablehnung_;
    Waechter waechter_;
};
}  // namespace

namespace {
// What the command line asks for.
struct Optionen {
    std::uint64_t seed = 1;
    int aktionen = 1000;
    bool zeigen = false;
    int breite = 0, hoehe = 0, dpi = 0;
    int wachhund = 30;      // seconds an action may take
    bool speicher = false;  // the memory check over the run
    QString fehler;         // a fault put in on purpose, to see a check fail
    // --script FILE checks a given script (a failing seed's, while it is being cut down) instead.
    QStringList skript;
    bool mitSkript = false;
};

void Gebrauch() {
    QString arten;
    for (const Art& a : kArten) arten += QStringLiteral(" %1%2").arg(a.name, a.an ? "" : "(off)");
    std::fprintf(stderr,
                 "usage: varnopel-monkey [--seed N] [--actions M] [--screen WxH] [--dpi N] [--print] "
                 "[--script FILE] [--watchdog SECONDS] [--hung-print-server] [--locale NAME] "
                 "[--with KINDS] [--without KINDS] [--memory-check] [--fault hang|leak|pdf]\n"
                 "kinds:%s\n",
                 arten.toUtf8().constData());
}

// One option at args[i] (with its value, which moves i on); false with a message where it fails.
bool OptionLesen(const QStringList& args, int& i, Optionen& o) {
    const QString& a = args[i];
    const bool wert = i + 1 < args.size();
    if (a == QLatin1String("--seed") && wert) {
        o.seed = args[++i].toULongLong();
    } else if (a == QLatin1String("--actions") && wert) {
        o.aktionen = args[++i].toInt();
    } else if (a == QLatin1String("--screen") && wert) {
        const QStringList wh = args[++i].split(QLatin1Char('x'));
        o.breite = wh.value(0).toInt();
        o.hoehe = wh.value(1).toInt();
    } else if (a == QLatin1String("--dpi") && wert) {
        o.dpi = args[++i].toInt();
    } else if (a == QLatin1String("--script") && wert) {
        QFile datei(args[++i]);
        if (!datei.open(QIODevice::ReadOnly)) {
            std::fputs("varnopel-monkey: cannot read the script\n", stderr);
            return false;
        }
        o.skript = QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'));
        o.mitSkript = true;
        o.aktionen = 0;
    } else if (a == QLatin1String("--print")) {
        o.zeigen = true;
    } else if (a == QLatin1String("--watchdog") && wert) {
        o.wachhund = args[++i].toInt();
    } else if (a == QLatin1String("--hung-print-server")) {
        const QString server = HaengenderDruckserver();
        if (server.isEmpty()) {
            std::fputs("varnopel-monkey: cannot listen on 127.0.0.1\n", stderr);
            return false;
        }
        qputenv("CUPS_SERVER", server.toLatin1());
    } else if (a == QLatin1String("--locale") && wert) {
        QLocale::setDefault(QLocale(args[++i]));
        Platform::QtUebersetzungLaden();
    } else if ((a == QLatin1String("--with") || a == QLatin1String("--without")) && wert &&
               ArtSetzen(args[i + 1], a == QLatin1String("--with"))) {
        ++i;
    } else if (a == QLatin1String("--memory-check")) {
        o.speicher = true;
    } else if (a == QLatin1String("--fault") && wert &&
               (args[i + 1] == QLatin1String("hang") || args[i + 1] == QLatin1String("leak") ||
                args[i + 1] == QLatin1String("pdf"))) {
        o.fehler = args[++i];
    } else {
        Gebrauch();
        return false;
    }
    return true;
}

// --fault: a program that hangs in an action, one that keeps what it took, a print that stops half way
// and says nothing.
void FehlerEinbauen(const Optionen& o, Affe& affe, int zeile) {
    if (o.fehler == QLatin1String("hang") && affe.gegeben == 20)
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    if (o.fehler == QLatin1String("leak")) Festhalten(8192);
    if (o.fehler == QLatin1String("pdf") &&
        affe.skript.Zeile(zeile - 1).startsWith(QLatin1String("printdialog pdf "))) {
        QFile datei(affe.skript.Zeile(zeile - 1).mid(16));
        if (datei.open(QIODevice::ReadWrite)) datei.resize(datei.size() / 2);
    }
}

// The line that sums up the run: actions given, refused (by reason) and restarts.
QString Bericht(const Optionen& o, const Affe& affe, int gewollt, int neustarts) {
    int abgelehnt = 0;
    QString gruende;
    for (const auto& [grund, n] : affe.abgelehnt) {
        abgelehnt += n;
        gruende += QStringLiteral("%1%2 \"%3\"").arg(gruende.isEmpty() ? "" : ", ").arg(n).arg(grund);
    }
    return QStringLiteral("seed %1: %2 of %3 actions, %4 refused%5, %6 restarts")
        .arg(o.seed)
        .arg(affe.gegeben)
        .arg(gewollt)
        .arg(abgelehnt)
        .arg(gruende.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(gruende))
        .arg(neustarts);
}

// A violation: the actions up to it as a scenario, with the command line that found it.
void VerletzungMelden(const Optionen& o, const Affe& affe, const DriverErgebnis& e, int neustarts,
                      const QString& bericht) {
    QString s =
        QStringLiteral("# varnopel-monkey --seed %1 --actions %2%3: after line %4 of run %5: %6\n# %7\n")
            .arg(o.seed)
            .arg(o.aktionen)
            .arg(o.breite ? QStringLiteral(" --screen %1x%2").arg(o.breite).arg(o.hoehe) : QString())
            .arg(e.verletzungZeile)
            .arg(neustarts + 1)
            .arg(e.verletzung, bericht);
    s += QString::fromUtf8(affe.skript.Bis(e.verletzungZeile));
    s += QStringLiteral("dump\n");
    std::fputs(s.toUtf8().constData(), stderr);
}
}  // namespace

int main(int argc, char** argv) {
    const KopfloserStart start(argc, argv);
    // The system's language, as the program takes it (--locale another one).
    Platform::QtUebersetzungLaden();
    Optionen opt;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i)
        if (!OptionLesen(args, i, opt)) return 64;
    Platform::SimulateScreen(opt.breite, opt.hoehe, opt.dpi);
    Affe affe(opt.seed, opt.aktionen);
    for (const QString& z : opt.skript) affe.Vorgeben(z.trimmed());
    const int gewollt = affe.Rest();
    affe.dateiFuerBild = QDir::temp().filePath(
        QStringLiteral("varnopel-monkey-%1.png").arg(QCoreApplication::applicationPid()));
    affe.dateiFuerPdf = QDir::temp().filePath(
        QStringLiteral("varnopel-monkey-%1.pdf").arg(QCoreApplication::applicationPid()));
    Wachhund hund;
    hund.Starten(opt.wachhund,
                 QStringLiteral("# varnopel-monkey --seed %1 --actions %2").arg(opt.seed).arg(opt.aktionen));
    Speicherkurve kurve(gewollt);
    DriverOptionen o;
    o.weitereAktion = [&] {
        QString z = affe.Weitere();
        if (!z.isEmpty()) hund.Aktion(z);
        if (opt.zeigen && !z.isEmpty()) {
            std::fputs(z.toUtf8().constData(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
        return z;
    };
    o.nachJederAktion = [&](int zeile) {
        hund.Lebt();
        FehlerEinbauen(opt, affe, zeile);
        if (opt.speicher && AktivesFenster() == frmStart && !QApplication::activePopupWidget() &&
            !Platform::OpenMessageBox() && !Druckdialog())
            kurve.Messen(affe.gegeben, (affe.skript.Bytes() + hund.Bytes()) / 1024);
        return affe.Pruefen(zeile);
    };
    o.beiFehler = [&](int zeile, const QString& grund) { affe.Abgelehnt(zeile, grund); };
    o.ausgabe = [](const QString&) {};  // the monkey looks at the program, not at its dumps
    // A pupil's "Beenden" or the start window's close box ends the program; a new run starts it again
    // and goes on with the actions left. A run that ends otherwise before its count is a failure.
    int neustarts = 0;
    DriverErgebnis e;
    for (;;) {
        affe.NeuerLauf();
        hund.NeuerLauf();
        e = SzenarioAusfuehren(QString(), o);
        if (!e.verletzung.isEmpty() || !e.programmBeendet || affe.Rest() <= 0 || opt.mitSkript) break;
        ++neustarts;
    }
    QFile::remove(affe.dateiFuerBild);
    QFile::remove(affe.dateiFuerPdf);
    const QString bericht = Bericht(opt, affe, gewollt, neustarts);
    if (e.verletzung.isEmpty() && affe.gegeben < gewollt)
        e.verletzung = QStringLiteral("the run ended after %1 of %2 actions").arg(affe.gegeben).arg(gewollt);
    if (opt.speicher) {
        std::printf("%s\n", kurve.Bericht().toUtf8().constData());
        if (e.verletzung.isEmpty()) {
            e.verletzung = kurve.Verletzung();
            // the whole run is the scenario of a growth
            if (!e.verletzung.isEmpty()) e.verletzungZeile = affe.skript.Groesse();
        }
    }
    if (e.verletzung.isEmpty()) {
        std::printf("%s, every check held\n", bericht.toUtf8().constData());
        return 0;
    }
    VerletzungMelden(opt, affe, e, neustarts, bericht);
    return 1;
}
