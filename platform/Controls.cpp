// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtMath>
#include <utility>

#include "platform/Fonts.h"
#include "platform/GeometryCanvas.h"
#include "platform/QtCanvas.h"
#include "platform/Services.h"
#include "platform/System.h"
#include "platform/Zugang.h"

TSize StateCanvas::TextExtent(const QString& text) { return Fonts::Ausdehnung(Font, text); }

void StateCanvas::Uebertragen(Canvas& von, Canvas& nach) {
    nach.Pen = von.Pen;
    nach.Brush = von.Brush;
    nach.Font = von.Font;
    const TPoint p = von.PenPosition();
    nach.MoveTo(p.x, p.y);
}

void SetzeSchrift(QWidget* w, const TFont& f) {
    w->setFont(Fonts::FensterSchrift(f));
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(QtCanvas::QtFarbe(f.Color)));
    p.setColor(QPalette::ButtonText, QColor(QtCanvas::QtFarbe(f.Color)));
    p.setColor(QPalette::Text, QColor(QtCanvas::QtFarbe(f.Color)));
    w->setPalette(p);
}

void BildZeichnen(QPainter& p, const QImage& bild) {
    constexpr int kBand = 64;  // Qt shares out pictures of 96 rows and more
    if (bild.devicePixelRatio() != 1.0 || bild.height() <= kBand) {
        p.drawImage(0, 0, bild);
        return;
    }
    for (int y = 0; y < bild.height(); y += kBand)
        p.drawImage(QPoint(0, y), bild, QRect(0, y, bild.width(), std::min(kBand, bild.height() - y)));
}

TMouseButton Knopf(Qt::MouseButton b) {
    if (b == Qt::RightButton) return mbRight;
    if (b == Qt::MiddleButton) return mbMiddle;
    return mbLeft;
}

