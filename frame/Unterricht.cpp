// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/Unterricht.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QtMath>

#include "frame/Arbeitsfenster.h"
#include "platform/GeometryCanvas.h"
#include "platform/QtCanvas.h"
#include "platform/Services.h"
#include "platform/SvgBild.h"
#include "platform/System.h"

namespace {
// The handles are controls above the figure, so they come last, in their stacking order.
void GriffeZeichnen(TArbeitsfenster& f, Canvas& c) {
    for (QObject* o : f.Client()->children()) {
        auto* s = qobject_cast<Shape*>(o);
        if (s && !s->isHidden()) s->Zeichnen(c, s->x(), s->y());
    }
}

// A sheet's usual margins; a printer's own layout replaces them.
QPageLayout A4Quer() {
    return {QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
            QPageLayout::Millimeter};
}

constexpr int kPdfAufloesung = 1200;

QByteArray PdfMit(TArbeitsfenster& f, const QPageLayout& seite, int aufloesung) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setPageLayout(seite);
        pdf.setResolution(aufloesung);
        pdf.setTitle(f.Caption());
        pdf.setCreator(QStringLiteral("Varnopel"));
        if (!FigurAufSeite(f, pdf)) return {};
    }
    return daten;
}

QString Schreiben(const QString& datei, const QByteArray& daten) {
    const QString name = QDir::toNativeSeparators(datei);
    if (daten.isEmpty())
        return QStringLiteral("Die Figur konnte für „%1“ nicht erzeugt werden. Es wurde nichts gespeichert.")
            .arg(name);
    // The file beside it is renamed over the target only once it is whole: a full disk or an exhausted
    // quota leaves the old file, or none, never half of one.
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly))
        return QStringLiteral(
                   "Die Datei „%1“ konnte nicht angelegt werden: Der Ordner fehlt oder ist nicht "
                   "beschreibbar. Es wurde nichts gespeichert.")
            .arg(name);
    // A small file waits in the device's buffer; the commit's own flush would not count a short write
    // there, so it is flushed and checked first.
    if (ziel.write(daten) != daten.size() || !ziel.flush() || ziel.error() != QFileDevice::NoError ||
        !ziel.commit()) {
        ziel.cancelWriting();
        return QStringLiteral(
                   "Die Datei „%1“ konnte nicht vollständig geschrieben werden: Der Datenträger ist "
                   "voll oder der Speicherplatz erschöpft. Es wurde nichts gespeichert.")
            .arg(name);
    }
    return {};
}

QString PdfSchreiben(TArbeitsfenster& f, const QString& datei, const QPageLayout& seite, int aufloesung) {
    return Schreiben(datei, PdfMit(f, seite, aufloesung));
}

// The print service cannot print now; a PDF file is offered instead.
void PdfAnbieten(TArbeitsfenster& f, const QString& grund) {
    if (Platform::AskMessage(
            &f, grund + QStringLiteral("\n\nSoll die Figur stattdessen als PDF-Datei gespeichert werden?"),
            QStringLiteral("Als PDF speichern …")))
        FigurSpeichernMitDialog(f, QStringLiteral("Figur.pdf"));
}
}  // namespace

QSize FigurGroesse(const TArbeitsfenster& f) {
    // The figure ends where the status bar begins.
    return {f.ClientWidth(), f.SBar->y()};
}

void FigurMalen(TArbeitsfenster& f, QPainter& p) {
    const QRect flaeche(QPoint(0, 0), FigurGroesse(f));
    p.save();
    p.setClipRect(flaeche, Qt::IntersectClip);
    GeometryCanvas c(p, flaeche);
    c.Loeschen(flaeche, f.Color());
    f.PaintTo(c);
    GriffeZeichnen(f, c);
    p.restore();
}

