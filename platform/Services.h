// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Process-wide services of the desktop that the windows rely on: the application cursor, confining and
// moving the mouse pointer, the screen's size and resolution, and the information message box.
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;
class QMessageBox;

enum TCursor { crDefault, crHandPoint };

namespace Platform {
// The application-wide cursor (Screen.Cursor).
void SetCursor(TCursor c);
TCursor Cursor();

// Confines the pointer to a screen rectangle (right and bottom exclusive, as on Windows); std::nullopt
// releases it. A desktop without pointer confinement is emulated: every pointer position that reaches a
// control is clamped into the rectangle, and on a real display the pointer is moved back there.
void ClipCursor(std::optional<QRect> screenRect);
std::optional<QRect> CursorClip();
QPoint Confine(QPoint global);

// Moves the pointer. On a real display the pointer moves and the windows see a move there; headless,
// only the position is kept.
void SetCursorPos(int x, int y);
QPoint CursorPos();
// Keeps the pointer position known headless, where the windowing system does not track it.
void PointerMovedTo(QPoint global);

int ScreenWidth();
int ScreenHeight();
// The screen's logical pixels per inch, as the program started with it: fonts turn points into pixels
// at this resolution.
int PixelsPerInch();
// The part of the screen that windows may cover (the screen without the desktop's panels).
QRect WorkArea();
// For tests and the scenario driver: pretend a screen of this size and resolution (0 = the real one);
// its work area is the whole screen. A change while windows are open is reported as a real one is.
void SimulateScreen(int width, int height, int ppi);

// Reports every change of the screen the windows lie on: its size or its work area (a new resolution,
// a beamer plugged in), another primary screen, and the simulated screen's changes.
class Bildschirmwechsel : public QObject {
    Q_OBJECT
public:
    static Bildschirmwechsel* Melder();

signals:
    void Geaendert();

private:
    Bildschirmwechsel();
    void Verbinden();
    QMetaObject::Connection groesse_, bereich_;
};
// For tests: pretend a desktop that draws this frame around every window (null = the real frames).
void SimulateFrame(QMargins frame);
QMargins SimulatedFrame();

// The information message box with one OK button; modal, returns when it is closed. Where a modal window
// may not wait in a loop of its own (the browser), it returns at once and the box stays until answered.
void ShowMessage(QWidget* parent, const QString& text,
                 const QString& caption = QStringLiteral("Information"));
// A question with two buttons, the first (`ja`) in the OK place, the second "Abbrechen"; modal. True
// when the first was chosen. Asked only where the system's print service fails, which the browser has not.
bool AskMessage(QWidget* parent, const QString& text, const QString& ja);
// The message box that is open right now (the scenario driver closes it), or nullptr.
QMessageBox* OpenMessageBox();

bool Headless();

// While a handle is moved with the keys, the pointer stays where the pupil left it: the drag's handlers
// may confine and move it as for a mouse drag, and neither reaches the pointer. The cursor's shape
// still follows the handles, which may leave the resting pointer or come under it.
class ZeigerRuhe {
public:
    ZeigerRuhe();
    ~ZeigerRuhe();
    ZeigerRuhe(const ZeigerRuhe&) = delete;
    ZeigerRuhe& operator=(const ZeigerRuhe&) = delete;
};

// Whether the pupil's last input was a key rather than a mouse button or a finger: a choice made with
// the keys moves the keyboard focus on, one made with the mouse leaves every control as it looks.
bool TastaturZuletzt();
// Starts watching the input for it; the forms call it once.
void EingabeBeobachten();
}  // namespace Platform
