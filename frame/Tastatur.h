// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the keyboard shows on a working window: the ring around the handle that has the focus, and the
// small cross that stands where Return or Space sets a point. Both are marks above the figure, never
// part of it: a copy or print of the figure leaves them out.
#include <QPointer>
#include <QWidget>

// Whether a working window shows its focus marks, the ring and the cross. As on Windows, a window worked
// with the mouse shows none, even where a control took the focus by itself (a window given back the focus
// after a dialog closed puts it on its first handle): the marks appear with the first key pressed in the
// window or its menus, or at once when the window opens after a key, and stay until it closes.
class Fokusmarken : public QObject {
    Q_OBJECT
public:
    explicit Fokusmarken(QWidget* fenster);
    bool An() const { return an_; }

signals:
    void Eingeschaltet();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* fenster_;
    bool an_ = false;
};

// The focus ring: black, 2 pixels wide, with a white pixel on either side, so that it stands out on
// white and on every figure colour alike; scaled with the display.
class Fokusring : public QWidget {
    Q_OBJECT
public:
    Fokusring(QWidget* flaeche, const Fokusmarken* marken);
    // Follows `griff` while it is shown; nullptr hides the ring.
    void Folgen(QWidget* griff);
    QWidget* Griff() const { return griff_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Nachziehen();
    const Fokusmarken* marken_;
    QPointer<QWidget> griff_;
};

// The keyboard's cross: a black cross of 15 pixels with a white edge, its centre on the point.
class Tastenkreuz : public QWidget {
    Q_OBJECT
public:
    Tastenkreuz(QWidget* flaeche, const Fokusmarken* marken);
    // Shown on `mitte` once the window shows its marks.
    void Zeigen(QPoint mitte);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Fokusmarken* marken_;
};
