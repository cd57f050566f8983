// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The symmetry window's colours, by what they colour. No other file of the window names a colour.
#include "kit/GlobalU.h"
#include "platform/Canvas.h"

// The handles of the clicked points, in click order; the handle of a point's image has its point's
// colour.
inline constexpr TColor kFarbeGriff1 = clRed;
inline constexpr TColor kFarbeGriff2 = clLime;
inline constexpr TColor kFarbeGriff3 = clBlue;
inline constexpr TColor kFarbeGriff4 = clFuchsia;
inline constexpr TColor kFarbenGriffe[4] = {kFarbeGriff1, kFarbeGriff2, kFarbeGriff3, kFarbeGriff4};
inline constexpr const TColor (&kFarbenBildgriffe)[4] = kFarbenGriffe;

// The heading, and the figures the pupil clicked in: the axis and the clicked figure of a reflection,
// the segment with its end marks, the arms of an angle and their labels, the input rectangle.
inline constexpr TColor kFarbeTitel = clBlack;
inline constexpr TColor kFarbeAchse = clBlack;
inline constexpr TColor kFarbeUrbild = clBlack;
inline constexpr TColor kFarbeStrecke = clBlack;
inline constexpr TColor kFarbeSchenkel = clBlack;
inline constexpr TColor kFarbeBeschriftung = clBlack;
inline constexpr TColor kFarbeEingaberechteck = clBlack;
// The window's white ground; the input rectangle's brush has it, so that its fill shows nothing.
inline constexpr TColor kFarbeGrund = clWhite;

// Reflecting points: the dotted perpendiculars through the points, the arrows that measure each point's
// distance from the axis, the arrows and compass marks that carry it across, and the image figure.
inline constexpr TColor kFarbeNormalen = clRed;
inline constexpr TColor kFarbeMesspfeile = clRed;
inline constexpr TColor kFarbeAbtragpfeile = clBlack;
inline constexpr TColor kFarbeZirkelmarken = clBlack;
inline constexpr TColor kFarbeBildfigur = FarbeRGB(255, 102, 153);

// The bisector constructions: the handles of the segment's ends and of the arm points are black, the
// vertex's red.
inline constexpr TColor kFarbeGriffStrecke = clBlack;
inline constexpr TColor kFarbeGriffSchenkel = clBlack;
inline constexpr TColor kFarbeGriffScheitel = clRed;

// Each construction step adds one element and colours it and the heading alike while it is shown; an
// element of an earlier step is black.
inline constexpr TColor kFarbeErsterBogen = clBlue;
inline constexpr TColor kFarbeZweiterBogen = FarbeRGB(51, 204, 153);
inline constexpr TColor kFarbeErsterKreis = FarbeRGB(204, 153, 51);
// The second circle of the angle's bisector is the counterpart of the segment's second arc: the second
// opening of the compass has one colour in both constructions.
inline constexpr TColor kFarbeZweiterKreis = kFarbeZweiterBogen;
inline constexpr TColor kFarbeSymmetrale = clRed;
inline constexpr TColor kFarbeFruehererSchritt = clBlack;

// The heading's colour at each step, which is the colour of the element the step adds; step 0 adds
// nothing and shows the heading in its own colour.
inline constexpr TColor kFarbenSchritteStrecke[] = {kFarbeTitel, kFarbeErsterBogen, kFarbeZweiterBogen,
                                                    kFarbeSymmetrale};
inline constexpr TColor kFarbenSchritteWinkel[] = {kFarbeTitel, kFarbeErsterBogen, kFarbeErsterKreis,
                                                   kFarbeZweiterKreis, kFarbeSymmetrale};
