// SPDX-License-Identifier: GPL-3.0-or-later
// The ways a figure leaves the program: printed and saved as PDF, saved and copied as SVG and PNG. Each
// is the figure's geometry, drawn at its target's resolution; a failed write says so and leaves no half
// file; a print server that does not answer holds nothing up; nothing but the file asked for is written.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <atomic>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include "Driver.h"
#include "Fensterprobe.h"
#include "Geometrievergleich.h"
#include "angles/WinkelU.h"
#include "frame/Unterricht.h"
#include "platform/Services.h"
#include "platform/System.h"
#include "symmetry/SymmetrieU.h"
#include "triangles/DreieckU.h"

namespace {
// A file that can't be opened gives the same empty array as an empty file, so callers test the
// content, such as a leading "%PDF", instead of an error.
QByteArray Lesen(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text poppler reads from a PDF, or a null text where pdftotext is not installed.
QString PdfText(const QString& datei) {
    // A null text also comes back when pdftotext fails to start or runs longer than 30 seconds, so
    // the caller can't tell these cases from a missing tool.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    // simplified() turns line breaks and runs of blanks into single spaces, so a search for words
    // doesn't depend on how pdftotext lays out the page.
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// What SvgLesen counts in one document. An empty fehler means that the XML was well-formed up to
// its end.
struct Svg {
    QString fehler;
    int striche = 0;  // path, line, polyline, polygon, rect, circle, ellipse
    int texte = 0;
    int bilder = 0;
};
// Walks the XML as a stream and counts start elements at whatever depth they lie, so shapes inside
// nested groups count too. Empty data, as Lesen gives for a missing file, ends in a parser error
// and so fills fehler.
Svg SvgLesen(const QByteArray& daten) {
    Svg s;
    QXmlStreamReader x(daten);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView n = x.name();
        // Six shape elements add to striche. A document whose sole content is other elements, such
        // as groups or rect, leaves it at 0 and fails the check for strokes.
        if (n == u"path" || n == u"line" || n == u"polyline" || n == u"polygon" || n == u"circle" ||
            n == u"ellipse")
            ++s.striche;
        // The comparison adds 1 on a match and 0 otherwise.
        s.texte += n == u"text";
        s.bilder += n == u"image";
    }
    if (x.hasError()) s.fehler = x.errorString();
    return s;
}

// ---------------------------------------------------------------------------------------------------
// Every topic as PDF and SVG.

struct Thema {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // ASCII letters and digits.
    const char* name;
    // Driver commands, one per line and without a newline at the end; a test that appends its own
    // commands starts them with "\n".
    const char* szenario;
};

// The order matters in one place: the raster comparison below takes entry 18, "Hoehen", by its
// index. A row inserted before it shifts that test to another figure, so add new topics at the end
// or adjust the index.
const Thema kThemen[] = {
    {"WinkelGanzzahlig", "open Winkel\nmenu Arten von Winkeln > Grad: ganzzahlig\nscroll scrWinkel1 130"},
    {"WinkelDms", "open Winkel\nmenu Arten von Winkeln > Grad, Minuten, Sekunden"},
    {"Addieren", "open Winkel\nmenu Übertragen von Winkeln > Addieren\nupdown UpDownSchritt next 3"},
    {"Subtrahieren", "open Winkel\nmenu Übertragen von Winkeln > Subtrahieren\nupdown UpDownSchritt next 3"},
    {"Scheitelwinkel", "open Winkel\nmenu Parallelwinkel > Scheitelwinkel"},
    {"Nebenwinkel", "open Winkel\nmenu Parallelwinkel > Nebenwinkel"},
    {"GleichGross", "open Winkel\nmenu Parallelwinkel > Gleich große Winkel\nkey Right\nkey Right"},
    {"Supplementaer", "open Winkel\nmenu Parallelwinkel > Supplementärwinkel"},
    {"Spiegeln",
     "open Symmetrie\nmenu Spiegeln > 3 Punkte\nclick 300 200\nclick 250 350\nclick 180 300\n"
     "updown UpDownSchritt next 5"},
    {"Streckensymmetrale",
     "open Symmetrie\nmenu Symmetralen > Streckensymmetrale\nclick 250 330\nclick 520 230\n"
     "updown UpDownSchritt next 3"},
    {"Winkelsymmetrale",
     "open Symmetrie\nmenu Symmetralen > Winkelsymmetrale\nclick 600 380\nclick 250 380\n"
     "click 450 120\nupdown UpDownSchritt next 4"},
    {"NachSeiten", "open Dreieck\nmenu Dreieck Einteilung > Nach Seitenlänge"},
    {"NachWinkeln", "open Dreieck\nmenu Dreieck Einteilung > Nach Winkeln"},
    {"SSS", "open Dreieck\nmenu Konstruktionen > Satz 1 (SSS)\nupdown UpDownSchritt next 6"},
    {"WSW", "open Dreieck\nmenu Konstruktionen > Satz 2 WSW)\nupdown UpDownSchritt next 6"},
    {"SWS", "open Dreieck\nmenu Konstruktionen > Satz 3 (SWS)\nupdown UpDownSchritt next 6"},
    {"SSW", "open Dreieck\nmenu Konstruktionen > Satz 4 (SSW)\nupdown UpDownSchritt next 6"},
    {"Seitensymmetralen",
     "open Dreieck\nmenu Besondere Eigenschaften > Punkte setzen\nclick 200 420\n"
     "click 560 400\nclick 330 130\nmenu Besondere Eigenschaften > Seitensymmetralen\n"
     "select grpAuswahl 2\ncheck chkKreis on\nok"},
    {"Hoehen",
     "open Dreieck\nmenu Besondere Eigenschaften > Punkte setzen\nclick 100 400\nclick 500 420\n"
     "click 300 100\nmenu Besondere Eigenschaften > Höhen\nok"},
    {"Thales", "open Dreieck\nmenu Thaleskreis"},
};

// GoogleTest finds this overload through the namespace of Thema and prints the name in failure
// messages instead of the raw bytes of the two pointers.
void PrintTo(const Thema& t, std::ostream* os) { *os << t.name; }

class JedesThema : public ::testing::TestWithParam<Thema> {};

// The dump is the yardstick for both files: it says which heading the figure has and whether it
// has texts at all, and the PDF and the SVG are then held against that.
TEST_P(JedesThema, PdfUndSvgSindDieGeometrieMitIhrenTexten) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("f.pdf")),
                  svg = ordner.filePath(QStringLiteral("f.svg"));
    // Print, save and dump run in one scenario, after the topic's own steps, so all three show the
    // same state of the figure.
    const DriverErgebnis e = SzenarioAusfuehren(QString::fromUtf8(GetParam().szenario) +
                                                QStringLiteral("\nprint %1\nsave %2\ndump\n").arg(pdf, svg));
    ASSERT_EQ(e.status, 0) << e.fehler.toStdString();
    // The heading is the whole text written at the top of the figure.
    const QRegularExpression kopf(QStringLiteral("^write \\d+ 2 size=\\d+ color=#[0-9A-F]+ \"(.*)\"$"),
                                  QRegularExpression::MultilineOption);
    // Without a match captured(1) is empty, and the heading check further down is left out. The
    // characters # and ! are taken out of the dumped heading before its words are looked up in the
    // PDF.
    const QString titel = kopf.match(e.ausgabe).captured(1).remove(QLatin1Char('#')).remove(QLatin1Char('!'));
    // Decides two later checks in both directions: with text lines in the dump the PDF must embed
    // a font and the SVG must hold text elements, without them neither may.
    const bool mitText = e.ausgabe.contains(QStringLiteral("\ntext "));

