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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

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

// A display scale the windows cannot be shown at is refused with one line: zero (no window at all),
// negative (a window of a few pixels), too small or too large, not a number, or written with a comma.
TEST(Sitzung, UnbrauchbareSkalierungEineZeileUndStatus1) {
    struct Fall {
        std::optional<QByteArray> wert;
        bool brauchbar;
    };
    const Fall faelle[] = {
        {std::nullopt, true}, {"", true},     {"1", true},     {"1.5", true},  {" 2 ", true},  {"0.5", true},
        {"4", true},          {"0", false},   {"-1", false},   {"-2", false},  {"0.1", false}, {"4.5", false},
        {"100", false},       {"1,5", false}, {"zwei", false}, {"nan", false}, {"inf", false}};
    for (const Fall& f : faelle) {
        const auto zeile = Platform::SkalierungUngueltig(f.wert);
        EXPECT_EQ(!zeile, f.brauchbar) << (f.wert ? f.wert->constData() : "(nicht gesetzt)");
        if (zeile) {
            EXPECT_TRUE(zeile->startsWith("Varnopel kann mit QT_SCALE_FACTOR=" + *f.wert + " nicht"));
        }
    }
    for (const char* wert : {"0", "-1"}) {
        const Ergebnis e = Starten({QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                                    QStringLiteral("QT_SCALE_FACTOR=") + QLatin1String(wert)});
        EXPECT_EQ(e.art, QProcess::NormalExit) << wert;
        EXPECT_EQ(e.status, 1) << wert;
        EXPECT_EQ(e.fehler.toStdString(),
                  Zeile(Platform::SkalierungUngueltig(QByteArray(wert))->constData()).toStdString());
    }
}

#ifndef Q_OS_WIN
namespace {
// A virtual X display of its own for one test, on a free display number; with `schluessel` it admits
// only clients that bring that key.
class EigenesDisplay {
public:
    explicit EigenesDisplay(const QString& schluessel = {}) {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) return;
        QString zugang;
        if (!schluessel.isEmpty()) {
            if (QStandardPaths::findExecutable(QStringLiteral("xauth")).isEmpty()) return;
            datei_ = ordner_.filePath(QStringLiteral("schluessel"));
            // the server takes every key of its file, whatever display the entry names
            QProcess xauth;
            xauth.setStandardErrorFile(QProcess::nullDevice());
            xauth.start(QStringLiteral("xauth"),
                        {QStringLiteral("-q"), QStringLiteral("-f"), datei_, QStringLiteral("add"),
                         QStringLiteral(":0"), QStringLiteral("."), schluessel});
            if (!xauth.waitForFinished(20000) || xauth.exitCode() != 0) return;
            zugang = QStringLiteral(" -auth ") + datei_;
        }
        server_.start(QStringLiteral("sh"),
                      {QStringLiteral("-c"), QStringLiteral("exec Xvfb -displayfd 3 -nolisten tcp -screen 0 "
                                                            "1024x768x24%1 3>&1 1>/dev/null 2>/dev/null")
                                                 .arg(zugang)});
        while (server_.waitForReadyRead(20000))
            if (server_.canReadLine()) {
                name_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine()).trimmed();
                return;
            }
    }
    ~EigenesDisplay() { Beenden(); }
    EigenesDisplay(const EigenesDisplay&) = delete;
    EigenesDisplay& operator=(const EigenesDisplay&) = delete;
    // ":N", or empty where no X server could be started here.
    QString Name() const { return name_; }
    // Ends the X server as a shutdown does, so that it leaves no lock of its display number behind for
    // the servers of other tests.
    void Beenden() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(10000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
    // True once a window with this caption is on the display, within 20 seconds.
    bool Fenster(const QString& titel) {
        for (int i = 0; i < 200; ++i) {
            QProcess info;
            info.start(QStringLiteral("xwininfo"),
                       {QStringLiteral("-display"), name_, QStringLiteral("-name"), titel});
            if (info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit &&
                info.exitCode() == 0)
                return true;
            QThread::msleep(100);
        }
        return false;
    }

private:
    QTemporaryDir ordner_;
    QString datei_;
    QProcess server_;
    QString name_;
};
}  // namespace

