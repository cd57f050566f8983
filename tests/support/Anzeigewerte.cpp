// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anzeigewerte.h"

#include <optional>

#include "kit/GlobalU.h"
#include "platform/Services.h"

void AnzeigewerteSetzen(float skalierung) {
    FormBreite = 800;
    Skalierung = skalierung;
    StartfarbenSetzen();
    ZeigerFreigeben();
}

void ZeigerFreigeben() {
    Platform::ClipCursor(std::nullopt);
    Platform::SetCursor(crDefault);
}
