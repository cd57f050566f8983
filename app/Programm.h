// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "kit/GlobalU.h"

// The five windows of a run, created once in their fixed order and freed at the end.
class Programm {
public:
    // With `startZuerst` only the start window is made at once; the other four follow, in their
    // order, right after the start window has been painted for the first time, or as soon as one of
    // them is asked for before that. The program is on screen sooner, and no pupil's click can come
    // before them. `mitDenFenstern` runs once, right after they are made.
    explicit Programm(bool startZuerst = false, std::function<void()> mitDenFenstern = {});
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;
    // Shows the start window and runs its activation, as at program start.
    void Starten();

private:
    // Makes the windows not made yet; nothing once all exist.
    void FensterAnlegen();

    // What the start window measures and the working windows read.
    TAnzeige anzeige_;
};
