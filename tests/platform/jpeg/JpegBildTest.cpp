// SPDX-License-Identifier: GPL-3.0-or-later
// The start window's two pictures as they are committed, the kinds of JPEG the decoder takes and those it
// refuses, and its behaviour on damaged data.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

// jpeglib.h relies on FILE and size_t being declared before it.
#include <jpeglib.h>

#include "platform/JpegBild.h"

namespace {

QByteArray Lesen(const char* datei) {
    QFile f(QString::fromUtf8(datei));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool IstWeisslich(QRgb c) { return qRed(c) >= 235 && qGreen(c) >= 235 && qBlue(c) >= 235; }
bool IstSchwarz(QRgb c) { return qRed(c) <= 40 && qGreen(c) <= 40 && qBlue(c) <= 40; }
bool IstRosa(QRgb c) {
    return qRed(c) >= 200 && qBlue(c) >= qGreen(c) + 30 && qRed(c) >= qBlue(c) + 40 && qGreen(c) <= 140;
}

TEST(JpegBild, DekodiertDieIllustration) {
    const QByteArray daten = Lesen(VP_BILD_JPG);
    ASSERT_FALSE(daten.isEmpty());
    const QImage bild = JpegDekodieren(daten);
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.format(), QImage::Format_RGB32);
    EXPECT_EQ(bild.size(), QSize(322, 331));
    EXPECT_TRUE(IstWeisslich(bild.pixel(20, 20)));

    // The middle of the triangle's lowest side, found by walking up from the bottom edge below it.
    int schwarz = 0;
    for (int y = bild.height() - 4; y > bild.height() / 2; --y)
        if (IstSchwarz(bild.pixel(bild.width() / 3, y))) ++schwarz;
    EXPECT_GT(schwarz, 0);
}

TEST(JpegBild, GleichesErgebnisWieQt) {
    // Qt's own reader uses the same library; both must agree on the committed picture.
    const QByteArray daten = Lesen(VP_BILD_JPG);
    const QImage eigen = JpegDekodieren(daten);
    QImage qt;
    ASSERT_TRUE(qt.loadFromData(daten, "JPG"));
    qt = qt.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(eigen.size(), qt.size());
    int abweichend = 0;
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x) {
            const QRgb a = eigen.pixel(x, y), b = qt.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                std::abs(qBlue(a) - qBlue(b)) > 2)
                ++abweichend;
        }
    EXPECT_EQ(abweichend, 0);
}

TEST(JpegBild, GrauwertBild) {
    QImage grau(40, 30, QImage::Format_Grayscale8);
    grau.fill(0);
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x) grau.setPixel(x, y, qRgb(255, 255, 255));
    QByteArray daten;
    {
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(grau.save(&puffer, "JPG", 95));
    }
    const qsizetype sof = daten.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    ASSERT_EQ(daten[sof + 9], 1) << "expected a one-component JPEG";
    const QImage bild = JpegDekodieren(daten);
    ASSERT_EQ(bild.size(), QSize(40, 30));
    EXPECT_EQ(bild.format(), QImage::Format_RGB32);
    EXPECT_TRUE(IstSchwarz(bild.pixel(5, 15)));
    EXPECT_TRUE(IstWeisslich(bild.pixel(35, 15)));
}

struct Kaputt {
    const char* name;
    QByteArray daten;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const Kaputt& f, std::ostream* os) { *os << f.name; }

class KaputteDaten : public ::testing::TestWithParam<Kaputt> {};

TEST_P(KaputteDaten, GebenEinLeeresBild) {
    EXPECT_TRUE(JpegDekodieren(GetParam().daten).isNull());
    // Still here: libjpeg's error path did not end the process.
}

// Offset of the first start-of-scan marker, so that a cut can fall inside the tables before it.
qsizetype ScanBeginn(const QByteArray& d) { return d.indexOf(QByteArray("\xFF\xDA", 2)); }

