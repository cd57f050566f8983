// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure of a working window for the classroom: as an image at any resolution, on the clipboard for
// a worksheet, and on paper, so that a teacher can take what the projector shows into other material.
// The window itself draws and behaves as before; these only read its figure.
#include <QByteArray>
#include <QImage>

class QPrinter;
class TArbeitsfenster;

// The resolution of a printed figure, in device pixels per logical pixel: fine enough that the lines of a
// figure scaled to a sheet stay sharp.
constexpr qreal kDruckAufloesung = 4;

// The drawing surface above the status bar as the pupil sees it, figure and point handles, painted at
// device pixel ratio `dpr`: every logical pixel of a line becomes a whole block of device pixels and
// texts are drawn at device resolution. The image carries `dpr`; its size is in device pixels.
QImage FigurBild(TArbeitsfenster& f, qreal dpr);

// Puts the figure on the clipboard as an image at the window's own device pixel ratio.
void FigurKopieren(TArbeitsfenster& f);

// Prints the figure on one page of an already set-up printer, as large as the printable area allows and
// keeping its proportions. Returns false if the printer cannot be opened.
bool FigurDrucken(TArbeitsfenster& f, QPrinter& drucker);

// The same page as a PDF file: A4 landscape with margins of 10 mm. Empty if it cannot be made.
QByteArray FigurPdf(TArbeitsfenster& f);

// Asks with the system's print dialog where and how to print, then prints the figure; a cancelled dialog
// prints nothing.
void FigurDruckenMitDialog(TArbeitsfenster& f);
