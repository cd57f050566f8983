// SPDX-License-Identifier: GPL-3.0-or-later
// varnopel-screenshots: draws every picture of the screenshots folder through the scenario driver and
// compares it pixel by pixel with the committed one.
//   varnopel-screenshots [--annehmen] DRIVER FOLDER OUTDIR
// Each FOLDER/NAME.scn runs offscreen in OUTDIR; a line "#scale F" in it runs it at display scale F.
// Every picture its `png` actions write must equal FOLDER/ITS-NAME pixel for pixel; on a difference
// OUTDIR keeps NAME.out.png (the new picture) and NAME.diff.png (the reference faded, differing pixels
// red), and the program exits with 1. A committed picture that no scenario draws fails as well. With
// --annehmen the new pictures replace the committed ones whose pixels differ.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <set>

namespace {
QTextStream aus(stdout);

struct Szenario {
    QString datei;
    QString text;
    QString skalierung = QStringLiteral("1");
    QStringList bilder;  // the files its png actions write
};

Szenario Lesen(const QString& pfad) {
    Szenario s;
    s.datei = QFileInfo(pfad).fileName();
    QFile f(pfad);
    if (f.open(QIODevice::ReadOnly)) s.text = QString::fromUtf8(f.readAll());
    static const QRegularExpression png(QStringLiteral("^png\\s+(.+?)(\\s+window)?\\s*$"));
    static const QRegularExpression skala(QStringLiteral("^#scale\\s+([0-9.]+)\\s*$"));
    for (const QString& zeile : s.text.split(QLatin1Char('\n'))) {
        if (const auto m = png.match(zeile); m.hasMatch()) s.bilder << m.captured(1);
        if (const auto m = skala.match(zeile); m.hasMatch()) s.skalierung = m.captured(1);
    }
    return s;
}

// The run the tests make: headless, German, fonts of the program only; the scale as the file asks.
QString Ausfuehren(const QString& treiber, const Szenario& s, const QString& ordner) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_NUMERIC"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), s.skalierung);
    env.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(ordner);
    p.start(treiber, {});
    p.write(s.text.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("the driver did not finish");
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("the driver failed: ") + QString::fromUtf8(p.readAllStandardError()).trimmed();
    return {};
}

// The number of pixels that differ; a pixel that lies in only one of the two pictures differs too.
// `diff` is the reference faded to a fifth of its contrast with every differing pixel red.
qsizetype Vergleichen(const QImage& neu, const QImage& alt, QImage& diff) {
    const QImage n = neu.convertToFormat(QImage::Format_ARGB32);
    const QImage a = alt.convertToFormat(QImage::Format_ARGB32);
    const int breite = std::max(n.width(), a.width()), hoehe = std::max(n.height(), a.height());
    diff = QImage(breite, hoehe, QImage::Format_RGB32);
    qsizetype anders = 0;
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const bool inN = x < n.width() && y < n.height(), inA = x < a.width() && y < a.height();
            const QRgb pa = inA ? a.pixel(x, y) : qRgb(255, 255, 255);
            const bool gleich = inN && inA && n.pixel(x, y) == pa;
            if (!gleich) ++anders;
            const int grau = 255 - (255 - qGray(pa)) / 5;
            diff.setPixel(x, y, gleich ? qRgb(grau, grau, grau) : qRgb(255, 0, 0));
        }
    }
    return anders;
}

QString Stamm(const QString& bild) { return bild.endsWith(QLatin1String(".png")) ? bild.chopped(4) : bild; }

// Where a run keeps its pictures: the committed ones, the new ones and what a difference leaves.
struct Ordner {
    QDir referenz;
    QDir ausgabe;
    bool annehmen = false;
};

