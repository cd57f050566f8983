// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Forms.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "platform/Bildlesen.h"
#include "platform/Controls.h"
#include "platform/GeometryCanvas.h"
#include "platform/QtCanvas.h"
#include "platform/Services.h"
#include "platform/System.h"
#include "platform/Zugang.h"

namespace {
constexpr int kRand = 4;         // classic fixed single border
constexpr int kTitelzeile = 19;  // classic caption height
// A finger is broader than a pointer: a touch within a square this wide around a point handle takes the
// handle, which is drawn at its own size all the same. 48 pixels are 9 mm and more on the tablets and
// Chromebooks of a class.
constexpr int kFingerZiel = 48;

bool VomFinger(const QMouseEvent* e) {
    return e->pointingDevice() && e->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

// The mouse event Qt made from a finger, for the handle that the finger took.
void Weiterreichen(QWidget* von, Shape* an, QMouseEvent* e) {
    QMouseEvent kopie(e->type(), an->mapFrom(von, e->position()), e->scenePosition(), e->globalPosition(),
                      e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
    QCoreApplication::sendEvent(an, &kopie);
}
}  // namespace

ClientSurface::ClientSurface(TForm* form) : QWidget(form), form_(form) {
    setObjectName(QStringLiteral("client"));
    setAccessibleName(QStringLiteral("Zeichenfläche"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientSurface::paintEvent(QPaintEvent* e) {
    form_->RahmenPruefen();
    if (form_->NachErstemBild) {
        // after this paint has reached the screen
        QTimer::singleShot(0, form_, std::exchange(form_->NachErstemBild, nullptr));
    }
    if (form_->OhneFigur) {
        QPainter(this).fillRect(e->rect(), QColor(QtCanvas::QtFarbe(form_->Color())));
        return;
    }
    if (InsFensterbild(e->region())) {
        puffer_ = QImage();
        return;
    }
    const qreal dpr = devicePixelRatioF();
    const QSize groesse(qCeil(width() * dpr), qCeil(height() * dpr));
    if (puffer_.size() != groesse) puffer_ = QImage(groesse, QImage::Format_RGB32);
    puffer_.setDevicePixelRatio(dpr);
    if (dpr == 1.0) {
        QtCanvas c(puffer_);
        c.Loeschen(form_->Color());
        form_->PaintTo(c);
    } else {
        // On a scaled screen the figure is its geometry drawn at device resolution, not blown-up pixels.
        puffer_.fill(GeometryCanvas::Farbe(form_->Color()));
        QPainter maler(&puffer_);
        GeometryCanvas c(maler, rect());
        form_->PaintTo(c);
    }
    QPainter p(this);
    BildZeichnen(p, puffer_);
}

// The usual case: the window system's buffer of the window is a picture with one pixel per pixel, and
// the figure goes straight into it, each rectangle of the region on a canvas of its own, each starting
// from a fresh canvas state. A figure buffer of the window's size is not needed then. Anything
// else (a scaled screen, another kind of buffer, the window drawn into a picture by grab()) goes
// through the buffer.
bool ClientSurface::InsFensterbild(const QRegion& region) {
    if (devicePixelRatioF() != 1.0 || sharedPainter()) return false;
    QPoint versatz;
    QPaintDevice* ziel = redirected(&versatz);
    if (!ziel || ziel->devType() != QInternal::Image) return false;
    auto* bild = static_cast<QImage*>(ziel);
    const QImage::Format f = bild->format();
    if (bild->devicePixelRatio() != 1.0 || bild->depth() != 32 ||
        (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32_Premultiplied))
        return false;
    // the client's pixel p is the picture's pixel p - versatz
    const QRegion teile = region & rect() & QRect(versatz, bild->size());
    auto* const bits = const_cast<uchar*>(bild->constBits());  // the window's own buffer, not a copy
    const qsizetype bpl = bild->bytesPerLine();
    for (const QRect& r : teile) {
        const QPoint o = r.topLeft() - versatz;
        QImage teil(bits + qsizetype(o.y()) * bpl + qsizetype(o.x()) * 4, r.width(), r.height(), bpl, f);
        QtCanvas c(teil, r.topLeft());
        c.Loeschen(form_->Color());
        form_->PaintTo(c);
    }
    return true;
}

// A hidden window's figure is painted afresh when it shows again; only the open window keeps its
// buffer.
void ClientSurface::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    puffer_ = QImage();
}

Shape* ClientSurface::GriffFuerFinger(QPoint p) const {
    Shape* griff = nullptr;
    int abstand = 0;
    for (QObject* o : children()) {
        auto* s = qobject_cast<Shape*>(o);
        if (!s || s->isHidden() || !s->isEnabled() || !s->OnMouseDown) continue;
        const QRect r = s->geometry();
        const int rx = std::max(0, (kFingerZiel - r.width() + 1) / 2);
        const int ry = std::max(0, (kFingerZiel - r.height() + 1) / 2);
        if (!r.adjusted(-rx, -ry, rx, ry).contains(p)) continue;
        const int d = (r.center() - p).manhattanLength();
        if (!griff || d < abstand) {
            griff = s;
            abstand = d;
        }
    }
    return griff;
}

void ClientSurface::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // While one button holds the mouse, a second one pressed with the pointer beside the window still
    // reaches it; that is no click on the window, and it must not set a point out there.
    if (!rect().contains(p)) return;
    if (VomFinger(e) && !finger_) {
        if (Shape* griff = GriffFuerFinger(p)) {
            finger_ = griff;
            Weiterreichen(this, griff, e);
            return;
        }
    }
    form_->FormMouseDown(Knopf(e->button()), p.x(), p.y());
}

void ClientSurface::mouseMoveEvent(QMouseEvent* e) {
    if (finger_) {
        Weiterreichen(this, finger_, e);
        return;
    }
    const QPoint g = Platform::Confine(e->globalPosition().toPoint());
    Platform::PointerMovedTo(g);
    const QPoint p = mapFromGlobal(g);
    form_->FormMouseMove(p.x(), p.y());
    System::GleichZeichnen(this);
}

void ClientSurface::mouseReleaseEvent(QMouseEvent* e) {
    if (finger_) {
        Weiterreichen(this, std::exchange(finger_, nullptr), e);
        return;
    }
    const QPoint p = e->position().toPoint();
    form_->FormMouseUp(Knopf(e->button()), p.x(), p.y());
}

// ---------------------------------------------------------------------------------------------------
TForm::TForm(const QString& name, const QString& caption, int clientWidth, int clientHeight, TColor color)
    // A single fixed border: on Windows without the sizing frame, which a window manager under Wine would
    // otherwise offer as a resizable one; X desktops see the fixed size in the size hints (minimum =
    // maximum).
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      color_(color),
      designBreite_(clientWidth),
      designHoehe_(clientHeight) {
    // before the first control: Qt keeps the description it first finds for a widget
    Platform::ZugangEinrichten();
    setObjectName(name);
    setWindowTitle(caption);
    client_ = new ClientSurface(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(QtCanvas::QtFarbe(color)));
    setPalette(p);
    setAutoFillBackground(true);
    GroesseSetzen(clientWidth, clientHeight);
    connect(Platform::Bildschirmwechsel::Melder(), &Platform::Bildschirmwechsel::Geaendert, this,
            [this] { BildschirmGeaendert(); });
    Platform::EingabeBeobachten();
}

TForm::~TForm() = default;

void TForm::MenueleisteMarkieren() {
    if (!menue_ || !menue_->isVisible()) return;
    // The first menu opens, as Alt and Down do; a bar of commands alone has its first one marked.
    const QList<QAction*> eintraege = menue_->actions();
    const auto menue = std::find_if(eintraege.begin(), eintraege.end(), [](QAction* a) { return a->menu(); });
    if (menue != eintraege.end()) {
        menue_->setActiveAction(*menue);
    } else if (!eintraege.isEmpty()) {
        menue_->setActiveAction(eintraege.first());
    }
}

void TForm::GroesseSetzen(int cw, int ch) {
    client_->setFixedSize(cw, ch);
    setFixedSize(cw, ch + MenueHoehe(cw));
}

int TForm::MenueHoehe(int breite) const {
    if (!menue_) return 0;
    // The height the window's layout gives the bar at this width, which the Windows styles make a pixel
    // more than the bar's size hint.
    int h = menue_->heightForWidth(std::max(breite, menue_->minimumWidth()));
    if (h < 0) h = menue_->sizeHint().height();
    return std::clamp(h, menue_->minimumSizeHint().height(), menue_->maximumHeight());
}

namespace {
// The application's style with one change in how, not what, it draws: Fusion's extension arrow of the
// menu bar (shown when the items do not fit), which every menu bar asks for when it is made, is read
// without format probing.
class Stil : public QProxyStyle {
public:
    explicit Stil(const QString& name) : QProxyStyle(name) {
        if (baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) == 0)
            pfeil_ =
                SymbolLesen(QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png"),
                            {8, 16, 32});
    }

    QIcon standardIcon(StandardPixmap sp, const QStyleOption* option, const QWidget* widget) const override {
        if (sp == SP_ToolBarHorizontalExtensionButton && !pfeil_.isNull() &&
            (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection()) == Qt::LeftToRight)
            return pfeil_;
        return QProxyStyle::standardIcon(sp, option, widget);
    }

    // Alt pressed and let go alone marks the menu bar's first menu, as on the Windows desktop, where the
    // arrows then walk the menus and Return or Down opens one; on every desktop style alike.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // The menu bar marked from the keyboard has the focus; its marked item is drawn as the desktop draws
    // it, highlighted (Fusion highlights an item only while its menu is open).
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* eintrag = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && eintrag && widget && widget->hasFocus() &&
            (option->state & State_Selected) && !(option->state & State_Sunken)) {
            QStyleOptionMenuItem markiert(*eintrag);
            markiert.state |= State_Sunken;
            QProxyStyle::drawControl(element, &markiert, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    QIcon pfeil_;  // null: the style's own way
};
}  // namespace

void TForm::MenueleisteAnlegen() {
    if (menue_) return;
    static bool einmal = false;
    if (!einmal) {
        einmal = true;
        if (QApplication::style() && !qobject_cast<QProxyStyle*>(QApplication::style())) {
            QApplication::setStyle(new Stil(QApplication::style()->name()));
            // A new style gives menus and message boxes the desktop's fonts for them again (Windows has
            // its own); they keep the application's font, the forms' sans font.
            QApplication::setFont(QApplication::font());
        }
        // The menus belong to the window, as on Windows; told before the first bar is made, Qt does not
        // look for a desktop-wide menu service (a round trip over the session bus) for any of them.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    }
    menue_ = new QMenuBar(this);
    menue_->setNativeMenuBar(false);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menue_);
}

QMenu* TForm::Untermenue(const QString& name, const QString& caption, std::function<void()> beimOeffnen) {
    MenueleisteAnlegen();
    auto* m = new QMenu(caption, menue_);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    if (beimOeffnen) connect(m, &QMenu::aboutToShow, this, beimOeffnen);
    menue_->addMenu(m);
    GroesseSetzen(client_->width(), client_->height());
    return m;
}

QAction* TForm::Eintrag(QMenu* menu, const QString& name, const QString& caption,
                        std::function<void()> klick) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (klick)
        connect(a, &QAction::triggered, this, [this, klick] {
            klick();
            NachBefehl();
        });
    return a;
}

QAction* TForm::Befehl(const QString& name, const QString& caption, std::function<void()> klick) {
    MenueleisteAnlegen();
    QAction* a = menue_->addAction(caption);
    a->setObjectName(name);
    if (klick)
        connect(a, &QAction::triggered, this, [this, klick] {
            klick();
            NachBefehl();
        });
    GroesseSetzen(client_->width(), client_->height());
    return a;
}

int TForm::ClientWidth() const { return client_->width(); }
int TForm::ClientHeight() const { return client_->height(); }
int TForm::Width() const { return ClientWidth() + 2 * kRand; }
int TForm::Height() const {
    return ClientHeight() + (menue_ ? menue_->height() : 0) + kTitelzeile + 2 * kRand;
}
int TForm::Left() const { return client_->mapToGlobal(QPoint(0, 0)).x() - kRand; }
int TForm::Top() const {
    return client_->mapToGlobal(QPoint(0, 0)).y() - (menue_ ? menue_->height() : 0) - kTitelzeile - kRand;
}
QPoint TForm::ClientToScreen(QPoint p) const { return client_->mapToGlobal(p); }

namespace {
// The frame last seen around a window on the screen; the classic one before any.
QMargins& BekannterRahmen() {
    static QMargins m(kRand, kRand + kTitelzeile, kRand, kRand);
    return m;
}
}  // namespace

QMargins TForm::Rahmen() const {
    const QMargins sim = Platform::SimulatedFrame();
    if (!sim.isNull()) return sim;
    if (isVisible() && windowHandle()) {
        // null while the desktop has not framed the window yet
        const QMargins m = windowHandle()->frameMargins();
        if (!m.isNull()) BekannterRahmen() = m;
    }
    return BekannterRahmen();
}

QRect TForm::Aussen() const { return geometry().marginsAdded(Rahmen()); }

namespace {
// One direction of Einpassen: from `anfang` over `laenge` of the area, for a window of `groesse`.
int EinpassenIn(int p, int groesse, int anfang, int laenge) {
    const int rest = anfang + laenge - groesse;
    return groesse <= laenge ? std::clamp(p, anfang, rest) : std::clamp(p, rest, anfang);
}
}  // namespace

QPoint Einpassen(QPoint p, QSize s, const QRect& a) {
    return {EinpassenIn(p.x(), s.width(), a.left(), a.width()),
            EinpassenIn(p.y(), s.height(), a.top(), a.height())};
}

QPoint Verschoben(QPoint platz, QPoint neu, QSize s, const QRect& a) {
    return Einpassen(
        {s.width() > a.width() ? neu.x() : platz.x(), s.height() > a.height() ? neu.y() : platz.y()}, s, a);
}

void TForm::Platzieren(QPoint aussen, bool einpassen) {
    const QMargins m = Rahmen();
    const QSize s = size().grownBy(m);
    // As the form framework places a window that fits: wholly on the work area. One that does not
    // covers the area, never leaving a strip of it bare.
    if (einpassen) aussen = Einpassen(aussen, s, Platform::WorkArea());
    // The client area is put in place, frame excluded: the desktop then keeps it exactly there, shown
    // for the first time or again, and the frame lies around it.
    eigeneBewegung_ = true;
    setGeometry(QRect(aussen + QPoint(m.left(), m.top()), size()));
    eigeneBewegung_ = false;
    platz_ = aussen;
    rahmen_ = m;
    platziert_ = true;
    aufDemSchirmMittig_ = false;
}

void TForm::RahmenPruefen() {
    if (!platziert_ || !isVisible() || Rahmen() == rahmen_) return;
    QPointer<TForm> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible() && self->Rahmen() != self->rahmen_) self->ZurueckAnSeinenPlatz();
    });
}