QImage FigurBild(TArbeitsfenster& f, qreal dpr) {
    const QSize logisch = FigurGroesse(f);
    QImage bild(QSize(qCeil(logisch.width() * dpr), qCeil(logisch.height() * dpr)), QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    if (dpr == 1.0) {
        QtCanvas c(bild);
        c.Loeschen(f.Color());
        f.PaintTo(c);
        GriffeZeichnen(f, c);
        c.Fertig();
        return bild;
    }
    bild.fill(GeometryCanvas::Farbe(f.Color()));
    QPainter p(&bild);
    FigurMalen(f, p);
    return bild;
}

bool FigurAufSeite(TArbeitsfenster& f, QPagedPaintDevice& geraet) {
    QPainter p;
    if (!p.begin(&geraet)) return false;
    const QRect seite = p.viewport();
    const QSize figur = FigurGroesse(f);
    const qreal k = std::min(qreal(seite.width()) / figur.width(), qreal(seite.height()) / figur.height());
    // Centred across the sheet and at its top, where a worksheet's task text would follow below.
    p.translate(seite.left() + (seite.width() - figur.width() * k) / 2, seite.top());
    p.scale(k, k);
    FigurMalen(f, p);
    return p.end();
}

QByteArray FigurAlsPdf(TArbeitsfenster& f) { return PdfMit(f, A4Quer(), kPdfAufloesung); }

QByteArray FigurAlsSvg(TArbeitsfenster& f) {
    SvgBild svg(FigurGroesse(f), f.Caption());
    QPainter p;
    if (!p.begin(&svg)) return {};
    FigurMalen(f, p);
    p.end();
    return svg.Daten();
}

QByteArray FigurAlsPng(TArbeitsfenster& f, qreal dpr) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImage bild = FigurBild(f, dpr);
    bild.setDevicePixelRatio(1);  // the file gives its pixels; a viewer shows them at its own scale
    if (!bild.save(&puffer, "PNG")) return {};
    return daten;
}

QMimeData* FigurDaten(TArbeitsfenster& f) {
    auto* daten = new QMimeData;
    const QByteArray svg = FigurAlsSvg(f);
    if (!svg.isEmpty()) daten->setData(QStringLiteral("image/svg+xml"), svg);
    daten->setImageData(FigurBild(f, 2 * f.devicePixelRatioF()));
    return daten;
}

void FigurKopieren(TArbeitsfenster& f) {
    QMimeData* daten = FigurDaten(f);
    // The browser's clipboard is not Qt's: the same picture and SVG go to it directly.
    if (System::BildKopieren(qvariant_cast<QImage>(daten->imageData()),
                             daten->data(QStringLiteral("image/svg+xml")))) {
        delete daten;
        return;
    }
    QGuiApplication::clipboard()->setMimeData(daten);
}

namespace {
// The figure as the contents of a file with the ending of `datei`: PDF, SVG, or else PNG.
QByteArray FigurAlsDatei(TArbeitsfenster& f, const QString& datei) {
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung == QLatin1String("pdf")) return FigurAlsPdf(f);
    if (endung == QLatin1String("svg")) return FigurAlsSvg(f);
    return FigurAlsPng(f, 2 * f.devicePixelRatioF());
}
}  // namespace

QString FigurSpeichern(TArbeitsfenster& f, const QString& datei) {
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung == QLatin1String("pdf")) return FigurDruckenAlsPdf(f, datei);
    if (endung == QLatin1String("svg")) return Schreiben(datei, FigurAlsSvg(f));
    if (endung == QLatin1String("png")) return Schreiben(datei, FigurAlsPng(f, 2 * f.devicePixelRatioF()));
    return QStringLiteral(
               "Die Figur kann als PDF-, SVG- oder PNG-Datei gespeichert werden; „%1“ hat keine dieser "
               "Endungen. Es wurde nichts gespeichert.")
        .arg(QDir::toNativeSeparators(datei));
}

QString FigurDrucken(TArbeitsfenster& f, QPrinter& drucker) {
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty())
        return PdfSchreiben(f, drucker.outputFileName(), drucker.pageLayout(), drucker.resolution());
    if (!FigurAufSeite(f, drucker))
        return QStringLiteral("Der Drucker „%1“ konnte nicht geöffnet werden. Es wurde nichts gedruckt.")
            .arg(drucker.printerName());
    return {};
}

