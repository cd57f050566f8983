// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target over the JPEG reader. Any crash, sanitizer report, slow input or large allocation
// is a finding; so is a picture the reader returns against its promise (wrong format, too large).
//
// A picture decoded from a file the reader promises to refuse (read from the file's markers by a walk of
// its own) is a finding too.
//
// libjpeg comes from the system, without coverage instrumentation, so the fuzzer would see only the
// reader's own few branches. A second, plain pass of libjpeg over small inputs reports each message it
// raises (every marker read, every warning, the error that ends it, the scan count) as an extra
// coverage counter: that shows the fuzzer which of libjpeg's paths an input reaches.
#include <QByteArray>
#include <QImage>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// jpeglib.h relies on FILE and size_t being declared before it.
#include <jerror.h>
#include <jpeglib.h>

#include "platform/JpegBild.h"

namespace {

constexpr int kFelder = 1024;
__attribute__((section("__libfuzzer_extra_counters"))) uint8_t gZaehler[kFelder];

void Zaehlen(int feld) {
    uint8_t& z = gZaehler[static_cast<unsigned>(feld) % kFelder];
    if (z < 255) ++z;
}

struct Spur {
    jpeg_error_mgr basis;
    jpeg_progress_mgr fortschritt;
    std::jmp_buf ruecksprung;
};

[[noreturn]] void SpurFehler(j_common_ptr cinfo) {
    Zaehlen(512 + cinfo->err->msg_code);
    std::longjmp(reinterpret_cast<Spur*>(cinfo->err)->ruecksprung, 1);
}

void SpurMeldung(j_common_ptr cinfo, int stufe) {
    const int code = cinfo->err->msg_code;
    Zaehlen(code * 2 + (stufe < 0 ? 1 : 0));
    if (code == JTRC_SOF) Zaehlen(384 + (cinfo->err->msg_parm.i[0] & 0x0F));
}

void SpurFortschritt(j_common_ptr cinfo) {
    const int scan = reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number;
    Zaehlen(400 + (scan < 64 ? scan : 64));
    if (scan > 64) SpurFehler(cinfo);
}

void SpurAusgabe(j_common_ptr) {}

// Reads every header but decodes only pictures of at most 256 pixels a side and 64 scans, so that the
// pass stays quick; within that it takes everything libjpeg takes.
void PlainerDurchgang(const uint8_t* daten, size_t groesse) {
    jpeg_decompress_struct cinfo{};
    Spur spur{};
    cinfo.err = jpeg_std_error(&spur.basis);
    spur.basis.error_exit = SpurFehler;
    spur.basis.emit_message = SpurMeldung;
    spur.basis.output_message = SpurAusgabe;
    spur.fortschritt.progress_monitor = SpurFortschritt;
    if (setjmp(spur.ruecksprung)) {
        jpeg_destroy_decompress(&cinfo);
        return;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &spur.fortschritt;
    jpeg_mem_src(&cinfo, daten, static_cast<unsigned long>(groesse));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.image_width > 256 ||
        cinfo.image_height > 256 || cinfo.num_components > 4) {
        jpeg_destroy_decompress(&cinfo);
        return;
    }
    jpeg_start_decompress(&cinfo);
    JSAMPARRAY zeile = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                  cinfo.output_width * cinfo.output_components, 1);
    while (cinfo.output_scanline < cinfo.output_height)
        if (jpeg_read_scanlines(&cinfo, zeile, 1) != 1) break;
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
}

