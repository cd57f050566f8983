// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every scenario file of this folder through the driver and checks its expected excerpts:
//   "#> LINE"  LINE must appear as a whole output line, after the previous "#>" match;
//   "#- LINE"  LINE must not appear between the previous and the next "#>" match;
//   "#! LINE"  LINE must appear on the error output (without one, any error fails).
// The monkey's regression scenarios (monkey_*.scn) also run its checks after every action.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "Auszug.h"
#include "Driver.h"
#include "Waechter.h"
#include "platform/Sitzung.h"

namespace {
QString Lesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

std::vector<std::string> Dateien() {
    std::vector<std::string> namen;
    const QDir dir(QStringLiteral(VP_SZENARIEN));
    for (const QString& n : dir.entryList({QStringLiteral("*.scn")}, QDir::Files, QDir::Name))
        namen.push_back(n.toStdString());
    return namen;
}

class Szenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Szenario, ZeigtWasErwartetWird) {
    const QString text = Lesen(QStringLiteral(VP_SZENARIEN "/") + QString::fromStdString(GetParam()));
    ASSERT_FALSE(text.isEmpty());
    std::vector<Auszugszeile> erwartet;
    QStringList fehlerErwartet;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString& z = zeilen[i];
        if (z.startsWith(QLatin1String("#> ")))
            erwartet.push_back({Auszugszeile::Folgt, z.mid(3).trimmed(), i + 1});
        else if (z.startsWith(QLatin1String("#- ")))
            erwartet.push_back({Auszugszeile::Fehlt, z.mid(3).trimmed(), i + 1});
        else if (z.startsWith(QLatin1String("#! ")))
            fehlerErwartet << z.mid(3).trimmed();
    }
    DriverOptionen optionen;
    Waechter waechter;
    if (GetParam().rfind("monkey_", 0) == 0) {
        // Qt's own texts in the program's language, as the program loads them (the monkey checks them).
        Platform::QtUebersetzungLaden();
        optionen.nachJederAktion = [&](int zeile) {
            const QStringList worte = zeilen.value(zeile - 1).trimmed().split(QLatin1Char(' '));
            const QString was = worte.value(0) == QLatin1String("touch")
                                    ? QStringLiteral("touch ") + worte.value(1)
                                    : worte.value(0);
            return waechter.Pruefen(AktivesFenster(), was, QGuiApplication::mouseButtons() != Qt::NoButton);
        };
    }
    const DriverErgebnis e = SzenarioAusfuehren(text, optionen);
    EXPECT_TRUE(e.verletzung.isEmpty())
        << "after line " << e.verletzungZeile << ": " << e.verletzung.toStdString();
    QStringList aus = e.ausgabe.split(QLatin1Char('\n'));
    for (QString& a : aus) a = a.trimmed();
    QStringList fehler = e.fehler.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& f : fehler) f = f.trimmed();

    EXPECT_TRUE(EnthaeltAuszug(aus, erwartet));
    for (const QString& f : fehlerErwartet)
        EXPECT_TRUE(fehler.contains(f)) << "error expected: " << f.toStdString();
    for (const QString& f : fehler)
        EXPECT_TRUE(fehlerErwartet.contains(f)) << "unexpected driver error: " << f.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Datei, Szenario, ::testing::ValuesIn(Dateien()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             std::string n = i.param.substr(0, i.param.size() - 4);
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Szenario);
}  // namespace
