// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window of fixed client size in the manner of the Windows form framework: a menu bar whose items
// with a submenu report their opening, a client surface painted double-buffered by the window's paint
// handler from its state, modal showing with an activation handler that runs exactly once per showing,
// and a caption that does not move the window.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/Canvas.h"
#include "platform/Controls.h"

class QEventLoop;
class QMenu;
class QMenuBar;
class QAction;
class TForm;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

// Where a window's frame of outer size `s` lies on the work area `a` when it is to lie at `p`: in a
// direction in which it fits, wholly on the area; in one in which it does not, over the whole area, as
// near `p` as that allows, so that moving it brings every part of it onto the screen.
QPoint Einpassen(QPoint p, QSize s, const QRect& a);
// Where a window that the caption does not move goes when the desktop or the pupil moved its frame from
// `platz` to `neu`: back in each direction in which it fits the work area, and along with the move, as
// far as Einpassen allows, in one in which it does not.
QPoint Verschoben(QPoint platz, QPoint neu, QSize s, const QRect& a);

// The client surface: everything below the menu bar.
class ClientSurface : public QWidget {
    Q_OBJECT
public:
    explicit ClientSurface(TForm* form);

protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool InsFensterbild(const QRegion& region);
    // The point handle that a finger at `p` takes: the nearest whose touch target holds `p`, or none.
    Shape* GriffFuerFinger(QPoint p) const;

    TForm* form_;
    QPointer<Shape> finger_;  // the handle a finger took beside it, until the finger is lifted
    QImage puffer_;           // the figure's back buffer, made on the first paint and given up while hidden
};

class TForm : public QWidget {
    Q_OBJECT
public:
    TForm(const QString& name, const QString& caption, int clientWidth, int clientHeight,
          TColor color = clBtnFace);
    ~TForm() override;

