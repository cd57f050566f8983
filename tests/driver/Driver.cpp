#include "Driver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <functional>

#include "app/Programm.h"
#include "app/StartU.h"
#include "platform/Controls.h"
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

class Treiber {
public:
    Treiber(const QString& szenario, const DriverOptionen& optionen) : optionen_(optionen) {
        const QStringList zeilen = szenario.split(QLatin1Char('\n'));
        for (int i = 0; i < zeilen.size(); ++i) Zeile(i + 1, zeilen[i]);
        letzteZeile_ = szenario.isEmpty() ? 0 : int(zeilen.size());
    }

    DriverErgebnis Ausfuehren() {
        Programm programm(true);
        QEventLoop haupt;
        frmStart->BeimBeenden = [&haupt] { haupt.quit(); };
        programm.Starten();
        haupt_ = &haupt;
        QTimer::singleShot(0, &haupt, [this] { Pumpe(); });
        haupt.exec();
        haupt_ = nullptr;
        Platform::ClipCursor(std::nullopt);
        Platform::SetCursor(crDefault);
        return ergebnis_;
    }

private:
    void Zeile(int nummer, const QString& text) {
        const QString z = text.trimmed();
        if (z.isEmpty() || z.startsWith(QLatin1Char('#'))) return;
        aktionen_.push_back({nummer, z.split(QLatin1Char(' '), Qt::SkipEmptyParts), z});
    }

    // The check of the action that ran last, once; a violation ends the run.
    void Pruefen() {
        if (!optionen_.nachJederAktion || beendet_ || geprueft_ >= naechste_) return;
        geprueft_ = naechste_;
        const int zeile = aktionen_[naechste_ - 1].zeile;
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
        if (ruhig_ || (aktionLaeuft_ && QThread::currentThread()->loopLevel() <= aktionsEbene_)) {
            QTimer::singleShot(1, [this] { Pumpe(); });
            return;
        }
        if (optionen_.nachJederAktion) {
            Ereignisse();
            Pruefen();
            if (beendet_) return;
        }
        while (naechste_ >= int(aktionen_.size()) && optionen_.weitereAktion) {
            const QString z = optionen_.weitereAktion();
            if (z.trimmed().isEmpty()) break;
            Zeile(++letzteZeile_, z);
        }
        if (naechste_ >= int(aktionen_.size())) {
            Beenden();
            return;
        }
        const Aktion a = aktionen_[naechste_++];
        QTimer::singleShot(0, [this] { Pumpe(); });
        Ereignisse();
        const bool liefSchon = aktionLaeuft_;
        const int ebene = aktionsEbene_;
        aktionLaeuft_ = true;
        aktionsEbene_ = QThread::currentThread()->loopLevel();
        if (!Ausfuehren(a)) {
        }
        aktionLaeuft_ = liefSchon;
        aktionsEbene_ = ebene;
        Ereignisse();
    }

    // Lets pending events (paints, deferred moves) happen without running further actions.
    void Ereignisse() {
        ruhig_ = true;
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
        ruhig_ = false;
    }

