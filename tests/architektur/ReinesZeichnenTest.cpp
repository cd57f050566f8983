// SPDX-License-Identifier: GPL-3.0-or-later
// A paint only observes: after every action of every scenario file, two paints on a recording canvas in a
// row, as `dump` does them, leave every window and control as they found it and draw the same calls; and
// a working window's drawing step alone changes nothing. Before the paints every control is disturbed
// (moved by a pixel, its text, font and colour changed) and the canvas given odd settings, so that a
// draw that sets a control to what it already is shows up too, and a paint that depends on a control or
// on what the canvas was left with draws otherwise.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <functional>
#include <vector>

#include "Driver.h"
#include "angles/WinkelU.h"
#include "frame/Arbeitsfenster.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/RecordingCanvas.h"
#include "platform/Services.h"

namespace {
// Everything a pupil could see change, of every window: geometry, visibility, texts, fonts and colours
// of each control, the status bars' panels, the values of the step and scroll controls, the cursor.
void Steuerelemente(const QWidget* w, const QString& einzug, QStringList& aus) {
    for (const QObject* o : w->children()) {
        const auto* k = qobject_cast<const QWidget*>(o);
        if (!k) continue;
        const QRect g = k->geometry();
        QString z = QStringLiteral("%1%2 %3 %4,%5 %6x%7%8%9 font=%10 farbe=%11")
                        .arg(einzug, k->objectName(), QString::fromLatin1(k->metaObject()->className()))
                        .arg(g.x())
                        .arg(g.y())
                        .arg(g.width())
                        .arg(g.height())
                        .arg(k->isHidden() ? QStringLiteral(" hidden") : QString(),
                             k->isEnabled() ? QString() : QStringLiteral(" disabled"), k->font().toString(),
                             k->palette().color(QPalette::WindowText).name());
        if (const auto* l = qobject_cast<const QLabel*>(k)) z += QStringLiteral(" text=") + l->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(k))
            z += QStringLiteral(" text=%1 checked=%2").arg(b->text()).arg(b->isChecked());
        if (const auto* g2 = qobject_cast<const QGroupBox*>(k)) z += QStringLiteral(" title=") + g2->title();
        if (const auto* s = qobject_cast<const Shape*>(k))
            z += QStringLiteral(" brush=") + FarbeHex(s->BrushColor());
        if (const auto* u = qobject_cast<const UpDown*>(k))
            z += QStringLiteral(" updown=%1 %2..%3").arg(u->Position()).arg(u->Min()).arg(u->Max());
        if (const auto* s = qobject_cast<const QScrollBar*>(k))
            z += QStringLiteral(" value=%1").arg(s->value());
        if (const auto* sb = qobject_cast<const StatusBar*>(k))
            for (int i = 0; i < sb->PanelCount(); ++i)
                z += QStringLiteral(" panel%1=%2:%3").arg(i).arg(sb->PanelWidth(i)).arg(sb->PanelText(i));
        aus << z;
        Steuerelemente(k, einzug + QStringLiteral("  "), aus);
    }
}

QString Zustand() {
    QStringList aus;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        const auto* f = qobject_cast<const TForm*>(w);
        if (!f) continue;
        aus << QStringLiteral("window %1 %2").arg(f->objectName(), f->Caption());
        Steuerelemente(f, QStringLiteral("  "), aus);
    }
    const auto clip = Platform::CursorClip();
    aus << QStringLiteral("cursor %1 at %2,%3 clip %4")
               .arg(int(Platform::Cursor()))
               .arg(Platform::CursorPos().x())
               .arg(Platform::CursorPos().y())
               .arg(clip ? QStringLiteral("%1,%2 %3x%4")
                               .arg(clip->x())
                               .arg(clip->y())
                               .arg(clip->width())
                               .arg(clip->height())
                         : QStringLiteral("none"));
    return aus.join(QLatin1Char('\n'));
}

// The first line where two descriptions part.
QString ErsterUnterschied(const QString& a, const QString& b) {
    const QStringList x = a.split(QLatin1Char('\n')), y = b.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(x.size(), y.size()); ++i)
        if (x.value(i) != y.value(i))
            return QStringLiteral("before: %1\n  after: %2").arg(x.value(i), y.value(i));
    return {};
}

// Every scenario of the tree: the tests' and the screenshots'. Actions that write files are left out.
std::vector<std::string> Szenarien() {
    std::vector<std::string> pfade;
    for (const char* ort : {"/tests", "/docs/screenshots"}) {
        QDirIterator it(QStringLiteral(VP_QUELLEN) + QLatin1String(ort), {QStringLiteral("*.scn")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) pfade.push_back(it.next().toStdString());
    }
    std::sort(pfade.begin(), pfade.end());
    return pfade;
}

QString Lesen(const std::string& pfad) {
    QFile f(QString::fromStdString(pfad));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString& z : zeilen) {
        const QString t = z.trimmed();
        if (t.startsWith(QLatin1String("png ")) || t.startsWith(QLatin1String("clipboard "))) z = QString();
    }
    return zeilen.join(QLatin1Char('\n'));
}

