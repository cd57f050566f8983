// The start window's two pictures as they are committed, and the decoder's behaviour on damaged data.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <cstdlib>
#include <string>
#include <vector>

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
