// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/Arbeitsfenster.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "frame/MyShape.h"
#include "frame/RahmenFarben.h"
#include "frame/Tastatur.h"
#include "frame/Unterricht.h"
#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"
#include "platform/Services.h"
#include "platform/Zugang.h"

TArbeitsfenster::TArbeitsfenster(const QString& name, const QString& caption, int panels)
    : TForm(name, caption, kClientBreite, kClientHoehe, kFarbeZeichenflaeche), anzeige_(&kAnzeige96) {
    Formular = Untermenue(QStringLiteral("Formular"), QStringLiteral("&Formular"));
    Schliessen = Eintrag(Formular, QStringLiteral("Schliessen"), QStringLiteral("&Schliessen"),
                         [this] { SchliessenClick(); });
    SBar = new StatusBar(Client(), QStringLiteral("SBar"), panels);
    SBar->setGeometry(0, kStatusleisteOben, kClientBreite, kStatusleisteHoehe);
    SBar->OnDrawPanel = [this](StatusBar* sb, int i, const QRect& r, Canvas& c) {
        SBarDrawPanel(sb, i, r, c);
    };
    // A teacher finds printing, copying and saving where a right click on the window's bar leads; the
    // bar is the one part of every working window that gives the right button no other meaning, and
    // the windows and menus stay as they are.
    Ausgabe = new QMenu(this);
    Ausgabe->setObjectName(QStringLiteral("Ausgabe"));
    Ausgabe->addAction(QStringLiteral("Figur &drucken …\tStrg+P"), this,
                       [this] { FigurDruckenMitDialog(*this); });
    Ausgabe->addAction(QStringLiteral("Figur &kopieren\tStrg+C"), this, [this] { FigurKopieren(*this); });
    Ausgabe->addAction(QStringLiteral("Figur &speichern unter …\tStrg+S"), this,
                       [this] { FigurSpeichernMitDialog(*this); });
    SBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Ausgabe->popup(SBar->mapToGlobal(p)); });
    UpDownSchritt = new UpDown(Client(), QStringLiteral("UpDownSchritt"));
    UpDownSchritt->SetMin(0);
    UpDownSchritt->SetMax(6);
    UpDownSchritt->OnClick = [this](UpDown*, UpDown::TUDBtnType) { UpDownSchrittClick(); };
    UpDownSchritt->setAccessibleName(QStringLiteral("Konstruktionsschritt"));
    SBar->setAccessibleName(QStringLiteral("Statusleiste"));
    kreuz_ = QPoint(kClientBreite / 2, kStatusleisteOben / 2);
    // A key held down repeats without coming up on some desktops; the run ends when it pauses.
    zugPause_ = new QTimer(this);
    zugPause_->setSingleShot(true);
    zugPause_->setInterval(500);
    connect(zugPause_, &QTimer::timeout, this, [this] { TastenzugBeenden(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { FokusGewechselt(); });
    // A key goes to the focused control first; a push button or radio button would take the arrow keys
    // for moving the focus, so the window looks at its keys on the application's way to them.
    qApp->installEventFilter(this);
    auto* marken = new Fokusmarken(this);
    ring_ = new Fokusring(Client(), marken);
    kreuzMarke_ = new Tastenkreuz(Client(), marken);
    connect(
        marken, &Fokusmarken::Eingeschaltet, this, [this] { TastaturAuffrischen(); }, Qt::QueuedConnection);
}

// A window taken down hears no more of the application's focus: its frame is gone before the focus
// leaves its controls.
TArbeitsfenster::~TArbeitsfenster() { disconnect(qApp, nullptr, this, nullptr); }

bool TArbeitsfenster::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type art = e->type();
    if ((art != QEvent::KeyPress && art != QEvent::KeyRelease && art != QEvent::MouseButtonPress &&
         art != QEvent::Move && art != QEvent::MouseMove) ||
        !o->isWidgetType())
        return false;
    // While the keys move a handle, the handle sliding under the resting pointer hears of a move with no
    // button; the keys' drag is not the pointer's, and that move must not drive it (it would confine the
    // pointer with no button held).
    if (art == QEvent::MouseMove)
        return o == zugGriff_ && static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton;
    auto* w = static_cast<QWidget*>(o);
    if (w->window() != this) return false;
    if (art == QEvent::Move) {
        if (auto* g = qobject_cast<TMyShape*>(w)) GriffBenennen(g);
        return false;
    }
    // The mouse takes over from the keys; a key that comes up ends their run.
    if (art == QEvent::MouseButtonPress) {
        TastenzugBeenden();
        return false;
    }
    auto* k = static_cast<QKeyEvent*>(e);
    // A key may move the focus (Tab), which a window that is not the active one hears of from no one.
    QMetaObject::invokeMethod(
        this, [this] { FokusGewechselt(); }, Qt::QueuedConnection);
    if (art == QEvent::KeyRelease) {
        if (zugGriff_ && !k->isAutoRepeat() &&
            (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Up ||
             k->key() == Qt::Key_Down))
            TastenzugBeenden();
        return false;
    }
    return Taste(k, w);
}

