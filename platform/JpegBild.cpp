// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/JpegBild.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// jpeglib.h relies on FILE and size_t being declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace {

constexpr JDIMENSION kHoechsteSeite = 1024;
constexpr int kHoechsteScans = 32;
constexpr int kBaseline = 0xC0;    // SOF0
constexpr int kProgressiv = 0xC2;  // SOF2

// libjpeg's own error handler ends the process; this one jumps back into JpegDekodieren instead. The
// same record watches the frame marker and the scans as libjpeg reads them.
struct Fehlerbehandlung {
    jpeg_error_mgr basis;
    jpeg_progress_mgr fortschritt;
    std::jmp_buf ruecksprung;
    int rahmen;            // the frame marker libjpeg read, 0 before it
    unsigned komponenten;  // one bit per component index that appeared in a scan
};

Fehlerbehandlung& Behandlung(j_common_ptr cinfo) { return *reinterpret_cast<Fehlerbehandlung*>(cinfo->err); }

[[noreturn]] void FehlerAbbruch(j_common_ptr cinfo) { std::longjmp(Behandlung(cinfo).ruecksprung, 1); }

// Refusing from inside libjpeg takes the same way out as its own errors.
[[noreturn]] void Ablehnen(j_common_ptr cinfo) {
    (*cinfo->err->error_exit)(cinfo);
    std::abort();  // error_exit does not come back
}

// A warning (level -1) is libjpeg's way of saying that it goes on with damaged data: a file cut off in
// the middle of the scan ("Premature end of JPEG file") still returns every row, the rest filled grey.
// Such a picture is as unusable as one that fails outright, so decoding stops at the first one. Only
// notes about metadata are harmless. The trace of the frame header tells which frame it is, before its
// components are set up: the libjpeg 6b interface, libjpeg-turbo's default, has no field that tells
// baseline from extended.
void Meldung(j_common_ptr cinfo, int stufe) {
    Fehlerbehandlung& fehler = Behandlung(cinfo);
    const int code = fehler.basis.msg_code;
    if (code == JTRC_SOF) {
        fehler.rahmen = fehler.basis.msg_parm.i[0];
        if (fehler.rahmen != kBaseline && fehler.rahmen != kProgressiv) Ablehnen(cinfo);
        return;
    }
    if (stufe >= 0) return;  // other trace messages
    if (code == JWRN_ADOBE_XFORM || code == JWRN_JFIF_MAJOR) return;
    Ablehnen(cinfo);
}

void KeineAusgabe(j_common_ptr) {}

// Notes the components of the scan being read; libjpeg calls it before each piece of input it absorbs,
// so a scan past the limit is refused before any of its data is decoded.
void ScanPruefen(j_decompress_ptr cinfo) {
    if (cinfo->input_scan_number > kHoechsteScans) Ablehnen(reinterpret_cast<j_common_ptr>(cinfo));
    Fehlerbehandlung& fehler = Behandlung(reinterpret_cast<j_common_ptr>(cinfo));
    for (int i = 0; i < cinfo->comps_in_scan; ++i)
        fehler.komponenten |= 1u << cinfo->cur_comp_info[i]->component_index;
}

void Fortschritt(j_common_ptr cinfo) {
    if (cinfo->is_decompressor) ScanPruefen(reinterpret_cast<j_decompress_ptr>(cinfo));
}

// Every component appeared in a scan and, in a progressive picture, every coefficient of every
// component reached full precision (libjpeg keeps -1 for a coefficient no scan has brought).
bool Vollstaendig(const jpeg_decompress_struct& cinfo, const Fehlerbehandlung& fehler) {
    if (fehler.komponenten != (1u << cinfo.num_components) - 1u) return false;
    if (!cinfo.progressive_mode) return true;
    if (cinfo.coef_bits == nullptr) return false;
    for (int c = 0; c < cinfo.num_components; ++c)
        for (int k = 0; k < DCTSIZE2; ++k)
            if (cinfo.coef_bits[c][k] != 0) return false;
    return true;
}

// Everything that can longjmp happens in here. Only plain values live in this frame, and the picture
// belongs to the caller, so jumping out of libjpeg skips no destructor and leaves nothing half-built
// that is used afterwards.
bool Dekodieren(jpeg_decompress_struct& cinfo, Fehlerbehandlung& fehler, const QByteArray& daten,
                QImage& bild) {
    if (setjmp(fehler.ruecksprung)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &fehler.fortschritt;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(daten.constData()),
                 static_cast<unsigned long>(daten.size()));
    // The header ends with the first scan's header, so its components are known here; the sizes are
    // checked before jpeg_start_decompress takes memory for them.
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.arith_code || cinfo.data_precision != 8 ||
        fehler.rahmen != (cinfo.progressive_mode ? kProgressiv : kBaseline) ||
        cinfo.image_width > kHoechsteSeite || cinfo.image_height > kHoechsteSeite) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    ScanPruefen(&cinfo);
    const bool grau = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    if (!grau && cinfo.jpeg_color_space != JCS_YCbCr && cinfo.jpeg_color_space != JCS_RGB) {
        jpeg_destroy_decompress(&cinfo);  // CMYK and YCCK are print formats the program never shows
        return false;
    }
#if defined(JCS_ALPHA_EXTENSIONS) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // A colour picture's rows come out as the image's own pixels (blue, green, red, opaque alpha)
    const bool direkt = !grau;
    cinfo.out_color_space = grau ? JCS_GRAYSCALE : JCS_EXT_BGRA;
#else
    const bool direkt = false;
    cinfo.out_color_space = grau ? JCS_GRAYSCALE : JCS_RGB;
#endif
    jpeg_start_decompress(&cinfo);

    const int breite = static_cast<int>(cinfo.output_width);
    const int hoehe = static_cast<int>(cinfo.output_height);
    bild = QImage(breite, hoehe, QImage::Format_RGB32);
    if (bild.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Freed by libjpeg itself, on the normal path and after a jump alike; not needed for direct rows.
    JSAMPARRAY zeile = direkt
                           ? nullptr
                           : (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                        cinfo.output_width * cinfo.output_components, 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW ziel = direkt ? bild.scanLine(y) : zeile[0];
        if (jpeg_read_scanlines(&cinfo, &ziel, 1) != 1) break;
        if (direkt) continue;
        const JSAMPLE* q = zeile[0];
        auto* z = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            if (grau) {
                z[x] = qRgb(q[x], q[x], q[x]);
            } else {
                const qsizetype i = 3 * qsizetype(x);
                z[x] = qRgb(q[i], q[i + 1], q[i + 2]);
            }
        }
    }
    // All scans of a picture of several were read before its first row came out. The progression state
    // lives in libjpeg's per-picture memory, which jpeg_finish_decompress frees.
    const bool gut = cinfo.output_scanline == cinfo.output_height && Vollstaendig(cinfo, fehler);
    if (gut) jpeg_finish_decompress(&cinfo);  // reads on to the end marker
    jpeg_destroy_decompress(&cinfo);
    return gut;
}

}  // namespace

QImage JpegDekodieren(const QByteArray& daten) {
    if (daten.isEmpty()) return {};
    jpeg_decompress_struct cinfo{};
    Fehlerbehandlung fehler{};
    cinfo.err = jpeg_std_error(&fehler.basis);
    fehler.basis.error_exit = FehlerAbbruch;
    fehler.basis.emit_message = Meldung;
    fehler.basis.output_message = KeineAusgabe;
    fehler.fortschritt.progress_monitor = Fortschritt;
    QImage bild;
    if (!Dekodieren(cinfo, fehler, daten, bild)) return {};
    return bild;
}
