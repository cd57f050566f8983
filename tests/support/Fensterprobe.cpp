// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterprobe.h"

#include <QMenu>

#include "platform/RecordingCanvas.h"

// Drives a window from code: menu signals are emitted directly, opening before closing before the
// choice, and painting goes to a RecordingCanvas.
void Waehlen(QMenu* menu, QAction* eintrag) {
    emit menu->aboutToShow();
    emit menu->aboutToHide();
    if (eintrag) eintrag->trigger();
}

QStringList Zeichnung(TForm& f) {
    RecordingCanvas c;
    f.PaintTo(c);
    return c.Zeilen();
}
