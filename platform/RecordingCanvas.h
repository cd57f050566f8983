// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that paints nothing and keeps every call with the integer coordinates it was given and the
// pen, brush and font in force, in call order. The scenario driver prints it; tests read it.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "platform/Canvas.h"

struct Zeichenaufruf {
    enum Art { Linie, Ellipse, Bogen, Rechteck, Text } art;
    int k[8] = {0, 0, 0, 0, 0, 0, 0, 0};  // line: x1 y1 x2 y2; boxes: l t r b; arc: l t r b xs ys xe ye
    TPen pen;
    TBrush brush;
    TFont font;
    QString text;

    // One line of the driver's draw log, e.g. "line 10 20 30 20 pen=#FF0000/1/solid".
    QString Zeile() const;
};

// A whole text named by Annotate, kept apart from the calls: it is no drawing, and the calls stay the
// same with or without it.
struct Anmerkung {
    std::size_t vor;  // the index of the call it was named before
    int x;
    int y;
    int groesse;
    TColor farbe;
    QString text;

    // One line of the driver's draw log, e.g. "write 570 200 size=14 color=#FF0000 \"Summe\"".
    QString Zeile() const;
};

class RecordingCanvas : public Canvas {
public:
    RecordingCanvas();
    void Ellipse(int l, int t, int r, int b) override;
    void Rectangle(int l, int t, int r, int b) override;
    void Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) override;
    void TextOut(int x, int y, const QString& text) override;
    TSize TextExtent(const QString& text) override;
    void Annotate(int x, int y, int size, TColor color, const QString& text) override;

    const std::vector<Zeichenaufruf>& Aufrufe() const { return aufrufe_; }
    const std::vector<Anmerkung>& Anmerkungen() const { return anmerkungen_; }
    void Leeren() {
        aufrufe_.clear();
        anmerkungen_.clear();
    }
    // One line per call, in call order.
    QStringList Zeilen() const;
    // The driver's draw log: the lines of the calls, each whole text's line before the calls that
    // draw it.
    QStringList Protokoll() const;

protected:
    void Line(int x1, int y1, int x2, int y2) override;

private:
    std::vector<Zeichenaufruf> aufrufe_;
    std::vector<Anmerkung> anmerkungen_;
};

QString FarbeHex(TColor c);  // "#RRGGBB"
