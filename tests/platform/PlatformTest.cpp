// SPDX-License-Identifier: GPL-3.0-or-later
// The form framework stand-in: status bar panels, laying controls over them, the up-down control, the
// scroll bar's change event, modal showing with its activation, the caption that does not move a window,
// the transparent image and cursor confinement.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <ostream>
#include <utility>
#include <vector>

#include "frame/Arbeitsfenster.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"
#include "platform/Services.h"

namespace {
TEST(StatusBar, PanelsNebeneinanderUnterZweiPixelnOberkante) {
    QWidget eltern;
    StatusBar sb(&eltern, QStringLiteral("SBar"), 3);
    sb.setGeometry(0, 530, 792, 24);
    sb.SetPanelWidth(0, 140);
    sb.SetPanelWidth(1, 80);
    sb.SetPanelWidth(2, 260);
    EXPECT_EQ(sb.PanelRect(0), QRect(0, 2, 138, 22));
    EXPECT_EQ(sb.PanelRect(1), QRect(140, 2, 78, 22));
    EXPECT_EQ(sb.PanelRect(2), QRect(220, 2, 258, 22));
    EXPECT_TRUE(sb.PanelRect(3).isNull());
}

TEST(StatusBar, SetzeInPanelNimmtDasPanelrechteckUndLaesstDieSichtbarkeit) {
    QWidget eltern;
    StatusBar sb(&eltern, QStringLiteral("SBar"), 2);
    sb.SetPanelWidth(0, 140);
    sb.SetPanelWidth(1, 100);
    sb.setGeometry(0, 530, 792, 24);
    UpDown sichtbar(&eltern, QStringLiteral("a"));
    sichtbar.show();
    UpDown versteckt(&eltern, QStringLiteral("b"));
    SetzeInPanel(&sichtbar, &sb, 1);
    SetzeInPanel(&versteckt, &sb, 0);
    EXPECT_EQ(sichtbar.parentWidget(), &sb);
    EXPECT_EQ(sichtbar.geometry(), QRect(140, 2, 98, 22));
    EXPECT_FALSE(sichtbar.isHidden());
    EXPECT_TRUE(versteckt.isHidden());
    // A later change of the panel's width does not move the control.
    sb.SetPanelWidth(0, 300);
    EXPECT_EQ(sichtbar.geometry(), QRect(140, 2, 98, 22));
}

TEST(StatusBar, EigenesZeichnenBehaeltDieCanvaswerteVonPanelZuPanelNichtVonPaintZuPaint) {
    QWidget eltern;
    StatusBar sb(&eltern, QStringLiteral("SBar"), 3);
    sb.setGeometry(0, 0, 792, 24);
    for (int i = 0; i < 3; ++i) sb.SetPanelWidth(i, 100);
    sb.SetPanelText(1, QStringLiteral("Schrittweise Konstruktion: 0"));
    std::vector<int> gemalt, groessen;
    sb.OnDrawPanel = [&](StatusBar* s, int i, const QRect& r, Canvas& c) {
        gemalt.push_back(i);
        groessen.push_back(c.Font.Size);
        c.Font.Size = 13;
        c.TextOut(r.left() + 2, r.top() + 1, s->PanelText(i));
    };
    RecordingCanvas rec;
    sb.PaintTo(rec);
    EXPECT_EQ(gemalt, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(rec.Aufrufe().size(), 3u);
    EXPECT_EQ(rec.Aufrufe()[1].k[0], 102);
    EXPECT_EQ(rec.Aufrufe()[1].k[1], 3);
    RecordingCanvas zweiter;
    zweiter.Font.Size = 20;
    sb.PaintTo(zweiter);
    EXPECT_EQ(groessen, (std::vector<int>{8, 13, 13, 8, 13, 13}));
}

struct UpDownFall {
    const char* name;
    int min, max, start;
    UpDown::TUDBtnType knopf;
    int erwartet;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const UpDownFall& f, std::ostream* os) { *os << f.name; }

class UpDownTabelle : public ::testing::TestWithParam<UpDownFall> {};

TEST_P(UpDownTabelle, PfeilAendertDiePositionDannLaeuftOnClick) {
    const UpDownFall f = GetParam();
    UpDown u(nullptr, QStringLiteral("u"));
    u.SetMin(f.min);
    u.SetMax(f.max);
    u.SetPosition(f.start);
    int gesehen = -99, aufrufe = 0;
    u.OnClick = [&](UpDown* s, UpDown::TUDBtnType) {
        gesehen = s->Position();
        ++aufrufe;
    };
    u.Pfeil(f.knopf)->click();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(gesehen, f.erwartet);
    EXPECT_EQ(u.Position(), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, UpDownTabelle,
                         ::testing::Values(UpDownFall{"weiter", 0, 6, 2, UpDown::btNext, 3},
                                           UpDownFall{"zurueck", 0, 6, 2, UpDown::btPrev, 1},
                                           UpDownFall{"amEnde", 0, 4, 4, UpDown::btNext, 4},
                                           UpDownFall{"amAnfang", 0, 4, 0, UpDown::btPrev, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(UpDown, PositionAusDemCodeIstBegrenztUndStill) {
    UpDown u(nullptr, QStringLiteral("u"));
    int aufrufe = 0;
    u.OnClick = [&](UpDown*, UpDown::TUDBtnType) { ++aufrufe; };
    u.SetMax(4);
    u.SetPosition(9);
    EXPECT_EQ(u.Position(), 4);
    u.SetPosition(-1);
    EXPECT_EQ(u.Position(), 0);
    EXPECT_EQ(aufrufe, 0);
}

TEST(ScrollBar, ChangeNurBeiWirklichNeuerPosition) {
    ScrollBar s(nullptr, QStringLiteral("scr"));
    s.setRange(0, 360);
    int aufrufe = 0;
    s.OnChange = [&](ScrollBar*) { ++aufrufe; };
    s.SetPosition(40);
    s.SetPosition(40);
    EXPECT_EQ(aufrufe, 1);
    s.SetPosition(500);  // clamped to 360: a change
    EXPECT_EQ(s.Position(), 360);
    EXPECT_EQ(aufrufe, 2);
}

// Whichever control has the keyboard shows the dotted focus frame, on the scroll bar's slider or on both
// arrows of the up-down control, and only that one: the pupil sees which control the arrow keys move.
TEST(Fokus, NurDasSteuerelementMitDerTastaturZeigtDenPunktrahmen) {
    QWidget fenster;
    fenster.resize(320, 44);
    ScrollBar s(&fenster, QStringLiteral("scr"));
    s.setRange(0, 360);
    s.setGeometry(10, 10, 140, 24);
    s.show();
    UpDown u(&fenster, QStringLiteral("ud"));
    u.setGeometry(170, 10, 121, 24);
    u.show();
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    // the frame's corner pixel, its neighbour on the edge, which the dotted frame leaves out, and the next
    struct Marke {
        QWidget* w;
        QRect rahmen;
    };
    QStyleOptionSlider o;
    o.initFrom(&s);
    o.orientation = Qt::Horizontal;
    o.minimum = s.minimum();
    o.maximum = s.maximum();
    o.sliderPosition = s.value();
    o.pageStep = s.pageStep();
    o.singleStep = s.singleStep();
    const QRect schieber =
        s.style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, &s);
    QToolButton* weiter = u.Pfeil(UpDown::btNext);
    QToolButton* zurueck = u.Pfeil(UpDown::btPrev);
    const Marke marken[] = {{&s, schieber.adjusted(2, 2, -3, -3)},
                            {weiter, weiter->rect().adjusted(2, 2, -3, -3)},
                            {zurueck, zurueck->rect().adjusted(2, 2, -3, -3)}};
    auto gerahmt = [](const Marke& m) {
        const QImage b = m.w->grab().toImage();
        const QPoint ecke = m.rahmen.topLeft();
        const QRgb schwarz = qRgb(0, 0, 0);
        return b.pixel(ecke) == schwarz && b.pixel(ecke + QPoint(1, 0)) != schwarz &&
               b.pixel(ecke + QPoint(2, 0)) == schwarz && b.pixel(ecke + QPoint(0, 2)) == schwarz;
    };
    struct Fall {
        QWidget* fokus;
        bool leiste, pfeile;
    };
    for (const Fall f : {Fall{nullptr, false, false}, Fall{&s, true, false}, Fall{&u, false, true}}) {
        if (f.fokus)
            f.fokus->setFocus(Qt::TabFocusReason);
        else
            fenster.setFocus();
        QApplication::processEvents();
        const char* wer = !f.fokus ? "niemand" : f.fokus == &s ? "Bildlaufleiste" : "Auf-ab";
        EXPECT_EQ(gerahmt(marken[0]), f.leiste) << wer;
        EXPECT_EQ(gerahmt(marken[1]), f.pfeile) << wer;
        EXPECT_EQ(gerahmt(marken[2]), f.pfeile) << wer;
    }
}

class Zaehlfenster : public TArbeitsfenster {
public:
    Zaehlfenster() : TArbeitsfenster(QStringLiteral("frmTest"), QStringLiteral("Test"), 3) {}
    void FormActivate() override { ++aktivierungen; }
    int aktivierungen = 0;
};

TEST(TForm, ShowModalAktiviertEinmalJeAnzeigeNichtNachEinerMeldung) {
    Zaehlfenster f;
    QTimer::singleShot(0, &f, [&] {
        // the message box closes by itself; the window's activation must not run again
        QTimer::singleShot(0, [] {
            if (QMessageBox* b = Platform::OpenMessageBox()) b->button(QMessageBox::Ok)->click();
        });
        Platform::ShowMessage(&f, QStringLiteral("Hinweis"));
        f.Schliessen->trigger();
    });
    f.ShowModal();
    EXPECT_EQ(f.aktivierungen, 1);
    EXPECT_FALSE(f.isVisible());
    QTimer::singleShot(0, &f, [&] { f.close(); });  // the close box
    f.ShowModal();
    EXPECT_EQ(f.aktivierungen, 2);
}

TEST(TForm, FesteClientflaecheUndKlassischeAussenbreite) {
    Zaehlfenster f;
    EXPECT_EQ(f.ClientWidth(), 792);
    EXPECT_EQ(f.ClientHeight(), 554);
    EXPECT_EQ(f.Width(), 800);
    EXPECT_EQ(f.SBar->geometry(), QRect(0, 530, 792, 24));
    EXPECT_TRUE(f.UpDownSchritt->isHidden());
    EXPECT_EQ(f.UpDownSchritt->Max(), 6);
}

TEST(TForm, ZiehenAmTitelBewegtDasFensterNicht) {
    Zaehlfenster f;
    f.show();
    QCoreApplication::processEvents();
    const QPoint platz = f.pos();
    f.move(platz + QPoint(37, 21));  // what a window manager's caption drag would do
    QTest::qWait(20);
    EXPECT_EQ(f.pos(), platz);
    f.hide();
}

// The update step runs once for each repaint asked for, before the paint, and never in a paint: not
// again for a repaint that a control set by the step asks for, and once more when the window shows.
TEST(TForm, AuffrischenLaeuftJeRepaintEinmalUndNieImMalen) {
    struct Auffrischer : Zaehlfenster {
        void FigurAuffrischen() override {
            ++auffrischungen;
            SBar->SetPanelText(0, QString::number(auffrischungen));
            Repaint();  // as a control's change handler would
        }
        void FigurZeichnen(Canvas& c) const override { c.TextOut(0, 0, SBar->PanelText(0)); }
        int auffrischungen = 0;
    } f;
    f.Repaint();
    EXPECT_EQ(f.auffrischungen, 1);
    RecordingCanvas a;
    f.PaintTo(a);
    f.PaintTo(a);
    EXPECT_EQ(f.auffrischungen, 1);
    ASSERT_EQ(a.Aufrufe().size(), 2u);
    EXPECT_EQ(a.Zeilen().first(), a.Zeilen().last());
    f.show();
    EXPECT_EQ(f.auffrischungen, 2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.auffrischungen, 2);  // the paints of the showing only draw
    f.hide();
}

// Every paint starts from a fresh canvas state, whatever the last paint, the canvas passed in or a
// measurement on the window's canvas left set.
TEST(TForm, JedesMalenBeginntMitFrischemCanvas) {
    struct Maler : Zaehlfenster {
        void FormPaint(Canvas& c) override {
            anfaenge.push_back({c.Pen, c.Brush, c.Font, c.PenPosition()});
            c.Pen = {clRed, 3, psDot};
            c.Brush = {clYellow, bsClear};
            c.Font.Name = QStringLiteral("Arial");
            c.Font.Size = 20;
            c.Font.Bold = true;
            c.MoveTo(7, 9);
        }
        struct Anfang {
            TPen pen;
            TBrush brush;
            TFont font;
            TPoint pos;
        };
        std::vector<Anfang> anfaenge;
    } m;
    m.FormCanvas().Pen.Style = psDash;
    m.FormCanvas().Font.Size = 30;
    (void)m.FormCanvas().TextExtent(QStringLiteral("gemessen"));
    RecordingCanvas a, b;
    b.Pen.Style = psClear;
    b.Brush.Color = clBlue;
    b.Font.Name = QStringLiteral("Courier New");
    b.MoveTo(5, 5);
    m.PaintTo(a);
    m.PaintTo(a);
    m.PaintTo(b);
    ASSERT_EQ(m.anfaenge.size(), 3u);
    const TPen pen;
    const TBrush brush;
    for (const auto& x : m.anfaenge) {
        EXPECT_EQ(x.pen.Color, pen.Color);
        EXPECT_EQ(x.pen.Width, pen.Width);
        EXPECT_EQ(x.pen.Style, pen.Style);
        EXPECT_EQ(x.brush.Color, brush.Color);
        EXPECT_EQ(x.brush.Style, brush.Style);
        EXPECT_TRUE(x.font == TFont{});
        EXPECT_EQ(x.pos.x, 0);
        EXPECT_EQ(x.pos.y, 0);
    }
}

// The figure goes straight into the window system's buffer of the window: pixel for pixel what a whole
// canvas paints, also when only parts of the client area are painted, each part from a fresh canvas.
struct Figurfenster : TForm {
    Figurfenster() : TForm(QStringLiteral("frmFigur"), QStringLiteral("Figur"), 300, 200, clWhite) {
        Befehl(QStringLiteral("Nichts"), QStringLiteral("&Nichts"), {});  // the client below a menu bar
    }
    void FormPaint(Canvas& c) override {
        anfaenge.push_back(c.Pen.Style);
        c.Pen.Style = stil;
        c.MoveTo(10, 10);
        c.LineTo(290, 190);
        c.Pen.Style = psSolid;
        c.Brush.Color = clYellow;
        c.Ellipse(40, 30, 200, 170);
        c.Arc(5, 100, 120, 198, 0, 0, 120, 150);
        c.Font.Name = QStringLiteral("Arial");
        c.Font.Size = 12;
        c.TextOut(100, 90, QStringLiteral("Winkel 45\u00B0"));
        c.Pen.Style = psDashDot;  // left behind, and no paint starts with it
    }
    // the client area as the window's buffer holds it
    QImage Fensterbild() {
        const QImage ganz = *static_cast<QImage*>(backingStore()->paintDevice());
        return ganz.copy(QRect(Client()->mapTo(this, QPoint(0, 0)), Client()->size()));
    }
    // what a whole canvas paints with the line in style `s`
    QImage Soll(TPenStyle s) {
        QImage bild(Client()->size(), QImage::Format_RGB32);
        const TPenStyle jetzt = std::exchange(stil, s);
        {
            QtCanvas c(bild);
            c.Loeschen(Color());
            PaintTo(c);
        }
        stil = jetzt;
        anfaenge.pop_back();
        return bild;
    }
    TPenStyle stil = psSolid;
    std::vector<TPenStyle> anfaenge;
};

TEST(TForm, FigurGehtDirektInDenFensterpuffer) {
    Figurfenster f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
    f.Repaint();
    QCoreApplication::processEvents();
    ASSERT_GE(f.anfaenge.size(), 2u);
    EXPECT_EQ(f.Fensterbild(), f.Soll(psSolid));
    // two separate parts of a changed figure: both painted from a fresh canvas
    const size_t vorher = f.anfaenge.size();
    f.stil = psDot;
    f.Client()->update(QRect(0, 0, 50, 50));
    f.Client()->update(QRect(200, 120, 60, 60));
    QCoreApplication::processEvents();
    ASSERT_EQ(f.anfaenge.size(), vorher + 2);
    for (const TPenStyle s : f.anfaenge) EXPECT_EQ(s, psSolid);
    // the parts are those of a whole paint of the new figure, the rest is still the paint before
    const QImage jetzt = f.Fensterbild(), soll = f.Soll(psDot), alt = f.Soll(psSolid);
    int falsch = 0;
    for (int y = 0; y < jetzt.height(); ++y)
        for (int x = 0; x < jetzt.width(); ++x) {
            const bool teil = QRect(0, 0, 50, 50).contains(x, y) || QRect(200, 120, 60, 60).contains(x, y);
            falsch += jetzt.pixel(x, y) != (teil ? soll : alt).pixel(x, y);
        }
    EXPECT_EQ(falsch, 0);
    EXPECT_NE(soll, alt);  // the two styles do differ
}

// The menu bar's extension arrow is read without format probing and is the style's own arrow.
TEST(TForm, MenuepfeilIstDerDesStils) {
    Figurfenster f;  // has a menu bar
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ASSERT_TRUE(qobject_cast<QProxyStyle*>(QApplication::style()));
    const QIcon soll = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon ist = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_EQ(ist.availableSizes(), soll.availableSizes());
    for (const QSize& g : soll.availableSizes())
        EXPECT_EQ(ist.pixmap(g).toImage(), soll.pixmap(g).toImage()) << g.width();
    // other icons are untouched
    EXPECT_EQ(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32).toImage(),
              fusion->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32).toImage());
}

TEST(Image, TransparenteFarbeIstDasPixelUntenLinks) {
    QWidget eltern;
    eltern.setFixedSize(20, 20);
    QPalette p = eltern.palette();
    p.setColor(QPalette::Window, Qt::gray);
    eltern.setPalette(p);
    eltern.setAutoFillBackground(true);
    Image img(&eltern, QStringLiteral("img"));
    img.setGeometry(0, 0, 20, 20);
    QImage bild(20, 20, QImage::Format_RGB32);
    bild.fill(Qt::white);
    bild.setPixel(10, 10, qRgb(255, 0, 128));
    img.Transparent = true;
    img.SetPicture(bild);
    const QImage zu = eltern.grab().toImage();
    EXPECT_EQ(QColor(zu.pixel(2, 2)), QColor(Qt::gray));
    EXPECT_EQ(QColor(zu.pixel(10, 10)), QColor(255, 0, 128));
}

TEST(Services, EinsperrenBegrenztUndGibtFrei) {
    Platform::ClipCursor(QRect(QPoint(100, 100), QPoint(199, 149)));
    EXPECT_EQ(Platform::Confine(QPoint(50, 300)), QPoint(100, 149));
    EXPECT_EQ(Platform::Confine(QPoint(150, 120)), QPoint(150, 120));
    Platform::ClipCursor(std::nullopt);
    EXPECT_EQ(Platform::Confine(QPoint(50, 300)), QPoint(50, 300));
    EXPECT_FALSE(Platform::CursorClip().has_value());
}

TEST(Services, NachgebildeterBildschirm) {
    Platform::SimulateScreen(800, 600, 120);
    EXPECT_EQ(Platform::ScreenWidth(), 800);
    EXPECT_EQ(Platform::ScreenHeight(), 600);
    EXPECT_EQ(Platform::PixelsPerInch(), 120);
    Platform::SimulateScreen(0, 0, 0);
    EXPECT_EQ(Platform::PixelsPerInch(), 96);
}
}  // namespace

namespace {
// A window's place on the work area, asked for and after a move, for a window that fits, one too wide,
// one too high and one too large both ways.
TEST(TForm, EinpassenUndVerschiebenAufDerArbeitsflaeche) {
    const QRect a(0, 0, 960, 540);
    struct Fall {
        const char* name;
        QSize s;
        QPoint p, eingepasst;
        QPoint neu, verschoben;  // moved from `eingepasst` to `neu`
    };
    const Fall faelle[] = {
        {"passt", {802, 400}, {-5, 600}, {0, 140}, {40, -30}, {0, 140}},
        {"passt, innen", {802, 400}, {100, 50}, {100, 50}, {130, 80}, {100, 50}},
        {"zu hoch", {802, 600}, {30, 20}, {30, 0}, {60, -40}, {30, -40}},
        {"zu hoch, zu weit nach oben", {802, 600}, {30, -200}, {30, -60}, {30, -61}, {30, -60}},
        {"zu hoch, nicht unter die Oberkante", {802, 600}, {30, 0}, {30, 0}, {30, 7}, {30, 0}},
        {"zu breit", {1000, 400}, {50, 10}, {0, 10}, {-30, 90}, {-30, 10}},
        {"zu breit, ganz nach links", {1000, 400}, {-80, 10}, {-40, 10}, {-90, 10}, {-40, 10}},
        {"beides zu gross", {1000, 600}, {0, 0}, {0, 0}, {-25, -45}, {-25, -45}},
        {"beides zu gross, zu weit", {1000, 600}, {0, 0}, {0, 0}, {-400, -400}, {-40, -60}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Einpassen(f.p, f.s, a), f.eingepasst) << f.name;
        EXPECT_EQ(Verschoben(f.eingepasst, f.neu, f.s, a), f.verschoben) << f.name;
        // where the window lies, every pixel of the area shows a part of it or the window lies wholly on it
        const QRect r(Verschoben(f.eingepasst, f.neu, f.s, a), f.s);
        EXPECT_TRUE(a.contains(r) || r.contains(a) ||
                    (r.width() <= a.width() && a.contains(r.left(), 0) && a.contains(r.right(), 0)) ||
                    (r.height() <= a.height() && a.contains(0, r.top()) && a.contains(0, r.bottom())))
            << f.name;
    }
}

TEST(TForm, VerschiebbaresFensterBleibtWoEsHingeschobenWurde) {
    TForm f(QStringLiteral("frmDialog"), QStringLiteral("Dialog"), 200, 100);
    f.Verschiebbar = true;
    f.show();
    QCoreApplication::processEvents();
    const QPoint ziel = f.pos() + QPoint(30, 15);
    f.move(ziel);
    QTest::qWait(20);
    EXPECT_EQ(f.pos(), ziel);
    f.hide();
}
}  // namespace

namespace {
// Whatever takes the mouse from a held handle ends its drag: the handle hears the button come up once,
// at the last place it knew, and the real release later changes nothing. A modal window of our own or
// of the toolkit (the print dialog), a menu opened by a key, the window losing the focus, a release the
// window never heard of.
struct Wegnahme {
    const char* name;
    void (*tun)(QWidget& fenster);
};

void PrintTo(const Wegnahme& w, std::ostream* os) { *os << w.name; }

void ModalesFenster(QWidget&) {
    TForm dialog(QStringLiteral("frmDialog"), QStringLiteral("Dialog"), 100, 50);
    QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
    dialog.ShowModal();
}

void DialogDesToolkits(QWidget&) {
    QDialog fremd;
    QTimer::singleShot(0, &fremd, [&] { fremd.reject(); });
    fremd.exec();
}

void MenueDurchEineTaste(QWidget& fenster) {
    QMenu menue(&fenster);
    menue.addAction(QStringLiteral("&Schliessen"));
    menue.popup(fenster.mapToGlobal(QPoint(0, 0)));
    // the button comes up while the menu has the mouse
    QTest::mouseRelease(menue.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    menue.close();
}

void FensterVerliertDenFokus(QWidget& fenster) {
    QApplication::setActiveWindow(&fenster);
    QWidget anderes;
    anderes.setGeometry(400, 400, 50, 50);
    anderes.show();
    QApplication::setActiveWindow(&anderes);
}

// The next move finds no button held: its release went elsewhere.
void KnopfKamUngesehenHoch(QWidget& fenster) {
    QMouseEvent zug(QEvent::MouseMove, QPointF(60, 60), fenster.mapToGlobal(QPointF(60, 60)), Qt::NoButton,
                    Qt::NoButton, {});
    QCoreApplication::sendEvent(fenster.windowHandle(), &zug);
}

class GriffFang : public ::testing::TestWithParam<Wegnahme> {};

TEST_P(GriffFang, WasDieMausNimmtBeendetDasZiehenEinesGedruecktenGriffs) {
    TForm f(QStringLiteral("frmFigur"), QStringLiteral("Figur"), 200, 100, clWhite);
    Shape s(f.Client(), QStringLiteral("shpPkt1"), clRed);
    s.setGeometry(50, 50, 9, 9);
    s.show();
    f.show();
    QCoreApplication::processEvents();
    std::vector<QPoint> losgelassen;
    s.OnMouseUp = [&](Shape*, TMouseButton, int x, int y) { losgelassen.emplace_back(x, y); };
    QWindow* w = f.windowHandle();
    // twice: a handle whose drag ended so is pressed and dragged again as before
    for (size_t runde = 1; runde <= 2; ++runde) {
        QTest::mousePress(w, Qt::LeftButton, {}, s.mapTo(&f, QPoint(4, 4)));
        QTest::mouseMove(w, s.mapTo(&f, QPoint(10, 6)));
        GetParam().tun(f);
        QCoreApplication::processEvents();
        ASSERT_EQ(losgelassen.size(), runde);
        EXPECT_EQ(losgelassen.back(), QPoint(10, 6));
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            QTest::mouseRelease(w, Qt::LeftButton, {}, s.mapTo(&f, QPoint(20, 20)));
        EXPECT_EQ(losgelassen.size(), runde);
    }
    f.hide();
}

INSTANTIATE_TEST_SUITE_P(Faelle, GriffFang,
                         ::testing::Values(Wegnahme{"ModalesFenster", ModalesFenster},
                                           Wegnahme{"DialogDesToolkits", DialogDesToolkits},
                                           Wegnahme{"MenueDurchEineTaste", MenueDurchEineTaste},
                                           Wegnahme{"FensterVerliertDenFokus", FensterVerliertDenFokus},
                                           Wegnahme{"KnopfKamUngesehenHoch", KnopfKamUngesehenHoch}),
                         [](const ::testing::TestParamInfo<Wegnahme>& i) {
                             return std::string(i.param.name);
                         });
}  // namespace