bool TArbeitsfenster::Taste(QKeyEvent* e, QWidget* empfaenger) {
    if (auto* g = qobject_cast<TMyShape*>(empfaenger);
        g && std::find(griffe_.begin(), griffe_.end(), g) != griffe_.end() && GriffTaste(e, g))
        return true;
    if (empfaenger == Client() && KlickErwartet() && KreuzTaste(e)) return true;
    if (e->matches(QKeySequence::Copy)) {
        FigurKopieren(*this);
        return true;
    }
    if (e->matches(QKeySequence::Print)) {
        FigurDruckenMitDialog(*this);
        return true;
    }
    if (e->matches(QKeySequence::Save)) {
        FigurSpeichernMitDialog(*this);
        return true;
    }
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // A focused scroll bar or up-down control keeps its own keys, as on the desktop; what it leaves
    // comes back here from its parent. The menu bar walks its menus with the arrows.
    if (qobject_cast<QAbstractSlider*>(empfaenger) || qobject_cast<UpDown*>(empfaenger) ||
        qobject_cast<QMenuBar*>(empfaenger))
        return false;
    UpDown::TUDBtnType richtung;
    switch (e->key()) {
        case Qt::Key_Right:
        case Qt::Key_PageDown:
            richtung = UpDown::btNext;
            break;
        case Qt::Key_Left:
        case Qt::Key_PageUp:
            richtung = UpDown::btPrev;
            break;
        default:
            return false;
    }
    // Only a step control the pupil can see and use steps the construction.
    if (!UpDownSchritt->isVisible() || !UpDownSchritt->isEnabled()) return false;
    UpDownSchritt->Klick(richtung);
    return true;
}

void TArbeitsfenster::SBarDrawPanel(StatusBar* sb, int index, const QRect& rect, Canvas& c) const {
    const TPanelSchrift s = PanelSchrift(index);
    if (!s.Zeigen) return;
    c.Brush.Color = kFarbeStatusfeld;
    c.Font.Name = QStringLiteral("Arial");
    c.Font.Size = Schriftgroesse(s.Groesse);
    c.Font.Bold = true;
    if (s.Farbe) c.Font.Color = *s.Farbe;
    c.TextOut(rect.left() + s.Einzug, rect.top() + s.Oben, sb->PanelText(index));
}

void SetzeInPanel(QWidget* Control, StatusBar* SBar, int Index) {
    const QRect r = SBar->PanelRect(Index);
    if (Control->parentWidget() != SBar) {
        // a new parent hides a widget; the control keeps its visibility, as on Windows
        const bool sichtbar = !Control->isHidden();
        Control->setParent(SBar);
        Control->setVisible(sichtbar);
    }
    Control->setGeometry(r.left(), r.top(), r.width(), r.height());
}

int TArbeitsfenster::Titelbreite(const QString& Titel) const {
    StateCanvas messen;
    return FormelBreite(messen, Titel, Schriftgroesse(14));
}

void TArbeitsfenster::TitelSchreiben(Canvas& C, const QString& Titel, int Breite, TColor Farbe) const {
    SchreibeFormel(C, (FormBreite() - Breite) / 2, 2, Farbe, Titel, Schriftgroesse(14));
}

void TArbeitsfenster::PanelBreiten(std::initializer_list<int> Breiten) {
    int i = 0;
    for (const int b : Breiten) SBar->SetPanelWidth(i++, b);
}

QString Schritttext(int Schritt) { return QStringLiteral("Schrittweise Konstruktion: %1").arg(Schritt); }

void TArbeitsfenster::ZeigerAufGriff(const QWidget* Griff) {
    const QPoint mitte =
        ClientToScreen(QPoint(Griff->x() + Griff->width() / 2, Griff->y() + Griff->height() / 2));
    Platform::SetCursorPos(mitte.x(), mitte.y());
}

// ---------------------------------------------------------------------------------------------------
// The keyboard.

namespace {
// The arrow's step, 1 pixel or with Shift 10; false for any other key.
bool Pfeilschritt(QKeyEvent* e, int& dx, int& dy) {
    dx = dy = 0;
    switch (e->key()) {
        case Qt::Key_Left:
            dx = -1;
            break;
        case Qt::Key_Right:
            dx = 1;
            break;
        case Qt::Key_Up:
            dy = -1;
            break;
        case Qt::Key_Down:
            dy = 1;
            break;
        default:
            return false;
    }
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ShiftModifier) {
        dx *= 10;
        dy *= 10;
    } else if (mods != Qt::NoModifier) {
        return false;
    }
    return true;
}
}  // namespace

