// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BmpBild.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>

namespace {
constexpr std::int64_t kHoechsteSeite = 1024;
constexpr std::int64_t kDateikopf = 14;

std::uint32_t Wort32(const QByteArray& d, qsizetype i) {
    return std::uint32_t(std::uint8_t(d[i])) | std::uint32_t(std::uint8_t(d[i + 1])) << 8 |
           std::uint32_t(std::uint8_t(d[i + 2])) << 16 | std::uint32_t(std::uint8_t(d[i + 3])) << 24;
}
std::uint32_t Wort16(const QByteArray& d, qsizetype i) {
    return std::uint32_t(std::uint8_t(d[i])) | std::uint32_t(std::uint8_t(d[i + 1])) << 8;
}

// The header as the program's pictures have it; Qt's own reader takes far more (compressed and OS/2
// bitmaps, bit fields, any size its allocation limit allows).
bool KopfTauglich(const QByteArray& d) {
    if (d.size() < kDateikopf + 40 || d[0] != 'B' || d[1] != 'M') return false;
    const std::int64_t beginn = Wort32(d, 10);
    const std::int64_t kopf = Wort32(d, 14);
    if (kopf != 40 && kopf != 108 && kopf != 124) return false;
    if (d.size() < kDateikopf + kopf) return false;
    const std::int64_t breite = std::int32_t(Wort32(d, 18));
    const std::int64_t hoehe = std::int32_t(Wort32(d, 22));
    const std::uint32_t ebenen = Wort16(d, 26), bits = Wort16(d, 28), kompression = Wort32(d, 30);
    if (ebenen != 1 || kompression != 0) return false;
    if (breite < 1 || breite > kHoechsteSeite || hoehe == 0 || std::llabs(hoehe) > kHoechsteSeite)
        return false;
    std::int64_t farben = 0;
    if (bits == 1 || bits == 4 || bits == 8) {
        farben = Wort32(d, 46);
        if (farben == 0) farben = std::int64_t(1) << bits;
        if (farben > (std::int64_t(1) << bits)) return false;
    } else if (bits != 24 && bits != 32) {
        return false;
    }
    if (beginn < kDateikopf + kopf + 4 * farben) return false;
    const std::int64_t zeile = (breite * bits + 31) / 32 * 4;
    return beginn + zeile * std::llabs(hoehe) <= d.size();
}
}  // namespace

QImage BmpDekodieren(const QByteArray& daten) {
    if (!KopfTauglich(daten)) return {};
    QByteArray kopie = daten;
    QBuffer puffer(&kopie);
    if (!puffer.open(QIODevice::ReadOnly)) return {};
    // Qt's reader of the format by name: one that detects the format loads every image plugin first.
    QImageReader leser(&puffer, "bmp");
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}
