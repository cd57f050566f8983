// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/Unterricht.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QtMath>

#include "frame/Arbeitsfenster.h"
#include "platform/QtCanvas.h"
#include "platform/System.h"

QImage FigurBild(TArbeitsfenster& f, qreal dpr) {
    // The figure ends where the status bar begins.
    const QSize logisch(f.ClientWidth(), f.SBar->y());
    QImage bild(QSize(qCeil(logisch.width() * dpr), qCeil(logisch.height() * dpr)), QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    QtCanvas c(bild);
    c.Loeschen(f.Color());
    f.PaintKopie(c);  // a copy leaves the window's own paints as they were
    // The handles are controls above the figure, so they come last, in their stacking order.
    for (QObject* o : f.Client()->children()) {
        auto* s = qobject_cast<Shape*>(o);
        if (s && !s->isHidden()) s->Zeichnen(c, s->x(), s->y());
    }
    c.Fertig();
    return bild;
}

void FigurKopieren(TArbeitsfenster& f) {
    const QImage bild = FigurBild(f, f.devicePixelRatioF());
    if (!System::BildKopieren(bild)) QGuiApplication::clipboard()->setImage(bild);
}

namespace {
// The figure on one page of an open painter, as large as the page allows and keeping its proportions.
void AufDieSeite(QPainter& p, const QImage& bild) {
    const QRect seite = p.viewport();
    const QSize groesse = bild.size().scaled(seite.size(), Qt::KeepAspectRatio);
    // Centred across the sheet and at its top, where a worksheet's task text would follow below.
    const QRect ziel(QPoint(seite.left() + (seite.width() - groesse.width()) / 2, seite.top()), groesse);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(ziel, bild);
}
}  // namespace

bool FigurDrucken(TArbeitsfenster& f, QPrinter& drucker) {
    const QImage bild = FigurBild(f, kDruckAufloesung);
    QPainter p;
    if (!p.begin(&drucker)) return false;
    AufDieSeite(p, bild);
    return p.end();
}

QByteArray FigurPdf(TArbeitsfenster& f) {
    const QImage bild = FigurBild(f, kDruckAufloesung);
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter schreiber(&puffer);
        schreiber.setTitle(f.Caption());
        schreiber.setCreator(QStringLiteral("Varnopel"));
        schreiber.setPageSize(QPageSize(QPageSize::A4));
        schreiber.setPageOrientation(QPageLayout::Landscape);
        schreiber.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        schreiber.setResolution(300);
        QPainter p;
        if (!p.begin(&schreiber)) return {};
        AufDieSeite(p, bild);
        if (!p.end()) return {};
    }
    return pdf;
}

void FigurDruckenMitDialog(TArbeitsfenster& f) {
    // Without printers of the system's own (the browser) the pupil gets the page as a PDF file.
    if (System::PdfAnbieten([&f] { return FigurPdf(f); }, f.Caption() + QStringLiteral(".pdf"))) return;
    QPrinter drucker(QPrinter::HighResolution);
    // The figure is wider than high: landscape fills the sheet best, and the dialog can change it.
    drucker.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&drucker, &f);
    if (dialog.exec() != QDialog::Accepted) return;
    FigurDrucken(f, drucker);
}
