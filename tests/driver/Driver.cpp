// SPDX-License-Identifier: GPL-3.0-or-later
#include "Driver.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPointingDevice>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <utility>

#include "XTest.h"
#include "app/Programm.h"
#include "app/StartU.h"
#include "frame/Arbeitsfenster.h"
#include "frame/Tastatur.h"
#include "frame/Unterricht.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/RecordingCanvas.h"
#include "platform/Services.h"
#include "triangles/EinstellungenU.h"

namespace {
QString OhneAmpersand(QString s) {
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return s;
}

QString Zitat(const QString& s) {
    QString t = s;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

struct Aktion {
    int zeile;
    QStringList worte;
    QString text;
};

// The key sequence of a `key KEYS` action in Qt's portable text form; empty where it names no key.
QKeySequence Tastenfolge(const Aktion& a) {
    const QKeySequence folge(a.text.mid(a.text.indexOf(QLatin1Char(' ')) + 1).trimmed(),
                             QKeySequence::PortableText);
    if (a.worte.size() < 2 || folge.isEmpty() || folge[0].key() == Qt::Key_unknown) return {};
    return folge;
}

// Later opened modal windows lie above earlier ones: the dialog above the triangle window.
int Stapel(TForm* f) { return f == frmEinstellungen ? 2 : 1; }

TForm* Aktiv() {
    TForm* best = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<TForm*>(w);
        if (f && f->Modal() && f->isVisible()) {
            if (!best || f->isAncestorOf(best) || Stapel(f) > Stapel(best)) best = f;
        }
    }
    return best ? best : frmStart;
}

// Real input on an X display (VARNOPEL_ECHT=1 on the xcb platform): the pointer, the buttons, the wheel
// and the keys go through the X server's test extension, so that the server warps the pointer, sends
// the crossing events and lets the window manager take part as with a pupil's mouse. Loaded at run
// time, so that the driver needs no X headers and runs without X as before.
class EchteEingabe : public QAbstractNativeEventFilter {
public:
    EchteEingabe(const EchteEingabe&) = delete;
    EchteEingabe& operator=(const EchteEingabe&) = delete;
    static EchteEingabe* Holen() {
        static EchteEingabe e;
        return e.bereit_ ? &e : nullptr;
    }
    void Zeiger(QPoint global) {
        x_.bewegen(anzeige_, -1, global.x(), global.y(), 0);
        Senden();
    }
    void Knopf(Qt::MouseButton k, bool unten) {
        x_.knopf(anzeige_, k == Qt::LeftButton ? 1 : k == Qt::MiddleButton ? 2 : 3, unten ? 1 : 0, 0);
        Senden();
    }
    void Rad(int delta) {
        for (int i = 0; i < std::max(1, std::abs(delta) / 120); ++i) {
            x_.knopf(anzeige_, delta > 0 ? 4 : 5, 1, 0);
            x_.knopf(anzeige_, delta > 0 ? 4 : 5, 0, 0);
        }
        Senden();
    }
    // A key combination by its X key names ("Control_L", "Right"); false when the keyboard has none of
    // them (the caller then types it the headless way).
    bool Tasten(const QStringList& namen) {
        QList<unsigned> codes;
        for (const QString& n : namen) {
            const unsigned long sym = x_.zeichen(n.toLatin1().constData());
            const unsigned code = sym ? x_.code(anzeige_, sym) : 0;
            if (!code) return false;
            codes << code;
        }
        for (unsigned c : codes) x_.taste(anzeige_, c, 1, 0);
        std::for_each(codes.rbegin(), codes.rend(), [this](unsigned c) { x_.taste(anzeige_, c, 0, 0); });
        Senden();
        return true;
    }

    // A key pressed (runter) or let go, as a modifier held with the mouse is.
    bool Halten(const QStringList& namen, bool runter) {
        if (namen.size() != 1) return false;
        const unsigned long sym = x_.zeichen(namen[0].toLatin1().constData());
        const unsigned code = sym ? x_.code(anzeige_, sym) : 0;
        if (!code) return false;
        x_.taste(anzeige_, code, runter ? 1 : 0, 0);
        Senden();
        return true;
    }
    // A key held until it repeats n times: the server sends a press for each repeat.
    bool Wiederholen(const QStringList& namen, int n) {
        if (namen.size() != 1) return false;
        const unsigned long sym = x_.zeichen(namen[0].toLatin1().constData());
        const unsigned code = sym ? x_.code(anzeige_, sym) : 0;
        if (!code) return false;
        for (int i = 0; i <= n; ++i) x_.taste(anzeige_, code, 1, 0);
        x_.taste(anzeige_, code, 0, 0);
        Senden();
        return true;
    }

    // Lets Qt take what the server still sends back.
    void Abwarten() { Senden(); }

private:
    EchteEingabe() {
        if (qgetenv("VARNOPEL_ECHT") != "1" || QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        if (!XTestLaden(x_)) return;
        anzeige_ = x_.oeffnen(nullptr);
        bereit_ = anzeige_ != nullptr;
        if (!bereit_) return;
        wurzel_ = x_.wurzel(anzeige_);
        marke_ = x_.atom(anzeige_, "_VARNOPEL_DRIVER_MARK", 0);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~EchteEingabe() override {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    }

    // Qt hears of every change of a property of the root window; the marker's change comes to Qt after
    // every event the server made of the input sent before it.
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override {
        if (art != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const unsigned char*>(nachricht);
        constexpr unsigned char kEigenschaftGeaendert = 28;  // PropertyNotify
        quint32 fenster = 0, atom = 0;
        std::memcpy(&fenster, e + 4, 4);
        std::memcpy(&atom, e + 8, 4);
        if ((e[0] & 0x7F) == kEigenschaftGeaendert && fenster == wurzel_ && atom == marke_) ++gesehen_;
        return false;
    }

    // Hands the events to the server and waits until Qt has taken every event the server made of
    // them: a marker sent behind them has come back (a busy machine delays the events, never reorders
    // them). Then a few milliseconds more for what Qt's own answers to them bring (a menu mapped, a
    // pointer grab).
    void Senden() {
        constexpr int kFormat32 = 32, kErsetzen = 0, kGanzzahl = 19;  // XA_INTEGER
        const unsigned char wert[4] = {};
        x_.fehlerbehandlung([](void*, void*) { return 0; });
        x_.eigenschaft(anzeige_, wurzel_, marke_, kGanzzahl, kFormat32, kErsetzen, wert, 1);
        const int erwartet = ++gesendet_;
        x_.sync(anzeige_, 0);
        QElapsedTimer t;
        t.start();
        while (gesehen_ < erwartet && t.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (gesehen_ < erwartet) QThread::usleep(200);
        }
        t.restart();
        while (t.elapsed() < 15) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::usleep(500);
        }
    }
    bool bereit_ = false;
    void* anzeige_ = nullptr;
    unsigned long wurzel_ = 0;
    unsigned long marke_ = 0;
    int gesendet_ = 0;
    int gesehen_ = 0;
    XTestFunktionen x_;
};

// The X key names of a key combination in Qt's portable text ("Ctrl+P" → Control_L, p).
QStringList XTasten(const QKeySequence& folge) {
    if (folge.count() != 1) return {};
    const QKeyCombination k = folge[0];
    QStringList namen;
    if (k.keyboardModifiers() & Qt::ControlModifier) namen << QStringLiteral("Control_L");
    if (k.keyboardModifiers() & Qt::ShiftModifier) namen << QStringLiteral("Shift_L");
    if (k.keyboardModifiers() & Qt::AltModifier) namen << QStringLiteral("Alt_L");
    static const QHash<int, QString> kNamen = {
        {Qt::Key_Right, QStringLiteral("Right")},   {Qt::Key_Left, QStringLiteral("Left")},
        {Qt::Key_Up, QStringLiteral("Up")},         {Qt::Key_Down, QStringLiteral("Down")},
        {Qt::Key_PageUp, QStringLiteral("Prior")},  {Qt::Key_PageDown, QStringLiteral("Next")},
        {Qt::Key_Home, QStringLiteral("Home")},     {Qt::Key_End, QStringLiteral("End")},
        {Qt::Key_Tab, QStringLiteral("Tab")},       {Qt::Key_Backtab, QStringLiteral("Tab")},
        {Qt::Key_Escape, QStringLiteral("Escape")}, {Qt::Key_Return, QStringLiteral("Return")},
        {Qt::Key_Space, QStringLiteral("space")},   {Qt::Key_F4, QStringLiteral("F4")},
        {Qt::Key_Shift, QStringLiteral("Shift_L")}, {Qt::Key_Control, QStringLiteral("Control_L")},
        {Qt::Key_Alt, QStringLiteral("Alt_L")}};
    const int taste = k.key();
    if (kNamen.contains(taste)) {
        namen << kNamen.value(taste);
    } else if (taste >= Qt::Key_A && taste <= Qt::Key_Z) {
        namen << QString(QChar(taste - Qt::Key_A + 'a'));
    } else {
        return {};
    }
    return namen;
}

// The print dialog that Ctrl+P opened, or the file dialog that Ctrl+S opened, if one is open; the
// actions treat both alike.
QDialog* OffenerDruckdialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w);
            d && d->isVisible() && (qobject_cast<QPrintDialog*>(d) || qobject_cast<QFileDialog*>(d)))
            return d;
    return nullptr;
}