std::vector<Kaputt> KaputteFaelle() {
    const QByteArray echt = Lesen(VP_BILD_JPG);
    const qsizetype sos = ScanBeginn(echt);
    return {
        {"leer", QByteArray()},
        {"nur_SOI", QByteArray("\xFF\xD8", 2)},
        {"Unsinn", QByteArray("\x00\x07 kein Bild, nur Text und noch ein wenig mehr", 46)},
        {"mitten_in_den_Tabellen", echt.left(sos / 2)},
        {"vor_dem_Scan", echt.left(sos + 2)},
        {"Scan_zur_Haelfte", echt.left(sos + (echt.size() - sos) / 2)},
        {"ohne_EOI", echt.left(echt.size() - 2)},
    };
}

INSTANTIATE_TEST_SUITE_P(JpegBild, KaputteDaten, ::testing::ValuesIn(KaputteFaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JpegBild, RiesigeAbmessungenWerdenAbgelehnt) {
    // A sound header that announces 20000 x 8 pixels: refused before any memory is taken for it.
    QImage klein(8, 8, QImage::Format_RGB32);
    klein.fill(Qt::white);
    QByteArray daten;
    {
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(klein.save(&puffer, "JPG"));
    }
    const qsizetype sof = daten.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    ASSERT_FALSE(JpegDekodieren(daten).isNull());
    daten[sof + 7] = char(20000 >> 8);  // width, big-endian, after length, precision and height
    daten[sof + 8] = char(20000 & 0xFF);
    EXPECT_TRUE(JpegDekodieren(daten).isNull());
}

// ---------------------------------------------------------------------------------------------------
// Pictures made here with libjpeg itself, one of each kind the reader takes and of each it refuses.

struct Art {
    int breite = 48;
    int hoehe = 40;
    J_COLOR_SPACE raum = JCS_YCbCr;  // as stored in the file
    bool progressiv = false;
    bool arithmetisch = false;
    bool baseline = true;  // quantisation tables kept to 8 bits
    int qualitaet = 90;
    unsigned neustart = 0;  // restart interval in MCUs
    std::vector<jpeg_scan_info> scans;
};

// A picture with edges and ramps, so that every scan carries data.
JSAMPLE Muster(int x, int y, int k) {
    switch (k % 4) {
        case 0:
            return static_cast<JSAMPLE>((x * 5 + y) & 0xFF);
        case 1:
            return static_cast<JSAMPLE>(((x / 6 + y / 6) % 2) ? 220 : 30);
        case 2:
            return static_cast<JSAMPLE>((y * 6) & 0xFF);
        default:
            return static_cast<JSAMPLE>(((x - 20) * (x - 20) + (y - 16) * (y - 16)) < 100 ? 250 : 10);
    }
}

// A libjpeg without one of the encoder's options (arithmetic coding is optional) gives an empty file,
// which the case then reports, instead of ending the test program.
struct Kodierfehler {
    jpeg_error_mgr basis;
    std::jmp_buf ruecksprung;
};

[[noreturn]] void KodierAbbruch(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<Kodierfehler*>(cinfo->err)->ruecksprung, 1);
}

void Still(j_common_ptr) {}  // the coarse tables of the extended frame are wanted

// The components handed to the encoder for each colour space stored.
int Komponenten(J_COLOR_SPACE raum) {
    switch (raum) {
        case JCS_GRAYSCALE:
            return 1;
        case JCS_CMYK:
            return 4;
        case JCS_UNKNOWN:
            return 2;
        default:
            return 3;
    }
}