// A display that refuses the program because the user lacks its key (root in a desktop's terminal
// without XAUTHORITY): the line says so and how to mend it, not that there were no desktop.
TEST(Sitzung, VerweigerterZugriffEineZeileMitAbhilfe) {
    EigenesDisplay anzeige(QStringLiteral("0123456789abcdef0123456789abcdef"));
    if (anzeige.Name().isEmpty()) GTEST_SKIP() << "no Xvfb and xauth here";
    const Ergebnis e =
        Starten({QStringLiteral("DISPLAY=") + anzeige.Name(), QStringLiteral("QT_QPA_PLATFORM=xcb"),
                 QStringLiteral("XAUTHORITY=/nicht/vorhanden")});
    EXPECT_EQ(e.art, QProcess::NormalExit);
    EXPECT_EQ(e.status, 1);
    const auto zeile = Platform::ZugriffVerweigert(
        anzeige.Name().toLatin1(), "Authorization required, but no authorization protocol specified");
    ASSERT_TRUE(zeile);
    EXPECT_TRUE(zeile->startsWith(
        "Der Zugriff auf die grafische Sitzung DISPLAY=" + anzeige.Name().toLatin1() + " wurde verweigert"));
    EXPECT_EQ(e.fehler.toStdString(), Zeile(zeile->constData()).toStdString());
    // a display that is not there at all is no refusal
    EXPECT_FALSE(Platform::ZugriffVerweigert(":4711", ""));
}

// The X server goes away under the running program: one German line and status 1, not Qt's English.
TEST(Sitzung, AbgebrocheneSitzungEineZeileUndStatus1) {
    EigenesDisplay anzeige;
    if (anzeige.Name().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        GTEST_SKIP() << "no Xvfb and xwininfo here";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), anzeige.Name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // No session bus of its own started for this display (nor the accessibility bus with it), which
    // would go down with the display, beside the buses other tests run.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VARNOPEL_PROGRAMM));
    ASSERT_TRUE(anzeige.Fenster(QStringLiteral("Varnopel")));
    anzeige.Beenden();
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        FAIL() << "the program outlives its display";
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(fehler.endsWith(Zeile(Platform::kSitzungAbgebrochen))) << fehler.toStdString();
    EXPECT_FALSE(fehler.contains(QLatin1String("X11 connection"))) << fehler.toStdString();
}
#endif

TEST(Sitzung, MitDenEigenenSchriftenIstDieSchriftBrauchbar) { EXPECT_TRUE(Platform::SchriftBrauchbar()); }

// Qt's own texts are German whatever the locale, as the rest of the program: the print dialog's
// buttons, its page set-up and a standard button box, as a pupil meets them behind Strg+P, under a
// German, an Austrian, an American and the plain C locale (LANG=C.UTF-8). The numbers keep the
// locale's decimal separator.
TEST(Sitzung, QtsDialogeSprechenImmerDeutsch) {
    struct Fall {
        QLocale gebiet;
        const char* dezimal;
    };
    const QStringList druckknoepfe = {"Eigenschaften", "Drucken", "Abbrechen", "Einstellungen >>"};
    const QStringList seitenaufbau = {"Papier", "Ausrichtung", "Ränder", "Seitenaufbau", "Seitengröße:"};
    const Fall faelle[] = {{QLocale(QLocale::German, QLocale::Germany), "1,5"},
                           {QLocale(QLocale::German, QLocale::Austria), "1,5"},
                           {QLocale(QLocale::English, QLocale::UnitedStates), "1.5"},
                           {QLocale::c(), "1.5"}};
    for (const Fall& f : faelle) {
        QLocale::setDefault(f.gebiet);
        EXPECT_TRUE(Platform::QtUebersetzungLaden());
        const std::string wo = f.gebiet.name().toStdString();
        EXPECT_EQ(QLocale().toString(1.5).toStdString(), f.dezimal) << wo;
        QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text().remove('&').toStdString(), "Abbrechen")
            << wo;
#ifndef Q_OS_WIN  // Windows' print dialog and page set-up are the system's own, in the system's language
        QPrinter drucker;
        QPrintDialog dialog(&drucker);
        dialog.show();
        QStringList texte;
        for (const QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->isVisible()) texte << b->text().remove('&');
        dialog.hide();
        EXPECT_EQ(texte.join('|').toStdString(), druckknoepfe.join('|').toStdString()) << wo;
        QPageSetupDialog seite(&drucker);
        seite.show();
        QStringList titel;
        for (const QGroupBox* g : seite.findChildren<QGroupBox*>()) titel << g->title().remove('&');
        for (const QLabel* l : seite.findChildren<QLabel*>()) titel << l->text().remove('&');
        seite.hide();
        for (const QString& t : seitenaufbau)
            EXPECT_TRUE(titel.contains(t))
                << wo << ": " << t.toStdString() << " in " << titel.join('|').toStdString();
#endif
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Platform::QtUebersetzungLaden();
}