class Treiber : public QObject {
public:
    Treiber(const QString& szenario, DriverOptionen optionen) : optionen_(std::move(optionen)) {
        const QStringList zeilen = szenario.split(QLatin1Char('\n'));
        for (int i = 0; i < zeilen.size(); ++i) Zeile(i + 1, zeilen[i]);
        letzteZeile_ = szenario.isEmpty() ? 0 : int(zeilen.size());
        // One timer runs the actions one after another, so that there is only ever one next action.
        pumpe_.setSingleShot(true);
        QObject::connect(&pumpe_, &QTimer::timeout, this, [this] { Pumpe(); });
        qApp->installEventFilter(this);
    }
    ~Treiber() override { qApp->removeEventFilter(this); }
    Treiber(const Treiber&) = delete;
    Treiber& operator=(const Treiber&) = delete;

    DriverErgebnis Ausfuehren() {
        Programm programm(true);
        QEventLoop haupt;
        frmStart->BeimBeenden = [this, &haupt] {
            // The start window closed by the program's own doing ("Beenden", its close box).
            if (!beendet_) {
                ergebnis_.programmBeendet = true;
                beendet_ = true;
            }
            haupt.quit();
        };
        programm.Starten();
        haupt_ = &haupt;
        pumpe_.start(0);
        haupt.exec();
        haupt_ = nullptr;
        pumpe_.stop();
        // A button still held when the run ends is let go, so that Qt's and QTest's state start clean.
        for (Qt::MouseButton k : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (knoepfe_ & k)
                if (QWindow* w = frmStart ? frmStart->windowHandle() : nullptr) QTest::mouseRelease(w, k);
        knoepfe_ = {};
        // and a key held, likewise
        if (tasten_ && frmStart) QTest::keyRelease(frmStart, Qt::Key_Shift, tasten_);
        tasten_ = {};
        Platform::ClipCursor(std::nullopt);
        Platform::SetCursor(crDefault);
        ergebnis_.aktionen = naechste_;
        return ergebnis_;
    }

protected:
    // A desktop tells the window under the pointer when a modal window opens above it: the handle under
    // the pointer hears it leave. The headless platform does not, so the driver does, just before the
    // new window blocks the one below (afterwards Qt would no longer pass the leave on).
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && w->isModal() && !EchteEingabe::Holen()) {
                // Qt's account of the widget under the pointer may have gone to a menu meanwhile: every
                // widget of the windows below that last heard the pointer enter hears it leave.
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* f = qobject_cast<TForm*>(t); f && f != w && f->isVisible()) Abgleichen(f, true);
                if (zeigerIn_ && zeigerIn_ != w->windowHandle()) Verlassen();
            }
        }
        // and when it closes, the window below the pointer hears the pointer enter (the next action
        // does it, once the window that showed it has finished its handler)
        if (e->type() == QEvent::Hide && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && w->isModal() && !EchteEingabe::Holen()) modalZu_ = true;
        }
        return false;
    }

