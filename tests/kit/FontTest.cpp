// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "kit/FontU.h"
#include "platform/RecordingCanvas.h"

namespace {
// The tests run SchreibeFormel and FormelBreite on a RecordingCanvas and check what was recorded
// instead of pixels. Texte turns the recorded calls into Geschrieben values, and
// ErwarteGeschrieben compares them with positions that are added up from Breite, so no font width
// is written into the tests. The fixture Formel starts with foreign pen, brush and font settings.
// ErwarteGrundschrift then checks that the font was replaced by bold Arial in the requested size
// while pen and brush stayed as they were.
const QString kArial = QStringLiteral("Arial");
const QString kSymbol = QStringLiteral("Symbol");
// In the Symbol font's own encoding 0xB9 is the not-equal sign, while in Unicode it is a
// superscript one, so the character means "not equal" only together with kSymbol.
const QString kUngleich = QString(QChar(0x00B9));

// The width of one character as the canvas measures it in the given font.
int Breite(const QString& zeichen, const QString& name, int groesse) {
    // A fresh canvas for each measurement keeps the font of the canvas under test out of the
    // expected value and leaves that canvas unchanged.
    RecordingCanvas m;
    m.Font.Name = name;
    m.Font.Size = groesse;
    // Bold has to match the drawing: Texte insists on bold for the recorded calls, and a plain
    // measure could have another width.
    m.Font.Bold = true;
    return m.TextWidth(zeichen);
}

// One recorded text call, reduced to what the tests compare. The colour is left out, so a test
// that cares about it reads Aufrufe() itself.
struct Geschrieben {
    int x, y;
    QString name;
    int groesse;
    QString text;
};

std::vector<Geschrieben> Texte(const RecordingCanvas& c) {
    std::vector<Geschrieben> l;
    for (const auto& a : c.Aufrufe()) {
        // A call of another kind is reported but still converted. ASSERT_EQ is not possible here,
        // since a fatal assertion needs a function that returns void.
        EXPECT_EQ(a.art, Zeichenaufruf::Text);
        EXPECT_TRUE(a.font.Bold);
        l.push_back({a.k[0], a.k[1], a.font.Name, a.font.Size, a.text});
    }
    return l;
}

// The text is added to the message because many calls differ merely in position; without it a
// failure would not tell which character is wrong.
void ErwarteGeschrieben(const Geschrieben& ist, const Geschrieben& soll) {
    EXPECT_EQ(ist.x, soll.x) << ist.text.toStdString();
    EXPECT_EQ(ist.y, soll.y) << ist.text.toStdString();
    EXPECT_EQ(ist.name, soll.name) << ist.text.toStdString();
    EXPECT_EQ(ist.groesse, soll.groesse) << ist.text.toStdString();
    EXPECT_EQ(ist.text, soll.text);
}

// A canvas whose pen, brush and font were left by some other drawing.
class Formel : public ::testing::Test {
protected:
    void SetUp() override {
        // These values differ from what ErwarteGrundschrift expects of the font, so a font that
        // was never set is noticed, and they are unusual enough for pen and brush to show a
        // change.
        c.Pen = {clGreen, 3, psDot};
        c.Brush = {clYellow, bsSolid};
        c.Font = {QStringLiteral("MS Sans Serif"), 8, false, clBlack};
    }
    // Font colour is not checked here, because FormelBreite takes no colour; the index test checks
    // it separately.
    void ErwarteGrundschrift(int groesse) {
        EXPECT_EQ(c.Font.Name, kArial);
        EXPECT_EQ(c.Font.Size, groesse);
        EXPECT_TRUE(c.Font.Bold);
        EXPECT_EQ(c.Pen.Color, clGreen);
        EXPECT_EQ(c.Pen.Width, 3);
        EXPECT_EQ(c.Pen.Style, psDot);
        EXPECT_EQ(c.Brush.Color, clYellow);
        EXPECT_EQ(c.Brush.Style, bsSolid);
    }
    RecordingCanvas c;
};

TEST_F(Formel, IndexKleinerUndTiefer) {
    SchreibeFormel(c, 20, 30, clRed, QStringLiteral("S!1"), 14);
    const auto t = Texte(c);
    // Fatal on purpose: the lines below index into t and must not run with fewer entries.
    ASSERT_EQ(t.size(), 2u);
    ErwarteGeschrieben(t[0], {20, 30, kArial, 14, "S"});
    // The marker "!" is not drawn. The index begins where the S of size 14 ends, 10 pixels lower
    // (30 becomes 40) and in size 10.
    ErwarteGeschrieben(t[1], {20 + Breite("S", kArial, 14), 30 + 10, kArial, 10, "1"});
    EXPECT_EQ(c.Aufrufe()[1].font.Color, clRed);
    ErwarteGrundschrift(14);
    EXPECT_EQ(c.Font.Color, clRed);
}

TEST_F(Formel, UngleichAlsSymbolGroesserUndHoeher) {
    SchreibeFormel(c, 0, 50, clBlack, "a #" + kUngleich + " b", 14);
    const auto t = Texte(c);
    ASSERT_EQ(t.size(), 5u);
    const int a = Breite("a", kArial, 14), leer = Breite(" ", kArial, 14);
    // The sign is drawn two sizes larger (14 becomes 16) and three pixels higher (50 becomes 47),
    // and the text after it advances by its width in Symbol 16, not in Arial 14.
    const int ungleich = Breite(kUngleich, kSymbol, 16);
    ErwarteGeschrieben(t[0], {0, 50, kArial, 14, "a"});
    ErwarteGeschrieben(t[1], {a, 50, kArial, 14, " "});
    ErwarteGeschrieben(t[2], {a + leer, 47, kSymbol, 16, kUngleich});
    ErwarteGeschrieben(t[3], {a + leer + ungleich, 50, kArial, 14, " "});
    ErwarteGeschrieben(t[4], {a + leer + ungleich + leer, 50, kArial, 14, "b"});
    ErwarteGrundschrift(14);
}

TEST_F(Formel, GriechischeBuchstaben) {
    SchreibeFormel(c, 5, 5, clBlack, QStringLiteral("#a#b#g"), 12);
    const auto t = Texte(c);
    ASSERT_EQ(t.size(), 3u);
    const int alpha = Breite("a", kSymbol, 14), beta = Breite("b", kSymbol, 14);
    // Size 12 gives Symbol 14, and y = 5 gives 5 - 3 = 2. Each letter needs its own "#", as a
    // marker applies to the one character after it.
    ErwarteGeschrieben(t[0], {5, 2, kSymbol, 14, "a"});
    ErwarteGeschrieben(t[1], {5 + alpha, 2, kSymbol, 14, "b"});
    ErwarteGeschrieben(t[2], {5 + alpha + beta, 2, kSymbol, 14, "g"});
    ErwarteGrundschrift(12);
}

TEST_F(Formel, AnderesSymbolLaesstNurSeinenPlatz) {
    SchreibeFormel(c, 10, 0, clBlack, QStringLiteral("#cX"), 14);
    const auto t = Texte(c);
    ASSERT_EQ(t.size(), 1u);
    // The "c" after "#" is not drawn but moves the X on by its width in Symbol. That width is
    // taken at the plain size 14, not at the 16 used for a drawn symbol.
    ErwarteGeschrieben(t[0], {10 + Breite("c", kSymbol, 14), 0, kArial, 14, "X"});

    c.Leeren();
    // With nothing drawn at all, the base font must still be set on the canvas.
    SchreibeFormel(c, 10, 0, clBlack, QStringLiteral("#c"), 14);
    EXPECT_TRUE(c.Aufrufe().empty());
    ErwarteGrundschrift(14);
}

TEST_F(Formel, MarkeAmEndeFaelltWeg) {
    const QString titel = QStringLiteral("Führe die Schrittweise Konstruktion durch!");
    // The title's last character is an ordinary exclamation mark to a reader but the index marker
    // to the formula code; with nothing after it, it disappears.
    const QString ohne = titel.chopped(1);
    SchreibeFormel(c, 0, 2, clBlack, titel, 14);
    const auto t = Texte(c);
    // Characters are written one by one, spaces included, so the number of calls equals the length
    // without the final mark.
    ASSERT_EQ(t.size(), size_t(ohne.size()));
    int x = 0;
    for (qsizetype i = 0; i < ohne.size(); ++i) {
        ErwarteGeschrieben(t[i], {x, 2, kArial, 14, ohne.mid(i, 1)});
        x += Breite(ohne.mid(i, 1), kArial, 14);
    }
    EXPECT_EQ(FormelBreite(c, titel, 14), x);
    EXPECT_EQ(FormelBreite(c, ohne, 14), x);

    c.Leeren();
    // A final "#" draws nothing either, although FormelBreite counts 3 pixels for a lone one, see
    // the case nurMarke.
    SchreibeFormel(c, 0, 0, clBlack, QStringLiteral("b#"), 14);
    EXPECT_EQ(Texte(c).size(), 1u);
    ErwarteGrundschrift(14);
}

TEST_F(Formel, LeererTextZeichnetNichtsUndMisstNull) {
    SchreibeFormel(c, 0, 0, clBlue, QString(), 13);
    EXPECT_TRUE(c.Aufrufe().empty());
    ErwarteGrundschrift(13);
    // Another size than the 13 above, so that the next check proves the measuring call sets the
    // font itself even for empty text.
    EXPECT_EQ(FormelBreite(c, QString(), 11), 0);
    ErwarteGrundschrift(11);
}

TEST_F(Formel, ProtokollNenntDenGanzenTextVorSeinenZeichen) {
    // Markers stay in, a formula that draws nothing is named all the same, and the calls are the same
    // as without the names.
    SchreibeFormel(c, 20, 30, clRed, QStringLiteral("S!1"), 14);
    SchreibeFormel(c, 10, 0, clBlue, QStringLiteral("#c"), 12);
    SchreibeFormel(c, 0, 2, clBlack, QStringLiteral("a\"b\\"), 14);
    const QStringList p = c.Protokoll();
    // Three "write" entries plus two, none and four "text" entries: p[0] to p[2] belong to the
    // first formula, p[3] to the second, p[4] to p[8] to the third.
    ASSERT_EQ(p.size(), 9);
    EXPECT_EQ(p[0], QStringLiteral("write 20 30 size=14 color=#FF0000 \"S!1\""));
    EXPECT_TRUE(p[1].startsWith(QStringLiteral("text 20 30 ")));
    EXPECT_TRUE(p[2].startsWith(QStringLiteral("text ")));
    EXPECT_EQ(p[3], QStringLiteral("write 10 0 size=12 color=#0000FF \"#c\""));
    EXPECT_EQ(p[4], QStringLiteral("write 0 2 size=14 color=#000000 \"a\\\"b\\\\\""));
    EXPECT_TRUE(p[6].endsWith(QStringLiteral(" \"\\\"\"")));
    EXPECT_TRUE(p[8].endsWith(QStringLiteral(" \"\\\\\"")));
    const QStringList z = c.Zeilen();
    ASSERT_EQ(z.size(), 6);
    // Zeilen leaves out the "write" entries: its first two lines are p[1] and p[2], and the other
    // four are p[5] to p[8].
    EXPECT_EQ(z.mid(0, 2), p.mid(1, 2));
    EXPECT_EQ(z.mid(2), p.mid(5));

    c.Leeren();
    EXPECT_TRUE(c.Protokoll().isEmpty());
}

struct BreitenFall {
    const char* name;
    QString text;
    int groesse;
    // The expected width as a sum of (character, font, size) measures plus a constant.
    std::vector<std::tuple<QString, int>> arial;
    // Pixels on top of the Arial widths: 3 in the cases with a "#", 0 in those without.
    int zusatz;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const BreitenFall& f, std::ostream* os) { *os << f.name; }

// Formel already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class FormelBreite_ : public Formel, public ::testing::WithParamInterface<BreitenFall> {};

TEST_P(FormelBreite_, MisstSymboleMitDreiPixelnUndIhremArialBuchstaben) {
    const BreitenFall& f = GetParam();
    int erwartet = f.zusatz;
    // Symbols are measured by their letter in Arial at the formula's size, so "#a" at 14 gives the
    // width of an Arial "a" plus 3. The drawing advances by the Symbol width instead, so the two
    // can differ for formulas with symbols.
    for (const auto& [zeichen, groesse] : f.arial) erwartet += Breite(zeichen, kArial, groesse);
    EXPECT_EQ(FormelBreite(c, f.text, f.groesse), erwartet);
    ErwarteGrundschrift(f.groesse);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FormelBreite_,
    ::testing::Values(BreitenFall{"alpha", "#a", 14, {{"a", 14}}, 3},
                      BreitenFall{"index", "S!1", 14, {{"S", 14}, {"1", 10}}, 0},
                      BreitenFall{"indexBei12", "C!2", 12, {{"C", 12}, {"2", 9}}, 0},
                      BreitenFall{"ungleich",
                                  "a #" + QString(QChar(0x00B9)) + " b",
                                  14,
                                  {{"a", 14}, {" ", 14}, {QString(QChar(0x00B9)), 14}, {" ", 14}, {"b", 14}},
                                  3},
                      BreitenFall{"nurMarke", "#", 14, {}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Formel, BreiteDerSchriftMitDerZeichnungUeberein) {
    // Without symbols the measure is exactly the advance the drawing used.
    const QString text = QStringLiteral("Winkel b!1 bei C!2");
    SchreibeFormel(c, 0, 0, clBlack, text, 14);
    const auto& letzter = c.Aufrufe().back();
    // The drawing began at x = 0, so the last character's x plus its own width is the total. Its
    // size comes from the record, because the final "2" is an index and smaller than 14.
    EXPECT_EQ(FormelBreite(c, text, 14), letzter.k[0] + Breite(letzter.text, kArial, letzter.font.Size));
}
}  // namespace