namespace {
// The pointer position of an event, held inside the cursor confinement, in the widget's coordinates.
QPoint Lokal(QWidget* w, QMouseEvent* e) {
    const QPoint global = e->globalPosition().toPoint();
    const QPoint p = Platform::Confine(global);
    Platform::PointerMovedTo(p);
    return p == global ? e->position().toPoint() : w->mapFromGlobal(p);
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
Shape::Shape(QWidget* parent, const QString& name, TColor brush) : QWidget(parent) {
    setObjectName(name);
    Brush.Color = brush;
    setGeometry(0, 0, 9, 9);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void Shape::SetBrushColor(TColor c) {
    if (Brush.Color == c) return;
    Brush.Color = c;
    update();
}

void Shape::Zeichnen(Canvas& c, int x, int y) const {
    c.Pen = Pen;
    c.Brush = Brush;
    if (Form == stCircle) {
        const int d = std::min(width(), height());
        const int l = x + (width() - d) / 2, t = y + (height() - d) / 2;
        c.Ellipse(l, t, l + d, t + d);
    } else {
        c.Rectangle(x, y, x + width(), y + height());
    }
}

void Shape::paintEvent(QPaintEvent*) {
    // Painted on a key colour that no figure uses, which then becomes transparent, so that only the
    // circle covers what lies below the handle.
    constexpr QRgb kSchluessel = 0xFF010203u;
    const qreal dpr = devicePixelRatioF();
    if (dpr != 1.0) {
        // On a scaled screen the handle is drawn as geometry, antialiased, on a transparent picture.
        QImage bild(QSize(qCeil(width() * dpr), qCeil(height() * dpr)), QImage::Format_ARGB32_Premultiplied);
        bild.setDevicePixelRatio(dpr);
        bild.fill(Qt::transparent);
        {
            QPainter maler(&bild);
            GeometryCanvas c(maler, rect());
            Zeichnen(c, 0, 0);
        }
        QPainter(this).drawImage(0, 0, bild);
        return;
    }
    QImage bild(QSize(qCeil(width() * dpr), qCeil(height() * dpr)), QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(kSchluessel);
    {
        QtCanvas c(bild);
        Zeichnen(c, 0, 0);
    }
    QImage maske = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < maske.height(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(maske.scanLine(y));
        for (int x = 0; x < maske.width(); ++x)
            if (z[x] == kSchluessel) z[x] = 0;
    }
    QPainter p(this);
    p.drawImage(0, 0, maske);
}

bool Shape::event(QEvent* e) {
    // Qt tells every widget of a window that a modal window blocks it, or that the window lost the
    // focus. A menu takes no focus from its window on a desktop (some platforms still report it active;
    // its opening is what ends the drag, below).
    if (e->type() == QEvent::WindowBlocked) {
        FangBeenden();
    } else if (e->type() == QEvent::WindowDeactivate) {
        const QWidget* aktiv = QApplication::activeWindow();
        if (!aktiv || aktiv->windowType() != Qt::Popup) FangBeenden();
    }
    return QWidget::event(e);
}

// While the shape is pressed it watches the whole program for what takes the mouse from it.
bool Shape::eventFilter(QObject* o, QEvent* e) {
    if (!gedrueckt_ || o == this || !o->isWidgetType()) return false;
    // a menu or another popup that opens (by a key while the button is held) grabs the mouse
    const auto* w = static_cast<QWidget*>(o);
    if (e->type() == QEvent::Show && w->isWindow() && w->windowType() == Qt::Popup) FangBeenden();
    return false;
}

void Shape::mousePressEvent(QMouseEvent* e) {
    const QPoint p = Lokal(this, e);
    if (!gedrueckt_) qApp->installEventFilter(this);
    gedrueckt_ = true;
    knopf_ = Knopf(e->button());
    zuletzt_ = p;
    if (OnMouseDown) OnMouseDown(this, knopf_, p.x(), p.y());
}

void Shape::mouseMoveEvent(QMouseEvent* e) {
    // every button came up where the shape could not hear it
    if (gedrueckt_ && e->buttons() == Qt::NoButton) FangBeenden();
    const QPoint p = Lokal(this, e);
    if (gedrueckt_) zuletzt_ = p;
    if (OnMouseMove) OnMouseMove(this, p.x(), p.y());
    System::GleichZeichnen(this);
}

void Shape::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = Lokal(this, e);
    if (!gedrueckt_) return;  // its drag already ended when something else took the mouse
    gedrueckt_ = false;
    qApp->removeEventFilter(this);
    if (OnMouseUp) OnMouseUp(this, Knopf(e->button()), p.x(), p.y());
}

void Shape::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // shown again under the pointer, it hears it enter anew
    zeigerDrin_ = false;
    FangBeenden();
}

void Shape::FangBeenden() {
    if (!gedrueckt_) return;
    gedrueckt_ = false;
    qApp->removeEventFilter(this);
    if (OnMouseUp) OnMouseUp(this, knopf_, zuletzt_.x(), zuletzt_.y());
}

void Shape::enterEvent(QEnterEvent*) {
    if (zeigerDrin_) return;  // told already, when the shape moved under the pointer
    zeigerDrin_ = true;
    if (isVisible()) MausBetritt();
}

void Shape::leaveEvent(QEvent*) {
    if (!zeigerDrin_) return;  // told already, when the shape moved away from the pointer
    zeigerDrin_ = false;
    if (isVisible()) MausVerlaesst();
}

// A shape that the program moves away from a resting pointer hears it leave at once, and one that it
// moves under a resting pointer hears it enter once the program is idle, as a Windows control does (the
// framework looks for the control under the pointer whenever it is idle); Qt would tell only at the
// next move of the pointer, or, when the pointer has not moved since the shape left it, not at all.
// During a drag the pressed shape keeps the mouse and hears nothing.
void Shape::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (!isVisible() || QGuiApplication::mouseButtons() != Qt::NoButton) return;
    const bool drunter = QRect(mapToGlobal(QPoint(0, 0)), size()).contains(Platform::CursorPos());
    if (zeigerDrin_ && !drunter) {
        zeigerDrin_ = false;
        MausVerlaesst();
    } else if (!zeigerDrin_ && drunter) {
        QMetaObject::invokeMethod(
            this, [this] { ZeigerSuchen(); }, Qt::QueuedConnection);
    }
}

void Shape::ZeigerSuchen() {
    const QPoint zeiger = Platform::CursorPos();
    if (zeigerDrin_ || !isVisible() || QGuiApplication::mouseButtons() != Qt::NoButton ||
        !QRect(mapToGlobal(QPoint(0, 0)), size()).contains(zeiger))
        return;
    // a window or menu above it keeps the pointer from it
    if (QApplication::widgetAt(zeiger) != this) return;
    // Qt learns where the pointer is, so that it tells the shape the enter now and the leave later
    if (QWindow* w = window()->windowHandle()) {
        const QPoint lokal = w->mapFromGlobal(zeiger);
        QMouseEvent zug(QEvent::MouseMove, QPointF(lokal), QPointF(zeiger), Qt::NoButton, Qt::NoButton,
                        QGuiApplication::keyboardModifiers());
        QCoreApplication::sendEvent(w, &zug);
    }
    // Qt believed the pointer over it all along (it moved away and back) and tells nothing
    if (zeigerDrin_) return;
    zeigerDrin_ = true;
    MausBetritt();
}

// ---------------------------------------------------------------------------------------------------
void FokusRahmen(QPainter& p, const QRect& r) {
    if (r.width() < 1 || r.height() < 1) return;
    const QColor schwarz(Qt::black);
    auto punkt = [&](int x, int y) {
        if (((x - r.left()) + (y - r.top())) % 2 == 0) p.fillRect(x, y, 1, 1, schwarz);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        punkt(x, r.top());
        punkt(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        punkt(r.left(), y);
        punkt(r.right(), y);
    }
}

namespace {
// An arrow of the up-down control; the arrows take no focus themselves, they show their control's.
class Pfeilknopf : public QToolButton {
public:
    explicit Pfeilknopf(QWidget* updown) : QToolButton(updown) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QToolButton::paintEvent(e);
        if (!parentWidget()->hasFocus()) return;
        QPainter p(this);
        FokusRahmen(p, rect().adjusted(2, 2, -3, -3));
    }
};
}  // namespace

UpDown::UpDown(QWidget* parent, const QString& name, Qt::Orientation o) : QWidget(parent), o_(o) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    next_ = new Pfeilknopf(this);
    prev_ = new Pfeilknopf(this);
    next_->setArrowType(o == Qt::Horizontal ? Qt::RightArrow : Qt::UpArrow);
    prev_->setArrowType(o == Qt::Horizontal ? Qt::LeftArrow : Qt::DownArrow);
    for (QToolButton* b : {next_, prev_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    next_->setAccessibleName(QStringLiteral("Weiter"));
    prev_->setAccessibleName(QStringLiteral("Zurück"));
    connect(next_, &QToolButton::clicked, this, [this] { Klick(btNext); });
    connect(prev_, &QToolButton::clicked, this, [this] { Klick(btPrev); });
    setGeometry(0, 0, 32, 16);
    hide();
}

void UpDown::SetMin(int v) {
    min_ = v;
    if (max_ < min_) max_ = min_;
    pos_ = std::clamp(pos_, min_, max_);
}

void UpDown::SetMax(int v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    pos_ = std::clamp(pos_, min_, max_);
}

void UpDown::SetPosition(int v) {
    vorgabe_ = v;
    pos_ = std::clamp(v, min_, max_);
}

void UpDown::Klick(TUDBtnType b) {
    const int inc = std::max(1, Increment);
    pos_ = vorgabe_ = std::clamp(pos_ + (b == btNext ? inc : -inc), min_, max_);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent e(this, pos_);
        QAccessible::updateAccessibility(&e);
    }
    if (OnClick) OnClick(this, b);
}

void UpDown::resizeEvent(QResizeEvent*) {
    if (o_ == Qt::Horizontal) {
        const int h = width() / 2;
        prev_->setGeometry(0, 0, h, height());
        next_->setGeometry(h, 0, width() - h, height());
    } else {
        const int h = height() / 2;
        next_->setGeometry(0, 0, width(), h);
        prev_->setGeometry(0, h, width(), height() - h);
    }
}

void UpDown::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            Klick(btNext);
            break;
        case Qt::Key_Left:
        case Qt::Key_Down:
            Klick(btPrev);
            break;
        default:
            QWidget::keyPressEvent(e);
    }
}

