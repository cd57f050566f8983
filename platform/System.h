// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the systems the program runs on do differently. Each system has its own source file
// (SystemLinux.cpp, SystemWindows.cpp, SystemWeb.cpp for the browser); the build takes the one of the
// system it builds for. What Linux and Windows do alike lies in SystemDesktop.cpp, which both take;
// what Windows and the browser carry in the program's resources, in SystemMitgefuehrt.cpp.
#include <QByteArray>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QImage;
class QWidget;

namespace System {
// Before the QApplication is made: the font library is set up to know no font but the program's own.
void NurEigeneSchriften();
// The program's four font files: sans and serif, regular and bold.
std::vector<QString> SchriftDateien();
// When none of the program's fonts could be read: the desktop's fonts are made known after all.
void DesktopSchriften();

// The folder of Qt's own translations (qtbase_LANG.qm).
QString QtUebersetzungen();
// The installed program's licence and the notices of what it uses (THIRD-PARTY.txt), as the system
// names them: beside the program on Windows, in the package's documentation folder on Linux; in the
// browser the licence beside the page.
std::vector<QString> LizenzDateien();
// Before the QApplication is made: where the system's language is not the pupil's desktop's but a
// visitor's (the browser's), Qt's own texts are German, as the program is.
void SpracheEinrichten();

// While the platform starts: what the libraries write straight to standard error, past Qt's messages
// (the X library writes there why a display refused the connection), is held back.
// FehlerausgabeFreigeben ends that and returns what was written meanwhile.
void FehlerausgabeHalten();
QByteArray FehlerausgabeFreigeben();

// Before the QApplication is made: how the heap serves and returns large blocks.
void SpeicherEinrichten();
// A window has hidden: what its paints left free goes back to the system.
void SpeicherZurueckgeben();

// Confines the pointer with the window system's own service, in logical screen coordinates (right and
// bottom exclusive); std::nullopt releases it. Returns false where the system has none, and the
// confinement is then emulated alone.
bool ZeigerEinsperren(const std::optional<QRect>& bereich);
// Whether the program may put the pointer somewhere itself. A browser page may not; Qt would pretend the
// move with a move event without buttons, which ends a drag the finger or the button still holds.
bool ZeigerVersetzbar();

// Whether the print service answers within `fristMs` milliseconds, or is plainly not there (nothing
// listens): then asking it for its printers returns at once. A server that takes the connection but
// does not answer (a hung school print server) would block every printer lookup for many minutes; the
// question is asked in a thread of its own and left to run out there. While an earlier question to
// the same server still waits, the answer is no at once.
bool DruckdienstAntwortet(int fristMs);
// Whether the system's print dialog can also print to a PDF file when no printer is set up.
bool DruckdialogOhneDrucker();
// Whether a modal window may wait in an event loop of its own. A browser tab holds one waiting loop at a
// time, and Qt wakes it from a timer: a second loop begun in that moment (a press that opens a box just
// after Return closed one) would take the first one's place and leave both broken. There a working
// window and a message box are shown modally without one, and what follows runs when they close; only
// the line-selection dialog waits in the one loop.
bool VerschachtelteSchleifen();

// Where the system has neither printers nor files of the pupil's own (the browser), a printed or saved
// figure is handed to the pupil as a file named `dateiname` (.pdf, .svg or .png), which the browser saves
// or, for a PDF, prints: `inhalt` makes it. Returns false where the system's print and file dialogs serve.
bool DateiAnbieten(const std::function<QByteArray()>& inhalt, const QString& dateiname);

// Puts a figure on the system's own clipboard where Qt's clipboard is not it (the browser's): as PNG,
// and as SVG beside it where `svg` is not empty and the system takes it. Returns false where Qt's
// clipboard is the system's.
bool BildKopieren(const QImage& bild, const QByteArray& svg = {});

// After a move of the pointer over `fenster`: where the system composes the screen only in the animation
// frame after a repaint has waited in the event loop (the browser's), the window repaints now, so that a
// dragged figure shows in the next frame. Elsewhere the repaint waits as it always does.
void GleichZeichnen(QWidget* fenster);

// The program has ended. A browser page stays when the program in it ends: it says so, with a way to
// start again.
void ProgrammBeendet();
}  // namespace System