QString FigurDruckenAlsPdf(TArbeitsfenster& f, const QString& datei) {
    return PdfSchreiben(f, datei, A4Quer(), kPdfAufloesung);
}

void DialogeOhneGedaechtnis() {
    // Settings that cannot be stored: a place where no file can ever be made.
    static const bool einmal = [] {
        const QString nirgends = QStringLiteral("/proc/varnopel-behaelt-nichts");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nirgends);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nirgends);
        return true;
    }();
    (void)einmal;
}

void FigurDruckenMitDialog(TArbeitsfenster& f) {
    // Without printers of the system's own (the browser) the pupil gets the page as a PDF file.
    if (System::DateiAnbieten([&f] { return FigurAlsPdf(f); }, f.Caption() + QStringLiteral(".pdf"))) return;
    DialogeOhneGedaechtnis();
    // Looking up the printers of a print server that takes the connection but never answers would hold
    // the program for many minutes; it is asked first, with a deadline.
    if (!System::DruckdienstAntwortet(DruckdienstFristMs)) {
        PdfAnbieten(
            f, QStringLiteral("Der Druckdienst antwortet nicht, daher kann gerade nicht gedruckt werden."));
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    if (drucker.outputFormat() != QPrinter::NativeFormat) {
        if (!System::DruckdialogOhneDrucker()) {
            PdfAnbieten(f, QStringLiteral("Es ist kein Drucker eingerichtet."));
            return;
        }
        // No printer: the dialog prints to a PDF file, on A4.
        drucker.setPageSize(QPageSize(QPageSize::A4));
    }
    // The figure is wider than high: landscape fills the sheet best, and the dialog can change it.
    drucker.setPageOrientation(QPageLayout::Landscape);
    drucker.setDocName(f.Caption());
    QPrintDialog dialog(&drucker, &f);
    if (dialog.exec() != QDialog::Accepted) return;
    const QString fehler = FigurDrucken(f, drucker);
    if (!fehler.isEmpty()) Platform::ShowMessage(&f, fehler);
}

void FigurSpeichernMitDialog(TArbeitsfenster& f, const QString& vorschlag) {
    // Without files of the pupil's own (the browser), the file is handed to the browser to save.
    const QString datei = vorschlag.isEmpty() ? QStringLiteral("Figur.pdf") : vorschlag;
    if (System::DateiAnbieten([&f, &datei] { return FigurAlsDatei(f, datei); }, datei)) return;
    DialogeOhneGedaechtnis();
    static const QStringList filter = {QStringLiteral("PDF-Dokument (*.pdf)"),
                                       QStringLiteral("SVG-Grafik (*.svg)"),
                                       QStringLiteral("PNG-Bild (*.png)")};
    QFileDialog dialog(&f, QStringLiteral("Figur speichern"));
    dialog.setObjectName(QStringLiteral("FigurSpeichern"));
    // Qt's own dialog on every system: the system's dialogs keep lists of recent files and folders.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filter);
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog.setDirectory(QDir(dokumente).exists() ? dokumente : QDir::homePath());
    const QString name = vorschlag.isEmpty() ? QStringLiteral("Figur.pdf") : vorschlag;
    const QString endung = QFileInfo(name).suffix().toLower();
    for (const QString& fl : filter)
        if (fl.contains(QStringLiteral("*.") + endung)) dialog.selectNameFilter(fl);
    dialog.setDefaultSuffix(endung);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& fl) {
        const qsizetype stern = fl.indexOf(QStringLiteral("*."));
        dialog.setDefaultSuffix(fl.mid(stern + 2, 3));
    });
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString fehler = FigurSpeichern(f, dialog.selectedFiles().constFirst());
    if (!fehler.isEmpty()) Platform::ShowMessage(&f, fehler);
}
