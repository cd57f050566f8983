// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure of a working window for the classroom: on paper, on the clipboard for a worksheet, in a
// PDF, SVG or PNG file, so that a teacher can take what the projector shows into other material. Every
// way out draws the same geometry at the resolution of its target (a page, an SVG document, a picture
// at twice the device resolution), never a picture of screen pixels. The window itself draws and
// behaves as before; these only read its figure.
#include <QByteArray>
#include <QImage>
#include <QString>

class QMimeData;
class QPainter;
class QPagedPaintDevice;
class QPrinter;
class TArbeitsfenster;

// The figure's area: the client above the status bar, in the figure's own pixels.
QSize FigurGroesse(const TArbeitsfenster& f);

// Paints figure and point handles as geometry on a painter whose transformation maps the figure's
// pixels to its device, background included.
void FigurMalen(TArbeitsfenster& f, QPainter& p);

// The figure as the pupil sees it, figure and point handles, as a picture of device pixel ratio `dpr`
// (its size is in device pixels): at 1 the screen's exact pixels, at any other ratio the geometry drawn
// at that resolution, antialiased.
QImage FigurBild(TArbeitsfenster& f, qreal dpr);

// The figure on one page of a paged device (a printer, a PDF writer), as large as the page's printable
// area allows, keeping its proportions, centred across the sheet and at its top. False when the device
// cannot be painted on.
bool FigurAufSeite(TArbeitsfenster& f, QPagedPaintDevice& geraet);

// The figure as a file's contents: a PDF of one A4 landscape page, an SVG document in the figure's
// pixels, a PNG at device pixel ratio `dpr`. These are what the browser's build hands to the browser.
QByteArray FigurAlsPdf(TArbeitsfenster& f);
QByteArray FigurAlsSvg(TArbeitsfenster& f);
QByteArray FigurAlsPng(TArbeitsfenster& f, qreal dpr);

// What Ctrl+C puts on the clipboard: image/svg+xml and a picture at twice the window's device
// resolution. The caller owns it.
QMimeData* FigurDaten(TArbeitsfenster& f);
void FigurKopieren(TArbeitsfenster& f);

// Writes the figure to `datei` as PDF, SVG or PNG by its ending, through a temporary file beside it
// that replaces the file only once it is whole. Returns an empty text, or what went wrong in German.
QString FigurSpeichern(TArbeitsfenster& f, const QString& datei);
// Prints on a set-up printer; a printer that prints to a PDF file writes it as FigurSpeichern does.
// Returns an empty text, or what went wrong in German.
QString FigurDrucken(TArbeitsfenster& f, QPrinter& drucker);

// What printing to a PDF file does when no printer is asked: one A4 landscape page at 1200 dpi, written
// as FigurSpeichern writes.
QString FigurDruckenAlsPdf(TArbeitsfenster& f, const QString& datei);

// How long the print dialog waits for the print service before it offers a PDF file instead (tests
// shorten it).
inline int DruckdienstFristMs = 2000;

// Ctrl+P: the system's print dialog, then the figure printed; a cancelled dialog prints nothing. Where
// the print service does not answer or no printer is set up and the dialog cannot serve that, a
// message offers to save a PDF file instead. A failed print says so in a message box.
void FigurDruckenMitDialog(TArbeitsfenster& f);
// Ctrl+S: a file dialog for a PDF, SVG or PNG file, then the figure written; a failure says so.
void FigurSpeichernMitDialog(TArbeitsfenster& f, const QString& vorschlag = {});

// Qt's dialogs keep their history and last folder in the user's settings; the program keeps nothing
// between runs, so their settings lead nowhere. Called before any dialog opens; safe to call again.
void DialogeOhneGedaechtnis();