// Everything that can jump happens in here; the caller owns the row and the output.
bool Schreiben(jpeg_compress_struct& c, Kodierfehler& fehler, const Art& a, JSAMPLE* zeile,
               unsigned char*& puffer, unsigned long& groesse) {
    if (setjmp(fehler.ruecksprung)) {
        jpeg_destroy_compress(&c);
        return false;
    }
    jpeg_create_compress(&c);
    jpeg_mem_dest(&c, &puffer, &groesse);
    c.image_width = static_cast<JDIMENSION>(a.breite);
    c.image_height = static_cast<JDIMENSION>(a.hoehe);
    c.input_components = Komponenten(a.raum);
    c.in_color_space = a.raum == JCS_YCbCr ? JCS_RGB : a.raum;
    jpeg_set_defaults(&c);
    jpeg_set_colorspace(&c, a.raum);
    jpeg_set_quality(&c, a.qualitaet, a.baseline ? TRUE : FALSE);
    if (a.progressiv) jpeg_simple_progression(&c);
    if (!a.scans.empty()) {
        c.scan_info = a.scans.data();
        c.num_scans = static_cast<int>(a.scans.size());
    }
    c.arith_code = a.arithmetisch ? TRUE : FALSE;
    c.restart_interval = a.neustart;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        const int y = static_cast<int>(c.next_scanline);
        size_t i = 0;
        for (int x = 0; x < a.breite; ++x)
            for (int k = 0; k < c.input_components; ++k) zeile[i++] = Muster(x, y, k);
        jpeg_write_scanlines(&c, &zeile, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return true;
}

QByteArray Kodieren(const Art& a) {
    std::vector<JSAMPLE> zeile(static_cast<size_t>(a.breite) * static_cast<size_t>(Komponenten(a.raum)));
    jpeg_compress_struct c{};
    Kodierfehler fehler{};
    c.err = jpeg_std_error(&fehler.basis);
    fehler.basis.error_exit = KodierAbbruch;
    fehler.basis.output_message = Still;
    unsigned char* puffer = nullptr;
    unsigned long groesse = 0;
    QByteArray daten;
    if (Schreiben(c, fehler, a, zeile.data(), puffer, groesse))
        daten = QByteArray(reinterpret_cast<const char*>(puffer), static_cast<qsizetype>(groesse));
    std::free(puffer);
    return daten;
}

// A one-component progressive script of `anzahl` scans: the DC, then the 63 AC coefficients in bands.
std::vector<jpeg_scan_info> Baender(int anzahl) {
    std::vector<jpeg_scan_info> s{{1, {0, 0, 0, 0}, 0, 0, 0, 0}};
    const int baender = anzahl - 1;
    for (int b = 0; b < baender; ++b)
        s.push_back({1, {0, 0, 0, 0}, 1 + 63 * b / baender, 63 * (b + 1) / baender, 0, 0});
    return s;
}

// One sequential scan per component.
std::vector<jpeg_scan_info> Einzeln() {
    return {{1, {0, 0, 0, 0}, 0, 63, 0, 0}, {1, {1, 0, 0, 0}, 0, 63, 0, 0}, {1, {2, 0, 0, 0}, 0, 63, 0, 0}};
}

Art Grau(Art a) {
    a.raum = JCS_GRAYSCALE;
    return a;
}
Art Mit(int breite, int hoehe) {
    Art a;
    a.breite = breite;
    a.hoehe = hoehe;
    return a;
}

// The offset of the n-th (from 0) marker `code`, or -1.
qsizetype Marker(const QByteArray& d, unsigned char code, int n = 0) {
    const char m[2] = {'\xFF', static_cast<char>(code)};
    qsizetype i = -1;
    for (int k = 0; k <= n; ++k) {
        i = d.indexOf(QByteArray(m, 2), i + 1);
        if (i < 0) return -1;
    }
    return i;
}

qsizetype RahmenMarker(const QByteArray& d) {
    for (qsizetype i = 2; i + 1 < d.size(); ++i)
        if (static_cast<unsigned char>(d[i]) == 0xFF &&
            (static_cast<unsigned char>(d[i + 1]) & 0xF0) == 0xC0 && d[i + 1] != '\xC4' &&
            d[i + 1] != '\xC8' && d[i + 1] != '\xCC')
            return i;
    return -1;
}

const QByteArray kEnde("\xFF\xD9", 2);

QByteArray MitRahmen(QByteArray d, unsigned char code) {
    d[RahmenMarker(d) + 1] = static_cast<char>(code);
    return d;
}

QByteArray MitGenauigkeit(QByteArray d, int bits) {
    d[RahmenMarker(d) + 4] = static_cast<char>(bits);
    return d;
}

QByteArray MitMassen(QByteArray d, int breite, int hoehe) {
    const qsizetype sof = RahmenMarker(d);
    d[sof + 5] = static_cast<char>(hoehe >> 8);
    d[sof + 6] = static_cast<char>(hoehe & 0xFF);
    d[sof + 7] = static_cast<char>(breite >> 8);
    d[sof + 8] = static_cast<char>(breite & 0xFF);
    return d;
}

// Cut before the n-th scan, or after `zehntel` tenths of its data, and closed with an end marker.
QByteArray VorScan(const QByteArray& d, int n) { return d.left(Marker(d, 0xDA, n)) + kEnde; }
QByteArray MittenImScan(const QByteArray& d, int n, int zehntel = 5) {
    const qsizetype beginn = Marker(d, 0xDA, n);
    qsizetype ende = Marker(d, 0xDA, n + 1);
    if (ende < 0) ende = d.size() - 2;
    return d.left(beginn + (ende - beginn) * zehntel / 10) + kEnde;
}

// The first scan's entropy data overwritten with stuffed 0xFF bytes: all ones is no Huffman code.
QByteArray UngueltigerCode(QByteArray d) {
    const qsizetype sos = Marker(d, 0xDA);
    const qsizetype daten =
        sos + 2 + ((static_cast<unsigned char>(d[sos + 2]) << 8) | static_cast<unsigned char>(d[sos + 3]));
    for (qsizetype i = daten; i + 1 < d.size() - 2; i += 2) {
        d[i] = '\xFF';
        d[i + 1] = '\0';
    }
    return d;
}

// The first restart marker renumbered, as if one had been lost.
QByteArray NeustartVerloren(QByteArray d) {
    const qsizetype rst = Marker(d, 0xD0);
    d[rst + 1] = '\xD3';
    return d;
}

QByteArray FremdeBytesVorDemScan(QByteArray d) {
    d.insert(Marker(d, 0xDA), QByteArray("\x12\x34", 2));
    return d;
}

// The committed illustration recoded progressively, with the very same coefficients.
QByteArray IllustrationProgressiv() {
    const QByteArray echt = Lesen(VP_BILD_JPG);
    jpeg_decompress_struct d{};
    jpeg_compress_struct c{};
    jpeg_error_mgr fehler{};
    d.err = c.err = jpeg_std_error(&fehler);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(echt.constData()),
                 static_cast<unsigned long>(echt.size()));
    jpeg_read_header(&d, TRUE);
    jvirt_barray_ptr* koeffizienten = jpeg_read_coefficients(&d);
    jpeg_create_compress(&c);
    unsigned char* puffer = nullptr;
    unsigned long groesse = 0;
    jpeg_mem_dest(&c, &puffer, &groesse);
    jpeg_copy_critical_parameters(&d, &c);
    jpeg_simple_progression(&c);
    jpeg_write_coefficients(&c, koeffizienten);
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    QByteArray daten(reinterpret_cast<const char*>(puffer), static_cast<qsizetype>(groesse));
    std::free(puffer);
    return daten;
}