// What the reader promises to refuse, read from the file's own markers independently of libjpeg: the
// reason a picture must not have come back, or nullptr. The walk goes from marker to marker and through
// the entropy-coded data of each scan (stuffed bytes, restart markers, fill bytes) to the end marker.
const char* MussAbgelehntWerden(const uint8_t* d, size_t n) {
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return "no start marker";
    size_t i = 2;
    int scans = 0;
    bool rahmen = false;
    for (;;) {
        if (i >= n) return "cut off before the end marker";
        if (d[i] != 0xFF) return "stray bytes between markers";
        while (i < n && d[i] == 0xFF) ++i;  // fill bytes
        if (i >= n) return "cut off before the end marker";
        const uint8_t m = d[i++];
        if (m == 0xD9) return scans == 0 ? "no scan" : nullptr;  // EOI
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) continue;     // TEM, RSTn outside a scan
        if (i + 2 > n) return "cut off in a marker";
        const size_t laenge = size_t(d[i]) << 8 | d[i + 1];
        if (laenge < 2 || i + laenge > n) return "cut off in a marker segment";
        const uint8_t* seg = d + i + 2;
        const size_t segLaenge = laenge - 2;
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            if (m != 0xC0 && m != 0xC2)
                return "neither baseline nor progressive (extended, lossless, "
                       "hierarchical or arithmetic)";
            if (segLaenge < 6) return "short frame header";
            if (seg[0] != 8) return "not 8-bit samples";
            const unsigned hoehe = unsigned(seg[1]) << 8 | seg[2];
            const unsigned breite = unsigned(seg[3]) << 8 | seg[4];
            if (hoehe > 1024 || breite > 1024) return "over 1024 a side";
            if (seg[5] != 1 && seg[5] != 3) return "neither grayscale nor three components (CMYK, YCCK)";
            rahmen = true;
        }
        if (m == 0xCC) return "arithmetic coding conditioning";
        i += laenge;
        if (m != 0xDA) continue;  // SOS: its entropy-coded data follow
        if (!rahmen) return "a scan before the frame";
        if (++scans > 32) return "more than 32 scans";
        while (i < n) {
            if (d[i] != 0xFF) {
                ++i;
                continue;
            }
            size_t k = i + 1;
            while (k < n && d[k] == 0xFF) ++k;
            if (k >= n) break;
            if (d[k] == 0x00 || (d[k] >= 0xD0 && d[k] <= 0xD7)) {
                i = k + 1;
                continue;
            }
            i = k - 1;  // the marker that ends the scan
            break;
        }
    }
}

// The self-test's reader (VARNOPEL_FUZZ_SELBSTTEST=1): libjpeg as it comes, which decodes whatever it
// can, arithmetic coding and CMYK included, warnings or not. The promise check must catch it at once.
QImage Nachgiebig(const uint8_t* daten, size_t groesse) {
    jpeg_decompress_struct cinfo{};
    Spur spur{};
    cinfo.err = jpeg_std_error(&spur.basis);
    spur.basis.error_exit = SpurFehler;
    spur.basis.output_message = SpurAusgabe;
    QImage bild;
    if (setjmp(spur.ruecksprung)) {
        jpeg_destroy_decompress(&cinfo);
        return {};
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, daten, static_cast<unsigned long>(groesse));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.image_width > 4096 ||
        cinfo.image_height > 4096) {
        jpeg_destroy_decompress(&cinfo);
        return {};
    }
    jpeg_start_decompress(&cinfo);
    JSAMPARRAY zeile = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                  cinfo.output_width * cinfo.output_components, 1);
    while (cinfo.output_scanline < cinfo.output_height) jpeg_read_scanlines(&cinfo, zeile, 1);
    bild = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return bild;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray eingabe =
        QByteArray::fromRawData(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    static const bool selbsttest = std::getenv("VARNOPEL_FUZZ_SELBSTTEST") != nullptr;
    const QImage bild = selbsttest ? Nachgiebig(daten, groesse) : JpegDekodieren(eingabe);
    if (!bild.isNull()) {
        if (bild.format() != QImage::Format_RGB32 || bild.width() > 1024 || bild.height() > 1024) {
            std::fprintf(stderr, "the reader returned a %d x %d picture of format %d\n", bild.width(),
                         bild.height(), int(bild.format()));
            __builtin_trap();
        }
        if (const char* grund = MussAbgelehntWerden(daten, groesse)) {
            std::fprintf(stderr, "the reader decoded a file it promises to refuse: %s\n", grund);
            __builtin_trap();
        }
    }
    PlainerDurchgang(daten, groesse);
    return 0;
}