private:
    // A click: the release follows its press at once. When the press opens a modal window, the release
    // comes inside that window's loop before anything else, as a real button comes up while the box
    // opens, not only after it has closed again.
    void Klicken(QWindow* fenster, Qt::MouseButton knopf, QPoint p) {
        loslassen_ = {fenster, knopf, p};
        QTest::mousePress(fenster, knopf, tasten_, p);
        Loslassen();
    }
    void Loslassen() {
        if (!loslassen_.fenster) return;
        const Loslassen_ l = loslassen_;
        loslassen_ = {};
        QTest::mouseRelease(l.fenster, l.knopf, tasten_, l.punkt);
    }

    // The control that takes the keys. A desktop moves the focus on when the focused control is hidden
    // or disabled; the headless platform, whose windows are never active, does not, so the driver does.
    static QWidget* Fokus(TForm* f) {
        QWidget* w = f->focusWidget();
        if (!w) return f;
        if (w->isVisibleTo(f) && w->isEnabled()) return w;
        for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain()) {
            if (n->window() == f && n->isVisibleTo(f) && n->isEnabled() &&
                (n->focusPolicy() & Qt::TabFocus)) {
                n->setFocus(Qt::TabFocusReason);
                return n;
            }
        }
        w->clearFocus();
        return f;
    }

    // Closes open context menus and menus as a click beside them does: Qt takes the press on the menu's
    // window outside its rectangle, closes it and keeps its own account of the pointer right.
    static void MenueSchliessen() {
        for (int i = 0; i < 8; ++i) {
            QWidget* p = QApplication::activePopupWidget();
            if (!p) return;
            if (QWindow* w = p->windowHandle()) {
                QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(-5, -5));
            } else {
                p->close();
            }
        }
        while (QWidget* p = QApplication::activePopupWidget()) p->close();
    }

    // A closed menu uncovers the window below the pointer, and a desktop tells that window the pointer
    // is there anew: what was under the pointer before the menu opened hears it leave, what is under it
    // now hears it enter.
    void MenueZu() {
        TForm* f = Aktiv();
        QWindow* w = f ? f->windowHandle() : nullptr;
        if (!w || Platform::OpenMessageBox() || knoepfe_) return;
        const QPoint zeiger = Platform::CursorPos();
        Abgleichen(f);
        if (!zeigerIn_) zeigerIn_ = w;
        Verlassen();
        const QPoint p = f->mapFromGlobal(zeiger);
        if (QRect(QPoint(0, 0), w->size()).contains(p)) {
            zeigerIn_ = w;
            QTest::mouseMove(w, p);
        }
    }

    // A closed modal window uncovers the window below, and a desktop tells that window the pointer is
    // in it: the widget under the pointer (a handle) hears it enter, and Qt's account of the widget
    // under the pointer starts there anew.
    void ModalZu() {
        modalZu_ = false;
        TForm* f = Aktiv();
        QWindow* w = f ? f->windowHandle() : nullptr;
        if (!w || Platform::OpenMessageBox() || OffenerDruckdialog() || QApplication::activePopupWidget() ||
            knoepfe_ || beruehrt_)
            return;
        const QPoint global = Platform::CursorPos();
        const QPoint p = f->mapFromGlobal(global);
        if (!QRect(QPoint(0, 0), w->size()).contains(p)) return;
        zeigerIn_ = w;
        QEnterEvent enter(p, p, global);
        QCoreApplication::sendEvent(w, &enter);
    }

    // Qt's account of the widget under the pointer went elsewhere (to a menu, or with a finger's
    // events): the widgets that last heard the pointer enter and no longer lie under it hear it leave,
    // as the desktop's crossing events would tell them.
    static void Abgleichen(TForm* f, bool zugedeckt = false) {
        const QPoint zeiger = Platform::CursorPos();
        for (QWidget* k : f->findChildren<QWidget*>()) {
            if (!k->underMouse() ||
                (!zugedeckt && QRect(k->mapToGlobal(QPoint(0, 0)), k->size()).contains(zeiger)))
                continue;
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(k, &leave);
            k->setAttribute(Qt::WA_UnderMouse, false);
        }
    }

    void Verlassen() {
        if (!zeigerIn_) return;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(zeigerIn_, &leave);
        zeigerIn_ = nullptr;
    }

    void Zeile(int nummer, const QString& text) {
        const QString z = text.trimmed();
        if (z.isEmpty() || z.startsWith(QLatin1Char('#'))) return;
        aktionen_.push_back({nummer, z.split(QLatin1Char(' '), Qt::SkipEmptyParts), z});
    }

    // The check of the action that ran last, once; a violation ends the run.
    void Pruefen() {
        if (!optionen_.nachJederAktion || beendet_ || geprueft_ >= naechste_) return;
        geprueft_ = naechste_;
        const int zeile = aktionen_[naechste_ - 1 - weg_].zeile;
        const QString v = optionen_.nachJederAktion(zeile);
        if (v.isEmpty()) return;
        ergebnis_.verletzung = v;
        ergebnis_.verletzungZeile = zeile;
        Beenden();
    }

    // Runs the next action. The next one is scheduled before this one runs, so that it also runs
    // inside a modal loop that this action opens (a working window, the dialog, a message box).
    //
    // An action's own event processing (QTest processes events after every mouse and key event, so
    // between a press and its release) must not run the next action: only a modal loop that the
    // action opens, one event loop deeper than the action runs in, does.
    void Pumpe() {
        const int tiefe = QThread::currentThread()->loopLevel();
        if ((ruhig_ && tiefe <= ruhigEbene_) || (aktionLaeuft_ && tiefe <= aktionsEbene_)) {
            // Tried again soon (in case the action opens a modal loop), and at once when it is done.
            aufgeschoben_ = true;
            pumpe_.start(1);
            return;
        }
        if (beendet_) return;
        Loslassen();
        // The events of the last action are done before the next one, with a check or without.
        Ereignisse(true);
        // A working window closed from inside one of its own events (a menu chosen with the keys) ends
        // its modal loop only when that event is done, and one the window manager closes (Alt+F4 on a
        // real display) a moment after the keys; until the start window is back, the pupil sees no
        // window to act on.
        if (frmStart && !frmStart->isVisible() && Aktiv() == frmStart && zwischen_ < 1000) {
            ++zwischen_;
            pumpe_.start(1);
            return;
        }
        zwischen_ = 0;
        if (modalZu_) ModalZu();
        if (optionen_.nachJederAktion) {
            Pruefen();
            if (beendet_) return;
        }
        while (naechste_ >= weg_ + int(aktionen_.size()) && optionen_.weitereAktion) {
            const QString z = optionen_.weitereAktion();
            if (z.trimmed().isEmpty()) break;
            Zeile(++letzteZeile_, z);
        }
        if (naechste_ >= weg_ + int(aktionen_.size())) {
            Beenden();
            return;
        }
        const Aktion a = aktionen_[naechste_++ - weg_];
        // What ran before is needed no more (the check looks at the action that ran last): a long run
        // keeps no record of its actions here.
        while (weg_ < naechste_ - 1) {
            aktionen_.pop_front();
            ++weg_;
        }
        pumpe_.start(0);
        Ereignisse();
        const bool liefSchon = aktionLaeuft_;
        const int ebene = aktionsEbene_;
        aktionLaeuft_ = true;
        aktionsEbene_ = QThread::currentThread()->loopLevel();
        const bool menueOffen = QApplication::activePopupWidget() != nullptr;
        Ausfuehren(a);
        aktionLaeuft_ = liefSchon;
        aktionsEbene_ = ebene;
        Ereignisse();
        if (menueOffen && !QApplication::activePopupWidget() && !EchteEingabe::Holen()) MenueZu();
        if (aufgeschoben_ && !beendet_) {
            aufgeschoben_ = false;
            pumpe_.start(0);
        }
    }

    // Lets pending events (paints, deferred moves) happen without running further actions.
    void Ereignisse(bool abwarten = false) {
        // A modal loop that one of these events opens (on a real display an event may come late) runs
        // the actions all the same.
        const bool warRuhig = ruhig_;
        const int ebene = ruhigEbene_;
        ruhig_ = true;
        ruhigEbene_ = QThread::currentThread()->loopLevel();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (EchteEingabe* x = EchteEingabe::Holen(); x && abwarten) x->Abwarten();
        ruhig_ = warRuhig;
        ruhigEbene_ = ebene;
    }

    void Beenden() {
        if (beendet_) return;
        beendet_ = true;
        // Unwind every modal loop: a context menu, message box, dialog, working window, then the program
        // itself.
        while (QWidget* p = QApplication::activePopupWidget()) p->close();
        if (QMessageBox* box = Platform::OpenMessageBox()) box->done(QMessageBox::Ok);
        // A print dialog that Ctrl+P opened is cancelled, as a pupil would close it.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<TForm*>(w); f && f->Modal()) f->Close();
        }
        QTimer::singleShot(0, [this] {
            if (frmStart) frmStart->Close();
            if (!haupt_) return;
            haupt_->quit();
            // A quit asked for in an event processing nested in the main loop's can go unseen on
            // Windows, where that loop then waits for the next message: a timer's message wakes it.
            auto* wecker = new QTimer(haupt_);
            wecker->start(10);
        });
    }

    void Fehler(const Aktion& a, const QString& grund) {
        ergebnis_.fehler += QStringLiteral("error %1: %2\n").arg(a.zeile).arg(grund);
        ergebnis_.status = 2;
        if (optionen_.beiFehler) optionen_.beiFehler(a.zeile, grund);
    }

    template <class T>
    T* Finden(TForm* f, const QString& name) const {
        const auto alle = f->findChildren<T*>(name);
        for (T* t : alle)
            if (t->objectName() == name) return t;
        return nullptr;
    }

    QPoint Fensterpunkt(TForm* f, int x, int y) const { return f->Client()->mapTo(f, QPoint(x, y)); }

    bool Zahl(const Aktion& a, int i, int& wert) {
        bool ok = false;
        if (i < a.worte.size()) wert = a.worte[i].toInt(&ok);
        if (!ok) Fehler(a, QStringLiteral("number expected"));
        return ok;
    }

    QAction* MenueAktion(QMenuBar* bar, const QString& text) const {
        if (!bar) return nullptr;
        for (QAction* a : bar->actions())
            if (OhneAmpersand(a->text()) == text) return a;
        return nullptr;
    }

    bool Menue(TForm* f, const Aktion& a) {
        QString rest = a.text.mid(a.text.indexOf(QLatin1Char(' ')) + 1).trimmed();
        QString oben = rest, eintrag;
        const int pfeil = rest.indexOf(QLatin1String(" > "));
        if (pfeil >= 0) {
            oben = rest.left(pfeil).trimmed();
            eintrag = rest.mid(pfeil + 3).trimmed();
        }
        QMenuBar* bar = f->Menue();
        QAction* top = MenueAktion(bar, oben);
        if (!top) {
            Fehler(a, QStringLiteral("no menu \"%1\"").arg(oben));
            return false;
        }
        if (!top->isEnabled() || !top->isVisible()) {
            Fehler(a, QStringLiteral("item disabled"));
            return false;
        }
        QMenu* menu = top->menu();
        if (!menu) {
            if (!eintrag.isEmpty()) {
                Fehler(a, QStringLiteral("\"%1\" has no submenu").arg(oben));
                return false;
            }
            top->trigger();
            return true;
        }
        QAction* wahl = nullptr;
        if (!eintrag.isEmpty()) {
            for (QAction* e : menu->actions())
                if (OhneAmpersand(e->text()) == eintrag) wahl = e;
            if (!wahl) {
                Fehler(a, QStringLiteral("no item \"%1\"").arg(eintrag));
                return false;
            }
        }
        // Opening the submenu runs its opening handler, as a pupil's click on the menu bar does.
        emit menu->aboutToShow();
        emit menu->aboutToHide();
        if (wahl) {
            if (!wahl->isEnabled()) {
                Fehler(a, QStringLiteral("item disabled"));
                return false;
            }
            wahl->trigger();
        }
        return true;
    }

    // `printdialog pdf FILE`: the dialog's last printer, printing to a PDF file, with that file name,
    // and "Drucken". An old file of that name goes first, so that no question of overwriting it comes.
    bool InPdfDrucken(const Aktion& a, QDialog* d) {
        const QString angegeben = a.worte.mid(2).join(QLatin1Char(' '));
        if (angegeben.isEmpty()) return Nicht(a, QStringLiteral("file name expected"));
        // relative to the working folder, as `png` and `clipboard` are (the dialog would take the home)
        const QString datei = QFileInfo(angegeben).absoluteFilePath();
        auto* drucker = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!drucker || !name || drucker->count() == 0) return Nicht(a, QStringLiteral("no PDF printer"));
        QFile::remove(datei);
        drucker->setCurrentIndex(drucker->count() - 1);
        name->setText(datei);
        d->accept();
        return true;
    }

    // `screen WxH [DPI]`: the screen changes while the program runs (a beamer plugged in, the display
    // settings changed); the program sees the new size and resolution and Qt's screen reports it.
    bool Bildschirm(TForm* /*f*/, const Aktion& a) {
        const QStringList wh = a.worte.value(1).split(QLatin1Char('x'));
        bool ok1 = false, ok2 = false;
        const int w = wh.value(0).toInt(&ok1), h = wh.value(1).toInt(&ok2);
        int dpi = 0;
        if (!ok1 || !ok2 || w < 320 || h < 240) return Nicht(a, QStringLiteral("WxH expected"));
        if (a.worte.size() > 2 && !Zahl(a, 2, dpi)) return false;
        Platform::SimulateScreen(w, h, dpi);
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            emit s->geometryChanged(QRect(0, 0, w, h));
            emit s->availableGeometryChanged(QRect(0, 0, w, h));
            if (dpi > 0) emit s->logicalDotsPerInchChanged(dpi);
        }
        // The windows placed again moved under the resting pointer: as the desktop's crossing events
        // would, what no longer lies under it hears it leave, and the window now under it hears it enter.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TForm*>(t); f && f->isVisible()) Abgleichen(f);
        modalZu_ = true;
        return true;
    }

    // Where a key goes now: an open menu, the print dialog, a message box, else the focused control of
    // the active window.
    QWidget* Tastenziel() {
        if (QWidget* p = QApplication::activePopupWidget()) return p;
        if (QDialog* d = OffenerDruckdialog()) return d->focusWidget() ? d->focusWidget() : d;
        if (QMessageBox* box = Platform::OpenMessageBox()) return box;
        return Fokus(Aktiv());
    }

    // `keydown Shift|Ctrl|Alt` holds a modifier key, `keyup` lets it go; the mouse's events carry it
    // meanwhile, as a pupil's Shift+click does.
    bool Umschalttaste(TForm* /*f*/, const Aktion& a) {
        static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifier>> kTasten = {
            {QStringLiteral("Shift"), {Qt::Key_Shift, Qt::ShiftModifier}},
            {QStringLiteral("Ctrl"), {Qt::Key_Control, Qt::ControlModifier}},
            {QStringLiteral("Alt"), {Qt::Key_Alt, Qt::AltModifier}}};
        const auto t = kTasten.constFind(a.worte.value(1));
        if (t == kTasten.constEnd()) return Nicht(a, QStringLiteral("Shift, Ctrl or Alt expected"));
        const bool runter = a.worte.value(0) == QLatin1String("keydown");
        if (runter == bool(tasten_ & t->second))
            return Nicht(a, QStringLiteral("the key is %1").arg(runter ? "held" : "up"));
        const Qt::KeyboardModifiers vorher = tasten_;
        tasten_ = runter ? tasten_ | t->second : tasten_ & ~t->second;
        if (EchteEingabe* x = EchteEingabe::Holen(); x && x->Halten(XTasten(QKeySequence(t->first)), runter))
            return true;
        // Qt's own key events for a modifier: its press does not carry it yet, its release still does.
        QTest::simulateEvent(Tastenziel(), runter, t->first, vorher, {}, false);
        return true;
    }

    // `keyrepeat KEY N`: the key held down until the keyboard repeats it N times, then let go.
    bool Dauertaste(TForm* /*f*/, const Aktion& a) {
        const QKeySequence folge(a.worte.value(1), QKeySequence::PortableText);
        int n = 0;
        if (folge.count() != 1 || folge[0].key() == Qt::Key_unknown || folge[0].keyboardModifiers())
            return Nicht(a, QStringLiteral("unknown key \"%1\"").arg(a.worte.value(1)));
        if (!Zahl(a, 2, n)) return false;
        n = std::clamp(n, 1, 500);
        if (EchteEingabe* x = EchteEingabe::Holen(); x && x->Wiederholen(XTasten(folge), n)) return true;
        const int taste = folge[0].key();
        for (int i = 0; i <= n; ++i) {
            QWidget* ziel = Tastenziel();
            if (!ziel) break;
            QTest::simulateEvent(ziel, true, taste, tasten_, {}, i > 0);
            Ereignisse();
        }
        if (QWidget* ziel = Tastenziel()) QTest::simulateEvent(ziel, false, taste, tasten_, {}, false);
        return true;
    }

    // A mouse or finger action as read from its words.
    struct Zeigeraktion {
        QString was;  // click, rclick, dblclick, press, move, release, hover, wheel, "touch press", ...
        int x = 0, y = 0;
        int delta = 0;  // the wheel's turn
        Qt::MouseButton knopf = Qt::LeftButton;
    };

    bool ZeigerLesen(const Aktion& a, Zeigeraktion& z) {
        z.was = a.worte[0];
        int erstes = 1;  // the index of X
        if (z.was == QLatin1String("touch")) {
            z.was = QLatin1String("touch ") + a.worte.value(1);
            erstes = 2;
            if (!QStringList{QStringLiteral("press"), QStringLiteral("move"), QStringLiteral("release")}
                     .contains(a.worte.value(1)))
                return Nicht(a, QStringLiteral("press, move or release expected"));
        }
        if (!Zahl(a, erstes, z.x) || !Zahl(a, erstes + 1, z.y)) return false;
        const QString zusatz = a.worte.value(erstes + 2);
        if (z.was == QLatin1String("rclick")) z.knopf = Qt::RightButton;
        if (z.was == QLatin1String("wheel")) {
            if (!Zahl(a, erstes + 2, z.delta)) return false;
        } else if (zusatz == QLatin1String("right")) {
            z.knopf = Qt::RightButton;
        } else if (zusatz == QLatin1String("middle")) {
            z.knopf = Qt::MiddleButton;
        } else if (!zusatz.isEmpty() || (a.worte.size() > erstes + 3)) {
            return Nicht(a, QStringLiteral("unknown button \"%1\"").arg(zusatz));
        }
        return true;
    }

    // Why a mouse or a hand could not do this now; empty when it can.
    QString Unmoeglich(const Zeigeraktion& z) const {
        // A button that is held already cannot be pressed again, nor one that is up released.
        if ((z.was == QLatin1String("press") && (knoepfe_ & z.knopf)) ||
            (z.was == QLatin1String("release") && !(knoepfe_ & z.knopf)))
            return QStringLiteral("the button is %1").arg(knoepfe_ & z.knopf ? "held" : "up");
        if (z.was == QLatin1String("touch press") && beruehrt_) return QStringLiteral("the finger is down");
        if (z.was.startsWith(QLatin1String("touch")) && z.was != QLatin1String("touch press") && !beruehrt_)
            return QStringLiteral("the finger is up");
        return {};
    }

    bool Maus(TForm* f, const Aktion& a) {
        Zeigeraktion z;
        if (!ZeigerLesen(a, z)) return false;
        QWindow* fenster = f->windowHandle();
        if (!fenster) return Nicht(a, QStringLiteral("window not shown"));
        const QPoint p = Fensterpunkt(f, z.x, z.y);
        const QPoint global = f->ClientToScreen(QPoint(z.x, z.y));
        Platform::PointerMovedTo(global);
        if (const QString grund = Unmoeglich(z); !grund.isEmpty()) return Nicht(a, grund);
        if (EchteEingabe* x = EchteEingabe::Holen()) {
            // A finger on a desktop's touch screen takes the pointer with it (the system's pointer
            // emulation), so what lay under the pointer before hears it leave; the finger's own events
            // follow below.
            if (z.was.startsWith(QLatin1String("touch")))
                x->Zeiger(global);
            else
                return EchteMaus(*x, a, z, global);
        }
        const bool drinnen = QRect(QPoint(0, 0), fenster->size()).contains(p);
        if (drinnen && !Platform::OpenMessageBox()) zeigerIn_ = fenster;
        if (!KopfloseMaus(f, fenster, a, z, p, global)) return false;
        // A pointer beside the window with no button held has left it, as a desktop reports; and what
        // it left on the way heard of it.
        if (!drinnen && !knoepfe_ && !beruehrt_ && zeigerIn_ == fenster) Verlassen();
        if (!knoepfe_ && !beruehrt_ && !Platform::OpenMessageBox() && !QApplication::activePopupWidget() &&
            Aktiv() == f)
            Abgleichen(f);
        return true;
    }

    // The mouse through the X server's test extension.
    bool EchteMaus(EchteEingabe& x, const Aktion& a, const Zeigeraktion& z, QPoint global) {
        x.Zeiger(global);
        if (z.was == QLatin1String("click") || z.was == QLatin1String("rclick") ||
            z.was == QLatin1String("dblclick")) {
            if (knoepfe_ & z.knopf) return Nicht(a, QStringLiteral("the button is held"));
            for (int i = z.was == QLatin1String("dblclick") ? 2 : 1; i > 0; --i) {
                x.Knopf(z.knopf, true);
                x.Knopf(z.knopf, false);
            }
        } else if (z.was == QLatin1String("press")) {
            knoepfe_ |= z.knopf;
            const int vorher = naechste_;
            x.Knopf(z.knopf, true);
            // A press beside the program's windows goes to the desktop or the window manager.
            if (naechste_ == vorher && !(QGuiApplication::mouseButtons() & z.knopf)) {
                x.Knopf(z.knopf, false);
                knoepfe_ &= ~z.knopf;
                return Nicht(a, QStringLiteral("the press went beside the window"));
            }
        } else if (z.was == QLatin1String("release")) {
            knoepfe_ &= ~z.knopf;
            x.Knopf(z.knopf, false);
        } else if (z.was == QLatin1String("wheel")) {
            x.Rad(z.delta);
        }
        return true;
    }

    // The mouse headless: events to the window's QWindow, where Qt gives a pressed widget its grab.
    bool KopfloseMaus(TForm* f, QWindow* fenster, const Aktion& a, const Zeigeraktion& z, QPoint p,
                      QPoint global) {
        if (z.was == QLatin1String("click") || z.was == QLatin1String("rclick")) {
            if (knoepfe_ & z.knopf) return Nicht(a, QStringLiteral("the button is held"));
            Klicken(fenster, z.knopf, p);
        } else if (z.was == QLatin1String("dblclick")) {
            if (knoepfe_ & z.knopf) return Nicht(a, QStringLiteral("the button is held"));
            const int vorher = naechste_;
            Klicken(fenster, z.knopf, p);
            // The second press comes soon enough to be a double click, unless the first click opened a
            // window that takes it (and ran further actions in its loop).
            if (fenster && naechste_ == vorher && Aktiv() == f && !Platform::OpenMessageBox() &&
                !OffenerDruckdialog() && !QApplication::activePopupWidget()) {
                QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
                Klicken(fenster, z.knopf, p);
            }
        } else if (z.was == QLatin1String("press")) {
            knoepfe_ |= z.knopf;
            QTest::mousePress(fenster, z.knopf, tasten_, p);
        } else if (z.was == QLatin1String("release")) {
            knoepfe_ &= ~z.knopf;
            QTest::mouseRelease(fenster, z.knopf, tasten_, p);
        } else if (z.was == QLatin1String("wheel")) {
            QWheelEvent rad(p, global, QPoint(), QPoint(0, z.delta), knoepfe_, tasten_, Qt::NoScrollPhase,
                            false);
            QCoreApplication::sendEvent(fenster, &rad);
        } else if (z.was.startsWith(QLatin1String("touch"))) {
            Finger(fenster, z.was, p);
        } else {  // move, hover
            QTest::mouseEvent(QTest::MouseMove, fenster, Qt::NoButton, tasten_, p);
        }
        return true;
    }

    void Finger(QWindow* fenster, const QString& was, QPoint p) {
        static QPointingDevice* finger = QTest::createTouchDevice();
        if (was == QLatin1String("touch press")) {
            beruehrt_ = true;
            QTest::touchEvent(fenster, finger).press(0, p, fenster);
        } else if (was == QLatin1String("touch move")) {
            QTest::touchEvent(fenster, finger).move(0, p, fenster);
        } else {
            beruehrt_ = false;
            QTest::touchEvent(fenster, finger).release(0, p, fenster);
            // A finger lifted over a window that a box opened by its touch blocks: Qt drops the touch
            // point there and does not make the mouse release it made the press from. A desktop's
            // pointer emulation releases its button all the same, so the driver does too.
            if ((QGuiApplication::mouseButtons() & Qt::LeftButton) && !(knoepfe_ & Qt::LeftButton))
                QTest::mouseRelease(fenster, Qt::LeftButton, {}, p);
        }
    }

    // ---- the actions ----------------------------------------------------------------------------------
    // How an action meets what is open: a context menu, the print dialog, a message box.
    enum Art : unsigned {
        kBefehl = 0,  // a menu, a control, the close box: a click beside an open context menu, which
                      // closes it first; refused while the print dialog or a message box is open
        kZeiger = 1,  // the mouse and the finger: go on whatever is open (the window below gets nothing)
        kTaste = 2,   // goes to an open context menu, which keeps it open
        kImmer = 4,   // a hand on the keyboard, or the start window's command: before any window's rules
        kImDruckdialog = 8,       // goes to the print dialog while it is open
        kNurImDruckdialog = 16,   // only while the print dialog is open
        kImMeldungsfenster = 32,  // goes to the open message box
        kBeobachten = 64,         // looks on, whatever is open, and closes nothing
    };
    using Ausfuehrung = bool (Treiber::*)(TForm* f, const Aktion& a);
    struct Aktionsart {
        const char* name;
        const char* worte;  // what follows the name, as docs/driver.md writes it
        unsigned art;
        Ausfuehrung ausfuehren;
    };