void TArbeitsfenster::GriffeAnmelden(std::initializer_list<TMyShape*> griffe) {
    griffe_.assign(griffe.begin(), griffe.end());
    // Tab reaches the handles after every other control, and the surface last.
    QWidget* vorher = previousInFocusChain();
    for (TMyShape* g : griffe_) {
        g->setFocusPolicy(Qt::TabFocus);
        g->setAccessibleDescription(
            QStringLiteral("Mit den Pfeiltasten verschieben, mit der Umschalttaste um 10 Pixel"));
        if (vorher != g) setTabOrder(vorher, g);
        vorher = g;
        GriffBenennen(g);
    }
    setTabOrder(vorher, Client());
}

void TArbeitsfenster::GriffBenennen(TMyShape* griff) {
    const auto it = std::find(griffe_.begin(), griffe_.end(), griff);
    if (it == griffe_.end()) return;
    const QChar buchstabe(u'A' + int(it - griffe_.begin()));
    const QPoint mitte = griff->geometry().center();
    griff->setAccessibleName(
        QStringLiteral("Punkt %1, x %2, y %3").arg(buchstabe).arg(mitte.x()).arg(mitte.y()));
}

bool TArbeitsfenster::GriffTaste(QKeyEvent* e, TMyShape* griff) {
    int dx = 0, dy = 0;
    if (!Pfeilschritt(e, dx, dy)) return false;
    // A handle the mouse holds is dragged by the mouse alone.
    if (QGuiApplication::mouseButtons() != Qt::NoButton || !griff->OnMouseMove) return true;
    const Platform::ZeigerRuhe ruhe;
    const int m = griff->width() / 2;
    if (zugGriff_ != griff) {
        TastenzugBeenden();
        zugGriff_ = griff;
        if (griff->OnMouseDown) griff->OnMouseDown(griff, mbLeft, m, m);
    }
    // The move's repaint puts the handle on its point at once, so that the next key moves on from there.
    griff->OnMouseMove(griff, m + dx, m + dy);
    zugPause_->start();
    return true;
}

void TArbeitsfenster::TastenzugBeenden() {
    zugPause_->stop();
    TMyShape* g = zugGriff_;
    zugGriff_ = nullptr;
    if (!g || !g->OnMouseUp) return;
    const Platform::ZeigerRuhe ruhe;
    const int m = g->width() / 2;
    g->OnMouseUp(g, mbLeft, m, m);
}

bool TArbeitsfenster::KreuzTaste(QKeyEvent* e) {
    int dx = 0, dy = 0;
    if (Pfeilschritt(e, dx, dy)) {
        kreuz_.setX(std::clamp(kreuz_.x() + dx, 0, ClientWidth() - 1));
        kreuz_.setY(std::clamp(kreuz_.y() + dy, 0, SBar->y() - 1));
        TastaturAuffrischen();
        return true;
    }
    const bool setzen =
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space);
    if (!setzen) return false;
    const QPoint p = kreuz_;
    FormMouseDown(mbLeft, p.x(), p.y());
    FormMouseUp(mbLeft, p.x(), p.y());
    // The last point set, the focus goes on to what the window now steps or moves.
    if (isVisible() && !KlickErwartet()) {
        FigurAuffrischen();
        if (QWidget* z = Fokusziel()) z->setFocus(Qt::OtherFocusReason);
    }
    TastaturAuffrischen();
    return true;
}

QWidget* TArbeitsfenster::Fokusziel() const {
    if (UpDownSchritt->isVisible() && UpDownSchritt->isEnabled()) return UpDownSchritt;
    for (TMyShape* g : griffe_)
        if (g->isVisible()) return g;
    if (KlickErwartet()) return Client();
    return nullptr;
}

void TArbeitsfenster::NachBefehl() {
    if (!Platform::TastaturZuletzt() || !isVisible()) return;
    FigurAuffrischen();
    TastaturAuffrischen();
    if (QWidget* z = Fokusziel()) z->setFocus(Qt::OtherFocusReason);
}

void TArbeitsfenster::FokusGewechselt() {
    if (zugGriff_ && focusWidget() != zugGriff_) TastenzugBeenden();
    TastaturAuffrischen();
}

void TArbeitsfenster::TastaturAuffrischen() {
    Platform::AnweisungSetzen(Client(), Klartext(Ueberschrift()));
    const bool klick = KlickErwartet();
    Client()->setFocusPolicy(klick ? Qt::TabFocus : Qt::NoFocus);
    // The window's focus is where the keys go when it is the active one: the marks show it either way.
    if (klick && focusWidget() == Client()) {
        kreuzMarke_->Zeigen(kreuz_);
        Client()->setAccessibleDescription(
            QStringLiteral("Kreuz bei x %1, y %2; Eingabetaste oder Leertaste setzt einen Punkt")
                .arg(kreuz_.x())
                .arg(kreuz_.y()));
    } else {
        kreuzMarke_->hide();
    }
    auto* g = qobject_cast<TMyShape*>(focusWidget());
    ring_->Folgen(g && std::find(griffe_.begin(), griffe_.end(), g) != griffe_.end() ? g : nullptr);
}
