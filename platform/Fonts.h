// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts the program draws with. "Arial" is Liberation Sans (metric-compatible), the forms' default
// "MS Sans Serif" a sans font at its size, and "Symbol" a serif font with Greek glyphs reached through
// the Symbol encoding (a -> alpha, b -> beta, g -> gamma, 0xB9 -> not-equal, ...).
#include <QFont>
#include <QFontMetrics>
#include <vector>

#include "platform/Canvas.h"

namespace Fonts {
// Before the QApplication is made: the font library knows no font but those registered here. The
// windows then look the same on every desktop, and reading the desktop's font configuration, a tenth
// of the start time, is saved.
void NurEigeneSchriften();
// Registers the font files once; safe to call again. Menus, dialogs and message boxes take the sans
// font at the desktop's size.
void Registrieren();
// Registers `dateien`; when not one of them can be read, the desktop's font configuration is loaded
// after all and false is returned.
bool Registrieren(const std::vector<QString>& dateien);
// Pixel height of a font of `points` at `ppi` pixels per inch, as Windows rounds it.
int PixelGroesse(int points, int ppi = 96);
// The pixel height a canvas font is drawn at: its designer's height, or its size at the screen's pixels
// per inch.
int PixelGroesse(const TFont& font);
bool IstSymbol(const QString& name);
// The characters actually shown for `text` in font `name` (the Symbol encoding applied when needed).
QString Sichtbar(const QString& name, const QString& text);
// The Qt font for a canvas font, cached by name, size, weight and resolution.
const QFont& QtFont(const TFont& font);
const QFontMetrics& Metrik(const TFont& font);
// The same font for the text of a control, which Qt lays out and draws itself. On a scaled screen it
// is not hinted, as the menus are not: advances hinted at the logical size would be multiplied by the
// scale while the glyphs are drawn at the device size, and the letters would drift apart
// ("Se itensym m etrale"). Asked for by name, since Qt's FreeType engine on Windows hints fully by
// default where fontconfig hints not at all on a scaled screen.
QFont FensterSchrift(const TFont& font);
// Width (sum of the whole-pixel advances) and cell height of `text` in `font`.
TSize Ausdehnung(const TFont& font, const QString& text);

// What drawing a text needs, from one lookup: the Qt font (alive for the whole run), the ascent, the
// cell and the characters shown.
struct Schrift {
    const QFont* font;
    int ascent;
    int breite, hoehe;
    QString sichtbar;
};
Schrift Text(const TFont& font, const QString& text);
}  // namespace Fonts
