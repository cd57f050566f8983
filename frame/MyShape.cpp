// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/MyShape.h"

#include "kit/Runden.h"

// Forwards pointer enter and leave to callbacks that may be unset, and places handles by their
// centre.
TMyShape::TMyShape(QWidget* parent, const QString& name, TColor brush) : Shape(parent, name, brush) {}

void TMyShape::MausBetritt() {
    if (OnMouseEnter) OnMouseEnter(this);
}

void TMyShape::MausVerlaesst() {
    if (OnMouseLeave) OnMouseLeave(this);
}

// With P.x = 100 the left edge lands on 96, so nine pixels span 96 to 104.
void GriffAuf(Shape* Griff, TVektor P) { Griff->move(Round(P.x) - 4, Round(P.y) - 4); }
