// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RecordingCanvas.h"

#include "platform/Fonts.h"

// Records drawing calls instead of painting them and turns the record into text. Each drawing
// method appends one entry holding its coordinates and copies of the current pen, brush and font,
// so later changes to these leave earlier entries as they were. Whole texts go to a second list,
// tied to the calls by index. The log is formatted only on request, when Protokoll merges both
// lists in call order.
QString FarbeHex(TColor c) {
    return QStringLiteral("#%1%2%3")
        .arg(RotAnteil(c), 2, 16, QLatin1Char('0'))
        .arg(GruenAnteil(c), 2, 16, QLatin1Char('0'))
        .arg(BlauAnteil(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

namespace {
QString StilName(TPenStyle s) {
    switch (s) {
        case psSolid:
            return QStringLiteral("solid");
        case psDash:
            return QStringLiteral("dash");
        case psDot:
            return QStringLiteral("dot");
        case psDashDot:
            return QStringLiteral("dashdot");
        case psDashDotDot:
            return QStringLiteral("dashdotdot");
        case psClear:
            return QStringLiteral("clear");
    }
    // A style without a case above is logged as solid.
    return QStringLiteral("solid");
}

QString PenText(const TPen& p) {
    return QStringLiteral("pen=%1/%2/%3").arg(FarbeHex(p.Color)).arg(p.Width).arg(StilName(p.Style));
}

QString BrushText(const TBrush& b) {
    return QStringLiteral("brush=%1/%2")
        .arg(FarbeHex(b.Color), b.Style == bsSolid ? QStringLiteral("solid") : QStringLiteral("clear"));
}

// A quoted text of the log: `"` and `\` escaped with `\`.
QString Zitiert(const QString& text) {
    QString t = text;
    // Backslashes go first: the other way round, the backslash put before a quote would itself be
    // doubled. So a"b becomes a\"b.
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// n must not exceed the array's length; the callers pass 2, 4 or 8, the number of coordinates
// their kind of call fills.
QString Zahlen(const int* k, int n) {
    QStringList l;
    for (int i = 0; i < n; ++i) l << QString::number(k[i]);
    return l.join(QLatin1Char(' '));
}
}  // namespace

QString Zeichenaufruf::Zeile() const {
    switch (art) {
        case Linie:
            return QStringLiteral("line %1 %2").arg(Zahlen(k, 4), PenText(pen));
        case Ellipse:
            return QStringLiteral("ellipse %1 %2 %3").arg(Zahlen(k, 4), PenText(pen), BrushText(brush));
        case Bogen:
            return QStringLiteral("arc %1 %2").arg(Zahlen(k, 8), PenText(pen));
        case Rechteck:
            return QStringLiteral("rect %1 %2 %3").arg(Zahlen(k, 4), PenText(pen), BrushText(brush));
        case Text:
            // The text goes in with the last arg call, so a %1 inside it stays as it is instead of
            // being taken for a placeholder.
            return QStringLiteral("text %1 font=%2/%3/%4 color=%5 %6")
                .arg(Zahlen(k, 2), font.Name)
                .arg(font.Size)
                .arg(font.Bold ? QStringLiteral("bold") : QStringLiteral("plain"), FarbeHex(font.Color),
                     Zitiert(text));
    }
    return {};
}

QString Anmerkung::Zeile() const {
    return QStringLiteral("write %1 %2 size=%3 color=%4 %5")
        .arg(x)
        .arg(y)
        .arg(groesse)
        .arg(FarbeHex(farbe), Zitiert(text));
}

// A figure makes a few dozen to a few hundred calls; growing the list step by step would cost more than
// recording them.
RecordingCanvas::RecordingCanvas() { aufrufe_.reserve(256); }

void RecordingCanvas::Line(int x1, int y1, int x2, int y2) {
    // The entries of k that are not given stay 0.
    aufrufe_.push_back({Zeichenaufruf::Linie, {x1, y1, x2, y2}, Pen, Brush, Font, {}});
}

void RecordingCanvas::Ellipse(int l, int t, int r, int b) {
    aufrufe_.push_back({Zeichenaufruf::Ellipse, {l, t, r, b}, Pen, Brush, Font, {}});
}

void RecordingCanvas::Rectangle(int l, int t, int r, int b) {
    aufrufe_.push_back({Zeichenaufruf::Rechteck, {l, t, r, b}, Pen, Brush, Font, {}});
}

void RecordingCanvas::Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    aufrufe_.push_back({Zeichenaufruf::Bogen, {l, t, r, b, xs, ys, xe, ye}, Pen, Brush, Font, {}});
}

void RecordingCanvas::TextOut(int x, int y, const QString& text) {
    // built in place: a temporary would be cleared and moved once more
    Zeichenaufruf& a = aufrufe_.emplace_back();
    a.art = Zeichenaufruf::Text;
    a.k[0] = x;
    a.k[1] = y;
    a.pen = Pen;
    a.brush = Brush;
    a.font = Font;
    a.text = text;
}

void RecordingCanvas::Annotate(int x, int y, int size, TColor color, const QString& text) {
    // The number of calls so far is the index of the next one: after three calls vor is 3, which
    // places the text before the fourth.
    anmerkungen_.push_back({aufrufe_.size(), x, y, size, color, text});
}

TSize RecordingCanvas::TextExtent(const QString& text) { return Fonts::Ausdehnung(Font, text); }

QStringList RecordingCanvas::Zeilen() const {
    QStringList l;
    for (const auto& a : aufrufe_) l << a.Zeile();
    return l;
}

// A single pass is enough, because calls are only appended between clearings and Leeren empties
// both lists, so vor never decreases along the list.
QStringList RecordingCanvas::Protokoll() const {
    QStringList l;
    auto anmerkung = anmerkungen_.begin();
    // Runs one step past the last call, so that texts named after it are still written. With two
    // calls and texts at 0 and 2, the order is text, call, call, text.
    for (std::size_t i = 0; i <= aufrufe_.size(); ++i) {
        for (; anmerkung != anmerkungen_.end() && anmerkung->vor == i; ++anmerkung) l << anmerkung->Zeile();
        if (i < aufrufe_.size()) l << aufrufe_[i].Zeile();
    }
    return l;
}