    QWidget* Client() const { return client_; }
    TColor Color() const { return color_; }
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& c) { setWindowTitle(c); }

    // Menu building: a top-level item with a submenu (beimOeffnen runs when the submenu opens), an item
    // in a submenu, and a top-level command without a submenu. Captions carry '&' for the access key.
    QMenu* Untermenue(const QString& name, const QString& caption, std::function<void()> beimOeffnen = {});
    QAction* Eintrag(QMenu* menu, const QString& name, const QString& caption, std::function<void()> klick);
    QAction* Befehl(const QString& name, const QString& caption, std::function<void()> klick);
    QMenuBar* Menue() const { return menue_; }

    int ClientWidth() const;
    int ClientHeight() const;
    // The outer bounds on the screen, reported for the classic fixed single border (4 pixels each side)
    // and caption (19 pixels), whatever frame the desktop really draws.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    QPoint ClientToScreen(QPoint p) const;

    // Centres the window, frame included, on another window, or on the screen's work area if null. A
    // window larger than the work area lies at its top-left corner, with caption and menu bar on the
    // screen, and the pupil may move it over the area to reach the rest; a window that fits lies wholly
    // on it.
    void Zentrieren(const QWidget* bezug);
    // Fills the work area: the caption at its top, the borders beyond the screen's edges.
    void Maximieren();
    bool Maximiert() const { return maximiert_; }
    // The frame the desktop draws around the window: its own once it has been on the screen, until then
    // the one the desktop drew around the windows before it, or the classic fixed single border.
    QMargins Rahmen() const;
    // The outer bounds on the screen, frame included, where the window is or will be shown.
    QRect Aussen() const;

    // Shows the window modally: runs FormActivate once, then waits until the window closes.
    int ShowModal();
    // Shows the window modally as ShowModal does and runs `danach` with its result once it has closed.
    // Where the system holds one waiting event loop only (the browser), the window is modal without a
    // loop of its own and this returns at once, so that a message box or the dialog can still wait in
    // one above it; elsewhere this waits as ShowModal does.
    void ShowModalDann(std::function<void(int)> danach);
    bool Modal() const { return loop_ != nullptr || danach_ != nullptr; }
    void Close();
    int ModalResult = mrNone;
    // A press on the caption moves only windows that allow it; the main and working windows do not.
    bool Verschiebbar = false;
    // A window without a paint handler: its client area is its colour, drawn without a figure buffer.
    bool OhneFigur = false;
    // Runs once, right after the client area has been painted and shown for the first time.
    std::function<void()> NachErstemBild;

    // Brings what the paint draws from up to date with the window's state (FormAuffrischen), then
    // invalidates the whole client area; the paint follows when events are processed. As a widget's
    // setter brings it up to date and asks for a paint, every change of the state ends here, and the
    // paint itself only draws.
    void Repaint();
    // The update step alone, for a change that needs no new picture of its own or a state that changed
    // outside any handler (showing, the screen, the keyboard's focus). A call while it runs, by a
    // control it sets, does not run it again.
    void Auffrischen();
    // The window's canvas outside painting: it measures text. Nothing set on it reaches a paint.
    Canvas& FormCanvas() { return messen_; }
    // One paint of the figure on any canvas. Every paint starts from a fresh canvas state (a solid black
    // pen one pixel wide, a solid white brush, MS Sans Serif 8, the position at the origin) and leaves
    // nothing behind for the next.
    void PaintTo(Canvas& c);

    virtual void FormActivate() {}
    // Brings what the figure is drawn from up to date: handles on their points, control texts, computed
    // points. Runs from Repaint() and Auffrischen(), never from a paint.
    virtual void FormAuffrischen() {}
    // Draws the window's state and changes nothing.
    virtual void FormPaint(Canvas&) {}
    virtual void FormMouseDown(TMouseButton, int, int) {}
    virtual void FormMouseMove(int, int) {}
    virtual void FormMouseUp(TMouseButton, int, int) {}
    // The window was closed, by a command or by the close box.
    virtual void FormClose() {}
    // Runs after the handler of a menu command, once the command is done.
    virtual void NachBefehl() {}
    // F10, as on the desktop: opens the menu bar's first menu (the working windows' "&Formular", whose
    // opening changes nothing), where the arrows walk on to the others.
    void MenueleisteMarkieren();

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    friend class ClientSurface;
    // Puts the frame's top-left corner at `aussen`, pushed into the work area first where `einpassen`.
    void Platzieren(QPoint aussen, bool einpassen = true);
    // Once the desktop's frame is known and differs from the one the window was placed with, the window
    // is placed again, so that its frame lies where it was meant to.
    void RahmenPruefen();
    // Back to the place it was given (maximised: the whole work area, with the frame now known).
    void ZurueckAnSeinenPlatz();
    // The screen changed: the window lies on its work area again, shown or hidden.
    void BildschirmGeaendert();
    // There, with its caption and menu bar on the new screen where it does not fit it.
    void AufNeuemBildschirm();
    // `p`, or the work area's left or top edge where the window is too wide or too high for it.
    QPoint TitelSichtbar(QPoint p) const;
    void GroesseSetzen(int cw, int ch);
    // The menu bar's height as the window lays it out at this width; 0 without a bar.
    int MenueHoehe(int breite) const;
    void MenueleisteAnlegen();
    // The start of a modal showing: modal, on the screen, activated.
    void ModalZeigen();

    ClientSurface* client_;
    QMenuBar* menue_ = nullptr;
    TColor color_;
    StateCanvas messen_;
    bool auffrischend_ = false;
    QEventLoop* loop_ = nullptr;
    std::function<void(int)> danach_;  // shown modally without a loop: what follows its closing
    QPoint platz_;                     // the frame's top-left corner
    QMargins rahmen_;                  // the frame the window was placed with
    std::optional<QPoint> abgelehnt_;  // where the desktop moved the window when it was last sent back
    bool platziert_ = false;
    bool aufDemSchirmMittig_ = false;  // centred on the work area rather than on a window
    bool eigeneBewegung_ = false;
    bool maximiert_ = false;
    bool neuPlatzieren_ = false;  // the screen changed while the window was hidden
    int designBreite_, designHoehe_;
};
