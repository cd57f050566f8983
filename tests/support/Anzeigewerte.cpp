// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anzeigewerte.h"

#include <optional>

#include "platform/Services.h"

// Lifts the pointer's confinement by passing an empty optional, then restores the default cursor.
void ZeigerFreigeben() {
    Platform::ClipCursor(std::nullopt);
    Platform::SetCursor(crDefault);
}
