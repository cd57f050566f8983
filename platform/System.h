// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktops the program runs on do differently. Each system has its own source file
// (SystemLinux.cpp, SystemWindows.cpp); the build takes the one of the system it builds for.
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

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
// names them: beside the program on Windows, in the package's documentation folder on Linux.
std::vector<QString> LizenzDateien();

// Before the QApplication is made: how the heap serves and returns large blocks.
void SpeicherEinrichten();
// A window has hidden: what its paints left free goes back to the system.
void SpeicherZurueckgeben();

// Confines the pointer with the window system's own service, in logical screen coordinates (right and
// bottom exclusive); std::nullopt releases it. Returns false where the system has none, and the
// confinement is then emulated alone.
bool ZeigerEinsperren(const std::optional<QRect>& bereich);

// Whether the print service answers within `fristMs` milliseconds, or is plainly not there (nothing
// listens): then asking it for its printers returns at once. A server that takes the connection but
// does not answer (a hung school print server) would block every printer lookup for many minutes; the
// question is asked in a thread of its own and left to run out there. While an earlier question to
// the same server still waits, the answer is no at once.
bool DruckdienstAntwortet(int fristMs);
// Whether the system's print dialog can also print to a PDF file when no printer is set up.
bool DruckdialogOhneDrucker();
}  // namespace System
