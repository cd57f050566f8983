// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom additions around the working windows: the figure crisp at any device pixel ratio, the
// construction stepped from the keyboard, the figure copied and printed, and handles dragged by touch.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointingDevice>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "Fensterprobe.h"
#include "Geometrievergleich.h"
#include "angles/WinkelU.h"
#include "frame/Unterricht.h"
#include "kit/GlobalU.h"
#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"
#include "platform/Services.h"
#include "symmetry/SymmetrieU.h"
#include "triangles/DreieckU.h"

namespace {
// The first device pixel of logical pixel x at device pixel ratio k, as the canvas lays its blocks.
int Geraet(int x, qreal k) { return int(std::floor(x * k)); }

int Anzahl(const QImage& bild, QRgb farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += bild.pixel(x, y) == farbe;
    return n;
}

// ---------------------------------------------------------------------------------------------------
// Crisp at any display scale.

class Thales : public ::testing::Test {
protected:
    void SetUp() override {
        w = Gezeigt<TfrmDreieck>();
        Waehlen(w->Eigenschaften, w->Thales);
    }
    void TearDown() override { ZeigerFreigeben(); }
    // Below the line AB and left of the angle table only the lower half of the grey circle (one pixel
    // wide) is drawn; no text lies there.
    const QRect ohneText{0, 300, 640, 229};
    std::unique_ptr<TfrmDreieck> w;
};

TEST_F(Thales, FigurBildIstBeiJederAufloesungDieselbeGeometrie) {
    const QImage eins = FigurBild(*w, 1);
    ASSERT_EQ(eins.size(), QSize(792, 530));
    ASSERT_GT(Anzahl(eins.copy(ohneText), QtCanvas::QtFarbe(clGray)), 300);
    for (const qreal k : {1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(k);
        const QImage bild = FigurBild(*w, k);
        EXPECT_EQ(bild.size(), QSize(std::ceil(792 * k), std::ceil(530 * k)));
        EXPECT_EQ(bild.devicePixelRatio(), k);
        EXPECT_EQ(Geometriefehler(bild, eins, k, ohneText, qRgb(255, 255, 255)), QString());
    }
    // The grey half circle at twice the resolution: antialiased, not blocks of pixels.
    const QImage zwei = FigurBild(*w, 2);
    const QRect bogen(2 * ohneText.left(), 2 * ohneText.top(), 2 * ohneText.width(), 2 * ohneText.height());
    EXPECT_GT(Graustufen(zwei, bogen), 2);
    EXPECT_LT(EinfarbigerAnteil(zwei, 2, bogen, qRgb(255, 255, 255)), 0.10);
}

// A copy of the figure leaves the settings the window's next paint starts from as they were.
TEST_F(Thales, FigurBildLaesstDieEinstellungenDesFensterbildes) {
    Canvas& fc = w->FormCanvas();
    fc.Pen = TPen{clAqua, 3, psDashDot};
    fc.Brush = TBrush{clOlive, bsClear};
    fc.Font = TFont{QStringLiteral("Symbol"), 21, true, clTeal};
    fc.MoveTo(7, 9);
    FigurBild(*w, 1);
    EXPECT_EQ(fc.Pen.Color, clAqua);
    EXPECT_EQ(fc.Pen.Width, 3);
    EXPECT_EQ(fc.Pen.Style, psDashDot);
    EXPECT_EQ(fc.Brush.Color, clOlive);
    EXPECT_EQ(fc.Brush.Style, bsClear);
    EXPECT_EQ(fc.Font.Name, QStringLiteral("Symbol"));
    EXPECT_EQ(fc.Font.Size, 21);
    EXPECT_EQ(fc.PenPosition().x, 7);
    EXPECT_EQ(fc.PenPosition().y, 9);
}

// The real window's own paint at the display scale in force (the suite runs this at 1, 1.5 and 2): at 1
// the screen's exact pixels, at any other scale the same geometry drawn at device resolution, exactly
// as the figure's picture at that ratio; the layout stays in logical pixels.
TEST_F(Thales, DasFensterMaltBeiSeinerSkalierungGlatt) {
    const qreal k = w->devicePixelRatioF();
    const QByteArray erwartet = qgetenv("VARNOPEL_ERWARTETE_SKALIERUNG");
    if (!erwartet.isEmpty()) {
        EXPECT_EQ(k, erwartet.toDouble());
    }
    EXPECT_EQ(w->ClientWidth(), 792);
    EXPECT_EQ(w->SBar->geometry(), QRect(0, 530, 792, 24));
    const QImage bild = w->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(bild.size(), QSize(std::ceil(792 * k), std::ceil(554 * k)));
    const QImage figur = FigurBild(*w, k).convertToFormat(QImage::Format_RGB32);
    const QRect geraet(Geraet(ohneText.left(), k), Geraet(ohneText.top(), k), Geraet(ohneText.width(), k),
                       Geraet(ohneText.height(), k));
    EXPECT_TRUE(bild.copy(geraet) == figur.copy(geraet));
    if (k != 1.0) {
        EXPECT_GT(Graustufen(bild, geraet), 2);
        EXPECT_LT(EinfarbigerAnteil(bild, 2, geraet, qRgb(255, 255, 255)), 0.10);
    }
    // The handle C keeps its place and size, and its colour fills its middle.
    EXPECT_EQ(w->shpPkt3->size(), QSize(9, 9));
    const QPoint m = w->shpPkt3->geometry().center();
    EXPECT_EQ(bild.pixel(Geraet(m.x(), k), Geraet(m.y(), k)), QtCanvas::QtFarbe(w->shpPkt3->BrushColor()));
}

// ---------------------------------------------------------------------------------------------------
// Stepping from the keyboard.

struct Fenster {
    const char* name;
    std::function<std::unique_ptr<TArbeitsfenster>()> oeffnen;
};

const Fenster kSchrittFenster[] = {
    {"Winkel addieren",
     [] {
         auto w = Gezeigt<TfrmWinkel>();
         Waehlen(w->Uebertragen, w->Addieren);
         return std::unique_ptr<TArbeitsfenster>(w.release());
     }},
    {"Winkel Stufenwinkel",
     [] {
         auto w = Gezeigt<TfrmWinkel>();
         Waehlen(w->Parallel, w->Parallel3);
         return std::unique_ptr<TArbeitsfenster>(w.release());
     }},
    {"Streckensymmetrale",
     [] {
         auto w = Gezeigt<TfrmSymmetrie>();
         Waehlen(w->Symmetrale, w->Strecke);
         w->FormMouseDown(mbLeft, 450, 250);
         w->FormMouseDown(mbLeft, 300, 250);
         // The finished input's paint lays the step control into the status bar.
         Zeichnung(*w);
         return std::unique_ptr<TArbeitsfenster>(w.release());
     }},
    {"Dreieck SSS",
     [] {
         auto w = Gezeigt<TfrmDreieck>();
         Waehlen(w->Konstruktion, w->Satz1);
         return std::unique_ptr<TArbeitsfenster>(w.release());
     }},
};

void PrintTo(const Fenster& f, std::ostream* os) { *os << f.name; }

class Tastatur : public ::testing::TestWithParam<Fenster> {
protected:
    void SetUp() override {
        w = GetParam().oeffnen();
        ASSERT_TRUE(w->UpDownSchritt->isVisible());
        ASSERT_EQ(w->UpDownSchritt->Position(), 0);
    }
    void TearDown() override {
        w.reset();
        ZeigerFreigeben();
    }
    // The figure after each arrow click, from step 0 to the end and back to 0.
    QStringList Pfeile(UpDown::TUDBtnType b, int n) {
        QStringList z;
        for (int i = 0; i < n; ++i) {
            w->UpDownSchritt->Pfeil(b)->click();
            z << Zeichnung(*w).join('\n');
        }
        return z;
    }
    std::unique_ptr<TArbeitsfenster> w;
};

TEST_P(Tastatur, PfeilUndBildtastenSchreitenWieDieKnoepfe) {
    const int n = w->UpDownSchritt->Max() - w->UpDownSchritt->Min();
    const QStringList vor = Pfeile(UpDown::btNext, n);
    const QStringList zurueck = Pfeile(UpDown::btPrev, n);
    ASSERT_EQ(w->UpDownSchritt->Position(), 0);
    // Wherever the focus is in the window: the window, its surface, the status bar, a push button.
    QWidget* ziele[] = {w.get(), w->Client(), w->SBar};
    struct {
        Qt::Key weiter, zurueck;
    } const tasten[] = {{Qt::Key_Right, Qt::Key_Left}, {Qt::Key_PageDown, Qt::Key_PageUp}};
    for (QWidget* ziel : ziele)
        for (const auto& t : tasten) {
            SCOPED_TRACE(ziel->objectName().toStdString() + " " +
                         QKeySequence(t.weiter).toString().toStdString());
            for (int i = 0; i < n; ++i) {
                QTest::keyClick(ziel, t.weiter);
                ASSERT_EQ(w->UpDownSchritt->Position(), i + 1);
                ASSERT_EQ(Zeichnung(*w).join('\n'), vor[i]);
            }
            // At the end of the range the step stays, as with the arrow.
            QTest::keyClick(ziel, t.weiter);
            EXPECT_EQ(w->UpDownSchritt->Position(), n);
            for (int i = 0; i < n; ++i) {
                QTest::keyClick(ziel, t.zurueck);
                ASSERT_EQ(Zeichnung(*w).join('\n'), zurueck[i]);
            }
            EXPECT_EQ(w->UpDownSchritt->Position(), 0);
        }
}

TEST_P(Tastatur, DerFokussierteSchrittreglerSchreitetGenauEinmal) {
    w->UpDownSchritt->setFocus();
    QTest::keyClick(w->UpDownSchritt, Qt::Key_Right);
    EXPECT_EQ(w->UpDownSchritt->Position(), 1);
    QTest::keyClick(w->UpDownSchritt, Qt::Key_PageDown);
    EXPECT_EQ(w->UpDownSchritt->Position(), 2);
    QTest::keyClick(w->UpDownSchritt, Qt::Key_Left);
    EXPECT_EQ(w->UpDownSchritt->Position(), 1);
}

TEST_P(Tastatur, MitZusatztasteOderVerborgenemReglerGeschiehtNichts) {
    const QString vorher = Zeichnung(*w).join('\n');
    QTest::keyClick(w.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(w.get(), Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(w.get(), Qt::Key_Down);
    EXPECT_EQ(w->UpDownSchritt->Position(), 0);
    w->UpDownSchritt->hide();
    QTest::keyClick(w.get(), Qt::Key_Right);
    QTest::keyClick(w->Client(), Qt::Key_PageDown);
    EXPECT_EQ(w->UpDownSchritt->Position(), 0);
    EXPECT_EQ(Zeichnung(*w).join('\n'), vorher);
}

INSTANTIATE_TEST_SUITE_P(Fenster, Tastatur, ::testing::ValuesIn(kSchrittFenster), [](const auto& info) {
    QString n = QString::fromUtf8(info.param.name);
    n.remove(' ');
    return n.toStdString();
});

class WinkelTasten : public ::testing::Test {
protected:
    void SetUp() override { w = Gezeigt<TfrmWinkel>(); }
    void TearDown() override {
        w.reset();
        ZeigerFreigeben();
    }
    std::unique_ptr<TfrmWinkel> w;
};

TEST_F(WinkelTasten, DieFokussierteBildlaufleisteBehaeltIhreTasten) {
    Waehlen(w->Uebertragen, w->Addieren);
    ScrollBar* s = w->scrWinkel1;
    EXPECT_TRUE(s->focusPolicy() & Qt::ClickFocus);
    s->setFocus();
    struct {
        Qt::Key taste;
        int position;
    } const faelle[] = {{Qt::Key_Right, 41},
                        {Qt::Key_Down, 42},
                        {Qt::Key_Left, 41},
                        {Qt::Key_Up, 40},
                        {Qt::Key_PageDown, 40 + s->pageStep()},
                        {Qt::Key_PageUp, 40},
                        // the sum of both angles stays at most 360°, as when the bar is dragged
                        {Qt::Key_End, 360 - w->scrWinkel2->Position()},
                        {Qt::Key_Home, s->minimum()}};
    ASSERT_EQ(s->Position(), 40);
    for (const auto& f : faelle) {
        QTest::keyClick(s, f.taste);
        EXPECT_EQ(s->Position(), f.position) << QKeySequence(f.taste).toString().toStdString();
        EXPECT_EQ(w->UpDownSchritt->Position(), 0);
        EXPECT_EQ(w->Schritt, 0);
    }
    // What the bar does not take goes on to the window.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(s, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

TEST_F(WinkelTasten, EinKnopfMitFokusGibtDiePfeileWeiter) {
    Waehlen(w->Parallel, w->Parallel4);
    ASSERT_TRUE(w->btnVariante->isVisible());
    w->btnVariante->setFocus();
    QTest::keyClick(w->btnVariante, Qt::Key_Right);
    EXPECT_EQ(w->UpDownSchritt->Position(), 1);
    EXPECT_EQ(w->ParallelSchritt, 1);
}

TEST_F(WinkelTasten, OhneThemaSchreitetNichts) {
    QTest::keyClick(w.get(), Qt::Key_Right);
    EXPECT_EQ(w->UpDownSchritt->Position(), 0);
    Waehlen(w->Arten, w->Ganz);
    ASSERT_FALSE(w->UpDownSchritt->isVisible());
    QTest::keyClick(w.get(), Qt::Key_PageDown);
    EXPECT_EQ(w->UpDownSchritt->Position(), 0);
}

// ---------------------------------------------------------------------------------------------------
// Copying and printing.

TEST_F(WinkelTasten, StrgCLegtDieFigurInDieZwischenablage) {
    Waehlen(w->Uebertragen, w->Addieren);
    ASSERT_TRUE(Zeichnung(*w).contains(QStringLiteral("line 200 277 380 277 pen=#0000FF/2/solid")));
    QGuiApplication::clipboard()->clear();
    w->scrWinkel1->setFocus();
    QTest::keyClick(w->scrWinkel1, Qt::Key_C, Qt::ControlModifier);
    const QImage bild = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    const qreal k = w->devicePixelRatioF();
    // At twice the window's device resolution.
    const qreal d = 2 * k;
    ASSERT_EQ(bild.size(), QSize(std::ceil(792 * d), std::ceil(530 * d)));
    // The blue arm of the first angle, a horizontal line of width 2 along y = 277.5, at device
    // resolution; above it the white drawing surface.
    for (int x : {Geraet(250, d), Geraet(300, d), Geraet(379, d)}) {
        EXPECT_EQ(bild.pixel(x, Geraet(277, d)), qRgb(0, 0, 255)) << x;
        EXPECT_EQ(bild.pixel(x, Geraet(270, d)), qRgb(255, 255, 255)) << x;
    }
    // The status bar is not part of the figure; nothing was drawn for the copy.
    EXPECT_EQ(bild.pixel(bild.width() - 1, bild.height() - 1), qRgb(255, 255, 255));
    EXPECT_EQ(w->UpDownSchritt->Position(), 0);
}

TEST_F(WinkelTasten, DieKopieZeigtDieGriffe) {
    Waehlen(w->Parallel, w->Parallel1);
    ASSERT_FALSE(w->shpPkt1->isHidden());
    const QImage bild = FigurBild(*w, 2);
    const QPoint m = w->shpPkt1->geometry().center();
    EXPECT_EQ(bild.pixel(2 * m.x(), 2 * m.y()), QtCanvas::QtFarbe(w->shpPkt1->BrushColor()));
}

TEST_F(WinkelTasten, DruckenGibtEineSeiteMitDerFigurAlsGeometrie) {
    Waehlen(w->Uebertragen, w->Addieren);
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("figur.pdf"));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    ASSERT_EQ(FigurDrucken(*w, drucker), QString());
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    // Lines as paths and texts in embedded fonts; no picture of pixels.
    EXPECT_EQ(pdf.count("/Subtype /Image"), 0);
    EXPECT_GT(pdf.count("/FontFile2"), 0);
    // Nothing but the file asked for lies in the folder: the temporary file became it.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString(),
              "figur.pdf");
}

// Ctrl+P always answers: with the print dialog, or, where the system's dialog cannot serve a machine
// without a printer (Windows) or the print service does not answer, with a question that offers a PDF
// file instead. Never nothing.
TEST_F(WinkelTasten, StrgPZeigtDenDruckdialogOderBietetEinePdfDateiAn) {
#ifdef Q_OS_WIN
    // The system's own dialog cannot be closed from here.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is set up";
#endif
    QString frage;
    bool dialog = false;
    QTimer uhr;
    uhr.setInterval(20);
    QObject::connect(&uhr, &QTimer::timeout, &uhr, [&] {
        if (QMessageBox* box = Platform::OpenMessageBox()) {
            frage = box->text();
            box->button(QMessageBox::Cancel)->click();
        }
        for (QWidget* o : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintDialog*>(o); d && d->isVisible()) {
                dialog = true;
                d->reject();
            }
    });
    uhr.start();
    QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
    uhr.stop();
    EXPECT_TRUE(dialog || !frage.isEmpty());
#ifdef Q_OS_WIN
    EXPECT_TRUE(frage.startsWith(QStringLiteral("Es ist kein Drucker eingerichtet."))) << frage.toStdString();
    EXPECT_TRUE(frage.contains(QStringLiteral("als PDF-Datei gespeichert")));
#endif
}

// ---------------------------------------------------------------------------------------------------
// Touch: a finger drag on a handle is a mouse drag.

class Beruehrung : public ::testing::Test {
protected:
    static QPointingDevice* Geraet() {
        static QPointingDevice* g = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        return g;
    }
    void TearDown() override { ZeigerFreigeben(); }
    // A finger down on the handle's centre, moved to each client point in turn, lifted at the last.
    void Ziehen(TForm* f, const Shape* s, std::initializer_list<QPoint> wege,
                std::function<void()> unterwegs) {
        QWindow* fenster = f->windowHandle();
        auto im = [f](QPoint p) { return f->Client()->mapTo(f, p); };
        QTest::touchEvent(fenster, Geraet()).press(0, im(s->geometry().topLeft() + QPoint(4, 4)), fenster);
        QPoint letzter;
        for (QPoint p : wege) {
            QTest::touchEvent(fenster, Geraet()).move(0, im(p), fenster);
            if (unterwegs) unterwegs();
            letzter = p;
        }
        QTest::touchEvent(fenster, Geraet()).release(0, im(letzter), fenster);
    }
};

TEST_F(Beruehrung, ImWinkelfensterBleibtDerPunktInSeinemBand) {
    auto w = Gezeigt<TfrmWinkel>();
    Waehlen(w->Parallel, w->Parallel1);
    bool gezogen = false;
    Ziehen(w.get(), w->shpPkt1, {QPoint(-3000, -3000)}, [&] {
        gezogen = w->Ziehen;
        EXPECT_EQ(w->Punkt1, (TVektor{90, 327}));
        EXPECT_EQ(w->shpPkt1->pos(), QPoint(86, 323));
        EXPECT_TRUE(Platform::CursorClip().has_value());
    });
    EXPECT_TRUE(gezogen);
    Ziehen(w.get(), w->shpPkt1, {QPoint(5000, 5000)}, [&] { EXPECT_EQ(w->Punkt1, (TVektor{710, 504})); });
    EXPECT_FALSE(w->Ziehen);
    EXPECT_FALSE(Platform::CursorClip().has_value());
    EXPECT_EQ(Platform::Cursor(), crDefault);
}

TEST_F(Beruehrung, BeimThaleskreisBleibtCAufDemKreis) {
    auto w = Gezeigt<TfrmDreieck>();
    Waehlen(w->Eigenschaften, w->Thales);
    Ziehen(w.get(), w->shpPkt3, {QPoint(275 + 3000, 270 + 3000), QPoint(-4000, 270)}, [&] {
        EXPECT_TRUE(w->Ziehen);
        EXPECT_NEAR(std::hypot(w->PktC.x - w->MitteAB.x, w->PktC.y - w->MitteAB.y), w->Radius, 1e-3);
    });
    EXPECT_EQ(w->UpDownHorizontal->Position(), 180);
    EXPECT_FALSE(w->Ziehen);
    EXPECT_EQ(Platform::Cursor(), crDefault);
}

TEST_F(Beruehrung, TippenSetztEckenUndDieGezogeneEckeBleibtImZeichenbereich) {
    auto w = Gezeigt<TfrmDreieck>();
    Waehlen(w->Eigenschaften, w->PunkteSetzen);
    // A tap on the drawing surface is a click: it sets a vertex.
    for (QPoint p : {QPoint(100, 300), QPoint(300, 300), QPoint(200, 100)}) {
        QWindow* fenster = w->windowHandle();
        const QPoint q = w->Client()->mapTo(w.get(), p);
        QTest::touchEvent(fenster, Geraet()).press(0, q, fenster);
        QTest::touchEvent(fenster, Geraet()).release(0, q, fenster);
    }
    ASSERT_EQ(w->PktA, (TVektor{100, 300}));
    ASSERT_EQ(w->PktC, (TVektor{200, 100}));
    ASSERT_FALSE(w->shpPkt1->isHidden());
    Ziehen(w.get(), w->shpPkt1, {QPoint(120, 320), QPoint(-3000, 300), QPoint(100, 9000)}, [&] {
        EXPECT_TRUE(w->Ziehen);
        EXPECT_TRUE(Platform::CursorClip().has_value());
        EXPECT_GE(w->PktA.x, w->Bereich.Links);
        EXPECT_LE(w->PktA.x, w->Bereich.Rechts);
        EXPECT_GE(w->PktA.y, w->Bereich.Oben);
        EXPECT_LE(w->PktA.y, w->Bereich.Unten);
    });
    EXPECT_EQ(w->PktA, (TVektor{100, float(w->Bereich.Unten)}));
    EXPECT_FALSE(w->Ziehen);
    EXPECT_FALSE(Platform::CursorClip().has_value());
    EXPECT_EQ(Platform::Cursor(), crDefault);
}
}  // namespace
