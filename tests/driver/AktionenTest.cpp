// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's actions are those docs/driver.md describes: every action of the driver's table has its row
// there, and every action a row names is one the driver knows.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "Driver.h"

namespace {
// The action names the rows of the section "Actions" begin their cells' code spans with.
QSet<QString> BeschriebeneAktionen() {
    QFile f(QStringLiteral(VP_QUELLEN "/docs/driver.md"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    QSet<QString> namen;
    bool drin = false;
    static const QRegularExpression kName(QStringLiteral("`([a-z]+)[ `]"));
    for (const QString& z : zeilen) {
        if (z.startsWith(QLatin1String("## "))) drin = z == QLatin1String("## Actions");
        if (!drin || !z.startsWith(QLatin1String("| `"))) continue;
        const QString zelle = z.section(QLatin1String(" | "), 0, 0);
        for (auto m = kName.globalMatch(zelle); m.hasNext();) namen << m.next().captured(1);
    }
    return namen;
}

TEST(Aktionen, DieTabelleDesTreibersIstDieDerBeschreibung) {
    QSet<QString> treiber;
    for (const QString& a : DriverAktionen()) treiber << a.section(QLatin1Char(' '), 0, 0);
    const QSet<QString> beschrieben = BeschriebeneAktionen();
    ASSERT_FALSE(beschrieben.isEmpty());
    for (const QString& a : treiber)
        EXPECT_TRUE(beschrieben.contains(a)) << a.toStdString() << " is not in docs/driver.md";
    for (const QString& a : beschrieben)
        EXPECT_TRUE(treiber.contains(a))
            << "docs/driver.md describes " << a.toStdString() << ", the driver has none";
}
}  // namespace
