// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls the windows are built of, where Qt has no control of the same behaviour: a shape (a
// small circle that reports mouse presses, moves and releases), an up-down control, an owner-drawn
// status bar with panels, a scroll bar whose change event runs only on a real change, a panel, a push
// button, an image with a transparent colour, a label, a check box and a radio group.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/Canvas.h"

class QButtonGroup;
class QToolButton;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
// The button of a Qt mouse event; any other than right and middle counts as the left one.
TMouseButton Knopf(Qt::MouseButton b);

// A canvas that draws nothing but keeps pen, brush and font between uses and measures text: a window's
// measuring canvas, and the fresh state every paint starts from.
class StateCanvas : public Canvas {
public:
    void Ellipse(int, int, int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void TextOut(int, int, const QString&) override {}
    TSize TextExtent(const QString& text) override;
    // Copies pen, brush, font and the current position between two canvases.
    static void Uebertragen(Canvas& von, Canvas& nach);

protected:
    void Line(int, int, int, int) override {}
};

void SetzeSchrift(QWidget* w, const TFont& f);
// Draws `bild` at the painter's origin. At a device pixel ratio of 1 it goes in bands of 64 rows: Qt
// shares a taller picture out among helper threads, which it would start for it, one per core (their
// start costs more than the copy, and each keeps memory for the rest of the run).
void BildZeichnen(QPainter& p, const QImage& bild);

// ---------------------------------------------------------------------------------------------------
class Shape : public QWidget {
    Q_OBJECT
public:
    enum TShapeType { stCircle, stRectangle };
    explicit Shape(QWidget* parent, const QString& name, TColor brush = clWhite);

    TPen Pen;
    TBrush Brush;
    TShapeType Form = stCircle;
    void SetBrushColor(TColor c);
    TColor BrushColor() const { return Brush.Color; }
    // Draws the shape with its pen and brush at (x, y) of any canvas: its own surface, or a copy of the
    // figure that is to show the handles as they stand.
    void Zeichnen(Canvas& c, int x, int y) const;

    std::function<void(Shape* sender, TMouseButton b, int X, int Y)> OnMouseDown;
    std::function<void(Shape* sender, int X, int Y)> OnMouseMove;
    std::function<void(Shape* sender, TMouseButton b, int X, int Y)> OnMouseUp;

protected:
    // The pointer entered or left the control; the plain shape has no use for it.
    virtual void MausBetritt() {}
    virtual void MausVerlaesst() {}

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    // A pressed shape holds the mouse until the button comes up. Hidden meanwhile (a reset or a closing
    // window), it can no longer get that release: its capture ends there, and it hears the button come
    // up at the last place it knew, so that a drag never outlives its handle.
    void hideEvent(QHideEvent* e) override;

    // Whatever takes the mouse from a pressed shape ends its capture, as on Windows, where capture ends
    // when another window takes it: the shape hears the button come up where it last was, since the
    // real release goes elsewhere or is lost. So it is with a modal window that opens (a working
    // window, the dialog, a message box, the print dialog), a menu or other popup that opens (by a key
    // while the button is held), its window losing the focus (another program, the window manager), and
    // a move that finds no button held any more.
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FangBeenden();
    // The shape moved under the resting pointer: it hears the pointer enter, if it is still there.
    void ZeigerSuchen();

    bool gedrueckt_ = false;
    bool zeigerDrin_ = false;  // the pointer entered and has not left yet
    TMouseButton knopf_ = mbLeft;
    QPoint zuletzt_;
};

// ---------------------------------------------------------------------------------------------------
class UpDown : public QWidget {
    Q_OBJECT
public:
    enum TUDBtnType { btNext, btPrev };
    explicit UpDown(QWidget* parent, const QString& name, Qt::Orientation o = Qt::Horizontal);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return pos_; }
    void SetMin(int v);
    void SetMax(int v);
    // Sets the position from code, clamped to the range; runs no event.
    void SetPosition(int v);
    // The position last asked for (from code or by an arrow) before the range clamped it: a test sees
    // from it whether the program asked for a position its control cannot show.
    int Vorgabe() const { return vorgabe_; }
    int Increment = 1;

    // Runs after the position has changed (also at the end of the range, where it stays).
    std::function<void(UpDown* sender, TUDBtnType b)> OnClick;
    // What a click on an arrow does.
    void Klick(TUDBtnType b);
    QToolButton* Pfeil(TUDBtnType b) const { return b == btNext ? next_ : prev_; }

protected:
    void resizeEvent(QResizeEvent*) override;
    // With the keyboard the control takes the arrow keys; both arrows then show a dotted focus frame.
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int min_ = 0, max_ = 6, pos_ = 0, vorgabe_ = 0;
    Qt::Orientation o_;
    QToolButton* next_;
    QToolButton* prev_;
};