void UpDown::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    next_->update();
    prev_->update();
}

void UpDown::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    next_->update();
    prev_->update();
}

// ---------------------------------------------------------------------------------------------------
StatusBar::StatusBar(QWidget* parent, const QString& name, int panels) : QWidget(parent) {
    setObjectName(name);
    panels_.resize(std::max(0, panels));
    setAutoFillBackground(false);
    // The bar paints every pixel of itself: a new panel text repaints the bar alone, not the figure
    // beneath it, whose paint may set the panels' texts again.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusBar::SetPanelCount(int n) {
    panels_.resize(std::max(0, n));
    update();
}

int StatusBar::PanelWidth(int i) const { return i >= 0 && i < PanelCount() ? panels_[i].Width : 0; }
QString StatusBar::PanelText(int i) const { return i >= 0 && i < PanelCount() ? panels_[i].Text : QString(); }

void StatusBar::SetPanelWidth(int i, int w) {
    if (i < 0 || i >= PanelCount() || panels_[i].Width == w) return;
    panels_[i].Width = w;
    update();
}

void StatusBar::SetPanelText(int i, const QString& t) {
    if (i < 0 || i >= PanelCount() || panels_[i].Text == t) return;
    panels_[i].Text = t;
    update();
    Platform::PanelGeaendert(this, i);
}