    const QByteArray p = Lesen(pdf);
    ASSERT_TRUE(p.startsWith("%PDF"));
    EXPECT_TRUE(p.trimmed().endsWith("%%EOF"));
    EXPECT_FALSE(p.contains("/Subtype /Image")) << "the figure has no picture";
    // /FontFile2 is the PDF key under which an embedded TrueType font program is stored.
    EXPECT_EQ(p.contains("/FontFile2"), mitText);
    const QString gelesen = PdfText(pdf);
    if (gelesen.isNull()) {
        std::printf("pdftotext is not installed (poppler-utils): the PDF's texts are not read back\n");
    } else if (!titel.isEmpty()) {
        // Word by word, because the reader may place blanks and line breaks differently from the
        // heading as it was written.
        for (const QString& wort : titel.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_TRUE(gelesen.contains(wort)) << wort.toStdString() << " not in: " << gelesen.toStdString();
    }

    // If the SVG was not written, Lesen gives no data and the parser error shows up in fehler.
    const Svg s = SvgLesen(Lesen(svg));
    EXPECT_EQ(s.fehler, QString());
    EXPECT_GT(s.striche, 0);
    EXPECT_EQ(s.bilder, 0);
    EXPECT_EQ(s.texte > 0, mitText);
}

INSTANTIATE_TEST_SUITE_P(Themen, JedesThema, ::testing::ValuesIn(kThemen),
                         [](const auto& info) { return std::string(info.param.name); });

// The SVG of a triangle with its altitudes, rendered at one pixel per pixel, lies on the screen's
// picture at 100 %: every line where the screen has it, give or take an edge pixel.
TEST(Svg, GerastertLiegtEsAufDemBildschirmbild) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString svg = ordner.filePath(QStringLiteral("f.svg")),
                  png = ordner.filePath(QStringLiteral("f.png"));
    // Entry 18 is "Hoehen", the triangle with its altitudes. The SVG and the PNG come from the
    // same run, so they show the same triangle.
    const DriverErgebnis e = SzenarioAusfuehren(QString::fromUtf8(kThemen[18].szenario) +
                                                QStringLiteral("\nsave %1\npng %2\n").arg(svg, png));
    ASSERT_EQ(e.status, 0) << e.fehler.toStdString();
    // Cuts the screen's picture to the 792 by 530 pixels that the SVG is rendered to, and brings
    // both images to the same pixel format before they are compared.
    const QImage schirm = QImage(png).copy(0, 0, 792, 530).convertToFormat(QImage::Format_RGB32);
    QSvgRenderer leser(svg);
    ASSERT_TRUE(leser.isValid());
    QImage bild(792, 530, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the SVG need not paint its whole area; the white
    // ground matches the background colour given to the comparison.
    bild.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&bild);
        leser.render(&p);
    }
    // The comparison returns a text, empty when nothing deviates, so a failure prints what was
    // found.
    EXPECT_EQ(Geometriefehler(bild, schirm, 1, QRect(0, 0, 792, 530), qRgb(255, 255, 255)), QString());
}

