// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the frame the working windows share, by role. No other file of the frame names a colour.
#include "platform/Canvas.h"

// The drawing surface every figure is drawn on.
inline constexpr TColor kFarbeZeichenflaeche = clWhite;
// Behind a status panel's text, as behind every other control.
inline constexpr TColor kFarbeStatusfeld = clBtnFace;
// The keyboard's marks, the focus ring round a handle and the cross on the surface: a dark line on a light
// border, so that they stand out on the white surface and on every figure's colour.
inline constexpr TColor kFarbeMarkeRand = clWhite;
inline constexpr TColor kFarbeMarke = clBlack;
