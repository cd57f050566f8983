// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <vector>

#include "frame/MyShape.h"
#include "platform/Services.h"

namespace {
// A window with one handle at (40, 40); the pointer is moved over the window with real mouse events.
class Punktgriff : public ::testing::Test {
protected:
    void SetUp() override {
        fenster_.setGeometry(100, 100, 200, 200);
        fenster_.setMouseTracking(true);
        griff_ = new TMyShape(&fenster_, QStringLiteral("shpPkt1"), clRed);
        griff_->move(40, 40);
        griff_->show();
        fenster_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster_));
        QTest::mouseMove(fenster_.windowHandle(), QPoint(5, 5));
    }

    void GriffUeberqueren() {
        for (QPoint p : {QPoint(10, 44), QPoint(44, 44), QPoint(46, 45), QPoint(120, 44)})
            QTest::mouseMove(fenster_.windowHandle(), p);
    }

    void Binden() {
        griff_->OnMouseEnter = [this](Shape* s) { ereignisse_.emplace_back('E', s); };
        griff_->OnMouseLeave = [this](Shape* s) { ereignisse_.emplace_back('L', s); };
    }

    QWidget fenster_;
    TMyShape* griff_ = nullptr;
    std::vector<std::pair<char, Shape*>> ereignisse_;
};

TEST_F(Punktgriff, UeberquerenMeldetEintretenUndVerlassenEinmalMitSichAlsAbsender) {
    Binden();
    GriffUeberqueren();
    ASSERT_EQ(ereignisse_.size(), 2u);
    EXPECT_EQ(ereignisse_[0], std::make_pair('E', static_cast<Shape*>(griff_)));
    EXPECT_EQ(ereignisse_[1], std::make_pair('L', static_cast<Shape*>(griff_)));
}

// The program moves a handle away from the resting pointer and back under it (an up-down or a key moves
// the point), or under a pointer that rests beside it: the handle hears the pointer leave at once and
// enter once the program is idle, and it hears the pointer leave when the pointer then moves off it.
TEST_F(Punktgriff, GriffUnterDenRuhendenZeigerGeschobenMeldetEintretenUndVerlassen) {
    Binden();
    const auto folge = [this] {
        std::string f;
        for (const auto& e : ereignisse_) f += e.first;
        ereignisse_.clear();
        return f;
    };
    const auto ruhen = [this](QPoint p) {
        QTest::mouseMove(fenster_.windowHandle(), p);
        Platform::PointerMovedTo(fenster_.mapToGlobal(p));
    };
    ruhen(QPoint(44, 44));
    griff_->move(100, 100);
    griff_->move(40, 40);
    QCoreApplication::processEvents();
    QTest::mouseMove(fenster_.windowHandle(), QPoint(45, 45));
    QTest::mouseMove(fenster_.windowHandle(), QPoint(120, 44));
    EXPECT_EQ(folge(), "ELEL");

    ruhen(QPoint(70, 70));
    griff_->move(66, 66);
    QCoreApplication::processEvents();
    QTest::mouseMove(fenster_.windowHandle(), QPoint(150, 150));
    EXPECT_EQ(folge(), "EL");
}

TEST_F(Punktgriff, VerborgenerGriffMeldetNichts) {
    Binden();
    griff_->hide();
    GriffUeberqueren();
    EXPECT_TRUE(ereignisse_.empty());
}

TEST_F(Punktgriff, GriffOhneGebundeneEreignisseUebergehtDenZeiger) {
    GriffUeberqueren();
    // Binding afterwards shows that nothing was queued for it meanwhile.
    Binden();
    QTest::mouseMove(fenster_.windowHandle(), QPoint(150, 150));
    EXPECT_TRUE(ereignisse_.empty());
}
}  // namespace