QRect StatusBar::PanelRect(int i) const {
    if (i < 0 || i >= PanelCount()) return {};
    int links = 0;
    for (int k = 0; k < i; ++k) links += panels_[k].Width;
    // Panels sit 2 pixels below the bar's top edge and are parted by a 2-pixel gap.
    const int rechts = links + std::max(0, panels_[i].Width - 2);
    return {QPoint(links, 2), QPoint(rechts - 1, height() - 1)};
}

void StatusBar::mousePressEvent(QMouseEvent* e) { e->accept(); }
void StatusBar::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void StatusBar::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

void StatusBar::PaintTo(Canvas& c) {
    StateCanvas frisch;
    StateCanvas::Uebertragen(frisch, c);
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect r = PanelRect(i);
        if (r.left() >= width()) break;
        if (OnDrawPanel) OnDrawPanel(this, i, r, c);
    }
}

void StatusBar::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    const QSize groesse(qCeil(width() * dpr), qCeil(height() * dpr));
    if (puffer_.size() != groesse) puffer_ = QImage(groesse, QImage::Format_RGB32);
    puffer_.setDevicePixelRatio(dpr);
    puffer_.fill(QColor(QtCanvas::QtFarbe(clBtnFace)));
    {
        // The sunken frames of the panels.
        QPainter p(&puffer_);
        for (int i = 0; i < PanelCount(); ++i) {
            const QRect r = PanelRect(i);
            if (r.left() >= width()) break;
            p.setPen(QColor(160, 160, 160));
            p.drawLine(r.left(), r.top(), r.right(), r.top());
            p.drawLine(r.left(), r.top(), r.left(), r.bottom());
            p.setPen(Qt::white);
            p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        }
    }
    {
        QtCanvas c(puffer_);
        PaintTo(c);
    }
    QPainter p(this);
    BildZeichnen(p, puffer_);
}

// ---------------------------------------------------------------------------------------------------
ScrollBar::ScrollBar(QWidget* parent, const QString& name, Qt::Orientation o) : QScrollBar(o, parent) {
    setObjectName(name);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (OnChange) OnChange(this);
    });
    // A click gives the bar the focus, as a desktop scroll bar takes it, so that its keys then move it.
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

void ScrollBar::keyPressEvent(QKeyEvent* e) {
    static constexpr std::pair<int, SliderAction> kTasten[] = {
        {Qt::Key_Left, SliderSingleStepSub},  {Qt::Key_Up, SliderSingleStepSub},
        {Qt::Key_Right, SliderSingleStepAdd}, {Qt::Key_Down, SliderSingleStepAdd},
        {Qt::Key_PageUp, SliderPageStepSub},  {Qt::Key_PageDown, SliderPageStepAdd},
        {Qt::Key_Home, SliderToMinimum},      {Qt::Key_End, SliderToMaximum}};
    if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        for (const auto& [taste, aktion] : kTasten) {
            if (e->key() == taste) {
                triggerAction(aktion);
                return;
            }
        }
    }
    e->ignore();
}

void ScrollBar::paintEvent(QPaintEvent* e) {
    QScrollBar::paintEvent(e);
    if (!hasFocus()) return;
    QStyleOptionSlider o;
    initStyleOption(&o);
    const QRect schieber =
        style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, this);
    QPainter p(this);
    FokusRahmen(p, schieber.adjusted(2, 2, -3, -3));
}

void ScrollBar::focusInEvent(QFocusEvent* e) {
    QScrollBar::focusInEvent(e);
    update();
}

void ScrollBar::focusOutEvent(QFocusEvent* e) {
    QScrollBar::focusOutEvent(e);
    update();
}

Panel::Panel(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption, parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(QtCanvas::QtFarbe(clBtnFace)));
    setPalette(p);
    hide();
}

void Panel::SetFont(const TFont& f) {
    font_ = f;
    SetzeSchrift(this, f);
}

