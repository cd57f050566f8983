// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/FontU.h"

#include <array>
#include <cstddef>

#include "kit/Runden.h"
#include "platform/Fonts.h"

namespace {
const QString kArial = QStringLiteral("Arial");
const QString kSymbol = QStringLiteral("Symbol");

enum class Modus { Normal, Symbol, Index };

void Grundschrift(Canvas& C, int Groesse) {
    C.Font.Name = kArial;
    C.Font.Size = Groesse;
    C.Font.Bold = true;
}

int Indexgroesse(int Groesse) { return Round(Groesse * 0.75L); }

// The Symbol font's letters for alpha, beta, gamma and not-equal.
bool IstFormelzeichen(QChar c) { return c == u'a' || c == u'b' || c == u'g' || c == QChar(0x00B9); }

// A formula is drawn letter by letter; the Latin-1 letters are made once and shared, so that a label
// costs no allocation per letter.
QString Zeichen(QChar c) {
    static const auto tabelle = [] {
        std::array<QString, 256> t;
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = QString(QChar(char16_t(i)));
        return t;
    }();
    return c.unicode() < tabelle.size() ? tabelle[c.unicode()] : QString(c);
}
}  // namespace

void SchreibeFormel(Canvas& C, int X, int Y, TColor Farbe, const QString& Text, int Groesse) {
    C.Annotate(X, Y, Groesse, Farbe, Text);
    C.Font.Color = Farbe;
    Grundschrift(C, Groesse);
    const int klein = Indexgroesse(Groesse);
    Modus modus = Modus::Normal;
    int vorschub = 0;
    for (const QChar c : Text) {
        if (c == u'!') {
            modus = Modus::Index;
            continue;
        }
        if (c == u'#') {
            modus = Modus::Symbol;
            continue;
        }
        const QString zeichen = Zeichen(c);
        switch (modus) {
            case Modus::Normal:
                C.TextOut(X + vorschub, Y, zeichen);
                vorschub += C.TextWidth(zeichen);
                break;
            case Modus::Symbol:
                C.Font.Name = kSymbol;
                // Only the four Greek glyphs are shown, 2 points larger and 3 pixels higher than the
                // plain line; any other symbol leaves just its space.
                if (IstFormelzeichen(c)) {
                    C.Font.Size = Groesse + 2;
                    C.TextOut(X + vorschub, Y - 3, zeichen);
                }
                vorschub += C.TextWidth(zeichen);
                C.Font.Size = Groesse;
                C.Font.Name = kArial;
                modus = Modus::Normal;
                break;
            case Modus::Index:
                C.Font.Size = klein;
                C.TextOut(X + vorschub, Y + klein, zeichen);
                vorschub += C.TextWidth(zeichen);
                C.Font.Size = Groesse;
                modus = Modus::Normal;
                break;
        }
    }
}

QString Klartext(const QString& Text) {
    QString aus;
    aus.reserve(Text.size());
    bool symbol = false;
    for (const QChar c : Text) {
        if (c == u'!') continue;
        if (c == u'#') {
            symbol = true;
            continue;
        }
        // a symbol that is not one of the four shows only its space
        if (symbol && IstFormelzeichen(c)) aus += Fonts::Sichtbar(kSymbol, QString(c));
        if (!symbol) aus += c;
        symbol = false;
    }
    return aus;
}

int FormelBreite(Canvas& C, const QString& Text, int Groesse) {
    Grundschrift(C, Groesse);
    const int klein = Indexgroesse(Groesse);
    Modus modus = Modus::Normal;
    int breite = 0;
    for (const QChar c : Text) {
        if (c == u'!') {
            modus = Modus::Index;
            continue;
        }
        if (c == u'#') {
            breite += 3;
            modus = Modus::Normal;
            continue;
        }
        const QString zeichen = Zeichen(c);
        if (modus == Modus::Index) {
            C.Font.Size = klein;
            breite += C.TextWidth(zeichen);
            C.Font.Size = Groesse;
            modus = Modus::Normal;
        } else {
            breite += C.TextWidth(zeichen);
        }
    }
    return breite;
}

TFont ArialFett(int Groesse, TColor Farbe) { return TFont{QStringLiteral("Arial"), Groesse, true, Farbe}; }