void TForm::ZurueckAnSeinenPlatz() {
    if (maximiert_)
        Maximieren();
    else if (aufDemSchirmMittig_)
        Zentrieren(nullptr);  // with the frame now known, in the middle after all
    else
        Platzieren(platz_);
}

void TForm::Zentrieren(const QWidget* bezug) {
    const auto* form = qobject_cast<const TForm*>(bezug);
    QRect r = Platform::WorkArea();
    if (form && (form->isVisible() || form->platziert_))
        r = form->Aussen();
    else if (bezug && !form && bezug->isVisible())
        r = bezug->frameGeometry();
    const QSize s = size().grownBy(Rahmen());
    Platzieren(TitelSichtbar(
        QPoint(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2)));
    aufDemSchirmMittig_ = r == Platform::WorkArea();
}

QPoint TForm::TitelSichtbar(QPoint p) const {
    // Too large for the work area, the window shows its caption and menu bar: never above or left of
    // the area, where they could not be reached.
    const QSize s = size().grownBy(Rahmen());
    const QRect a = Platform::WorkArea();
    if (s.width() > a.width()) p.setX(a.left());
    if (s.height() > a.height()) p.setY(a.top());
    return p;
}

void TForm::BildschirmGeaendert() {
    if (!platziert_) return;
    // A hidden window takes its place on the new screen when it shows again.
    if (isVisible())
        AufNeuemBildschirm();
    else
        neuPlatzieren_ = true;
}

