#pragma once
// The round point handle: the platform's shape with two more events, for the pointer entering and
// leaving it, which the windows use to switch the mouse cursor while the pointer is over a handle.
#include <functional>

#include "Controls.h"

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
