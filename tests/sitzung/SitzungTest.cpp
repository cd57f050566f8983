// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start where something it needs is missing, run as a pupil's desktop would run it: no
// display, a platform that cannot start, no font. Each ends with one German line and status 1, never
// with Qt's abort. And Qt's own dialogs speak the locale's language.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/Sitzung.h"

namespace {
struct Ergebnis {
    int status;
    QProcess::ExitStatus art;
    QString fehler;
};

// Starts the built program with the environment changed as given ("NAME=" removes NAME).
Ergebnis Starten(const QStringList& aenderungen, const QString& programm = QStringLiteral(VARNOPEL_PROGRAMM),
                 const QStringList& argumente = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* n : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(n));
    for (const QString& a : aenderungen) {
        const QString name = a.section('=', 0, 0), wert = a.section('=', 1);
        if (wert.isEmpty())
            env.remove(name);
        else
            env.insert(name, wert);
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programm, argumente);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QProcess::CrashExit, QStringLiteral("(hängt)")};
    }
    return {p.exitCode(), p.exitStatus(), QString::fromUtf8(p.readAllStandardError())};
}

// One line as the program writes it: Windows' C library ends a line of the text stream standard error
// with CR LF.
QString Zeile(const char* text) {
#ifdef Q_OS_WIN
    return QString::fromUtf8(text) + QLatin1String("\r\n");
#else
    return QString::fromUtf8(text) + QLatin1Char('\n');
#endif
}
}  // namespace

TEST(Sitzung, OhneGrafischeSitzungEineZeileUndStatus1) {
    struct Fall {
        const char* name;
        QStringList umgebung;
    };
    const Fall faelle[] = {
#ifndef Q_OS_WIN  // Windows always has its desktop: the program's own platform needs no X nor Wayland
        {"weder X noch Wayland", {}},
#endif
        {"unbekannte Plattform", {QStringLiteral("QT_QPA_PLATFORM=gibtsnicht")}},
        {"X-Display, das es nicht gibt",
         {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=:4711")}},
#ifndef Q_OS_WIN
        {"Wayland-Sitzung ohne Compositor",
         {QStringLiteral("XDG_SESSION_TYPE=wayland"), QStringLiteral("WAYLAND_DISPLAY=wayland-4711")}},
#endif
        {"Display genannt, Plattform unbekannt",
         {QStringLiteral("DISPLAY=:4711"), QStringLiteral("QT_QPA_PLATFORM=gibtsnicht")}},
    };
    for (const Fall& f : faelle) {
        const Ergebnis e = Starten(f.umgebung);
        EXPECT_EQ(e.art, QProcess::NormalExit) << f.name;
        EXPECT_EQ(e.status, 1) << f.name;
        EXPECT_EQ(e.fehler.toStdString(), Zeile(Platform::kOhneSitzung).toStdString()) << f.name;
    }
}

// Hides every font directory of the machine from the program in a mount namespace of its own; where
// the machine does not allow that, the case cannot be made and is skipped. Not on Windows: there the
// fonts travel inside the program and there are no mount namespaces.
#ifndef Q_OS_WIN
TEST(Sitzung, OhneJedeSchriftEineZeileUndStatus1) {
    const QString skript = QStringLiteral(
        "mount -t tmpfs none /usr/share/fonts && "
        "(! [ -d /usr/local/share/fonts ] || mount -t tmpfs none /usr/local/share/fonts) && "
        "(! [ -d /var/cache/fontconfig ] || mount -t tmpfs none /var/cache/fontconfig) || exit 77; "
        "exec \"$0\"");
    const Ergebnis e =
        Starten({QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("HOME=/nonexistent")},
                QStringLiteral("unshare"),
                {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                 QStringLiteral("sh"), QStringLiteral("-c"), skript, QStringLiteral(VARNOPEL_PROGRAMM)});
    // unshare reports its own failures with its name in front (in a chroot, for one, the root cannot be
    // made private); the program never writes that
    if (e.status == 77 || e.fehler.contains(QLatin1String("unshare: ")))
        GTEST_SKIP() << "no mount namespace here: " << e.fehler.toStdString();
    EXPECT_EQ(e.status, 1);
    EXPECT_TRUE(e.fehler.endsWith(Zeile(Platform::kOhneSchrift))) << e.fehler.toStdString();
    EXPECT_FALSE(e.fehler.contains(QString::fromUtf8(Platform::kOhneSitzung)));
}
#endif

TEST(Sitzung, MitDenEigenenSchriftenIstDieSchriftBrauchbar) { EXPECT_TRUE(Platform::SchriftBrauchbar()); }

// Qt's own texts follow the locale: German where it is German, English where it is English. The print
// dialog's buttons, its page set-up and a standard button box, as a pupil meets them behind Strg+P.
TEST(Sitzung, QtsDialogeSprechenDieSpracheDesGebietsschemas) {
    struct Fall {
        QLocale gebiet;
        const char* abbrechen;
        QStringList druckknoepfe;
        QStringList seitenaufbau;
    };
    const QStringList deutsch = {"Eigenschaften", "Drucken", "Abbrechen", "Einstellungen >>"};
    const QStringList seiteDeutsch = {"Papier", "Ausrichtung", "Ränder", "Seitenaufbau", "Seitengröße:"};
    const Fall faelle[] = {{QLocale(QLocale::German, QLocale::Germany), "Abbrechen", deutsch, seiteDeutsch},
                           {QLocale(QLocale::German, QLocale::Austria), "Abbrechen", deutsch, seiteDeutsch},
                           {QLocale(QLocale::English, QLocale::UnitedStates),
                            "Cancel",
                            {"Properties", "Print", "Cancel", "Options >>"},
                            {"Paper", "Orientation", "Margins", "Page Layout", "Page size:"}}};
    for (const Fall& f : faelle) {
        QLocale::setDefault(f.gebiet);
        Platform::QtUebersetzungLaden();
        const std::string wo = f.gebiet.name().toStdString();
        QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text().remove('&').toStdString(), f.abbrechen)
            << wo;
#ifndef Q_OS_WIN  // Windows' print dialog and page set-up are the system's own, in the system's language
        QPrinter drucker;
        QPrintDialog dialog(&drucker);
        dialog.show();
        QStringList texte;
        for (const QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->isVisible()) texte << b->text().remove('&');
        dialog.hide();
        EXPECT_EQ(texte.join('|').toStdString(), f.druckknoepfe.join('|').toStdString()) << wo;
        QPageSetupDialog seite(&drucker);
        seite.show();
        QStringList titel;
        for (const QGroupBox* g : seite.findChildren<QGroupBox*>()) titel << g->title().remove('&');
        for (const QLabel* l : seite.findChildren<QLabel*>()) titel << l->text().remove('&');
        seite.hide();
        for (const QString& t : f.seitenaufbau)
            EXPECT_TRUE(titel.contains(t))
                << wo << ": " << t.toStdString() << " in " << titel.join('|').toStdString();
#endif
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Platform::QtUebersetzungLaden();
}