// libjpeg's plain decoding with its defaults, the reference for every picture the reader takes.
QImage Referenz(const QByteArray& daten) {
    jpeg_decompress_struct d{};
    jpeg_error_mgr fehler{};
    d.err = jpeg_std_error(&fehler);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(daten.constData()),
                 static_cast<unsigned long>(daten.size()));
    jpeg_read_header(&d, TRUE);
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    QImage bild(static_cast<int>(d.output_width), static_cast<int>(d.output_height), QImage::Format_RGB32);
    std::vector<JSAMPLE> zeile(size_t{d.output_width} * 3);
    while (d.output_scanline < d.output_height) {
        const int y = static_cast<int>(d.output_scanline);
        JSAMPROW z = zeile.data();
        jpeg_read_scanlines(&d, &z, 1);
        for (int x = 0; x < bild.width(); ++x) {
            const JSAMPLE* p = &zeile[size_t{3} * static_cast<size_t>(x)];
            bild.setPixel(x, y, qRgb(p[0], p[1], p[2]));
        }
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    return bild;
}

struct Fall {
    const char* name;
    QByteArray daten;
    unsigned char rahmen;  // the frame marker the file is made with
    QSize groesse;         // empty: refused
};

std::vector<Fall> Faelle() {
    Art progressiv;
    progressiv.progressiv = true;
    Art arithmetisch;
    arithmetisch.arithmetisch = true;
    Art arithmetischProgressiv = progressiv;
    arithmetischProgressiv.arithmetisch = true;
    Art erweitert;  // quantisation tables of 16 bits make libjpeg write an extended frame
    erweitert.baseline = false;
    erweitert.qualitaet = 1;
    Art rgb;
    rgb.raum = JCS_RGB;
    Art einzeln;
    einzeln.scans = Einzeln();
    Art neustart;
    neustart.neustart = 1;
    Art cmyk;
    cmyk.raum = JCS_CMYK;
    Art zwei;
    zwei.raum = JCS_UNKNOWN;
    Art grenzScans = Grau(Art());
    grenzScans.scans = Baender(32);
    Art zuVieleScans = Grau(Art());
    zuVieleScans.scans = Baender(33);

    const QByteArray baseline = Kodieren(Art());
    const QByteArray prog = Kodieren(progressiv);
    const QByteArray arith = Kodieren(arithmetisch);
    const QByteArray einzelnDaten = Kodieren(einzeln);
    const QSize normal(48, 40);
    return {
        {"baseline_farbig", baseline, 0xC0, normal},
        {"baseline_grau", Kodieren(Grau(Art())), 0xC0, normal},
        {"progressiv_farbig", prog, 0xC2, normal},
        {"progressiv_grau", Kodieren(Grau(progressiv)), 0xC2, normal},
        {"rgb", Kodieren(rgb), 0xC0, normal},
        {"je_Komponente_ein_Scan", einzelnDaten, 0xC0, normal},
        {"Neustartmarker", Kodieren(neustart), 0xC0, normal},
        {"32_Scans", Kodieren(grenzScans), 0xC2, normal},
        {"1024_breit", Kodieren(Mit(1024, 8)), 0xC0, QSize(1024, 8)},
        {"1024_hoch", Kodieren(Mit(8, 1024)), 0xC0, QSize(8, 1024)},
        {"Illustration_progressiv", IllustrationProgressiv(), 0xC2, QSize(322, 331)},

        {"arithmetisch", arith, 0xC9, {}},
        {"arithmetisch_progressiv", Kodieren(arithmetischProgressiv), 0xCA, {}},
        {"arithmetisch_nach_drei_Zehnteln_beendet", MittenImScan(arith, 0, 3), 0xC9, {}},
        {"arithmetisch_nach_sieben_Zehnteln_beendet", MittenImScan(arith, 0, 7), 0xC9, {}},
        {"erweitert", Kodieren(erweitert), 0xC1, {}},
        {"als_erweitert_ausgegeben", MitRahmen(baseline, 0xC1), 0xC1, {}},
        {"als_verlustfrei_ausgegeben", MitRahmen(baseline, 0xC3), 0xC3, {}},
        {"als_hierarchisch_ausgegeben", MitRahmen(baseline, 0xC5), 0xC5, {}},
        {"als_arithmetisch_ausgegeben", MitRahmen(baseline, 0xC9), 0xC9, {}},
        {"progressiv_als_arithmetisch_ausgegeben", MitRahmen(prog, 0xCA), 0xCA, {}},
        {"zwoelf_Bit", MitGenauigkeit(baseline, 12), 0xC0, {}},
        {"cmyk", Kodieren(cmyk), 0xC0, {}},
        {"zwei_Komponenten", Kodieren(zwei), 0xC0, {}},
        {"1025_breit", Kodieren(Mit(1025, 8)), 0xC0, {}},
        {"1025_hoch", Kodieren(Mit(8, 1025)), 0xC0, {}},
        {"16384_im_Quadrat_angekuendigt", MitMassen(baseline, 16384, 16384), 0xC0, {}},
        {"33_Scans", Kodieren(zuVieleScans), 0xC2, {}},
        {"baseline_mitten_im_Scan_beendet", MittenImScan(baseline, 0), 0xC0, {}},
        {"progressiv_mitten_im_Scan_beendet", MittenImScan(prog, 0), 0xC2, {}},
        {"progressiv_nach_vier_Scans_beendet", VorScan(prog, 4), 0xC2, {}},
        {"letzte_Komponente_fehlt", VorScan(einzelnDaten, 2), 0xC0, {}},
        {"ungueltiger_Huffman_Code", UngueltigerCode(baseline), 0xC0, {}},
        {"Neustartmarker_verloren", NeustartVerloren(Kodieren(neustart)), 0xC0, {}},
        {"fremde_Bytes_vor_dem_Scan", FremdeBytesVorDemScan(baseline), 0xC0, {}},
    };
}

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Arten : public ::testing::TestWithParam<Fall> {};

