// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target over the JPEG reader. Any crash, sanitizer report, slow input or large allocation
// is a finding; so is a picture the reader returns against its promise (wrong format, too large).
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray eingabe =
        QByteArray::fromRawData(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const QImage bild = JpegDekodieren(eingabe);
    if (!bild.isNull() &&
        (bild.format() != QImage::Format_RGB32 || bild.width() > 1024 || bild.height() > 1024))
        __builtin_trap();
    PlainerDurchgang(daten, groesse);
    return 0;
}
