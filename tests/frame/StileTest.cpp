// SPDX-License-Identifier: GPL-3.0-or-later
// Every window keeps its whole client area below the menu bar with every style the program meets: the
// Windows styles lay the menu bar out a pixel higher than it asks for, Fusion as it asks. Nothing of the
// 792 x 554 area, the working windows' status bar or the start window's bottom line is cut.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "angles/WinkelU.h"
#include "app/Programm.h"
#include "app/StartU.h"
#include "frame/Arbeitsfenster.h"
#include "platform/Services.h"
#include "symmetry/SymmetrieU.h"
#include "triangles/DreieckU.h"

namespace {
// The part of `w` that its window shows, in the window's coordinates.
QRect Sichtbar(const QWidget* w) {
    const QWidget* fenster = w->window();
    return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size()) & fenster->rect();
}

void ClientGanz(TForm* f, int hoehe) {
    SCOPED_TRACE(f->objectName().toStdString());
    const QMenuBar* leiste = f->Menue();
    ASSERT_TRUE(leiste);
    EXPECT_EQ(f->Client()->geometry(), QRect(0, leiste->height(), kClientBreite, hoehe));
    EXPECT_EQ(f->height(), leiste->height() + hoehe);
    EXPECT_EQ(Sichtbar(f->Client()).size(), QSize(kClientBreite, hoehe));
    if (auto* a = qobject_cast<TArbeitsfenster*>(f)) {
        EXPECT_EQ(Sichtbar(a->SBar).size(), QSize(kClientBreite, kStatusleisteHoehe));
    }
}

class Stile : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override {
        programm.reset();
        Platform::SimulateScreen(0, 0, 0);
    }
    std::unique_ptr<Programm> programm;
};

TEST_P(Stile, ClientflaecheGanzUnterDerMenueleiste) {
    const QString name = QString::fromLatin1(GetParam());
#ifdef Q_OS_WIN
    // the Windows program always has its own styles
    ASSERT_TRUE(QStyleFactory::keys().contains(name, Qt::CaseInsensitive)) << GetParam();
#else
    if (!QStyleFactory::keys().contains(name, Qt::CaseInsensitive)) GTEST_SKIP() << "no style " << GetParam();
#endif
    QApplication::setStyle(QStyleFactory::create(name));
    ASSERT_EQ(QApplication::style()->name().compare(name, Qt::CaseInsensitive), 0);
    struct Bildschirm {
        QSize schirm;
        int ppi;
    };
    for (const auto [schirm, ppi] :
         {Bildschirm{{1280, 1024}, 96}, Bildschirm{{800, 600}, 96}, Bildschirm{{1280, 1024}, 144}}) {
        SCOPED_TRACE(testing::Message() << schirm.width() << " " << ppi << " dpi");
        Platform::SimulateScreen(schirm.width(), schirm.height(), ppi);
        programm = std::make_unique<Programm>(false);
        programm->Starten();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmStart));
        if (schirm == QSize(800, 600)) {
            ASSERT_TRUE(frmStart->Maximiert());
            // the maximised start window fills the screen below its caption, the bottom line included
            EXPECT_EQ(frmStart->Client()->mapTo(frmStart, QPoint(0, frmStart->ClientHeight())).y(),
                      frmStart->height());
            EXPECT_EQ(Sichtbar(frmStart->lblHersteller).size(), frmStart->lblHersteller->size());
            EXPECT_EQ(frmStart->lblHersteller->geometry().bottom(), frmStart->ClientHeight() - 1);
        } else {
            ClientGanz(frmStart, kClientHoehe);
        }
        for (TForm* f : {static_cast<TForm*>(frmWinkel), static_cast<TForm*>(frmSymmetrie),
                         static_cast<TForm*>(frmDreieck)}) {
            f->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
            ClientGanz(f, kClientHoehe);
            f->hide();
        }
        programm.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Stil, Stile, ::testing::Values("windowsvista", "windows", "fusion"),
                         [](const auto& info) { return std::string(info.param); });
}  // namespace