// ---------------------------------------------------------------------------------------------------
struct TStatusPanel {
    int Width = 50;
    QString Text;
};

class StatusBar : public QWidget {
    Q_OBJECT
public:
    StatusBar(QWidget* parent, const QString& name, int panels);

    int PanelCount() const { return int(panels_.size()); }
    void SetPanelCount(int n);
    int PanelWidth(int i) const;
    QString PanelText(int i) const;
    void SetPanelWidth(int i, int w);
    void SetPanelText(int i, const QString& t);
    // The rectangle of panel i in the status bar's coordinates (right and bottom exclusive).
    QRect PanelRect(int i) const;

    // Owner drawing of one panel; the canvas keeps its settings from panel to panel within a paint, and
    // every paint starts from a fresh canvas state.
    std::function<void(StatusBar* sender, int index, const QRect& rect, Canvas& c)> OnDrawPanel;
    void PaintTo(Canvas& c);

protected:
    void paintEvent(QPaintEvent*) override;
    // The bar is a control of its own: a click on it, or on a panel laid into it, is no click on the
    // window below and must not reach the window's mouse handler.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    std::vector<TStatusPanel> panels_;
    QImage puffer_;
};

// ---------------------------------------------------------------------------------------------------
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(QWidget* parent, const QString& name, Qt::Orientation o = Qt::Horizontal);
    int Position() const { return value(); }
    // From code or by the user: the change event runs only when the position really changes.
    void SetPosition(int v) { setValue(v); }
    std::function<void(ScrollBar* sender)> OnChange;

protected:
    // A focused bar moves with the keys as on the desktop: left/up back, right/down on, the page keys
    // by a page, Home and End to the ends; other keys go on to the window. It then shows a dotted focus
    // frame on its slider, so that the pupil sees which control takes the arrow keys.
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// The dotted frame of a control that has the keyboard: every other pixel of the rectangle's edge,
// black, as the desktop's focus rectangle.
void FokusRahmen(QPainter& p, const QRect& r);

// ---------------------------------------------------------------------------------------------------
class Panel : public QLabel {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, const QString& caption = {});
    void SetCaption(const QString& c) { setText(c); }
    QString Caption() const { return text(); }
    void SetFont(const TFont& f);
    TFont Schrift() const { return font_; }

private:
    TFont font_;
};

class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name, const QString& caption = {});
    void SetCaption(const QString& c) { setText(c); }
    QString Caption() const { return text(); }
    void SetFont(const TFont& f);
    TFont Schrift() const { return font_; }
    std::function<void(Button* sender)> OnClick;

private:
    TFont font_;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption = {});
    void SetFont(const TFont& f);
    // A click with the left button, pressed and released on the label; with a handler the pointer
    // shows the hand over it.
    void SetOnClick(std::function<void()> klick);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::function<void()> onClick_;
    bool gedrueckt_ = false;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption = {});
    bool Checked() const { return isChecked(); }
    void SetChecked(bool c) { setChecked(c); }
    std::function<void(CheckBox* sender)> OnClick;
};

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(QWidget* parent, const QString& name, const QString& caption = {});
    void SetItems(const QStringList& items);
    QStringList Items() const;
    int ItemIndex() const;
    void SetItemIndex(int i);
    QWidget* Item(int i) const;
    std::function<void(RadioGroup* sender)> OnClick;

private:
    QButtonGroup* gruppe_;
    std::vector<QWidget*> knoepfe_;
};

// An image with an optional transparent colour, the colour of the picture's lower-left pixel.
class Image : public QWidget {
    Q_OBJECT
public:
    Image(QWidget* parent, const QString& name);
    void SetPicture(const QImage& bild);
    const QImage& Picture() const { return bild_; }
    // The same picture drawn at a finer resolution (its device pixel ratio set), shown in its place on a
    // scaled screen, where the picture itself would be enlarged pixel by pixel.
    void SetFinePicture(const QImage& bild);
    const QImage& FinePicture() const { return fein_; }
    bool Transparent = false;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage bild_;
    QImage fein_;
    QImage gezeigt_;  // what is drawn: the picture for this screen, its transparent colour let through
    const QImage* gezeigtVon_ = nullptr;
};
