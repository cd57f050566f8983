// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every test of a working window starts from: the window made, shown and activated as the start
// window opens it, with the display values of a 96-dpi screen; its drawing as recorded calls; a menu
// item chosen as a pupil chooses it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <initializer_list>
#include <memory>

#include "Anzeigewerte.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

class QAction;
class QMenu;

// Opens a submenu (its opening handler runs, as a pupil's click does), closes it and chooses the item,
// if one is given.
void Waehlen(QMenu* menu, QAction* eintrag = nullptr);

// One paint of the window on a recording canvas, a line per call.
QStringList Zeichnung(TForm& f);

// A working window of type T as the start window opens it: shown, then its activation.
template <class T>
std::unique_ptr<T> Gezeigt() {
    ZeigerFreigeben();
    auto w = std::make_unique<T>();
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->FormActivate();
    return w;
}

// The fixture of a window test: a fresh window of type T before each test (Gezeigt), gone after it,
// and the pointer free again. A derived SetUp calls Fensterprobe<T>::SetUp() first.
template <class T>
class Fensterprobe : public Anzeigewerte {
protected:
    void SetUp() override {
        Anzeigewerte::SetUp();
        fenster_ = Gezeigt<T>();
        w = fenster_.get();
    }
    void TearDown() override {
        w = nullptr;
        fenster_.reset();
        Anzeigewerte::TearDown();
    }

    QStringList Zeichnung() { return ::Zeichnung(*w); }
    // The drawn lines that start with `anfang` (a regular expression).
    QStringList Zeilen(const QString& anfang) { return Zeichnung().filter(QRegularExpression("^" + anfang)); }
    // Left clicks on the window's drawing area, in client coordinates.
    void Klicks(std::initializer_list<QPoint> punkte) {
        for (QPoint p : punkte) w->FormMouseDown(mbLeft, p.x(), p.y());
    }

    T* w = nullptr;

private:
    std::unique_ptr<T> fenster_;
};
