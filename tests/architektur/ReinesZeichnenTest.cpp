// SPDX-License-Identifier: GPL-3.0-or-later
// A paint only observes: after every action of every scenario file, two paints on a recording canvas in a
// row, as `dump` does them, leave every window and control as they found it and draw the same calls; and
// a working window's drawing step alone changes nothing even where its state was not brought up to date.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "Driver.h"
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
        if (auto* a = qobject_cast<TArbeitsfenster*>(f)) {
            const QString vorher = Zustand();
            RecordingCanvas nurZeichnen;
            a->FigurZeichnen(nurZeichnen);
            const QString nachher = Zustand();
            if (nachher != vorher)
                return QStringLiteral("line %1: drawing the figure changed %2")
                    .arg(zeile)
                    .arg(ErsterUnterschied(vorher, nachher));
        }
        const QString vorher = Zustand();
        RecordingCanvas erster, zweiter;
        f->PaintTo(erster);
        const QString zwischen = Zustand();
        f->PaintTo(zweiter);
        const QString nachher = Zustand();
        if (zwischen != vorher)
            return QStringLiteral("line %1: the first paint changed %2")
                .arg(zeile)
                .arg(ErsterUnterschied(vorher, zwischen));
        if (nachher != zwischen)
            return QStringLiteral("line %1: the second paint changed %2")
                .arg(zeile)
                .arg(ErsterUnterschied(zwischen, nachher));
        if (erster.Zeilen() != zweiter.Zeilen())
            return QStringLiteral("line %1: the second paint drew otherwise: %2")
                .arg(zeile)
                .arg(ErsterUnterschied(erster.Zeilen().join(QLatin1Char('\n')),
                                       zweiter.Zeilen().join(QLatin1Char('\n'))));
        return {};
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

// The files are there: a moved folder must not leave this test with nothing to play.
TEST(ZeichnenBeobachtetSzenarien, SindGefunden) { EXPECT_GT(Szenarien().size(), 30u); }
}  // namespace
