// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the start window's two pictures: the illustration of a triangle with its altitudes (bild.jpg)
// and the title lettering (titel.bmp), each also at 1.5 and 2 times the resolution for scaled screens
// (bild@1.5x.jpg, bild@2x.jpg, titel@1.5x.bmp, titel@2x.bmp); and the application icon in the same style, as
// a scalable SVG and as PNGs of the sizes the desktops look for (icons/varnopel.svg, icons/varnopel-N.png).
// Usage: varnopel-artwork OUTDIR
//
// The pictures are committed to the source tree; the build does not regenerate them, so this tool only
// runs when the artwork is to change.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

// jpeglib.h relies on FILE and size_t being declared before it.
#include <jpeglib.h>

namespace {

// ---- Illustration -------------------------------------------------------------------------------------

// The vertex colours, shared by the illustration and the icon.
const QColor kRot(230, 0, 0), kGruen(0, 170, 0), kBlau(0, 0, 230);

constexpr int kBildBreite = 322;
constexpr int kBildHoehe = 331;

struct Punkt {
    double x, y;
};

Punkt Minus(Punkt a, Punkt b) { return {a.x - b.x, a.y - b.y}; }
double Skalar(Punkt a, Punkt b) { return a.x * b.x + a.y * b.y; }

// Foot of the perpendicular from p onto the line through q and r.
Punkt Lotfusspunkt(Punkt p, Punkt q, Punkt r) {
    const Punkt qr = Minus(r, q);
    const double t = Skalar(Minus(p, q), qr) / Skalar(qr, qr);
    return {q.x + t * qr.x, q.y + t * qr.y};
}

QPointF Pt(Punkt p) { return {p.x, p.y}; }

// The whole line through a and b, long enough to leave the picture on both sides; the painter's clip
// cuts it at the frame.
QLineF Gerade(Punkt a, Punkt b) {
    const double lang = 2.0 * (kBildBreite + kBildHoehe);
    const Punkt ab = Minus(b, a);
    const double n = std::sqrt(Skalar(ab, ab));
    const Punkt e{ab.x / n, ab.y / n};
    return {QPointF(a.x - lang * e.x, a.y - lang * e.y), QPointF(a.x + lang * e.x, a.y + lang * e.y)};
}

// The resolutions the pictures are drawn at besides their own: for screens scaled by 150 and 200 %, where
// a picture of the window's own size would be enlarged pixel by pixel.
constexpr double kVarianten[] = {1.5, 2.0};

// The pixel size of a picture drawn at `k` device pixels per pixel.
QSize Groesse(int breite, int hoehe, double k) {
    return {static_cast<int>(std::ceil(breite * k)), static_cast<int>(std::ceil(hoehe * k))};
}

// Raised bevel of two pixels, as the classic controls draw it: light above and left, dark below and right;
// at `k` device pixels per pixel each of its two rings takes the device pixels of its own pixel.
void RahmenZeichnen(QPainter& p, double k) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.resetTransform();
    const QSize g = Groesse(kBildBreite, kBildHoehe, k);
    const int r = g.width() - 1;
    const int u = g.height() - 1;
    auto kante = [&](QColor hell, QColor dunkel, int i) {
        p.setPen(QPen(hell, 1));
        p.drawLine(i, i, r - i, i);
        p.drawLine(i, i, i, u - i);
        p.setPen(QPen(dunkel, 1));
        p.drawLine(i, u - i, r - i, u - i);
        p.drawLine(r - i, i, r - i, u - i);
    };
    auto ring = [&](QColor hell, QColor dunkel, int i) {
        for (int d = static_cast<int>(std::floor(i * k)); d < static_cast<int>(std::floor((i + 1) * k)); ++d)
            kante(hell, dunkel, d);
    };
    ring(QColor(232, 232, 232), QColor(105, 105, 105), 0);
    ring(QColor(255, 255, 255), QColor(160, 160, 160), 1);
}