TEST_P(Arten, WerdenGenommenOderAbgelehnt) {
    const Fall& f = GetParam();
    ASSERT_GT(RahmenMarker(f.daten), 0);
    ASSERT_EQ(static_cast<unsigned char>(f.daten[RahmenMarker(f.daten) + 1]), f.rahmen)
        << "made as another kind";
    const QImage bild = JpegDekodieren(f.daten);
    if (f.groesse.isEmpty()) {
        EXPECT_TRUE(bild.isNull());
        return;
    }
    ASSERT_EQ(bild.size(), f.groesse);
    EXPECT_EQ(bild.format(), QImage::Format_RGB32);
    EXPECT_EQ(bild, Referenz(f.daten)) << "not as libjpeg itself decodes it";
}

INSTANTIATE_TEST_SUITE_P(JpegBild, Arten, ::testing::ValuesIn(Faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JpegBild, DieselbenKoeffizientenGebenDieselbenPixel) {
    // Progressive decoding of the illustration's own coefficients ends where the baseline one does, and
    // the scripts of the table agree with the baseline picture made from the same pattern.
    EXPECT_EQ(JpegDekodieren(IllustrationProgressiv()), JpegDekodieren(Lesen(VP_BILD_JPG)));
    Art progressiv;
    progressiv.progressiv = true;
    Art einzeln;
    einzeln.scans = Einzeln();
    const QImage baseline = JpegDekodieren(Kodieren(Art()));
    ASSERT_FALSE(baseline.isNull());
    EXPECT_EQ(JpegDekodieren(Kodieren(progressiv)), baseline);
    EXPECT_EQ(JpegDekodieren(Kodieren(einzeln)), baseline);
}

TEST(JpegBild, IllustrationWieLibjpegSelbst) {
    const QByteArray daten = Lesen(VP_BILD_JPG);
    EXPECT_EQ(JpegDekodieren(daten), Referenz(daten));
}

// Writes the table's pictures as the fuzzer's seeds:
//   test_jpeg --gtest_also_run_disabled_tests --gtest_filter='*KorpusSchreiben'
TEST(JpegBild, DISABLED_KorpusSchreiben) {
    for (const Fall& f : Faelle()) {
        QFile datei(QStringLiteral(VP_KORPUS "/%1.jpg").arg(QString::fromUtf8(f.name)));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(f.daten);
    }
}

TEST(Titelbild, IstEinVierundzwanzigBitBitmapMitWeissemHintergrund) {
    const QByteArray daten = Lesen(VP_TITEL_BMP);
    ASSERT_GE(daten.size(), 30);
    EXPECT_TRUE(daten.startsWith("BM"));
    EXPECT_EQ(static_cast<unsigned char>(daten[28]) | (static_cast<unsigned char>(daten[29]) << 8), 24);

    QImage bild;
    ASSERT_TRUE(bild.loadFromData(daten, "BMP"));
    EXPECT_EQ(bild.size(), QSize(483, 40));
    // The image control takes the lower-left pixel as its transparent colour.
    EXPECT_EQ(bild.pixel(0, bild.height() - 1), qRgb(255, 255, 255));

    int rosa = 0;
    bool randFrei = true;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb c = bild.pixel(x, y);
            if (IstRosa(c)) ++rosa;
            const bool rand = x == 0 || y == 0 || x == bild.width() - 1 || y == bild.height() - 1;
            if (rand && c != qRgb(255, 255, 255)) randFrei = false;
        }
    EXPECT_GT(rosa, 1000);
    EXPECT_TRUE(randFrei) << "the lettering touches the bitmap's edge";
}

}  // namespace
