// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The angles window's colours, named by what they colour. The window's code names no colour of its own.
#include "kit/GlobalU.h"
#include "platform/Canvas.h"

// The heading and the vertex letters; the lines and the transversal the angles are read off; the compass
// arcs and the mark of the sum or difference.
inline constexpr TColor kFarbeSchrift = clBlack;
inline constexpr TColor kFarbeLinie = clBlack;
inline constexpr TColor kFarbeZirkel = clBlack;
inline constexpr TColor kFarbeErgebnis = clBlack;

// The kinds of angles: each range its own colour; the single values that bound the ranges (0°, 90°,
// 180°, 360°) share one.
inline constexpr TColor kFarbeGrenzwinkel = clRed;
inline constexpr TColor kFarbeSpitzerWinkel = clBlue;
inline constexpr TColor kFarbeStumpferWinkel = clFuchsia;
inline constexpr TColor kFarbeErhabenerWinkel = clGreen;
// A kinds topic starts at 0°, so in the colour of that bound.
inline constexpr TColor kFarbeArtenBeginn = kFarbeGrenzwinkel;

// The point handles as the window is built, and the handles a pupil drags in the parallel figures.
inline constexpr TColor kFarbeGriff1 = clRed;
inline constexpr TColor kFarbeGriff2 = clLime;
inline constexpr TColor kFarbeZiehpunkt = clRed;

// The value panels' fonts and the variant button's font as the window is built.
inline constexpr TColor kFarbeWert1 = clRed;
inline constexpr TColor kFarbeWert2 = clBlue;
inline constexpr TColor kFarbeKnopf = clBlack;

// Adding and subtracting: the first angle, the second angle (its copy, the new arm, too) and the chords
// the compasses take and lay off.
inline constexpr TColor kFarbeErsterWinkel = clBlue;
inline constexpr TColor kFarbeZweiterWinkel = clGreen;
inline constexpr TColor kFarbeSehne = clRed;

// The angles at the crossing lines: the two marks of the first variant and of the second; the reset
// starts from the first pair, too. These are the start window's palette itself, not the shared colours
// that other windows write into.
inline constexpr TColor kFarbePaar1Erster = StartFarbe1;
inline constexpr TColor kFarbePaar1Zweiter = StartFarbe2;
inline constexpr TColor kFarbePaar2Erster = StartFarbe3;
inline constexpr TColor kFarbePaar2Zweiter = StartFarbe4;
