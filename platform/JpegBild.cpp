#include "platform/JpegBild.h"

#include <csetjmp>
#include <cstdio>

// jpeglib.h relies on FILE and size_t being declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace {

constexpr JDIMENSION kHoechsteSeite = 16384;

// libjpeg's own error handler ends the process; this one jumps back into JpegDekodieren instead.
struct Fehlerbehandlung {
    jpeg_error_mgr basis;
    std::jmp_buf ruecksprung;
    int schaeden;  // warnings that mean the picture is incomplete or corrupt
};

[[noreturn]] void FehlerAbbruch(j_common_ptr cinfo) {
    auto* fehler = reinterpret_cast<Fehlerbehandlung*>(cinfo->err);
    std::longjmp(fehler->ruecksprung, 1);
}

// A warning (level -1) is libjpeg's way of saying that it went on with damaged data: a file cut off in
// the middle of the scan ("Premature end of JPEG file") still returns every row, the rest filled grey.
// Such a picture is as unusable as one that fails outright. Only notes about metadata are harmless.
void Meldung(j_common_ptr cinfo, int stufe) {
    if (stufe >= 0) return;  // trace messages
    auto* fehler = reinterpret_cast<Fehlerbehandlung*>(cinfo->err);
    switch (fehler->basis.msg_code) {
        case JWRN_ADOBE_XFORM:
        case JWRN_JFIF_MAJOR:
            break;
        default:
            ++fehler->schaeden;
    }
}

void KeineAusgabe(j_common_ptr) {}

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
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(daten.constData()),
                 static_cast<unsigned long>(daten.size()));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.image_width > kHoechsteSeite ||
        cinfo.image_height > kHoechsteSeite) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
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
    const bool vollstaendig = cinfo.output_scanline == cinfo.output_height;
    if (vollstaendig) jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return vollstaendig && fehler.schaeden == 0;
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
    QImage bild;
    if (!Dekodieren(cinfo, fehler, daten, bild)) return {};
    return bild;
}
