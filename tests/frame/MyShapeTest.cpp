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
        griff_->OnMouseEnter = [this](Shape* s) { ereignisse_.push_back({'E', s}); };
        griff_->OnMouseLeave = [this](Shape* s) { ereignisse_.push_back({'L', s}); };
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

// The program moves a handle away from the resting pointer and back under it (an up-down moves the
// point): it hears the pointer leave and enter again, and the pointer moving on over it tells it
// nothing new until it leaves.
TEST_F(Punktgriff, GriffUnterDenRuhendenZeigerGeschobenMeldetEintretenUndVerlassen) {
    Binden();
    QTest::mouseMove(fenster_.windowHandle(), QPoint(44, 44));
    Platform::PointerMovedTo(fenster_.mapToGlobal(QPoint(44, 44)));
    griff_->move(100, 100);
    griff_->move(40, 40);
    QTest::mouseMove(fenster_.windowHandle(), QPoint(45, 45));
    QTest::mouseMove(fenster_.windowHandle(), QPoint(120, 44));
    std::string folge;
    for (const auto& e : ereignisse_) folge += e.first;
    EXPECT_EQ(folge, "ELEL");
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
