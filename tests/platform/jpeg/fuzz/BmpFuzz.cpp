// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target over the bitmap reader. Any crash, sanitizer report, slow input or large allocation
// is a finding; so is a picture decoded from a file the reader promises to refuse (read from the file's
// headers here on their own) or one whose size differs from its header's.
#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/BmpBild.h"

namespace {

struct Kopf {
    quint16 magie = 0, ebenen = 0, bits = 0;
    quint32 dateigroesse = 0, beginn = 0, kopfgroesse = 0, kompression = 0, farben = 0;
    qint32 breite = 0, hoehe = 0;
};

// The reason a picture must not have come back, or nullptr.
const char* MussAbgelehntWerden(const QByteArray& d, const QImage& bild) {
    QDataStream s(d);
    s.setByteOrder(QDataStream::LittleEndian);
    Kopf k;
    quint16 frei16 = 0;
    quint32 frei32 = 0;
    s >> k.magie >> k.dateigroesse >> frei16 >> frei16 >> k.beginn >> k.kopfgroesse >> k.breite >> k.hoehe >>
        k.ebenen >> k.bits >> k.kompression >> frei32 >> frei32 >> frei32 >> k.farben;
    if (s.status() != QDataStream::Ok) return "shorter than its headers";
    if (k.magie != 0x4D42) return "not \"BM\"";
    if (k.kopfgroesse != 40 && k.kopfgroesse != 108 && k.kopfgroesse != 124) return "another header";
    if (k.ebenen != 1) return "not one plane";
    if (k.kompression != 0) return "compressed or bit fields";
    const bool palette = k.bits == 1 || k.bits == 4 || k.bits == 8;
    if (!palette && k.bits != 24 && k.bits != 32) return "another depth";
    const qint64 breite = k.breite, hoehe = k.hoehe < 0 ? -qint64(k.hoehe) : qint64(k.hoehe);
    if (breite < 1 || breite > 1024 || hoehe < 1 || hoehe > 1024) return "a side outside 1..1024";
    const qint64 farben = palette ? (k.farben ? qint64(k.farben) : qint64(1) << k.bits) : 0;
    if (palette && farben > (qint64(1) << k.bits)) return "a palette too large";
    if (qint64(k.beginn) < 14 + qint64(k.kopfgroesse) + 4 * farben) return "pixels inside the headers";
    const qint64 zeile = ((breite * k.bits + 31) / 32) * 4;
    if (qint64(k.beginn) + zeile * hoehe > d.size()) return "cut off";
    if (bild.width() != breite || bild.height() != hoehe) return "a size other than its header's";
    return nullptr;
}

// The self-test's reader (VARNOPEL_FUZZ_SELBSTTEST=1): Qt's own, which takes far more.
QImage Nachgiebig(const QByteArray& d) {
    QImage bild;
    if (d.size() > 30 && d[18] != 0 && std::uint8_t(d[21]) == 0 && std::uint8_t(d[25]) == 0)
        bild.loadFromData(d, "BMP");
    return bild;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray eingabe =
        QByteArray::fromRawData(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    static const bool selbsttest = std::getenv("VARNOPEL_FUZZ_SELBSTTEST") != nullptr;
    const QImage bild = selbsttest ? Nachgiebig(eingabe) : BmpDekodieren(eingabe);
    if (bild.isNull()) return 0;
    if (const char* grund = MussAbgelehntWerden(eingabe, bild)) {
        std::fprintf(stderr, "the reader decoded a bitmap it promises to refuse: %s\n", grund);
        __builtin_trap();
    }
    return 0;
}