// A canvas whose settings no figure would start from.
void Verstellen(Canvas& c) {
    c.Pen = {clFuchsia, 7, psDashDotDot};
    c.Brush = {clLime, bsClear};
    c.Font.Name = QStringLiteral("Courier New");
    c.Font.Size = 31;
    c.Font.Bold = true;
    c.Font.Color = clAqua;
    c.MoveTo(123, 45);
}

// Every control of every window a pixel off, with other texts, fonts and colours, and the window's
// measuring canvas set oddly; undone by Zurueck().
// Values of scroll bars and step controls stay, as their change would run the window's handlers. A
// handle moved from under the pointer or onto it sets the cursor, which is put back with the rest.
class Stoerung {
public:
    Stoerung() {
        const TCursor zeiger = Platform::Cursor();
        zurueck_.push_back([zeiger] { Platform::SetCursor(zeiger); });
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TForm*>(w)) {
                // what a measurement leaves on the window's canvas
                Canvas& messen = f->FormCanvas();
                zurueck_.push_back([&messen, pen = messen.Pen, brush = messen.Brush, font = messen.Font,
                                    pos = messen.PenPosition()] {
                    messen.Pen = pen;
                    messen.Brush = brush;
                    messen.Font = font;
                    messen.MoveTo(pos.x, pos.y);
                });
                Verstellen(messen);
                Stoeren(w);
            }
    }
    void Zurueck() {
        for (auto it = zurueck_.rbegin(); it != zurueck_.rend(); ++it) (*it)();
        zurueck_.clear();
    }

private:
    void Stoeren(QWidget* w) {
        for (QObject* o : w->children()) {
            auto* k = qobject_cast<QWidget*>(o);
            if (!k || k->isWindow()) continue;
            const QPoint platz = k->pos();
            zurueck_.push_back([k, platz] { k->move(platz); });
            k->move(platz + QPoint(1, 1));
            if (auto* p = qobject_cast<Panel*>(k)) {
                const QString text = p->Caption();
                const TFont schrift = p->Schrift();
                zurueck_.push_back([p, text, schrift] {
                    p->SetFont(schrift);
                    p->SetCaption(text);
                });
                TFont anders = schrift;
                anders.Size += 3;
                anders.Bold = !anders.Bold;
                anders.Color = schrift.Color == clFuchsia ? clLime : clFuchsia;
                p->SetFont(anders);
                p->SetCaption(text + QStringLiteral(" gestört"));
            }
            if (auto* s = qobject_cast<Shape*>(k)) {
                const TColor farbe = s->BrushColor();
                zurueck_.push_back([s, farbe] { s->SetBrushColor(farbe); });
                s->SetBrushColor(farbe == clFuchsia ? clLime : clFuchsia);
            }
            if (auto* sb = qobject_cast<StatusBar*>(k))
                for (int i = 0; i < sb->PanelCount(); ++i) {
                    const QString text = sb->PanelText(i);
                    zurueck_.push_back([sb, i, text] { sb->SetPanelText(i, text); });
                    sb->SetPanelText(i, text + QStringLiteral(" gestört"));
                }
            Stoeren(k);
        }
    }
    std::vector<std::function<void()>> zurueck_;
};

// What a paint of `f` changed or drew otherwise, empty if it only observed.
QString PaintPruefen(TForm* f) {
    const QString ungestoert = Zustand();
    RecordingCanvas ruhig;
    f->PaintTo(ruhig);
    if (Zustand() != ungestoert)
        return QStringLiteral("the paint changed %1").arg(ErsterUnterschied(ungestoert, Zustand()));
    Stoerung stoerung;
    QString fehler;
    const QString vorher = Zustand();
    if (auto* a = qobject_cast<TArbeitsfenster*>(f)) {
        RecordingCanvas nurZeichnen;
        Verstellen(nurZeichnen);
        a->FigurZeichnen(nurZeichnen);
        if (Zustand() != vorher)
            fehler =
                QStringLiteral("drawing the figure changed %1").arg(ErsterUnterschied(vorher, Zustand()));
    }
    RecordingCanvas erster, zweiter;
    if (fehler.isEmpty()) {
        Verstellen(erster);
        f->PaintTo(erster);
        if (Zustand() != vorher)
            fehler = QStringLiteral("the first paint changed %1").arg(ErsterUnterschied(vorher, Zustand()));
    }
    if (fehler.isEmpty()) {
        const QString zwischen = Zustand();
        Verstellen(zweiter);
        f->PaintTo(zweiter);
        if (Zustand() != zwischen)
            fehler =
                QStringLiteral("the second paint changed %1").arg(ErsterUnterschied(zwischen, Zustand()));
    }
    stoerung.Zurueck();
    if (!fehler.isEmpty()) return fehler;
    const QString gemalt = ruhig.Zeilen().join(QLatin1Char('\n'));
    for (const RecordingCanvas* c : {&erster, &zweiter})
        if (c->Zeilen() != ruhig.Zeilen())
            return QStringLiteral("a paint of disturbed controls on an odd canvas drew otherwise: %1")
                .arg(ErsterUnterschied(gemalt, c->Zeilen().join(QLatin1Char('\n'))));
    if (Zustand() != ungestoert)
        return QStringLiteral("the disturbance was not undone: %1")
            .arg(ErsterUnterschied(ungestoert, Zustand()));
    return {};
}