public:
    static const std::vector<Aktionsart>& Aktionsarten() {
        static const std::vector<Aktionsart> kArten = {
            {"open", "Winkel|Symmetrie|Dreieck", kImmer, &Treiber::Oeffnen},
            {"menu", "TOP [> ITEM]", kBefehl, &Treiber::Menue},
            {"click", "X Y [right|middle]", kZeiger, &Treiber::Maus},
            {"rclick", "X Y", kZeiger, &Treiber::Maus},
            {"dblclick", "X Y [right|middle]", kZeiger, &Treiber::Maus},
            {"press", "X Y [right|middle]", kZeiger, &Treiber::Maus},
            {"move", "X Y [right|middle]", kZeiger, &Treiber::Maus},
            {"release", "X Y [right|middle]", kZeiger, &Treiber::Maus},
            {"hover", "X Y", kZeiger, &Treiber::Maus},
            {"wheel", "X Y DELTA", kZeiger, &Treiber::Maus},
            {"touch", "press|move|release X Y", kZeiger, &Treiber::Maus},
            {"printdialog", "cancel|pdf FILE", kNurImDruckdialog, &Treiber::Druckdialog},
            {"updown", "NAME next|prev [COUNT]", kBefehl, &Treiber::Pfeile},
            {"scroll", "NAME POSITION", kBefehl, &Treiber::Bildlauf},
            {"button", "NAME", kBefehl, &Treiber::Knopf},
            {"select", "NAME INDEX", kBefehl, &Treiber::Auswahl},
            {"check", "NAME on|off", kBefehl, &Treiber::Haken},
            {"ok", "", kBefehl, &Treiber::Ok},
            {"msgbox", "ok", kImMeldungsfenster, &Treiber::Meldungsfenster},
            {"close", "", kBefehl, &Treiber::Schliessen},
            {"closebox", "", kBefehl, &Treiber::Schliessfeld},
            {"dump", "", kBeobachten, &Treiber::Ausgeben},
            {"menus", "", kBeobachten, &Treiber::Menueleiste},
            {"key", "KEYS", kTaste | kImDruckdialog, &Treiber::Taste},
            {"keydown", "Shift|Ctrl|Alt", kTaste | kImmer, &Treiber::Umschalttaste},
            {"keyup", "Shift|Ctrl|Alt", kTaste | kImmer, &Treiber::Umschalttaste},
            {"keyrepeat", "KEY N", kTaste | kImmer, &Treiber::Dauertaste},
            {"screen", "WxH [DPI]", kBefehl, &Treiber::Bildschirm},
            {"clipboard", "FILE", kBefehl, &Treiber::Zwischenablage},
            {"print", "FILE.pdf", kBefehl, &Treiber::Ausgabedatei},
            {"save", "FILE.pdf|FILE.svg|FILE.png", kBefehl, &Treiber::Ausgabedatei},
            {"png", "FILE [window]", kBeobachten, &Treiber::Bildschirmfoto},
        };
        return kArten;
    }

