// SPDX-License-Identifier: GPL-3.0-or-later
#include "XTest.h"

// Windows has no X server: the driver's input is always the headless one there.
bool XTestLaden(XTestFunktionen&) { return false; }
