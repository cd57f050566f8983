// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window test starts from: a working window made on its own reads the display values the start
// window measures on a 96-dpi screen (kAnzeige96: reference width 800, headings centred on 400, font
// scale 1); the pointer is free and the cursor the arrow.
#include <gtest/gtest.h>

// The pointer free and the arrow cursor again, as a test that confined or changed them leaves it.
void ZeigerFreigeben();

// A fixture for window tests: the pointer freed before and after each test. A derived SetUp calls
// Anzeigewerte::SetUp() first.
class Anzeigewerte : public ::testing::Test {
protected:
    void SetUp() override { ZeigerFreigeben(); }
    void TearDown() override { ZeigerFreigeben(); }
};
