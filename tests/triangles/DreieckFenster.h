// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh triangle window for each test, shown and activated as on opening, with the display values of
// a 96-dpi screen.
#include "Fensterprobe.h"
#include "kit/GlobalU.h"
#include "platform/RecordingCanvas.h"
#include "platform/Services.h"
#include "triangles/DreieckU.h"

using DreieckFenster = Fensterprobe<TfrmDreieck>;
