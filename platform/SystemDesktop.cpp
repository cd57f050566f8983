// SPDX-License-Identifier: GPL-3.0-or-later
// What the two desktops, Linux and Windows, do alike where the browser differs: the desktop's language
// is the pupil's, modal windows wait in loops of their own, the print and file dialogs and Qt's
// clipboard serve, a repaint waits in the event loop, and an ended program leaves nothing behind.
#include "platform/System.h"

namespace System {
void SpracheEinrichten() {}

bool VerschachtelteSchleifen() { return true; }
bool DateiAnbieten(const std::function<QByteArray()>& /*inhalt*/, const QString& /*dateiname*/) {
    return false;
}
bool BildKopieren(const QImage& /*bild*/, const QByteArray& /*svg*/) { return false; }
void GleichZeichnen(QWidget* /*fenster*/) {}
void ProgrammBeendet() {}
}  // namespace System