// The illustration at `k` device pixels per pixel: the same drawing, finer.
QImage IllustrationZeichnen(double k) {
    QImage bild(Groesse(kBildBreite, kBildHoehe, k), QImage::Format_RGB32);
    bild.fill(Qt::white);

    // An acute, scalene triangle, so that all three altitudes have their feet on the sides themselves and
    // meet inside; its size leaves room for the extensions beyond every vertex and every side.
    const Punkt a{66.0, 262.0};   // lower left
    const Punkt b{270.0, 220.0};  // right
    const Punkt c{148.0, 68.0};   // top
    const QColor rot = kRot, gruen = kGruen, blau = kBlau;
    const QColor grau(140, 140, 140);

    struct Hoehe {
        Punkt ecke, fuss;
        QColor farbe;
    };
    const Hoehe hoehen[] = {
        {a, Lotfusspunkt(a, b, c), rot},
        {b, Lotfusspunkt(b, c, a), gruen},
        {c, Lotfusspunkt(c, a, b), blau},
    };

    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(k, k);
    p.setClipRect(QRect(2, 2, kBildBreite - 4, kBildHoehe - 4));

    // Extended sides first, so that everything belonging to the triangle lies on top of them.
    QPen punktiert(grau, 1.2, Qt::CustomDashLine, Qt::FlatCap);
    punktiert.setDashPattern({1.5, 2.5});
    p.setPen(punktiert);
    for (const auto& [s, t] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) p.drawLine(Gerade(s, t));

    // The altitudes as whole lines, dashed; the part inside the triangle is drawn solid over them.
    for (const Hoehe& h : hoehen) {
        QPen gestrichelt(h.farbe, 1.2, Qt::CustomDashLine, Qt::FlatCap);
        gestrichelt.setDashPattern({5.0, 3.5});
        p.setPen(gestrichelt);
        p.drawLine(Gerade(h.ecke, h.fuss));
    }
    for (const Hoehe& h : hoehen) {
        p.setPen(QPen(h.farbe, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(Pt(h.ecke), Pt(h.fuss));
    }

    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF{Pt(a), Pt(b), Pt(c)});

    for (const Hoehe& h : hoehen) {
        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(h.farbe);
        p.drawEllipse(Pt(h.ecke), 4.5, 4.5);
    }

    p.setClipping(false);
    RahmenZeichnen(p, k);
    p.end();
    return bild;
}

// Baseline JPEG with full-resolution colour: with the usual halved chroma the thin red, green and blue
// lines would bleed into the white.
bool JpegSchreiben(const QImage& quelle, const QString& datei, int qualitaet) {
    const QImage bild = quelle.convertToFormat(QImage::Format_RGB888);
    std::FILE* f = std::fopen(QFile::encodeName(datei).constData(), "wb");
    if (!f) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr fehler{};
    cinfo.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = static_cast<JDIMENSION>(bild.width());
    cinfo.image_height = static_cast<JDIMENSION>(bild.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, qualitaet, TRUE);
    for (int i = 0; i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        auto* zeile = const_cast<JSAMPROW>(bild.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &zeile, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(f) == 0;
}

// ---- Title --------------------------------------------------------------------------------------------

constexpr int kTitelBreite = 483;
constexpr int kTitelHoehe = 40;

// The image control treats the lower-left pixel's colour as transparent, so the lettering is drawn
// without antialiasing: every pixel is either exactly white or clearly part of a letter, and no pale
// fringe shows on the grey window behind it.
QImage TitelZeichnen(const QString& familie, double k) {
    const QSize g = Groesse(kTitelBreite, kTitelHoehe, k);
    QImage bild(g, QImage::Format_RGB32);
    bild.fill(Qt::white);

    const QString text = QStringLiteral("Varnopel");
    QFont font(familie);
    font.setBold(true);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 5.0 * k);
    font.setStretch(135);

    // The largest size whose inked outline, bevel included, keeps a pixel of white all round.
    // The bevel's offsets in device pixels: 2 and 1 at the picture's own size.
    const int kVersatz = static_cast<int>(std::round(2 * k));
    const int eins = static_cast<int>(std::round(k));
    QPainterPath pfad;
    QRectF umriss;
    for (int groesse = g.height(); groesse > 8; --groesse) {
        font.setPixelSize(groesse);
        QPainterPath versuch;
        versuch.addText(0, 0, font, text);
        umriss = versuch.boundingRect();
        if (umriss.height() + 2 * kVersatz + 2 * eins <= g.height() &&
            umriss.width() + 2 * kVersatz + 2 * eins <= g.width())
            break;
    }
    const QPointF ursprung(std::round((g.width() - umriss.width()) / 2.0 - umriss.left()),
                           std::round((g.height() - umriss.height()) / 2.0 - umriss.top()));

    const QColor licht(255, 160, 204), schatten(140, 20, 78), rosa(236, 84, 150);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    auto schreiben = [&](QColor farbe, QPointF versatz) {
        p.setPen(farbe);
        p.drawText(ursprung + versatz, text);
    };
    schreiben(schatten, QPointF(kVersatz, kVersatz));
    schreiben(schatten, QPointF(eins, eins));
    schreiben(licht, QPointF(-eins, -eins));
    schreiben(rosa, QPointF(0, 0));
    p.end();
    return bild;
}

bool BmpSchreiben(const QImage& bild, const QString& datei) {
    // Format_RGB888 is what makes Qt's writer choose 24 bits per pixel.
    if (!bild.convertToFormat(QImage::Format_RGB888).save(datei, "BMP")) return false;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray kopf = f.read(30);
    return kopf.size() == 30 && kopf.startsWith("BM") && static_cast<unsigned char>(kopf[28]) == 24 &&
           kopf[29] == 0;
}

// ---- Icon ---------------------------------------------------------------------------------------------

// The illustration's figure reduced to what still reads at 16 pixels: a white tile, the black triangle,
// its three altitudes solid in the colours of their vertices and the three vertex dots. The geometry is
// given once, on a 256-unit square; the SVG writes these numbers and the PNGs paint them scaled.
constexpr double kIkonEinheiten = 256.0;
constexpr int kIkonGroessen[] = {16, 20, 24, 32, 40, 48, 64, 128, 256};

struct Ikone {
    // The illustration's triangle, moved and scaled so that it fills the tile with a margin for the dots.
    Punkt a{30.0, 221.0}, b{226.0, 181.0}, c{109.0, 35.0};
    double kachelRand = 8.0, kachelRadius = 36.0;
    double dreieckStrich = 12.0, hoeheStrich = 8.0, punktRadius = 18.0, punktStrich = 4.0;
};

struct IkonHoehe {
    Punkt ecke, fuss;
    QColor farbe;
};

std::array<IkonHoehe, 3> IkonHoehen(const Ikone& k) {
    return {{{k.a, Lotfusspunkt(k.a, k.b, k.c), kRot},
             {k.b, Lotfusspunkt(k.b, k.c, k.a), kGruen},
             {k.c, Lotfusspunkt(k.c, k.a, k.b), kBlau}}};
}

const QColor kKachelRahmen(150, 150, 150);

// Small sizes get strokes of at least the given width in pixels, or the lines would fade to grey.
QImage IkonZeichnen(int groesse) {
    const Ikone k;
    const double s = groesse / kIkonEinheiten;
    auto breite = [&](double einheiten, double mindestens) { return std::max(einheiten * s, mindestens); };

    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);

    const double rahmen = breite(4.0, 1.0);
    const double rand = k.kachelRand * s;
    p.setPen(QPen(kKachelRahmen, rahmen));
    p.setBrush(Qt::white);
    const QRectF kachel(rand + rahmen / 2, rand + rahmen / 2, groesse - 2 * rand - rahmen,
                        groesse - 2 * rand - rahmen);
    p.drawRoundedRect(kachel, k.kachelRadius * s, k.kachelRadius * s);

    p.scale(s, s);
    for (const IkonHoehe& h : IkonHoehen(k)) {
        p.setPen(QPen(h.farbe, breite(k.hoeheStrich, 1.0) / s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(Pt(h.ecke), Pt(h.fuss));
    }
    p.setPen(QPen(Qt::black, breite(k.dreieckStrich, 1.2) / s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF{Pt(k.a), Pt(k.b), Pt(k.c)});
    const double radius = std::max(k.punktRadius, 1.6 / s);
    for (const IkonHoehe& h : IkonHoehen(k)) {
        p.setPen(groesse >= 32 ? QPen(Qt::black, k.punktStrich) : QPen(Qt::NoPen));
        p.setBrush(h.farbe);
        p.drawEllipse(Pt(h.ecke), radius, radius);
    }
    p.end();
    return bild;
}

QString Farbe(const QColor& f) { return f.name(QColor::HexRgb); }
QString Zahl(double x) { return QString::number(x, 'f', 2); }

bool SvgSchreiben(const QString& datei) {
    const Ikone k;
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream t(&f);
    const double rahmen = 4.0;
    const double rand = k.kachelRand + rahmen / 2;
    t << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
      << "  <title>Varnopel</title>\n"
      << "  <rect x=\"" << Zahl(rand) << "\" y=\"" << Zahl(rand) << "\" width=\""
      << Zahl(kIkonEinheiten - 2 * rand) << "\" height=\"" << Zahl(kIkonEinheiten - 2 * rand) << "\" rx=\""
      << Zahl(k.kachelRadius) << R"(" fill="#ffffff" stroke=")" << Farbe(kKachelRahmen)
      << "\" stroke-width=\"" << Zahl(rahmen) << "\"/>\n";
    for (const IkonHoehe& h : IkonHoehen(k))
        t << "  <line x1=\"" << Zahl(h.ecke.x) << "\" y1=\"" << Zahl(h.ecke.y) << "\" x2=\"" << Zahl(h.fuss.x)
          << "\" y2=\"" << Zahl(h.fuss.y) << "\" stroke=\"" << Farbe(h.farbe) << "\" stroke-width=\""
          << Zahl(k.hoeheStrich) << "\" stroke-linecap=\"round\"/>\n";
    t << "  <polygon points=\"" << Zahl(k.a.x) << ',' << Zahl(k.a.y) << ' ' << Zahl(k.b.x) << ','
      << Zahl(k.b.y) << ' ' << Zahl(k.c.x) << ',' << Zahl(k.c.y)
      << R"(" fill="none" stroke="#000000" stroke-width=")" << Zahl(k.dreieckStrich)
      << "\" stroke-linejoin=\"round\"/>\n";
    for (const IkonHoehe& h : IkonHoehen(k))
        t << "  <circle cx=\"" << Zahl(h.ecke.x) << "\" cy=\"" << Zahl(h.ecke.y) << "\" r=\""
          << Zahl(k.punktRadius) << "\" fill=\"" << Farbe(h.farbe) << R"(" stroke="#000000" stroke-width=")"
          << Zahl(k.punktStrich) << "\"/>\n";
    t << "</svg>\n";
    t.flush();
    return t.status() == QTextStream::Ok && f.error() == QFileDevice::NoError;
}

bool IkonenSchreiben(const QDir& ziel) {
    if (!ziel.mkpath(QStringLiteral("icons"))) return false;
    const QDir ordner(ziel.filePath(QStringLiteral("icons")));
    if (!SvgSchreiben(ordner.filePath(QStringLiteral("varnopel.svg")))) return false;
    return std::ranges::all_of(kIkonGroessen, [&ordner](int groesse) {
        return IkonZeichnen(groesse).save(ordner.filePath(QStringLiteral("varnopel-%1.png").arg(groesse)),
                                          "PNG");
    });
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: varnopel-artwork OUTDIR\n");
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    if (!ziel.exists()) {
        std::fprintf(stderr, "varnopel-artwork: %s does not exist\n", argv[1]);
        return 1;
    }

    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"));
    const QStringList familien = QFontDatabase::applicationFontFamilies(id);
    if (familien.isEmpty()) {
        std::fprintf(stderr, "varnopel-artwork: Liberation Serif Bold not found\n");
        return 1;
    }

    // bild.jpg and titel.bmp, and beside them bild@1.5x.jpg, titel@1.5x.bmp, ... for scaled screens
    std::vector<std::pair<double, QString>> aufloesungen{{1.0, QString()}};
    for (const double k : kVarianten) aufloesungen.emplace_back(k, QStringLiteral("@%1x").arg(k));
    for (const auto& [k, zusatz] : aufloesungen) {
        const QString jpg = ziel.filePath(QStringLiteral("bild%1.jpg").arg(zusatz));
        const QString bmp = ziel.filePath(QStringLiteral("titel%1.bmp").arg(zusatz));
        if (!JpegSchreiben(IllustrationZeichnen(k), jpg, 90)) {
            std::fprintf(stderr, "varnopel-artwork: cannot write %s\n", qPrintable(jpg));
            return 1;
        }
        if (!BmpSchreiben(TitelZeichnen(familien.first(), k), bmp)) {
            std::fprintf(stderr, "varnopel-artwork: cannot write a 24-bit %s\n", qPrintable(bmp));
            return 1;
        }
    }
    if (!IkonenSchreiben(ziel)) {
        std::fprintf(stderr, "varnopel-artwork: cannot write the icons into %s/icons\n", argv[1]);
        return 1;
    }
    return 0;
}
