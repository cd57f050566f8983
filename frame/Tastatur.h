// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the keyboard shows on a working window: the ring around the handle that has the focus, and the
// small cross that stands where Return or Space sets a point. Both are marks above the figure, never
// part of it: a copy or print of the figure leaves them out.
#include <QPointer>
#include <QWidget>

// The focus ring: black, 2 pixels wide, with a white pixel on either side, so that it stands out on
// white and on every figure colour alike; scaled with the display.
class Fokusring : public QWidget {
    Q_OBJECT
public:
    explicit Fokusring(QWidget* flaeche);
    // Follows `griff` while it is shown; nullptr hides the ring.
    void Folgen(QWidget* griff);
    QWidget* Griff() const { return griff_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Nachziehen();
    QPointer<QWidget> griff_;
};

// The keyboard's cross: a black cross of 15 pixels with a white edge, its centre on the point.
class Tastenkreuz : public QWidget {
    Q_OBJECT
public:
    explicit Tastenkreuz(QWidget* flaeche);
    void Zeigen(QPoint mitte);

protected:
    void paintEvent(QPaintEvent*) override;
};