void TForm::AufNeuemBildschirm() {
    if (maximiert_ || aufDemSchirmMittig_)
        ZurueckAnSeinenPlatz();
    else
        Platzieren(TitelSichtbar(platz_));  // where the pupil had moved a window too large for the old one
}

void TForm::Maximieren() {
    maximiert_ = true;
    const QMargins m = Rahmen();
    const QRect a = Platform::WorkArea();
    // The maximised window fills the work area with its caption at the top and its borders beyond the
    // screen's edges.
    GroesseSetzen(a.width(), a.height() - m.top() - MenueHoehe(a.width()));
    Platzieren(QPoint(a.left() - m.left(), a.top()), false);
}

int TForm::ShowModal() {
    if (Modal()) return mrNone;  // already shown
    ModalZeigen();
    QEventLoop loop;
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return ModalResult;
}

void TForm::ModalZeigen() {
    ModalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    // Not show(): a platform that shows plain windows full-screen (the browser's) keeps their size so.
    setVisible(true);
    raise();
    activateWindow();
    FormActivate();
    // the activation sets the window's state afresh, with no repaint of its own
    Auffrischen();
}

void TForm::ShowModalDann(std::function<void(int)> danach) {
    if (Modal()) return;  // already shown
    if (System::VerschachtelteSchleifen()) {
        const int ergebnis = ShowModal();
        if (danach) danach(ergebnis);
        return;
    }
    danach_ = danach ? std::move(danach) : [](int) {};
    ModalZeigen();
}

