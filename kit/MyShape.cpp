/*
 * Hands pointer entry and exit to assignable handlers.
 */
#include "MyShape.h"

TMyShape::TMyShape(QWidget* parent, const QString& name, TColor brush) : Shape(parent, name, brush) {}

// Calling an empty std::function would throw.
void TMyShape::MausBetritt() {
    if (OnMouseEnter) OnMouseEnter(this);
}

void TMyShape::MausVerlaesst() {
    if (OnMouseLeave) OnMouseLeave(this);
}