// One picture a scenario drew against its reference; false when it fails.
bool BildPruefen(const Ordner& o, const Szenario& s, const QString& b) {
    const QString neuPfad = o.ausgabe.filePath(b), altPfad = o.referenz.filePath(b);
    const QString outPfad = o.ausgabe.filePath(Stamm(b) + QStringLiteral(".out.png"));
    const QString diffPfad = o.ausgabe.filePath(Stamm(b) + QStringLiteral(".diff.png"));
    QFile::remove(outPfad);
    QFile::remove(diffPfad);
    const QImage neu(neuPfad), alt(altPfad);
    if (neu.isNull()) {
        aus << b << ": FAILED, " << s.datei << " wrote no picture\n";
        return false;
    }
    QImage diff;
    const qsizetype anders = alt.isNull() ? -1 : Vergleichen(neu, alt, diff);
    if (anders == 0) {
        aus << b << ": same pixels (" << neu.width() << " x " << neu.height() << ")\n";
        QFile::remove(neuPfad);
        return true;
    }
    if (o.annehmen) {
        QFile::remove(altPfad);
        if (!QFile::copy(neuPfad, altPfad)) {
            aus << b << ": FAILED, cannot write " << altPfad << '\n';
            return false;
        }
        aus << b << ": accepted as the new reference\n";
        QFile::remove(neuPfad);
        return true;
    }
    QFile::rename(neuPfad, outPfad);
    if (anders < 0) {
        aus << b << ": FAILED, no committed picture " << altPfad << "; new one in " << outPfad << '\n';
    } else {
        diff.save(diffPfad, "PNG");
        aus << b << ": FAILED, " << anders << " pixels differ (" << neu.width() << " x " << neu.height()
            << " against " << alt.width() << " x " << alt.height() << "); see " << outPfad << " and "
            << diffPfad << '\n';
    }
    return false;
}

// One scenario run through the driver and each of its pictures checked; the number of failures.
int SzenarioPruefen(const Ordner& o, const QString& treiber, const QString& name,
                    std::set<QString>& gezeichnet) {
    const Szenario s = Lesen(o.referenz.filePath(name));
    if (s.bilder.isEmpty()) {
        aus << s.datei << ": FAILED, it draws no picture\n";
        return 1;
    }
    for (const QString& b : s.bilder) QFile::remove(o.ausgabe.filePath(b));
    if (const QString grund = Ausfuehren(treiber, s, o.ausgabe.path()); !grund.isEmpty()) {
        aus << s.datei << ": FAILED, " << grund << '\n';
        return 1;
    }
    int fehler = 0;
    for (const QString& b : s.bilder) {
        gezeichnet.insert(b);
        if (!BildPruefen(o, s, b)) ++fehler;
    }
    return fehler;
}

// The committed pictures no scenario drew, each a failure.
int Ungezeichnet(const QDir& referenz, const std::set<QString>& gezeichnet) {
    int fehler = 0;
    for (const QString& b : referenz.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        if (gezeichnet.contains(b)) continue;
        aus << b << ": FAILED, no scenario draws it\n";
        ++fehler;
    }
    return fehler;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool annehmen = args.removeAll(QStringLiteral("--annehmen")) > 0;
    if (args.size() != 3) {
        std::fputs("usage: varnopel-screenshots [--annehmen] DRIVER FOLDER OUTDIR\n", stderr);
        return 2;
    }
    const QString treiber = QFileInfo(args[0]).absoluteFilePath();
    const Ordner o{QDir(args[1]), QDir(QDir(args[2]).absolutePath()), annehmen};
    o.ausgabe.mkpath(QStringLiteral("."));

    int fehler = 0;
    std::set<QString> gezeichnet;
    for (const QString& name : o.referenz.entryList({QStringLiteral("*.scn")}, QDir::Files, QDir::Name))
        fehler += SzenarioPruefen(o, treiber, name, gezeichnet);
    fehler += Ungezeichnet(o.referenz, gezeichnet);
    if (fehler)
        aus << fehler << " failed\n";
    else
        aus << (annehmen ? "every picture is its reference\n" : "all pictures as committed\n");
    aus.flush();
    return fehler ? 1 : 0;
}
