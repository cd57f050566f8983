// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Formula labels: short texts with two one-character markers. "#" shows the next character in the
// Symbol font (a, b, g and U+00B9 give alpha, beta, gamma and not-equal), "!" shows it as an index,
// smaller and lower. A marker at the end of a text has no effect. Both routines leave the canvas font
// as Arial, bold, Groesse, and touch neither pen nor brush.
#include <QString>

#include "platform/Canvas.h"

// Draws Text with its top-left corner at (X, Y), each character at its own position; the canvas is
// told the whole text first (Annotate), markers included.
void SchreibeFormel(Canvas& C, int X, int Y, TColor Farbe, const QString& Text, int Groesse);
// The width Text takes at Groesse, as headings are centred by it: a symbol counts 3 pixels plus its
// letter in Arial, not the width of the Greek glyph.
int FormelBreite(Canvas& C, const QString& Text, int Groesse);

// What a formula shows, as one plain text for a screen reader: the symbols as their Greek letters and
// the not-equal sign, an index as the plain character after its letter.
QString Klartext(const QString& Text);

// Arial bold at `Groesse` points: the labels, panels and buttons of the windows.
TFont ArialFett(int Groesse, TColor Farbe = clBlack);
