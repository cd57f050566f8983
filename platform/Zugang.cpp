// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Zugang.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>
#include <utility>

#include "platform/Controls.h"
#include "platform/Forms.h"

namespace {
const char* const kAnweisung = "vpAnweisung";

// A part of a control that is no widget of its own: a panel of the status bar, the instruction on a
// window's surface. It lives as long as the program, and is valid as long as its control.
class Teilzugang : public QAccessibleInterface {
public:
    Teilzugang(QWidget* besitzer, int nr) : besitzer_(besitzer), nr_(nr) {}

    bool isValid() const override { return besitzer_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return besitzer_ ? besitzer_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(besitzer_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!besitzer_ || !besitzer_->isVisible()) s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (!besitzer_ || t != QAccessible::Name) return {};
        if (auto* sb = qobject_cast<StatusBar*>(besitzer_.data())) return sb->PanelText(nr_);
        return besitzer_->property(kAnweisung).toString();
    }
    QRect rect() const override {
        if (!besitzer_) return {};
        QRect r(0, 0, besitzer_->width(), 24);  // the heading line at the top of the surface
        if (auto* sb = qobject_cast<StatusBar*>(besitzer_.data())) r = sb->PanelRect(nr_);
        return {besitzer_->mapToGlobal(r.topLeft()), r.size()};
    }
    int Nr() const { return nr_; }

private:
    QPointer<QWidget> besitzer_;
    int nr_;
};

// One part object per control and number, so that a screen reader meets the same object again.
Teilzugang* Teil(QWidget* besitzer, int nr) {
    static std::map<std::pair<const QWidget*, int>, QAccessible::Id> teile;
    const auto schluessel = std::make_pair(static_cast<const QWidget*>(besitzer), nr);
    if (auto it = teile.find(schluessel); it != teile.end()) {
        auto* t = static_cast<Teilzugang*>(QAccessible::accessibleInterface(it->second));
        if (t && t->isValid()) return t;
    }
    auto* t = new Teilzugang(besitzer, nr);
    teile[schluessel] = QAccessible::registerAccessibleInterface(t);
    return t;
}

// A widget with parts after its child widgets.
class MitTeilen : public QAccessibleWidget {
public:
    MitTeilen(QWidget* w, QAccessible::Role r) : QAccessibleWidget(w, r) {}
    virtual int Teile() const = 0;
    int childCount() const override { return QAccessibleWidget::childCount() + Teile(); }
    QAccessibleInterface* child(int i) const override {
        const int n = QAccessibleWidget::childCount();
        if (i < n) return QAccessibleWidget::child(i);
        if (i - n < Teile()) return Teil(widget(), i - n);
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (c && !c->object() && c->parent() && c->parent()->object() == object())
            return QAccessibleWidget::childCount() + static_cast<const Teilzugang*>(c)->Nr();
        return QAccessibleWidget::indexOfChild(c);
    }
};

class StatusBarZugang : public MitTeilen {
public:
    explicit StatusBarZugang(StatusBar* s) : MitTeilen(s, QAccessible::StatusBar) {}
    int Teile() const override { return static_cast<StatusBar*>(widget())->PanelCount(); }
};

// The surface of a window: its controls, then the instruction it shows.
class FlaecheZugang : public MitTeilen {
public:
    explicit FlaecheZugang(QWidget* w) : MitTeilen(w, QAccessible::Canvas) {}
    int Teile() const override { return 1; }
};

class UpDownZugang : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownZugang(UpDown* u) : QAccessibleWidget(u, QAccessible::SpinBox) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(U()->Position());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return U()->Position(); }
    // The position changes by the arrows only, which run the window's handler.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return U()->Max(); }
    QVariant minimumValue() const override { return U()->Min(); }
    QVariant minimumStepSize() const override { return std::max(1, U()->Increment); }

private:
    UpDown* U() const { return static_cast<UpDown*>(widget()); }
};

QAccessibleInterface* Fabrik(const QString&, QObject* o) {
    if (auto* u = qobject_cast<UpDown*>(o)) return new UpDownZugang(u);
    if (auto* s = qobject_cast<StatusBar*>(o)) return new StatusBarZugang(s);
    if (auto* s = qobject_cast<Shape*>(o)) return new QAccessibleWidget(s, QAccessible::Graphic);
    if (auto* i = qobject_cast<Image*>(o)) return new QAccessibleWidget(i, QAccessible::Graphic);
    if (auto* c = qobject_cast<ClientSurface*>(o)) return new FlaecheZugang(c);
    return nullptr;
}
}  // namespace

namespace Platform {
void ZugangEinrichten() {
    static bool einmal = false;
    if (einmal) return;
    einmal = true;
    QAccessible::installFactory(Fabrik);
}

void AnweisungSetzen(QWidget* flaeche, const QString& text) {
    if (!flaeche || flaeche->property(kAnweisung).toString() == text) return;
    flaeche->setProperty(kAnweisung, text);
    if (!QAccessible::isActive()) return;
    QAccessibleEvent e(Teil(flaeche, 0), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

QString Anweisung(const QWidget* flaeche) {
    return flaeche ? flaeche->property(kAnweisung).toString() : QString();
}

// A paint may set a panel's text more than once (cleared, then filled): what a screen reader hears is
// the text the panel shows once the events are done, and only when it differs from the last one told.
void PanelGeaendert(StatusBar* leiste, int index) {
    if (!QAccessible::isActive()) return;
    const QByteArray gemeldet = "vpGemeldet" + QByteArray::number(index);
    const QByteArray geplant = "vpGeplant" + QByteArray::number(index);
    if (leiste->property(geplant.constData()).toBool()) return;
    leiste->setProperty(geplant.constData(), true);
    QPointer<StatusBar> l(leiste);
    QTimer::singleShot(0, leiste, [l, index, gemeldet, geplant] {
        if (!l) return;
        l->setProperty(geplant.constData(), false);
        const QString text = l->PanelText(index);
        if (l->property(gemeldet.constData()).toString() == text) return;
        l->setProperty(gemeldet.constData(), text);
        QAccessibleEvent e(Teil(l, index), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    });
}
}  // namespace Platform