class ZeichnenBeobachtet : public ::testing::TestWithParam<std::string> {};

TEST_P(ZeichnenBeobachtet, ZweiPaintsNachJederAktionAendernNichts) {
    const QString text = Lesen(GetParam());
    ASSERT_FALSE(text.isEmpty()) << GetParam();
    int geprueft = 0;
    DriverOptionen o;
    o.nachJederAktion = [&](int zeile) -> QString {
        TForm* f = AktivesFenster();
        if (!f) return {};
        ++geprueft;
        const QString fehler = PaintPruefen(f);
        return fehler.isEmpty() ? fehler : QStringLiteral("line %1: %2").arg(zeile).arg(fehler);
    };
    const DriverErgebnis e = SzenarioAusfuehren(text, o);
    EXPECT_TRUE(e.verletzung.isEmpty()) << GetParam() << "\n" << e.verletzung.toStdString();
    // a scenario that only takes pictures has no action left to check
    if (text.contains(QLatin1String("open "))) {
        EXPECT_GT(geprueft, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AlleSzenarien, ZeichnenBeobachtet, ::testing::ValuesIn(Szenarien()),
    [](const ::testing::TestParamInfo<std::string>& info) {
        std::string n = QFileInfo(QString::fromStdString(info.param)).completeBaseName().toStdString();
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n + "_" + std::to_string(info.index);
    });

// A window whose draw puts its handle where it already stands: a change that is the same every time.
class Nachsetzer : public TArbeitsfenster {
public:
    explicit Nachsetzer(bool setzen)
        : TArbeitsfenster(QStringLiteral("frmNachsetzer"), QStringLiteral("Nachsetzer"), 1), setzen_(setzen) {
        shpPkt1 = new Shape(Client(), QStringLiteral("shpPkt1"));
        shpPkt1->setGeometry(1, 1, 9, 9);
    }
    void FigurZeichnen(Canvas& c) const override {
        if (setzen_) shpPkt1->move(1, 1);
        c.MoveTo(0, 0);
        c.LineTo(20, 20);
    }
    Shape* shpPkt1;

private:
    bool setzen_;
};

TEST(ZeichnenBeobachtetPruefung, FindetEinenGriffDenDasZeichnenAufSeinenPlatzSetzt) {
    Nachsetzer f(true);
    EXPECT_EQ(f.shpPkt1->pos(), QPoint(1, 1));
    const QString fehler = PaintPruefen(&f);
    EXPECT_TRUE(fehler.contains(QLatin1String("shpPkt1"))) << fehler.toStdString();
    Nachsetzer still(false);
    EXPECT_EQ(PaintPruefen(&still), QString());
}

// A drag runs the window's update step once per move, from the move's repaint; the paints that follow
// only draw.
TEST(ZeichnenBeobachtetZug, JedeBewegungFrischtEinmalAuf) {
    struct Zaehlend : TfrmWinkel {
        void FigurAuffrischen() override {
            ++auffrischungen;
            TfrmWinkel::FigurAuffrischen();
        }
        int auffrischungen = 0;
    } w;
    w.show();
    w.FormActivate();
    w.Parallel3->trigger();
    w.shpPktMouseDown(w.shpPkt1, mbLeft, 4, 4);
    const int vorher = w.auffrischungen;
    const QPoint start = w.shpPkt1->pos();
    for (int i = 1; i <= 5; ++i) {
        w.shpPktMouseMove(w.shpPkt1, 4 + 3, 4 + 2);  // relative to the handle, wherever it is now
        RecordingCanvas c;
        w.PaintTo(c);
        w.PaintTo(c);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.auffrischungen, vorher + i);
    }
    EXPECT_NE(w.shpPkt1->pos(), start);
    w.shpPktMouseUp(w.shpPkt1, mbLeft, 4, 4);
    w.hide();
}

// The files are there: a moved folder must not leave this test with nothing to play.
TEST(ZeichnenBeobachtetSzenarien, SindGefunden) { EXPECT_GT(Szenarien().size(), 30u); }
}  // namespace
