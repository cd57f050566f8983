// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The topics of the three working windows, each driven to its richest state the way a pupil gets
// there: menu handlers, clicks on the window, the step control to its last step, the dialog's options.
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class TForm;
class Shape;

struct Thema {
    QString Fenster;  // Winkel, Symmetrie, Dreieck
    QString Name;
    // Opens the window (activation included) and brings the figure to its richest state.
    std::function<void()> Einrichten;
    TForm* Form = nullptr;
    // Dragging topics: the handle that is dragged and two pointer places (client coordinates) that the
    // drag moves between.
    std::function<Shape*()> Griff;
    QPoint Ziel1, Ziel2;
    // One pointer move of the drag: the window's handler for the handle.
    std::function<void(Shape*, int X, int Y)> Ziehen;
    std::function<void(Shape*)> Druecken;
    std::function<void(Shape*)> Loslassen;
};

// Needs the five windows (Programm) to exist; the list refers to them.
std::vector<Thema> AlleThemen();
