// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Services.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/System.h"

namespace Platform {
namespace {
TCursor g_cursor = crDefault;
bool g_overrideAktiv = false;
std::optional<QRect> g_clip;
QPoint g_pos;
int g_simBreite = 0, g_simHoehe = 0, g_simPpi = 0;
int g_ppi = 0;
QMargins g_simRahmen;  // the screen's, read once: every font lookup asks for it
QPointer<QMessageBox> g_box;
int g_zeigerRuhe = 0;
bool g_tastaturZuletzt = false;

class Eingabewaechter : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
                g_tastaturZuletzt = true;
                return F10(o, static_cast<QKeyEvent*>(e));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::TouchBegin:
                g_tastaturZuletzt = false;
                break;
            default:
                break;
        }
        return false;
    }

private:
    // F10 marks the menu bar of the window it was pressed in, as Alt alone does; an open menu keeps it.
    static bool F10(QObject* o, QKeyEvent* e) {
        if (e->key() != Qt::Key_F10 || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
            !o->isWidgetType() || QApplication::activePopupWidget())
            return false;
        auto* f = qobject_cast<TForm*>(static_cast<QWidget*>(o)->window());
        if (!f) return false;
        f->MenueleisteMarkieren();
        return true;
    }
};
}  // namespace

ZeigerRuhe::ZeigerRuhe() { ++g_zeigerRuhe; }
ZeigerRuhe::~ZeigerRuhe() { --g_zeigerRuhe; }

bool TastaturZuletzt() { return g_tastaturZuletzt; }

void EingabeBeobachten() {
    static Eingabewaechter* waechter = nullptr;
    if (waechter || !qApp) return;
    waechter = new Eingabewaechter;
    waechter->setParent(qApp);
    qApp->installEventFilter(waechter);
}

bool Headless() {
    static const bool h = QGuiApplication::platformName() == QLatin1String("offscreen") ||
                          QGuiApplication::platformName() == QLatin1String("minimal");
    return h;
}

void SetCursor(TCursor c) {
    g_cursor = c;
    if (c == crHandPoint) {
        if (g_overrideAktiv)
            QGuiApplication::changeOverrideCursor(Qt::PointingHandCursor);
        else
            QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
        g_overrideAktiv = true;
    } else if (g_overrideAktiv) {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        g_overrideAktiv = false;
    }
}

TCursor Cursor() { return g_cursor; }

void ClipCursor(std::optional<QRect> screenRect) {
    if (g_zeigerRuhe) return;
    if (screenRect && screenRect->isEmpty()) screenRect = QRect(screenRect->topLeft(), QSize(1, 1));
    g_clip = screenRect;
    // Where the window system confines the pointer itself, it never leaves the rectangle; the clamping
    // below stays for every position that reaches a control, so the figures are the same either way.
    if (!Headless()) System::ZeigerEinsperren(g_clip);
}

std::optional<QRect> CursorClip() { return g_clip; }

QPoint Confine(QPoint global) {
    if (!g_clip) return global;
    // Windows keeps the pointer inside left..right-1 and top..bottom-1.
    const QRect& r = *g_clip;
    QPoint p(std::clamp(global.x(), r.left(), r.right()), std::clamp(global.y(), r.top(), r.bottom()));
    if (p != global && !Headless() && System::ZeigerVersetzbar()) QCursor::setPos(p);
    return p;
}

void SetCursorPos(int x, int y) {
    if (g_zeigerRuhe) return;
    const QPoint p = Confine(QPoint(x, y));
    g_pos = p;
    if (!Headless() && System::ZeigerVersetzbar() && QCursor::pos() != p) QCursor::setPos(p);
}

QPoint CursorPos() { return Headless() ? g_pos : QCursor::pos(); }

void PointerMovedTo(QPoint global) { g_pos = global; }

namespace {
Bildschirmwechsel* g_melder = nullptr;
}  // namespace

