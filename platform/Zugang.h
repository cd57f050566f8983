// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader learns of the controls Qt cannot describe by itself: the up-down control as a
// spin box with its position, the shape and the image as graphics, the status bar's panels as texts of
// their own, and the instruction a window gives now, which is read out whenever it changes. The names
// themselves are the windows' (`setAccessibleName`).
#include <QString>

class QWidget;
class StatusBar;

namespace Platform {
// Makes the descriptions known to Qt; the forms call it once.
void ZugangEinrichten();
// The instruction on the surface `flaeche` (the heading the window draws), told to a screen reader
// when it changes.
void AnweisungSetzen(QWidget* flaeche, const QString& text);
QString Anweisung(const QWidget* flaeche);
// Panel `index` of the status bar shows a new text.
void PanelGeaendert(StatusBar* leiste, int index);
}  // namespace Platform
