// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round point handle: the platform's shape with two more events, for the pointer entering and
// leaving it, which the windows use to switch the mouse cursor while the pointer is over a handle.
#include <functional>

#include "kit/VektorU.h"
#include "platform/Controls.h"

class TMyShape : public Shape {
    Q_OBJECT
public:
    TMyShape(QWidget* parent, const QString& name, TColor brush);

    std::function<void(Shape* sender)> OnMouseEnter;
    std::function<void(Shape* sender)> OnMouseLeave;

protected:
    void MausBetritt() override;
    void MausVerlaesst() override;
};

// Moves a 9 x 9 handle so that its centre pixel is P's pixel.
void GriffAuf(Shape* Griff, TVektor P);

// Binds the five mouse events of a handle to the window's shared handlers of the same names, so that
// one set of handlers serves every handle of the window, which they tell apart by the sender.
template <class Fenster>
void PunktEreignisseBinden(TMyShape* s, Fenster* f) {
    s->OnMouseEnter = [f](Shape* sender) { f->shpPktMouseEnter(sender); };
    s->OnMouseLeave = [f](Shape* sender) { f->shpPktMouseLeave(sender); };
    s->OnMouseDown = [f](Shape* sender, TMouseButton b, int x, int y) {
        f->shpPktMouseDown(sender, b, x, y);
    };
    s->OnMouseMove = [f](Shape* sender, int x, int y) { f->shpPktMouseMove(sender, x, y); };
    s->OnMouseUp = [f](Shape* sender, TMouseButton b, int x, int y) { f->shpPktMouseUp(sender, b, x, y); };
}