// A program teachers use opens the SVG: LibreOffice Draw turns it into a PDF with the figure's texts and
// paths and no picture. LibreOffice is far too large to install for this one check in CI; where it is
// not installed the test says so and is skipped.
TEST(Svg, LibreOfficeZeichnetEsAlsPdf) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice, Debian libreoffice-draw) or pdftotext is not installed";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString svg = ordner.filePath(QStringLiteral("thales.svg"));
    const DriverErgebnis e =
        SzenarioAusfuehren(QStringLiteral("open Dreieck\nmenu Thaleskreis\nsave %1\n").arg(svg));
    ASSERT_EQ(e.status, 0) << e.fehler.toStdString();
    QProcess p;
    // A user profile of its own inside the temporary folder keeps the run apart from a LibreOffice
    // that is already open, which would otherwise take over the job, and leaves the user's
    // settings alone.
    p.start(soffice,
            {QStringLiteral("-env:UserInstallation=file://") + ordner.filePath(QStringLiteral("profil")),
             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
             QStringLiteral("--outdir"), ordner.path(), svg});
    ASSERT_TRUE(p.waitForFinished(120000));
    // The converter keeps the base name and changes the ending, so thales.svg becomes thales.pdf
    // in the folder given by --outdir.
    const QString pdf = ordner.filePath(QStringLiteral("thales.pdf"));
    const QByteArray daten = Lesen(pdf);
    ASSERT_TRUE(daten.startsWith("%PDF")) << p.readAllStandardError().toStdString();
    // PDF writers differ in whether they put a blank between key and value, so both spellings are
    // looked for.
    EXPECT_FALSE(daten.contains("/Subtype/Image") || daten.contains("/Subtype /Image"));
    const QString text = PdfText(pdf);
    for (const char* wort : {"Summe", "180,00°", "M"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(wort))) << text.toStdString();
}

