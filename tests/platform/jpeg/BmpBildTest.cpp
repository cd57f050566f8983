// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of bitmap the reader takes (the title lettering at every scale, a palette picture) and those
// it refuses from their header: another format, compression, bit fields' depths, too large, empty,
// cut off.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <functional>
#include <ostream>

#include "platform/BmpBild.h"

namespace {

// Gives an empty array if the file cannot be opened; TitelUnveraendertGelesen then stops at its
// loadFromData check.
QByteArray Titel() {
    QFile f(QStringLiteral(VP_TITEL_BMP));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Overwrites four existing bytes, lowest first as BMP headers store them: 1025 becomes 01 04 00
// 00.
void Setze32(QByteArray& d, int i, quint32 w) {
    for (int k = 0; k < 4; ++k) d[i + k] = char((w >> (8 * k)) & 0xFF);
}
void Setze16(QByteArray& d, int i, quint32 w) {
    d[i] = char(w & 0xFF);
    d[i + 1] = char((w >> 8) & 0xFF);
}

QByteArray Palettenbild() {
    QImage bild(30, 20, QImage::Format_Indexed8);
    bild.setColorCount(4);
    for (int i = 0; i < 4; ++i) bild.setColor(i, qRgb(60 * i, 255 - 60 * i, 128));
    bild.fill(2);
    QByteArray d;
    QBuffer b(&d);
    b.open(QIODevice::WriteOnly);
    bild.save(&b, "BMP");
    return d;
}

struct Fall {
    const char* name;
    // A function, so the bytes are built when the test runs and not while the static table is
    // initialised.
    std::function<QByteArray()> daten;
    bool genommen;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// Starts from a fresh copy of the title each time, so a case differs from the accepted file only
// by its own change.
QByteArray Geaendert(const std::function<void(QByteArray&)>& aendern) {
    QByteArray d = Titel();
    aendern(d);
    return d;
}

// The offsets are BMP header fields: 10 start of the pixels, 14 header size, 18 width, 22 height,
// 26 planes, 28 bits per pixel, 30 compression. A negative height means rows stored from the top.
// LetzteZeileFehlt drops one whole row: 483 pixels of 3 bytes make 1449, padded to a multiple of
// four 1452, hence the + 3.
const Fall kFaelle[] = {
    {"Titel", [] { return Titel(); }, true},
    {"Palette", [] { return Palettenbild(); }, true},
    {"VonObenNachUnten", [] { return Geaendert([](QByteArray& d) { Setze32(d, 22, quint32(-40)); }); }, true},
    {"KeinBitmap", [] { return Geaendert([](QByteArray& d) { d[1] = 'X'; }); }, false},
    {"Lauflaengenkodiert", [] { return Geaendert([](QByteArray& d) { Setze32(d, 30, 1); }); }, false},
    {"Bitfelder", [] { return Geaendert([](QByteArray& d) { Setze32(d, 30, 3); }); }, false},
    {"SechzehnBit", [] { return Geaendert([](QByteArray& d) { Setze16(d, 28, 16); }); }, false},
    {"ZweiEbenen", [] { return Geaendert([](QByteArray& d) { Setze16(d, 26, 2); }); }, false},
    {"Os2Kopf", [] { return Geaendert([](QByteArray& d) { Setze32(d, 14, 12); }); }, false},
    {"Breiter1024", [] { return Geaendert([](QByteArray& d) { Setze32(d, 18, 1025); }); }, false},
    {"Hoeher1024", [] { return Geaendert([](QByteArray& d) { Setze32(d, 22, 1025); }); }, false},
    {"Riesig", [] { return Geaendert([](QByteArray& d) { Setze32(d, 18, 0x7FFFFFFF); }); }, false},
    {"HoeheNull", [] { return Geaendert([](QByteArray& d) { Setze32(d, 22, 0); }); }, false},
    {"LetzteZeileFehlt", [] { return Titel().chopped(483 * 3 + 3); }, false},
    {"DatenVorDemKopf", [] { return Geaendert([](QByteArray& d) { Setze32(d, 10, 20); }); }, false},
    {"PaletteZuGross",
     [] {
         QByteArray d = Palettenbild();
         // Offset 46 holds the number of palette colours; 8-bit indices can address 256 at most.
         Setze32(d, 46, 300);
         return d;
     },
     false},
    {"NurDerKopf", [] { return Titel().left(54); }, false},
};

class Bitmap : public ::testing::TestWithParam<Fall> {};

TEST_P(Bitmap, NimmtNurSeineArt) {
    const QByteArray d = GetParam().daten();
    // The 14-byte file header plus the 40-byte info header; NurDerKopf has exactly these and no
    // pixels.
    ASSERT_GE(d.size(), 54);
    const QImage bild = BmpDekodieren(d);
    EXPECT_EQ(!bild.isNull(), GetParam().genommen);
    if (!bild.isNull()) {
        EXPECT_TRUE(bild.width() <= 1024 && bild.height() <= 1024);
    }
}

INSTANTIATE_TEST_SUITE_P(Arten, Bitmap, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bitmap, TitelUnveraendertGelesen) {
    const QByteArray d = Titel();
    QImage qt;
    ASSERT_TRUE(qt.loadFromData(d, "BMP"));
    // QImage's comparison covers size and format as well as the pixels.
    EXPECT_EQ(BmpDekodieren(d), qt);
}
}  // namespace
