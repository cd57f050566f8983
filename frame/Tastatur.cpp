// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/Tastatur.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPen>

#include "frame/RahmenFarben.h"
#include "platform/GeometryCanvas.h"
#include "platform/Services.h"

namespace {
constexpr int kRingRand = 6;  // from the handle's edge to the ring widget's edge

// Shown above every handle; raised only when something lies above it, since raising repaints. Not
// show(): the browser's platform takes it for a full-screen show and activates the window, which, with
// a message box open above it, hands the activation back and forth between the two for ever.
void ObenZeigen(QWidget* w) {
    w->setVisible(true);
    const QObjectList& geschwister = w->parentWidget()->children();
    if (!geschwister.isEmpty() && geschwister.last() != w) w->raise();
}
}  // namespace

// Made after every other filter of the window, so that it sees a key before the window takes it.
Fokusmarken::Fokusmarken(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
    qApp->installEventFilter(this);
}

bool Fokusmarken::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type art = e->type();
    if (o == fenster_ && (art == QEvent::Show || art == QEvent::Hide)) {
        an_ = art == QEvent::Show && Platform::TastaturZuletzt();
        return false;
    }
    // A menu's access key is a shortcut, which Qt offers the focused control before it becomes a key
    // press, or not one at all.
    if (an_ || (art != QEvent::KeyPress && art != QEvent::ShortcutOverride) || !o->isWidgetType())
        return false;
    const QWidget* w = static_cast<QWidget*>(o)->window();
    // a menu opened from the window's menu bar belongs to it
    if (w->windowType() == Qt::Popup && w->parentWidget()) w = w->parentWidget()->window();
    if (w == fenster_) {
        an_ = true;
        emit Eingeschaltet();
    }
    return false;
}

Fokusring::Fokusring(QWidget* flaeche, const Fokusmarken* marken) : QWidget(flaeche), marken_(marken) {
    setObjectName(QStringLiteral("Fokusring"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Fokusring::Folgen(QWidget* griff) {
    if (griff_ == griff) {
        Nachziehen();
        return;
    }
    if (griff_) griff_->removeEventFilter(this);
    griff_ = griff;
    if (griff_) griff_->installEventFilter(this);
    Nachziehen();
}

void Fokusring::Nachziehen() {
    if (!marken_->An() || !griff_ || !griff_->isVisible() || griff_->window()->focusWidget() != griff_) {
        hide();
        return;
    }
    setGeometry(griff_->geometry().adjusted(-kRingRand, -kRingRand, kRingRand, kRingRand));
    ObenZeigen(this);
}

bool Fokusring::eventFilter(QObject* o, QEvent* e) {
    if (o == griff_) {
        switch (e->type()) {
            case QEvent::Move:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                Nachziehen();
                break;
            default:
                break;
        }
    }
    return false;
}

void Fokusring::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kreis = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(GeometryCanvas::Farbe(kFarbeMarkeRand), 4));
    p.drawEllipse(kreis);
    p.setPen(QPen(GeometryCanvas::Farbe(kFarbeMarke), 2));
    p.drawEllipse(kreis);
}

Tastenkreuz::Tastenkreuz(QWidget* flaeche, const Fokusmarken* marken) : QWidget(flaeche), marken_(marken) {
    setObjectName(QStringLiteral("Tastenkreuz"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Tastenkreuz::Zeigen(QPoint mitte) {
    if (!marken_->An()) {
        hide();
        return;
    }
    setGeometry(mitte.x() - 7, mitte.y() - 7, 15, 15);
    ObenZeigen(this);
}

void Tastenkreuz::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor rand = GeometryCanvas::Farbe(kFarbeMarkeRand), marke = GeometryCanvas::Farbe(kFarbeMarke);
    p.fillRect(6, 0, 3, 15, rand);
    p.fillRect(0, 6, 15, 3, rand);
    p.fillRect(7, 1, 1, 13, marke);
    p.fillRect(1, 7, 13, 1, marke);
}