// A font whose licence forbids embedding (the desktop's fonts stand in when the program's own are missing)
// still prints its text, never a gap: Qt's PDF writer draws such glyphs as paths. The font here is a copy
// of Liberation Sans with the licence flag set to "no embedding" and another family name; the page is
// rendered and must show the word.
QByteArray OhneEinbettung(QByteArray ttf) {
    // Numbers in a TrueType file are big-endian: the bytes 01 02 give 1 * 256 + 2 = 258. The cast
    // to uchar is needed because char may be signed, and a byte from 80 hex upwards would then
    // spoil the sum.
    auto u16 = [&ttf](qsizetype o) { return (uchar(ttf[o]) << 8) | uchar(ttf[o + 1]); };
    auto u32 = [&](qsizetype o) { return (quint32(u16(o)) << 16) | quint32(u16(o + 2)); };
    // The number of tables stands at offset 4, after the four bytes of the version.
    const int tabellen = u16(4);
    for (int i = 0; i < tabellen; ++i) {
        // The table directory follows the 12-byte header with 16 bytes per entry: tag, checksum,
        // offset and length, four bytes each. The third entry (i = 2) thus starts at 12 + 32 = 44,
        // its offset at 52 and its length at 56.
        const qsizetype r = 12 + 16 * i;
        const QByteArray tag = ttf.mid(r, 4);
        const qsizetype anfang = u32(r + 8), laenge = u32(r + 12);
        if (tag == "OS/2") {
            // fsType is the fifth 16-bit field of OS/2, hence offset 8. The two bytes 0 and 2 make
            // the big-endian value 2.
            ttf[anfang + 8] = 0;  // fsType: restricted licence embedding
            ttf[anfang + 9] = 2;
        } else if (tag == "name") {
            QByteArray name = ttf.mid(anfang, laenge);
            // Both names have 15 characters. The replacement must keep that length, since the name
            // table stores offsets and lengths of its strings and the directory stores where each
            // table lies; a longer name would shift them all.
            const QString alt = QStringLiteral("Liberation Sans"), neu = QStringLiteral("Nichteinbettbar");
            name.replace(alt.toLatin1(), neu.toLatin1());
            // The name table can hold the same name in one-byte text and in big-endian UTF-16, so
            // both forms are replaced. In the second form each letter is a zero byte followed by
            // its code, 30 bytes for the name.
            QByteArray altBE, neuBE;
            for (const QChar c : alt) altBE += '\0', altBE += char(c.unicode());
            for (const QChar c : neu) neuBE += '\0', neuBE += char(c.unicode());
            name.replace(altBE, neuBE);
            ttf.replace(anfang, laenge, name);
        }
    }
    return ttf;
}

TEST(Pdf, EineNichtEinbettbareSchriftWirdAlsUmrissGedruckt) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QByteArray ttf =
        Lesen(QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"));
    if (ttf.isEmpty()) GTEST_SKIP() << "Liberation Sans is not installed";
    // Gives -1 if Qt can't load the changed font.
    const int id = QFontDatabase::addApplicationFontFromData(OhneEinbettung(ttf));
    ASSERT_GE(id, 0);
    // Makes sure that the new family name took hold; otherwise the QFont below would quietly fall
    // back to some other font and the test would prove nothing about this one.
    ASSERT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("Nichteinbettbar")});
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("t.pdf"));
    {
        // The painter is declared after the writer and so is destroyed first; the end of the block
        // completes the PDF before pdftoppm reads it.
        QPdfWriter w(pdf);
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        QPainter p(&w);
        QFont f(QStringLiteral("Nichteinbettbar"));
        // In the writer's own dots: at QPdfWriter's default of 1200 per inch, 400 are a third of
        // an inch, or 24 points.
        f.setPixelSize(400);
        p.setFont(f);
        p.drawText(QPointF(200, 800), QStringLiteral("Summe"));
    }
    // Taken out again once the PDF is complete, so that later tests in this process don't find the
    // font.
    QFontDatabase::removeApplicationFont(id);
    QProcess bild;
    // With -singlefile the picture is named t.png, without a page number. At 20 dots per inch the
    // 24-point font is about 7 pixels high.
    bild.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), pdf, ordner.filePath(QStringLiteral("t"))});
    ASSERT_TRUE(bild.waitForFinished(30000));
    const QImage seite(ordner.filePath(QStringLiteral("t.png")));
    ASSERT_FALSE(seite.isNull());
    // Counts pixels darker than middle grey. The page carries nothing but the word, so an empty
    // page would give 0, while five letters at this size give clearly more than 20.
    int dunkel = 0;
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x) dunkel += qGray(seite.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 20) << "the text is missing";
}

// ---------------------------------------------------------------------------------------------------
// The print service.

