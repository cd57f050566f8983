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
    // screen; a window that fits lies wholly on it.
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

    // Invalidates the whole client area; the paint follows when events are processed.
    void Repaint();
    // The window's canvas outside painting: measures text and keeps pen, brush and font, which the next
    // paint starts with (the settings of the window's canvas outlive each paint).
    Canvas& FormCanvas() { return zustand_; }
    // One paint of the figure on any canvas, starting from and keeping the window canvas's settings.
    void PaintTo(Canvas& c);
    // The same paint, leaving the window canvas's settings as they were: for a copy of the figure, and
    // for all but the last part of a paint in parts.
    void PaintKopie(Canvas& c);

    virtual void FormActivate() {}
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
    void GroesseSetzen(int cw, int ch);
    void MenueleisteAnlegen();
    // The start of a modal showing: modal, on the screen, activated.
    void ModalZeigen();

    ClientSurface* client_;
    QMenuBar* menue_ = nullptr;
    TColor color_;
    StateCanvas zustand_;
    QEventLoop* loop_ = nullptr;
    std::function<void(int)> danach_;  // shown modally without a loop: what follows its closing
    QPoint platz_;                     // the frame's top-left corner
    QMargins rahmen_;                  // the frame the window was placed with
    std::optional<QPoint> abgelehnt_;  // where the desktop moved the window when it was last sent back
    bool platziert_ = false;
    bool aufDemSchirmMittig_ = false;  // centred on the work area rather than on a window
    bool eigeneBewegung_ = false;
    bool maximiert_ = false;
    int designBreite_, designHoehe_;
};