Button::Button(QWidget* parent, const QString& name, const QString& caption) : QPushButton(caption, parent) {
    setObjectName(name);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) OnClick(this);
    });
    hide();
}

void Button::SetFont(const TFont& f) {
    font_ = f;
    SetzeSchrift(this, f);
}

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption, parent) {
    setObjectName(name);
}

void Label::SetFont(const TFont& f) { SetzeSchrift(this, f); }

void Label::SetOnClick(std::function<void()> klick) {
    onClick_ = std::move(klick);
    if (onClick_)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void Label::mousePressEvent(QMouseEvent* e) {
    gedrueckt_ = onClick_ && e->button() == Qt::LeftButton;
    if (!gedrueckt_) QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    const bool klick =
        gedrueckt_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    gedrueckt_ = false;
    if (klick) {
        onClick_();
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption)
    : QCheckBox(caption, parent) {
    setObjectName(name);
    connect(this, &QCheckBox::clicked, this, [this] {
        if (OnClick) OnClick(this);
    });
}

RadioGroup::RadioGroup(QWidget* parent, const QString& name, const QString& caption)
    : QGroupBox(caption, parent), gruppe_(new QButtonGroup(this)) {
    setObjectName(name);
    new QVBoxLayout(this);
    connect(gruppe_, &QButtonGroup::idClicked, this, [this](int) {
        if (OnClick) OnClick(this);
    });
}

void RadioGroup::SetItems(const QStringList& items) {
    for (QWidget* k : knoepfe_) delete k;
    knoepfe_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], this);
        gruppe_->addButton(r, i);
        layout()->addWidget(r);
        knoepfe_.push_back(r);
    }
}

QStringList RadioGroup::Items() const {
    QStringList l;
    for (QWidget* k : knoepfe_) l << static_cast<QRadioButton*>(k)->text();
    return l;
}

int RadioGroup::ItemIndex() const { return gruppe_->checkedId(); }

void RadioGroup::SetItemIndex(int i) {
    if (i >= 0 && i < int(knoepfe_.size())) {
        static_cast<QRadioButton*>(knoepfe_[i])->setChecked(true);
    } else if (QAbstractButton* b = gruppe_->checkedButton()) {
        gruppe_->setExclusive(false);
        b->setChecked(false);
        gruppe_->setExclusive(true);
    }
}

QWidget* RadioGroup::Item(int i) const { return i >= 0 && i < int(knoepfe_.size()) ? knoepfe_[i] : nullptr; }

Image::Image(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Image::SetPicture(const QImage& bild) {
    bild_ = bild;
    gezeigt_ = QImage();
    update();
}

void Image::SetFinePicture(const QImage& bild) {
    fein_ = bild;
    gezeigt_ = QImage();
    update();
}

void Image::paintEvent(QPaintEvent*) {
    // On a scaled screen the finer picture, if there is one.
    const qreal dpr = devicePixelRatioF();
    const QImage& quelle = dpr != 1.0 && !fein_.isNull() ? fein_ : bild_;
    if (quelle.isNull()) return;
    QPainter p(this);
    if (&quelle == &bild_ && !Transparent) {
        BildZeichnen(p, bild_);
        return;
    }
    if (gezeigt_.isNull() || gezeigtVon_ != &quelle) {
        gezeigtVon_ = &quelle;
        gezeigt_ = quelle;
        if (Transparent) {
            // the colour of the lower left pixel lets the background through
            gezeigt_ = quelle.convertToFormat(QImage::Format_ARGB32);
            const QRgb durchsichtig = quelle.pixel(0, quelle.height() - 1) | 0xFF000000u;
            for (int y = 0; y < gezeigt_.height(); ++y) {
                auto* z = reinterpret_cast<QRgb*>(gezeigt_.scanLine(y));
                for (int x = 0; x < gezeigt_.width(); ++x)
                    if ((z[x] | 0xFF000000u) == durchsichtig) z[x] = 0;
            }
        }
    }
    if (&quelle == &bild_) {
        BildZeichnen(p, gezeigt_);
    } else if (quelle.devicePixelRatio() == dpr) {
        p.drawImage(QPointF(0, 0), gezeigt_);  // one picture pixel on each device pixel
    } else {
        // a screen scaled otherwise: the finer picture brought to it smoothly
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF logisch = QSizeF(gezeigt_.size()) / gezeigt_.devicePixelRatio();
        p.drawImage(QRectF(QPointF(0, 0), logisch), gezeigt_);
    }
}