private:
    static const Aktionsart* ArtVon(const QString& was) {
        for (const Aktionsart& k : Aktionsarten())
            if (was == QLatin1String(k.name)) return &k;
        return nullptr;
    }

    bool Ausfuehren(const Aktion& a) {
        const QString was = a.worte.value(0);
        const Aktionsart* k = ArtVon(was);
        const unsigned art = k ? k->art : kBefehl;
        if (!(art & (kZeiger | kTaste | kBeobachten))) MenueSchliessen();
        if (art & kImmer) return (this->*k->ausfuehren)(Aktiv(), a);
        TForm* f = Aktiv();
        // The mouse still moves and clicks while a message box or the print dialog is open; the window
        // below gets nothing of it, but Qt knows which buttons are held, as with a real mouse.
        if (art & kZeiger) return Maus(f, a);
        if (OffenerDruckdialog()) {
            if (art & (kImDruckdialog | kNurImDruckdialog)) return (this->*k->ausfuehren)(f, a);
            if (!(art & kBeobachten)) return Nicht(a, QStringLiteral("the print dialog is open"));
        } else if (art & kNurImDruckdialog) {
            return Nicht(a, QStringLiteral("no print dialog"));
        }
        if (Platform::OpenMessageBox() && !(art & (kImMeldungsfenster | kBeobachten)))
            return Nicht(a, QStringLiteral("a message box is open"));
        if (!k) return Nicht(a, QStringLiteral("unknown action \"%1\"").arg(was));
        return (this->*k->ausfuehren)(f, a);
    }

    // The rest of a line after its first word: a file name may hold spaces.
    static QString Rest(const Aktion& a) {
        return a.text.mid(a.text.indexOf(QLatin1Char(' ')) + 1).trimmed();
    }

    bool Oeffnen(TForm* /*f*/, const Aktion& a) {
        const QString name = a.worte.value(1);
        QAction* befehl = MenueAktion(frmStart->Menue(), name);
        if (!befehl || !frmStart->isVisible() ||
            (name != QLatin1String("Winkel") && name != QLatin1String("Symmetrie") &&
             name != QLatin1String("Dreieck")))
            return Nicht(a, QStringLiteral("cannot open \"%1\"").arg(name));
        befehl->trigger();
        return true;
    }

    bool Druckdialog(TForm* /*f*/, const Aktion& a) {
        QDialog* d = OffenerDruckdialog();
        if (a.worte.value(1) == QLatin1String("pdf")) return InPdfDrucken(a, d);
        if (a.worte.value(1) != QLatin1String("cancel"))
            return Nicht(a, QStringLiteral("cancel or pdf expected"));
        d->reject();
        return true;
    }

    // A control found by name that a pupil can reach: shown and enabled.
    template <class T>
    T* Erreichbar(TForm* f, const Aktion& a) {
        auto* t = Finden<T>(f, a.worte.value(1));
        if (!t) {
            Unbekannt(a);
            return nullptr;
        }
        if (!t->isVisible() || !t->isEnabled()) {
            Nicht(a, QStringLiteral("control not available"));
            return nullptr;
        }
        return t;
    }

    bool Pfeile(TForm* f, const Aktion& a) {
        auto* u = Erreichbar<UpDown>(f, a);
        if (!u) return false;
        const QString r = a.worte.value(2);
        if (r != QLatin1String("next") && r != QLatin1String("prev"))
            return Nicht(a, QStringLiteral("next or prev expected"));
        int n = 1;
        if (a.worte.size() > 3 && !Zahl(a, 3, n)) return false;
        for (int i = 0; i < n; ++i) {
            u->Pfeil(r == QLatin1String("next") ? UpDown::btNext : UpDown::btPrev)->click();
            Ereignisse();
        }
        return true;
    }

    bool Bildlauf(TForm* f, const Aktion& a) {
        auto* s = Erreichbar<ScrollBar>(f, a);
        int v = 0;
        if (!s || !Zahl(a, 2, v)) return false;
        s->setValue(v);
        return true;
    }

    bool Knopf(TForm* f, const Aktion& a) {
        auto* b = Erreichbar<QPushButton>(f, a);
        if (!b) return false;
        b->click();
        return true;
    }

    bool Auswahl(TForm* f, const Aktion& a) {
        auto* g = Finden<RadioGroup>(f, a.worte.value(1));
        if (!g) return Unbekannt(a);
        int i = 0;
        if (!Zahl(a, 2, i)) return false;
        auto* k = qobject_cast<QAbstractButton*>(g->Item(i));
        if (!k) return Nicht(a, QStringLiteral("no item %1").arg(i));
        if (!g->isVisible() || !k->isEnabled()) return Nicht(a, QStringLiteral("control not available"));
        k->click();
        return true;
    }

    bool Haken(TForm* f, const Aktion& a) {
        auto* c = Erreichbar<CheckBox>(f, a);
        if (!c) return false;
        const bool an = a.worte.value(2) == QLatin1String("on");
        if (!an && a.worte.value(2) != QLatin1String("off"))
            return Nicht(a, QStringLiteral("on or off expected"));
        if (c->isChecked() != an) c->click();
        return true;
    }

    bool Ok(TForm* f, const Aktion& a) {
        for (QPushButton* b : f->findChildren<QPushButton*>()) {
            if (OhneAmpersand(b->text()) == QLatin1String("OK") && b->isVisible() && b->isEnabled()) {
                b->click();
                return true;
            }
        }
        return Nicht(a, QStringLiteral("no OK button"));
    }

    bool Meldungsfenster(TForm* /*f*/, const Aktion& a) {
        QMessageBox* box = Platform::OpenMessageBox();
        if (!box) return Nicht(a, QStringLiteral("no message box"));
        if (a.worte.value(1) != QLatin1String("ok")) return Nicht(a, QStringLiteral("ok expected"));
        box->button(QMessageBox::Ok)->click();
        return true;
    }

    bool Schliessen(TForm* f, const Aktion& a) {
        if (f == frmStart) return Nicht(a, QStringLiteral("no working window is open"));
        for (QAction* t : f->Menue() ? f->Menue()->actions() : QList<QAction*>()) {
            if (!t->menu()) continue;
            for (QAction* e : t->menu()->actions())
                if (OhneAmpersand(e->text()) == QLatin1String("Schliessen")) {
                    e->trigger();
                    return true;
                }
        }
        return Nicht(a, QStringLiteral("no \"Schliessen\""));
    }

    bool Schliessfeld(TForm* f, const Aktion& /*a*/) {
        f->close();
        return true;
    }

    // Delivered where a pupil's key press goes: to the print dialog while it is open, else to the
    // focused control of the active window.
    bool Taste(TForm* f, const Aktion& a) {
        const QKeySequence folge = Tastenfolge(a);
        if (folge.isEmpty()) return Nicht(a, QStringLiteral("unknown key \"%1\"").arg(a.worte.value(1)));
        QWidget* ziel = nullptr;
        if (QDialog* d = OffenerDruckdialog()) {
            ziel = d->focusWidget() ? d->focusWidget() : d;
        } else {
            // An open context menu takes the keys, as it grabs the keyboard.
            ziel = QApplication::activePopupWidget();
            // A desktop gives the keys back to the window below a dialog or message box that closed;
            // headless, the window must be made the active one again, or its menu's letters go nowhere.
            if (!ziel && QApplication::activeWindow() != f && !EchteEingabe::Holen())
                QApplication::setActiveWindow(f);
            if (!ziel) ziel = Fokus(f);
        }
        if (EchteEingabe* x = EchteEingabe::Holen(); !x || !x->Tasten(XTasten(folge)))
            QTest::keySequence(ziel, folge);
        return true;
    }

    bool Ausgabedatei(TForm* f, const Aktion& a) {
        if (a.worte.size() < 2) return Nicht(a, QStringLiteral("file name expected"));
        auto* arbeit = qobject_cast<TArbeitsfenster*>(f);
        if (!arbeit) return Nicht(a, QStringLiteral("no working window is active"));
        const QString datei = Rest(a);
        const bool drucken = a.worte[0] == QLatin1String("print");
        if (drucken && !datei.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            return Nicht(a, QStringLiteral("a .pdf file expected"));
        const QString fehler = drucken ? FigurDruckenAlsPdf(*arbeit, datei) : FigurSpeichern(*arbeit, datei);
        if (!fehler.isEmpty()) return Nicht(a, fehler);
        return true;
    }

    bool Zwischenablage(TForm* /*f*/, const Aktion& a) {
        if (a.worte.size() < 2) return Nicht(a, QStringLiteral("file name expected"));
        const QString datei = Rest(a);
        if (datei.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            const QMimeData* m = QGuiApplication::clipboard()->mimeData();
            if (!m || !m->hasFormat(QStringLiteral("image/svg+xml")))
                return Nicht(a, QStringLiteral("the clipboard holds no SVG"));
            QFile svg(datei);
            if (!svg.open(QIODevice::WriteOnly) || svg.write(m->data(QStringLiteral("image/svg+xml"))) < 0)
                return Nicht(a, QStringLiteral("cannot write the file"));
            return true;
        }
        const QImage bild = QGuiApplication::clipboard()->image();
        if (bild.isNull()) return Nicht(a, QStringLiteral("the clipboard holds no image"));
        if (!bild.save(datei, "PNG")) return Nicht(a, QStringLiteral("cannot write the file"));
        return true;
    }

    bool Ausgeben(TForm* f, const Aktion& /*a*/) {
        Dump(f);
        return true;
    }

    // The active window's menu bar as the pupil finds it: each menu with its items, or a command, in
    // order, the captions with their '&'.
    bool Menueleiste(TForm* f, const Aktion& /*a*/) {
        QStringList out;
        for (const QAction* oben : f->Menue()->actions()) {
            if (oben->isSeparator()) continue;
            out << (oben->menu() ? QStringLiteral("menu ") : QStringLiteral("command ")) +
                       Zitat(oben->text());
            if (oben->menu())
                for (const QAction* eintrag : oben->menu()->actions())
                    if (!eintrag->isSeparator()) out << QStringLiteral("item ") + Zitat(eintrag->text());
        }
        Schreiben(out);
        return true;
    }

    bool Bildschirmfoto(TForm* f, const Aktion& a) {
        if (a.worte.size() < 2) return Nicht(a, QStringLiteral("file name expected"));
        // "window": the whole window with its menu bar, as a screenshot of the window shows it
        const bool ganz = a.worte.size() > 2 && a.worte.last() == QLatin1String("window");
        QString datei = Rest(a);
        if (ganz) datei = datei.chopped(int(qstrlen("window"))).trimmed();
        const QPixmap bild = ganz ? f->grab() : f->Client()->grab();
        if (!bild.save(datei, "PNG")) return Nicht(a, QStringLiteral("cannot write the file"));
        return true;
    }

    bool Unbekannt(const Aktion& a) {
        Fehler(a, QStringLiteral("unknown control \"%1\"").arg(a.worte.value(1)));
        return false;
    }
    bool Nicht(const Aktion& a, const QString& grund) {
        Fehler(a, grund);
        return false;
    }

    // The program's own controls (and the keyboard's marks), which `dump` lists by name.
    static bool Unser(QWidget* k) {
        return qobject_cast<Shape*>(k) || qobject_cast<UpDown*>(k) || qobject_cast<StatusBar*>(k) ||
               qobject_cast<ScrollBar*>(k) || qobject_cast<Panel*>(k) || qobject_cast<Button*>(k) ||
               qobject_cast<Label*>(k) || qobject_cast<CheckBox*>(k) || qobject_cast<RadioGroup*>(k) ||
               qobject_cast<Image*>(k) || qobject_cast<QPushButton*>(k) || qobject_cast<Fokusring*>(k) ||
               qobject_cast<Tastenkreuz*>(k);
    }

    // One `control` line: name, place in client coordinates, size, and what the control shows.
    static QString Steuerelement(QWidget* k, QWidget* client) {
        const QPoint p = k->mapTo(client, QPoint(0, 0));
        QString z = QStringLiteral("control %1 x=%2 y=%3 w=%4 h=%5")
                        .arg(k->objectName())
                        .arg(p.x())
                        .arg(p.y())
                        .arg(k->width())
                        .arg(k->height());
        if (auto* pa = qobject_cast<QLabel*>(k))
            z += QStringLiteral(" caption=") + Zitat(pa->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(k))
            z += QStringLiteral(" caption=") + Zitat(b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(k))
            z += QStringLiteral(" caption=") + Zitat(g->title());
        if (auto* u = qobject_cast<UpDown*>(k)) z += QStringLiteral(" position=%1").arg(u->Position());
        if (auto* s = qobject_cast<ScrollBar*>(k)) z += QStringLiteral(" position=%1").arg(s->value());
        if (auto* c = qobject_cast<CheckBox*>(k)) z += c->isChecked() ? u" checked" : u"";
        if (auto* g = qobject_cast<RadioGroup*>(k)) z += QStringLiteral(" index=%1").arg(g->ItemIndex());
        if (auto* s = qobject_cast<Shape*>(k)) z += QStringLiteral(" brush=") + FarbeHex(s->BrushColor());
        if (!k->isEnabled()) z += QStringLiteral(" disabled");
        return z;
    }

    void Steuerelemente(QWidget* w, QWidget* client, QStringList& out) {
        for (QObject* o : w->children()) {
            auto* k = qobject_cast<QWidget*>(o);
            if (!k || k->isHidden() || k->isWindow()) continue;
            if (Unser(k) && !k->objectName().isEmpty()) out << Steuerelement(k, client);
            if (!qobject_cast<UpDown*>(k) && !qobject_cast<RadioGroup*>(k)) Steuerelemente(k, client, out);
        }
    }

    void Schreiben(const QStringList& out) {
        const QString text = out.join(QLatin1Char('\n')) + QLatin1Char('\n');
        if (optionen_.ausgabe)
            optionen_.ausgabe(text);
        else
            ergebnis_.ausgabe += text;
    }

    void Dump(TForm* f) {
        // A paint only observes: the controls below are as the last change left them.
        RecordingCanvas rec;
        f->PaintTo(rec);
        QStringList out;
        out << QStringLiteral("window ") + f->Caption();
        if (auto* sb = f->findChild<StatusBar*>(QStringLiteral("SBar"))) {
            for (int i = 0; i < sb->PanelCount(); ++i)
                out << QStringLiteral("panel %1 width=%2 %3")
                           .arg(i)
                           .arg(sb->PanelWidth(i))
                           .arg(Zitat(sb->PanelText(i)));
        }
        Steuerelemente(f->Client(), f->Client(), out);
        out << QStringLiteral("cursor ") + (Platform::Cursor() == crHandPoint ? QStringLiteral("crHandPoint")
                                                                              : QStringLiteral("crDefault"));
        if (QWidget* fokus = f->focusWidget(); fokus && !fokus->objectName().isEmpty())
            out << QStringLiteral("focus ") + fokus->objectName();
        if (QMessageBox* box = Platform::OpenMessageBox())
            out << QStringLiteral("messagebox ") + Zitat(box->text());
        const QMimeData* ablage = QGuiApplication::clipboard()->mimeData();
        out << (QStringList(QStringLiteral("clipboard")) + (ablage ? ablage->formats() : QStringList()))
                   .join(QLatin1Char(' '));
        out << rec.Protokoll();
        out << QStringLiteral("end");
        Schreiben(out);
    }

    DriverOptionen optionen_;
    std::deque<Aktion> aktionen_;
    int weg_ = 0;  // actions dropped from the front of aktionen_
    int naechste_ = 0;
    int geprueft_ = 0;
    int letzteZeile_ = 0;
    bool ruhig_ = false;
    int ruhigEbene_ = 0;
    // an action is running, in an event loop of this depth
    bool aktionLaeuft_ = false;
    int aktionsEbene_ = 0;
    bool beendet_ = false;
    bool aufgeschoben_ = false;
    int zwischen_ = 0;  // tries while no window is shown
    QTimer pumpe_;
    Qt::MouseButtons knoepfe_;      // the buttons held now
    Qt::KeyboardModifiers tasten_;  // the modifier keys held now (keydown)
    bool beruehrt_ = false;         // a finger on the screen
    bool modalZu_ = false;          // a modal window closed since the last action
    QPointer<QWindow> zeigerIn_;    // the window the pointer is in, as far as Qt heard of it
    struct Loslassen_ {
        QPointer<QWindow> fenster;
        Qt::MouseButton knopf = Qt::NoButton;
        QPoint punkt;
    } loslassen_;  // the release of a click whose press has not come back yet
    QEventLoop* haupt_ = nullptr;
    DriverErgebnis ergebnis_;
};
}  // namespace

QStringList DriverAktionen() {
    QStringList l;
    for (const auto& k : Treiber::Aktionsarten())
        l << (QLatin1String(k.name) + QLatin1Char(' ') + QLatin1String(k.worte)).trimmed();
    return l;
}

DriverErgebnis SzenarioAusfuehren(const QString& szenario, const DriverOptionen& optionen) {
    Treiber t(szenario, optionen);
    return t.Ausfuehren();
}

TForm* AktivesFenster() { return Aktiv(); }

namespace {
void Meldungen(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
    if (typ == QtDebugMsg || typ == QtInfoMsg || text.contains(QLatin1String("does not support")) ||
        text.contains(QLatin1String("XDG_RUNTIME_DIR")) ||
        text.contains(QLatin1String("outside target window")))
        return;
    std::fputs(qFormatLogMessage(typ, ort, text).toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}
}  // namespace

KopfloserStart::KopfloserStart(int& argc, char** argv) {
    qInstallMessageHandler(Meldungen);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Fonts::NurEigeneSchriften();
    app_ = std::make_unique<QApplication>(argc, argv);
    Fonts::Registrieren();
}

KopfloserStart::~KopfloserStart() = default;
