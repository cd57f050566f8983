// SPDX-License-Identifier: GPL-3.0-or-later
// The window's colours have one home, symmetry/SymmetrieFarben.h: no other file of the window names a
// colour constant, builds one with FarbeRGB or writes one as a number. The check also finds a made-up
// literal of each kind, so that a check that finds nothing cannot pass unnoticed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {
// Comments and the contents of string and character literals removed, line breaks kept.
QString OhneKommentareUndTexte(const QString& quelle) {
    static const QRegularExpression kMuster(
        QStringLiteral(R"(//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')"),
        QRegularExpression::DotMatchesEverythingOption);
    QString aus;
    qsizetype bis = 0;
    for (auto it = kMuster.globalMatch(quelle); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        aus += quelle.mid(bis, m.capturedStart() - bis);
        // Keep the line count for the report, and a pair of quotes where a text stood.
        const QString treffer = m.captured();
        if (treffer.startsWith(QLatin1Char('"'))) aus += QStringLiteral("\"\"");
        aus += QString(treffer.count(QLatin1Char('\n')), QLatin1Char('\n'));
        bis = m.capturedEnd();
    }
    return aus + quelle.mid(bis);
}

// Each colour literal of a source text as "LINE: TEXT".
QStringList Farbliterale(const QString& quelle) {
    static const QRegularExpression kLiteral(QStringLiteral(
        R"(\bcl[A-Z]\w*|\bFarbeRGB\s*\(|\b0[xX][0-9A-Fa-f]+|\bTColor\s*[({]\s*\d|[A-Za-z]*(?:Color|Farbe)\w*\s*=\s*\d)"));
    QStringList funde;
    const QStringList zeilen = OhneKommentareUndTexte(quelle).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        for (auto it = kLiteral.globalMatch(zeilen[i]); it.hasNext();)
            funde << QStringLiteral("%1: %2").arg(i + 1).arg(it.next().captured());
    return funde;
}

TEST(SymmetrieFarben, DieSucheFindetJedeArtVonFarbliteral) {
    struct Fall {
        const char* name;
        const char* quelle;
        int funde;
    };
    const Fall faelle[] = {
        {"Konstante", "ZeichneLinie(C, A, B, clRed, 2, psSolid);", 1},
        {"RGB", "const TColor f = FarbeRGB (51, 204, 153);", 1},
        {"hexadezimal", "const TColor f = 0x0000FF;", 1},
        {"zugewiesen", "C.Pen.Color = 255;", 1},
        {"dezimal", "TitelFarbe = 59110;", 1},
        {"gebaut", "Elementfarbe(1, TColor(33023));", 1},
        {"benannt", "ZeichneLinie(C, A, B, kFarbeSymmetrale, 2, psSolid); Farbe1 = kFarbeBildfigur;", 0},
        {"Kommentar und Text", "// clRed\nf(\"clRed 0xFF\"); /* FarbeRGB(1, 2, 3)\n clBlue */ g('c');", 0},
        {"nur ein Wortteil", "int Nummer = declRed + 0; TColor x = kFarbeTitel;", 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Farbliterale(QString::fromUtf8(f.quelle)).size(), f.funde)
            << f.name << ": "
            << Farbliterale(QString::fromUtf8(f.quelle)).join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(Farbliterale(QStringLiteral("a;\n/* x\ny */ b(clLime);")), QStringList{"3: clLime"});
}

TEST(SymmetrieFarben, NurDieFarbdateiNenntFarben) {
    const QDir ordner(QStringLiteral(VP_QUELLEN "/symmetry"));
    const QStringList dateien =
        ordner.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
    ASSERT_TRUE(dateien.contains(QStringLiteral("SymmetrieFarben.h"))) << ordner.path().toStdString();
    ASSERT_GE(dateien.size(), 3);
    for (const QString& name : dateien) {
        if (name == QLatin1String("SymmetrieFarben.h")) continue;
        QFile datei(ordner.filePath(name));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << name.toStdString();
        const QStringList funde = Farbliterale(QString::fromUtf8(datei.readAll()));
        EXPECT_TRUE(funde.isEmpty()) << "symmetry/" << name.toStdString() << ": "
                                     << funde.join(QStringLiteral(", ")).toStdString();
    }
    // The header does hold the colours.
    QFile farben(ordner.filePath(QStringLiteral("SymmetrieFarben.h")));
    ASSERT_TRUE(farben.open(QIODevice::ReadOnly));
    EXPECT_FALSE(Farbliterale(QString::fromUtf8(farben.readAll())).isEmpty());
}
}  // namespace
