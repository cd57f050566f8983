// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/Unterricht.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QtMath>

#include "frame/Arbeitsfenster.h"
#include "platform/QtCanvas.h"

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
    QGuiApplication::clipboard()->setImage(FigurBild(f, f.devicePixelRatioF()));
}

bool FigurDrucken(TArbeitsfenster& f, QPrinter& drucker) {
    const QImage bild = FigurBild(f, kDruckAufloesung);
    QPainter p;
    if (!p.begin(&drucker)) return false;
    const QRect seite = p.viewport();
    const QSize groesse = bild.size().scaled(seite.size(), Qt::KeepAspectRatio);
    // Centred across the sheet and at its top, where a worksheet's task text would follow below.
    const QRect ziel(QPoint(seite.left() + (seite.width() - groesse.width()) / 2, seite.top()), groesse);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(ziel, bild);
    return p.end();
}

void FigurDruckenMitDialog(TArbeitsfenster& f) {
    QPrinter drucker(QPrinter::HighResolution);
    // The figure is wider than high: landscape fills the sheet best, and the dialog can change it.
    drucker.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&drucker, &f);
    if (dialog.exec() != QDialog::Accepted) return;
    FigurDrucken(f, drucker);
}
