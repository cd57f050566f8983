// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display values a window test starts from: those the start window sets on a 96-dpi screen.
#include <gtest/gtest.h>

// Reference width 800 (headings centred on 400), the given font scale, the start palette in Farbe1 to
// Farbe4, the pointer free and the arrow cursor.
void AnzeigewerteSetzen(float skalierung = 1);
// The pointer free and the arrow cursor again, as a test that confined or changed them leaves it.
void ZeigerFreigeben();

// A fixture for window tests: the display values before each test, the pointer freed after it. A
// derived SetUp calls Anzeigewerte::SetUp() first.
class Anzeigewerte : public ::testing::Test {
protected:
    void SetUp() override { AnzeigewerteSetzen(); }
    void TearDown() override { ZeigerFreigeben(); }
};