void SimulateScreen(int width, int height, int ppi) {
    const bool anders = width != g_simBreite || height != g_simHoehe;
    g_simBreite = width;
    g_simHoehe = height;
    g_simPpi = ppi;
    g_ppi = 0;
    if (anders && g_melder) emit g_melder->Geaendert();
}

Bildschirmwechsel* Bildschirmwechsel::Melder() {
    if (!g_melder) g_melder = new Bildschirmwechsel;
    return g_melder;
}

Bildschirmwechsel::Bildschirmwechsel() : QObject(qApp) {
    connect(qApp, &QObject::destroyed, this, [] { g_melder = nullptr; });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] {
        Verbinden();
        emit Geaendert();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &Bildschirmwechsel::Geaendert, Qt::QueuedConnection);
    Verbinden();
}

void Bildschirmwechsel::Verbinden() {
    disconnect(groesse_);
    disconnect(bereich_);
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    groesse_ = connect(s, &QScreen::geometryChanged, this, &Bildschirmwechsel::Geaendert);
    bereich_ = connect(s, &QScreen::availableGeometryChanged, this, &Bildschirmwechsel::Geaendert);
}

QRect WorkArea() {
    QScreen* s = QGuiApplication::primaryScreen();
    QRect a = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    if (g_simBreite > 0 || g_simHoehe > 0) a = QRect(0, 0, ScreenWidth(), ScreenHeight());
    return a;
}

void SimulateFrame(QMargins frame) { g_simRahmen = frame; }
QMargins SimulatedFrame() { return g_simRahmen; }

int ScreenWidth() {
    if (g_simBreite > 0) return g_simBreite;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size().width() : 1024;
}

int ScreenHeight() {
    if (g_simHoehe > 0) return g_simHoehe;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size().height() : 768;
}

int PixelsPerInch() {
    if (g_ppi > 0) return g_ppi;
    if (g_simPpi > 0) return g_ppi = g_simPpi;
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return 96;  // no screen yet: asked again once there is one
    const int ppi = qRound(s->logicalDotsPerInchY());
    g_ppi = ppi > 0 ? ppi : 96;
    return g_ppi;
}

namespace {
// The information box's text, caption, OK button, name and modality, however it then waits.
void MeldungEinrichten(QMessageBox& box, QWidget* parent, const QString& text, const QString& caption) {
    box.setParent(parent ? parent->window() : nullptr, box.windowFlags());
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setObjectName(QStringLiteral("Meldung"));
    box.setWindowModality(Qt::ApplicationModal);
}

// Where no modal window may wait in a loop of its own (the browser), the box is shown modally without
// one and goes when it is answered; the caller goes on at once, as it would after the answer, since the
// box only informs. A box asked for while another is open follows when that one is answered.
void MeldungOhneSchleife(QWidget* parent, const QString& text, const QString& caption) {
    if (g_box && g_box->isVisible()) {
        QObject::connect(
            g_box.data(), &QDialog::finished, qApp,
            [p = QPointer<QWidget>(parent), text, caption] { ShowMessage(p.data(), text, caption); });
        return;
    }
    auto* box = new QMessageBox;
    MeldungEinrichten(*box, parent, text, caption);
    box->setAttribute(Qt::WA_DeleteOnClose);
    g_box = box;
    box->setVisible(true);
}
}  // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& caption) {
    if (!System::VerschachtelteSchleifen()) {
        MeldungOhneSchleife(parent, text, caption);
        return;
    }
    QMessageBox box;
    MeldungEinrichten(box, parent, text, caption);
    QPointer<QMessageBox> vorher = g_box;
    g_box = &box;
    box.exec();
    g_box = vorher;
}

bool AskMessage(QWidget* parent, const QString& text, const QString& ja) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent ? parent->window() : nullptr);
    box.setObjectName(QStringLiteral("Frage"));
    box.button(QMessageBox::Ok)->setText(ja);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    QPointer<QMessageBox> vorher = g_box;
    g_box = &box;
    const int ergebnis = box.exec();
    g_box = vorher;
    return ergebnis == QMessageBox::Ok;
}

QMessageBox* OpenMessageBox() { return g_box.data(); }
}  // namespace Platform