void TForm::Close() { close(); }

void TForm::closeEvent(QCloseEvent* e) {
    e->accept();
    FormClose();
    if (loop_) loop_->quit();
    if (danach_) {
        // as after ShowModal's loop
        const auto danach = std::exchange(danach_, nullptr);
        hide();
        setWindowModality(Qt::NonModal);
        danach(ModalResult);
    }
}

// A hidden window keeps no window-sized memory: the window system's buffer shrinks to a pixel and
// grows again, fully repainted, when the window shows.
void TForm::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (QBackingStore* puffer = backingStore(); puffer && !e->spontaneous()) puffer->resize(QSize(1, 1));
    System::SpeicherZurueckgeben();  // and what the window's paints left free in the heap goes back
}

void TForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // the first paint of a showing draws the state of now
    Auffrischen();
    if (!platziert_)
        Zentrieren(nullptr);
    else if (neuPlatzieren_)
        AufNeuemBildschirm();
    neuPlatzieren_ = false;
}

void TForm::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    const auto anSeinemPlatz = [this] {
        return geometry().topLeft() == platz_ + QPoint(rahmen_.left(), rahmen_.top());
    };
    // A press on the caption does not move the window: whatever moved it, it goes back to its place,
    // which lies on the screen.
    if (Verschiebbar) {
        if (!eigeneBewegung_) {
            platz_ = geometry().topLeft() - QPoint(rahmen_.left(), rahmen_.top());
            aufDemSchirmMittig_ = false;
        }
        return;
    }
    if (eigeneBewegung_ || !platziert_ || !isVisible()) return;
    // A window larger than the screen goes along with a move that brings more of it onto the screen.
    if (!maximiert_) {
        const QPoint ziel = Verschoben(platz_, geometry().topLeft() - QPoint(rahmen_.left(), rahmen_.top()),
                                       size().grownBy(rahmen_), Platform::WorkArea());
        if (ziel != platz_) {
            platz_ = ziel;
            aufDemSchirmMittig_ = false;
        }
    }
    if (anSeinemPlatz()) {
        abgelehnt_.reset();
        return;
    }
    // A desktop that puts the window back where it had put it before keeps it on its screen there:
    // the window stays, rather than be pushed back off the screen again and again.
    if (abgelehnt_ == geometry().topLeft()) {
        platz_ = geometry().topLeft() - QPoint(rahmen_.left(), rahmen_.top());
        aufDemSchirmMittig_ = false;
        abgelehnt_.reset();
        return;
    }
    abgelehnt_ = geometry().topLeft();
    QPointer<TForm> self(this);
    QTimer::singleShot(0, this, [self, anSeinemPlatz] {
        if (self && self->isVisible() && !anSeinemPlatz()) self->ZurueckAnSeinenPlatz();
    });
}

void TForm::Repaint() {
    Auffrischen();
    client_->update();
}

void TForm::Auffrischen() {
    if (auffrischend_) return;
    auffrischend_ = true;
    FormAuffrischen();
    auffrischend_ = false;
}

void TForm::PaintTo(Canvas& c) {
    StateCanvas frisch;
    StateCanvas::Uebertragen(frisch, c);
    FormPaint(c);
}
