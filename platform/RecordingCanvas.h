#pragma once
// A canvas that paints nothing and keeps every call with the integer coordinates it was given and the
// pen, brush and font in force, in call order. The scenario driver prints it; tests read it.
#include <QString>
#include <QStringList>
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

class RecordingCanvas : public Canvas {
public:
    RecordingCanvas();
    void Ellipse(int l, int t, int r, int b) override;
    void Rectangle(int l, int t, int r, int b) override;
    void Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) override;
    void TextOut(int x, int y, const QString& text) override;
    TSize TextExtent(const QString& text) override;

    const std::vector<Zeichenaufruf>& Aufrufe() const { return aufrufe_; }
    void Leeren() { aufrufe_.clear(); }
    QStringList Zeilen() const;

protected:
    void Line(int x1, int y1, int x2, int y2) override;

private:
    std::vector<Zeichenaufruf> aufrufe_;
};

QString FarbeHex(TColor c);  // "#RRGGBB"