    void Beenden() {
        if (beendet_) return;
        beendet_ = true;
        // Unwind every modal loop: message box, dialog, working window, then the program itself.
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

    bool Maus(TForm* f, const Aktion& a) {
        int x = 0, y = 0;
        if (!Zahl(a, 1, x) || !Zahl(a, 2, y)) return false;
        const QString was = a.worte[0];
        const bool rechts = a.worte.size() > 3 && a.worte[3] == QLatin1String("right");
        if (a.worte.size() > 3 && !rechts) {
            Fehler(a, QStringLiteral("unknown button \"%1\"").arg(a.worte[3]));
            return false;
        }
        Qt::MouseButton knopf = (was == QLatin1String("rclick") || rechts) ? Qt::RightButton : Qt::LeftButton;
        QWindow* fenster = f->windowHandle();
        if (!fenster) {
            Fehler(a, QStringLiteral("window not shown"));
            return false;
        }
        const QPoint p = Fensterpunkt(f, x, y);
        Platform::PointerMovedTo(f->ClientToScreen(QPoint(x, y)));
        if (was == QLatin1String("click") || was == QLatin1String("rclick")) {
            QTest::mousePress(fenster, knopf, {}, p);
            QTest::mouseRelease(fenster, knopf, {}, p);
        } else if (was == QLatin1String("press")) {
            QTest::mousePress(fenster, knopf, {}, p);
            gedrueckt_ = true;
        } else if (was == QLatin1String("release")) {
            QTest::mouseRelease(fenster, knopf, {}, p);
            gedrueckt_ = false;
        } else {  // move, hover
            QTest::mouseMove(fenster, p);
        }
        return true;
    }

    bool Ausfuehren(const Aktion& a) {
        const QString was = a.worte.value(0);
        if (was == QLatin1String("open")) {
            const QString name = a.worte.value(1);
            QAction* befehl = MenueAktion(frmStart->Menue(), name);
            if (!befehl || !frmStart->isVisible() ||
                (name != QLatin1String("Winkel") && name != QLatin1String("Symmetrie") &&
                 name != QLatin1String("Dreieck"))) {
                Fehler(a, QStringLiteral("cannot open \"%1\"").arg(name));
                return false;
            }
            befehl->trigger();
            return true;
        }
        if (Platform::OpenMessageBox() && was != QLatin1String("msgbox") && was != QLatin1String("dump") &&
            was != QLatin1String("png")) {
            Fehler(a, QStringLiteral("a message box is open"));
            return false;
        }
        TForm* f = Aktiv();
        if (was == QLatin1String("menu")) return Menue(f, a);
        if (was == QLatin1String("click") || was == QLatin1String("rclick") ||
            was == QLatin1String("press") || was == QLatin1String("move") ||
            was == QLatin1String("release") || was == QLatin1String("hover"))
            return Maus(f, a);
        if (was == QLatin1String("updown")) {
            auto* u = Finden<UpDown>(f, a.worte.value(1));
            if (!u) return Unbekannt(a);
            if (!u->isVisible() || !u->isEnabled()) return Nicht(a, QStringLiteral("control not available"));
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
        if (was == QLatin1String("scroll")) {
            auto* s = Finden<ScrollBar>(f, a.worte.value(1));
            if (!s) return Unbekannt(a);
            if (!s->isVisible() || !s->isEnabled()) return Nicht(a, QStringLiteral("control not available"));
            int v = 0;
            if (!Zahl(a, 2, v)) return false;
            s->setValue(v);
            return true;
        }
        if (was == QLatin1String("button")) {
            auto* b = Finden<QPushButton>(f, a.worte.value(1));
            if (!b) return Unbekannt(a);
            if (!b->isVisible() || !b->isEnabled()) return Nicht(a, QStringLiteral("control not available"));
            b->click();
            return true;
        }
        if (was == QLatin1String("select")) {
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
        if (was == QLatin1String("check")) {
            auto* c = Finden<CheckBox>(f, a.worte.value(1));
            if (!c) return Unbekannt(a);
            if (!c->isVisible() || !c->isEnabled()) return Nicht(a, QStringLiteral("control not available"));
            const bool an = a.worte.value(2) == QLatin1String("on");
            if (!an && a.worte.value(2) != QLatin1String("off"))
                return Nicht(a, QStringLiteral("on or off expected"));
            if (c->isChecked() != an) c->click();
            return true;
        }
        if (was == QLatin1String("ok")) {
            for (QPushButton* b : f->findChildren<QPushButton*>()) {
                if (OhneAmpersand(b->text()) == QLatin1String("OK") && b->isVisible() && b->isEnabled()) {
                    b->click();
                    return true;
                }
            }
            return Nicht(a, QStringLiteral("no OK button"));
        }
        if (was == QLatin1String("msgbox")) {
            QMessageBox* box = Platform::OpenMessageBox();
            if (!box) return Nicht(a, QStringLiteral("no message box"));
            if (a.worte.value(1) != QLatin1String("ok")) return Nicht(a, QStringLiteral("ok expected"));
            box->button(QMessageBox::Ok)->click();
            return true;
        }
        if (was == QLatin1String("close")) {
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
        if (was == QLatin1String("closebox")) {
            f->close();
            return true;
        }
        if (was == QLatin1String("key")) {
            // Delivered where a pupil's key press goes: to the focused control of the active window.
            const QKeySequence folge(a.text.mid(a.text.indexOf(QLatin1Char(' ')) + 1).trimmed(),
                                     QKeySequence::PortableText);
            if (a.worte.size() < 2 || folge.isEmpty() || folge[0].key() == Qt::Key_unknown)
                return Nicht(a, QStringLiteral("unknown key \"%1\"").arg(a.worte.value(1)));
            QTest::keySequence(f->focusWidget() ? f->focusWidget() : f, folge);
            return true;
        }
        if (was == QLatin1String("clipboard")) {
            if (a.worte.size() < 2) return Nicht(a, QStringLiteral("file name expected"));
            const QImage bild = QGuiApplication::clipboard()->image();
            if (bild.isNull()) return Nicht(a, QStringLiteral("the clipboard holds no image"));
            if (!bild.save(a.text.mid(a.text.indexOf(QLatin1Char(' ')) + 1).trimmed(), "PNG"))
                return Nicht(a, QStringLiteral("cannot write the file"));
            return true;
        }
        if (was == QLatin1String("dump")) {
            Dump(f);
            return true;
        }
        if (was == QLatin1String("png")) {
            if (a.worte.size() < 2) return Nicht(a, QStringLiteral("file name expected"));
            // "window": the whole window with its menu bar, as a screenshot of the window shows it
            const bool ganz = a.worte.size() > 2 && a.worte.last() == QLatin1String("window");
            QString datei = a.text.mid(a.text.indexOf(QLatin1Char(' ')) + 1).trimmed();
            if (ganz) datei = datei.chopped(int(qstrlen("window"))).trimmed();
            const QPixmap bild = ganz ? f->grab() : f->Client()->grab();
            if (!bild.save(datei, "PNG")) return Nicht(a, QStringLiteral("cannot write the file"));
            return true;
        }
        return Nicht(a, QStringLiteral("unknown action \"%1\"").arg(was));
    }

    bool Unbekannt(const Aktion& a) {
        Fehler(a, QStringLiteral("unknown control \"%1\"").arg(a.worte.value(1)));
        return false;
    }
    bool Nicht(const Aktion& a, const QString& grund) {
        Fehler(a, grund);
        return false;
    }

    void Steuerelemente(QWidget* w, QWidget* client, QStringList& out) {
        for (QObject* o : w->children()) {
            auto* k = qobject_cast<QWidget*>(o);
            if (!k || k->isHidden() || k->isWindow()) continue;
            const QString name = k->objectName();
            const bool unser =
                qobject_cast<Shape*>(k) || qobject_cast<UpDown*>(k) || qobject_cast<StatusBar*>(k) ||
                qobject_cast<ScrollBar*>(k) || qobject_cast<Panel*>(k) || qobject_cast<Button*>(k) ||
                qobject_cast<Label*>(k) || qobject_cast<CheckBox*>(k) || qobject_cast<RadioGroup*>(k) ||
                qobject_cast<Image*>(k) || qobject_cast<QPushButton*>(k);
            if (unser && !name.isEmpty()) {
                const QPoint p = k->mapTo(client, QPoint(0, 0));
                QString z = QStringLiteral("control %1 x=%2 y=%3 w=%4 h=%5")
                                .arg(name)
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
                if (auto* u = qobject_cast<UpDown*>(k))
                    z += QStringLiteral(" position=%1").arg(u->Position());
                if (auto* s = qobject_cast<ScrollBar*>(k))
                    z += QStringLiteral(" position=%1").arg(s->value());
                if (auto* c = qobject_cast<CheckBox*>(k)) z += c->isChecked() ? u" checked" : u"";
                if (auto* g = qobject_cast<RadioGroup*>(k))
                    z += QStringLiteral(" index=%1").arg(g->ItemIndex());
                if (auto* s = qobject_cast<Shape*>(k))
                    z += QStringLiteral(" brush=") + FarbeHex(s->BrushColor());
                if (!k->isEnabled()) z += QStringLiteral(" disabled");
                out << z;
            }
            if (!qobject_cast<UpDown*>(k) && !qobject_cast<RadioGroup*>(k)) Steuerelemente(k, client, out);
        }
    }

    void Dump(TForm* f) {
        // The fresh paint comes first, since painting may set panel texts and place controls.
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
        if (QMessageBox* box = Platform::OpenMessageBox())
            out << QStringLiteral("messagebox ") + Zitat(box->text());
        out << rec.Protokoll();
        out << QStringLiteral("end");
        ergebnis_.ausgabe += out.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

    DriverOptionen optionen_;
    std::vector<Aktion> aktionen_;
    int naechste_ = 0;
    int geprueft_ = 0;
    int letzteZeile_ = 0;
    bool ruhig_ = false;
    // an action is running, in an event loop of this depth
    bool aktionLaeuft_ = false;
    int aktionsEbene_ = 0;
    bool beendet_ = false;
    bool gedrueckt_ = false;
    QEventLoop* haupt_ = nullptr;
    DriverErgebnis ergebnis_;
};
}  // namespace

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

void HarmloseMeldungenAusblenden() { qInstallMessageHandler(Meldungen); }