// A print server on 127.0.0.1 that takes connections and, as told, answers each question, or never
// answers and never closes.
class Druckserver {
public:
    // Binds to port 0, which lets the system pick a free port, and asks with getsockname which one
    // it was. If a step fails, Port() stays 0. The silent server starts no thread: the system
    // completes connections for a listening socket by itself, so a client gets through but waits
    // in vain for an answer.
    explicit Druckserver(bool antwortet) {
        s_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (::bind(s_, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(s_, 16) != 0 ||
            ::getsockname(s_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        port_ = ntohs(a.sin_port);
        if (antwortet)
            diener_ = std::thread([this] {
                for (;;) {
                    const int c = ::accept(s_, nullptr, nullptr);
                    // After the destructor's shutdown, accept returns with an error. A connection
                    // that arrives just as the server is ending is closed without an answer.
                    if (c < 0 || ende_) {
                        if (c >= 0) ::close(c);
                        return;
                    }
                    char puffer[512];
                    // One read is enough: whatever the question was, the answer is the same empty
                    // 200, and the connection is closed after it.
                    if (::recv(c, puffer, sizeof puffer, 0) > 0) {
                        // The array includes the terminating zero, which is why one byte less than
                        // its size is sent.
                        const char antwort[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
                        ::send(c, antwort, sizeof antwort - 1, MSG_NOSIGNAL);
                    }
                    ::close(c);
                }
            });
    }
    ~Druckserver() {
        // The order counts: the flag first, then the shutdown that wakes a waiting accept, then
        // the join, and the close last. Closing the descriptor earlier would let its number be
        // reused while the thread still calls accept on it.
        ende_ = true;
        ::shutdown(s_, SHUT_RDWR);
        if (diener_.joinable()) diener_.join();
        ::close(s_);
    }
    // The object owns a socket and a thread that holds its this pointer, so it must not be copied.
    Druckserver(const Druckserver&) = delete;
    Druckserver& operator=(const Druckserver&) = delete;
    int Port() const { return port_; }

private:
    int s_ = -1;
    int port_ = 0;
    // Written by the destructor and read by the server's thread, hence atomic.
    std::atomic<bool> ende_ = false;
    std::thread diener_;
};

// Points the CUPS client library at a server of the test's choosing through CUPS_SERVER and puts
// the environment back afterwards, so that other tests see the machine's own setting.
class Druckdienst : public Anzeigewerte {
protected:
    void SetUp() override {
        Anzeigewerte::SetUp();
        vorher_ = qgetenv("CUPS_SERVER");
    }
    void TearDown() override {
        qputenv("CUPS_SERVER", vorher_);
        // qgetenv gives an empty value for a variable that isn't set, so an empty one is removed
        // again instead of being left behind as set but empty.
        if (vorher_.isEmpty()) qunsetenv("CUPS_SERVER");
        Anzeigewerte::TearDown();
    }
    static void Server(int port) {
        qputenv("CUPS_SERVER", QByteArrayLiteral("127.0.0.1:") + QByteArray::number(port));
    }
    QByteArray vorher_;
};

TEST_F(Druckdienst, EinStummerServerIstKeineAntwortEinAntwortenderUndEinFehlenderSchon) {
    {
        Druckserver antwortet(true);
        Server(antwortet.Port());
        EXPECT_TRUE(System::DruckdienstAntwortet(5000));
    }
    {
        // Nothing listens there any more: the printer lookup fails at once, nothing waits.
        std::optional<Druckserver> weg(std::in_place, true);
        // A port that was free a moment ago, learnt by starting a server and ending it.
        // Connections to it are refused, and a refusal counts as an answer because it doesn't keep
        // anyone waiting.
        const int port = weg->Port();
        weg.reset();
        Server(port);
        EXPECT_TRUE(System::DruckdienstAntwortet(5000));
    }
    // The silent server comes last: its question stays open, and while it does, further questions
    // are answered with false at once.
    Druckserver stumm(false);
    Server(stumm.Port());
    EXPECT_FALSE(System::DruckdienstAntwortet(200));
    // The first question still waits: the next one is answered at once.
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(System::DruckdienstAntwortet(60000));
    // Half of the time allowed: a second question that waited out its 60 seconds would fail here,
    // while a slow machine still has plenty of room.
    EXPECT_LT(uhr.elapsed(), 30000);
}

// Runs `handeln` once the event loop of a modal window runs, as often as needed until it returns true.
void Sobald(const std::function<bool()>& handeln) {
    // Call this before the key press that opens the window, because that call doesn't return until
    // the modal window is closed. The timer lives on the heap since it outlasts this function. The
    // handler must have returned true before the locals it captures go out of scope, or it would
    // run on dead references.
    auto* t = new QTimer;
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, t, [t, handeln] {
        // deleteLater instead of delete, because the timer is still in the middle of calling this
        // very lambda.
        if (handeln()) t->deleteLater();
    });
    t->start();
}

template <class T>
T* Offen() {
    // Gives the first visible top-level window of type T, or null. Hidden ones are passed over,
    // since a dialog that has been closed may still exist.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) return d;
    return nullptr;
}

TEST_F(Druckdienst, StrgPBeiStummemServerBietetGleichEinePdfDateiAn) {
    Druckserver stumm(false);
    Server(stumm.Port());
    TfrmWinkel w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const int frist = DruckdienstFristMs;
    // Shortens the global waiting time so that the test isn't held up; the old value is put back
    // as soon as the key press returns.
    DruckdienstFristMs = 300;
    QString frage;
    bool druckdialog = false;
    Sobald([&] {
        // Remembers over all ticks whether a print dialog was ever open, even if it was gone again
        // by the time the message appeared.
        druckdialog = druckdialog || Offen<QPrintDialog>();
        QMessageBox* box = Platform::OpenMessageBox();
        if (!box) return false;
        // The text is read before the click, which closes the box.
        frage = box->text();
        box->button(QMessageBox::Cancel)->click();
        return true;
    });
    // Returns after the handler has closed the message box, so frage and druckdialog are final
    // from here on.
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    DruckdienstFristMs = frist;
    EXPECT_FALSE(druckdialog);
    EXPECT_TRUE(frage.startsWith(QStringLiteral("Der Druckdienst antwortet nicht"))) << frage.toStdString();
    EXPECT_TRUE(frage.contains(QStringLiteral("als PDF-Datei gespeichert")));
}

// ---------------------------------------------------------------------------------------------------
// Failed writes.

class Schreiben : public Fensterprobe<TfrmDreieck> {
protected:
    void SetUp() override {
        Fensterprobe<TfrmDreieck>::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so nothing is written
        // without a valid folder.
        ASSERT_TRUE(ordner.isValid());
        w->Thales->trigger();
    }
    // What lies in the folder now.
    std::string Inhalt() const {
        // Hidden files are listed too, so a temporary file left over from a failed write shows up
        // as well as a half-written target.
        return QDir(ordner.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::System)
            .join(u' ')
            .toStdString();
    }
    QTemporaryDir ordner;
};

// A file-size limit stands in for a full disk or an exhausted quota: writes past it fail.
class Kontingent {
public:
    // Going over the limit raises SIGXFSZ, whose default action ends the process; ignored, it lets
    // the write fail with an error instead. The soft limit alone is lowered, because a process
    // without privileges may raise it back up to the hard limit but can't raise the hard one.
    explicit Kontingent(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = vorher_;
        r.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    // Undoes the constructor in reverse: the limit goes first, so there is no moment in which the
    // small limit is in force and the signal is deadly.
    ~Kontingent() {
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_);
    }
    Kontingent(const Kontingent&) = delete;
    Kontingent& operator=(const Kontingent&) = delete;

private:
    rlimit vorher_{};
    void (*signal_)(int) = nullptr;
};

TEST_F(Schreiben, EinVollerDatentraegerLaesstKeineHalbeDatei) {
    for (const char* name : {"figur.pdf", "figur.svg", "figur.png"}) {
        SCOPED_TRACE(name);
        QString fehler;
        {
            // The limit holds for the whole process, including a log that standard output is
            // redirected to, so it covers the write alone and ends before the checks that may
            // print something.
            const Kontingent voll(256);
            fehler = FigurSpeichern(*w, ordner.filePath(QString::fromLatin1(name)));
        }
        EXPECT_TRUE(fehler.contains(QStringLiteral("nicht vollständig geschrieben"))) << fehler.toStdString();
        EXPECT_TRUE(fehler.endsWith(QStringLiteral("Es wurde nichts gespeichert.")));
        EXPECT_EQ(Inhalt(), "");
    }
    // A file that was there stays whole when its replacement fails.
    const QString alt = ordner.filePath(QStringLiteral("alt.pdf"));
    // An empty text means success; this first save runs without a limit.
    ASSERT_EQ(FigurSpeichern(*w, alt), QString());
    const QByteArray vorher = Lesen(alt);
    {
        const Kontingent voll(256);
        EXPECT_NE(FigurSpeichern(*w, alt), QString());
    }
    // Compared byte by byte: the failed save must neither shorten nor partly overwrite the older
    // file, and the folder may hold nothing beside it.
    EXPECT_EQ(Lesen(alt), vorher);
    EXPECT_EQ(Inhalt(), "alt.pdf");
}

TEST_F(Schreiben, DruckenInEinePdfDateiAufVollemDatentraegerSagtEs) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath(QStringLiteral("druck.pdf")));
    QString fehler;
    {
        const Kontingent voll(256);
        fehler = FigurDrucken(*w, drucker);
    }
    // The message must name the full path of the printer's output file in German quotation marks.
    EXPECT_TRUE(fehler.contains(QStringLiteral("„%1“").arg(ordner.filePath(QStringLiteral("druck.pdf")))));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Datenträger ist voll")));
    EXPECT_EQ(Inhalt(), "");
}

TEST_F(Schreiben, OhneOrdnerOderMitFalscherEndungWirdNichtsGeschrieben) {
    // A missing parent folder makes the save fail; the second call has a good folder but an ending
    // that is none of the formats offered.
    EXPECT_TRUE(FigurSpeichern(*w, ordner.filePath(QStringLiteral("fehlt/figur.pdf")))
                    .contains(QStringLiteral("konnte nicht angelegt werden")));
    EXPECT_TRUE(FigurSpeichern(*w, ordner.filePath(QStringLiteral("figur.jpg")))
                    .contains(QStringLiteral("keine dieser")));
    EXPECT_EQ(Inhalt(), "");
}

TEST_F(Schreiben, DerDialogMeldetDenFehlerInEinemMeldungsfenster) {
    QString meldung;
    // One handler serves two windows in turn: it fills in and accepts the file dialog and returns
    // false, so the timer keeps running until the message box about the failed write appears.
    Sobald([&] {
        if (auto* d = Offen<QFileDialog>()) {
            // fileNameEdit is the object name of the input line in Qt's own file dialog, so the
            // test depends on that dialog being used and not the desktop's.
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(ordner.filePath(QStringLiteral("x.pdf")));
            // QFileDialog declares accept() as protected, while QDialog has it public; the cast
            // gets past that, and the virtual call still runs QFileDialog's version.
            static_cast<QDialog*>(d)->accept();
            return false;
        }
        QMessageBox* box = Platform::OpenMessageBox();
        if (!box) return false;
        meldung = box->text();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    {
        // The limit must stay in force over the whole key press, because the file is written while
        // that call is still running.
        const Kontingent voll(256);
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Die Datei „"))) << meldung.toStdString();
    EXPECT_EQ(Inhalt(), "");
}

// ---------------------------------------------------------------------------------------------------
// Found in every working window: the keys and the status bar's context menu.

struct Fenster {
    const char* name;
    // A function rather than a window, because this table is built before main, when no
    // QApplication exists yet and no widget may be created.
    std::function<std::unique_ptr<TArbeitsfenster>()> machen;
};
const Fenster kFenster[] = {
    {"Winkel", [] { return std::unique_ptr<TArbeitsfenster>(Gezeigt<TfrmWinkel>()); }},
    {"Symmetrie", [] { return std::unique_ptr<TArbeitsfenster>(Gezeigt<TfrmSymmetrie>()); }},
    {"Dreieck", [] { return std::unique_ptr<TArbeitsfenster>(Gezeigt<TfrmDreieck>()); }},
};
void PrintTo(const Fenster& f, std::ostream* os) { *os << f.name; }

class JedesFenster : public ::testing::TestWithParam<Fenster> {
protected:
    void SetUp() override { w = GetParam().machen(); }
    void TearDown() override {
        w.reset();
        ZeigerFreigeben();
    }
    std::unique_ptr<TArbeitsfenster> w;
};

// The three keys are sent to three different receivers, the status bar, the client area and the
// window itself, so they must work wherever the focus lies.
TEST_P(JedesFenster, StrgPStrgSUndStrgCUndDasMenueDerStatusleiste) {
    bool gedruckt = false, gespeichert = false;
    Sobald([&] {
        if (auto* d = Offen<QPrintDialog>()) {
            gedruckt = true;
            d->reject();
            return true;
        }
        // where the machine has no print service at all, the message offers a PDF instead
        if (QMessageBox* box = Platform::OpenMessageBox()) {
            gedruckt = true;
            box->button(QMessageBox::Cancel)->click();
            return true;
        }
        return false;
    });
    QTest::keyClick(w->SBar, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(gedruckt);
    Sobald([&] {
        auto* d = Offen<QFileDialog>();
        if (!d) return false;
        // Title and filters are checked together, including the order of the filters, in which PDF
        // comes first.
        gespeichert = d->windowTitle() == QStringLiteral("Figur speichern") &&
                      d->nameFilters().join(u'|') ==
                          QStringLiteral("PDF-Dokument (*.pdf)|SVG-Grafik (*.svg)|PNG-Bild (*.png)");
        d->reject();
        return true;
    });
    QTest::keyClick(w->Client(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(gespeichert);
    // Emptied first, so that content from an earlier copy can't satisfy the checks.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->hasImage());
    EXPECT_TRUE(m->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_EQ(SvgLesen(m->data(QStringLiteral("image/svg+xml"))).fehler, QString());

    // A right click on the status bar offers the three.
    QContextMenuEvent rechts(QContextMenuEvent::Mouse, QPoint(20, 10), w->SBar->mapToGlobal(QPoint(20, 10)));
    QApplication::sendEvent(w->SBar, &rechts);
    ASSERT_TRUE(w->Ausgabe->isVisible());
    QStringList eintraege;
    for (const QAction* a : w->Ausgabe->actions()) eintraege << a->text();
    // The part after the tab is what Qt shows as the key at the right of a menu item.
    EXPECT_EQ(eintraege.join(u'|').toStdString(),
              "Figur &drucken …\tStrg+P|Figur &kopieren\tStrg+C|Figur &speichern unter …\tStrg+S");
    QGuiApplication::clipboard()->clear();
    // Item 1 is the copy entry, as the order checked just above shows.
    w->Ausgabe->actions().at(1)->trigger();
    w->Ausgabe->close();
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/svg+xml")));
}

INSTANTIATE_TEST_SUITE_P(Fenster, JedesFenster, ::testing::ValuesIn(kFenster),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// Nothing written: a session under a fresh home folder prints, saves through the dialog and copies, and
// leaves the folder as it was but for the file asked for. The session is this program once more, run
// with the home folder and the settings folders pointing into the new one.

TEST(NichtsGeschrieben, EineSitzungLaesstDasHeimBisAufDieGewaehlteDatei) {
    // The variable tells the two roles of this test apart. Where it is set, this is the started
    // session: it works through the window and returns, so that it doesn't start yet another
    // process. Where it is not set, the code below prepares the home folder and starts the
    // session.
    if (qEnvironmentVariableIsSet("VARNOPEL_FRISCHES_HEIM")) {
        ZeigerFreigeben();
        const QString heim = qEnvironmentVariable("VARNOPEL_FRISCHES_HEIM");
        TfrmDreieck w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.FormActivate();
        w.Thales->trigger();
        Sobald([&] {
            auto* d = Offen<QFileDialog>();
            if (!d) return false;
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(heim + QStringLiteral("/Figur.pdf"));
            static_cast<QDialog*>(d)->accept();
            return true;
        });
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        Sobald([&] {
            if (auto* d = Offen<QPrintDialog>()) {
                d->reject();
                return true;
            }
            if (QMessageBox* box = Platform::OpenMessageBox()) {
                box->button(QMessageBox::Cancel)->click();
                return true;
            }
            return false;
        });
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
        return;
    }
    QTemporaryDir heim;
    ASSERT_TRUE(heim.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // If set, these would win over HOME and lead the session to the real user's folders; without
    // them the defaults lie below HOME, where the search at the end finds them.
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("HOME"), heim.path());
    env.insert(QStringLiteral("VARNOPEL_FRISCHES_HEIM"), heim.path());
    QProcess p;
    p.setProcessEnvironment(env);
    // The session's output goes straight to this process's output, so its failure messages can be
    // read in the same log.
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    // The filter repeats the suite's and the test's name and must follow a renaming. A filter that
    // matches nothing would run no session, and the missing Figur.pdf would fail the check below.
    p.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=NichtsGeschrieben.EineSitzungLaesstDasHeimBisAufDieGewaehlteDatei")});
    ASSERT_TRUE(p.waitForFinished(120000));
    // A failed check within the session makes its exit code nonzero, and so fails this test as
    // well.
    ASSERT_EQ(p.exitCode(), 0);
    QStringList alles;
    // Goes through all levels and lists folders and hidden entries too, so even an empty settings
    // folder would count as something written.
    QDirIterator it(heim.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) alles << QDir(heim.path()).relativeFilePath(it.next());
    EXPECT_EQ(alles.join(u' ').toStdString(), "Figur.pdf");
    EXPECT_TRUE(Lesen(heim.filePath(QStringLiteral("Figur.pdf"))).startsWith("%PDF"));
}
}  // namespace
