// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sitzung.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/System.h"

namespace Platform {
const char* const kOhneSitzung =
    "Varnopel braucht eine grafische Sitzung (einen Desktop) und kann hier nicht starten.";
const char* const kOhneSchrift =
    "Varnopel findet keine Schrift, mit der es Texte zeigen kann (Paket fonts-liberation fehlt).";
const char* const kSitzungAbgebrochen = "Die Verbindung zur grafischen Sitzung ist abgebrochen.";

void StartAbbrechen(const char* zeile) {
    std::fputs(zeile, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    // Nothing is to be saved; the half-made application object, or the windows of a display that is
    // gone, must not run their destructors.
    std::_Exit(1);
}

std::optional<QByteArray> ZugriffVerweigert(const QByteArray& anzeige, const QByteArray& direkt) {
    if (anzeige.isEmpty()) return std::nullopt;
    // The X servers' own reasons for refusing a client without the session's key.
    static const char* const gruende[] = {"Authorization required", "No protocol specified",
                                          "Invalid MIT-MAGIC-COOKIE", "authorization protocol"};
    bool verweigert = false;
    for (const char* g : gruende) verweigert = verweigert || direkt.contains(g);
    if (!verweigert) return std::nullopt;
    return "Der Zugriff auf die grafische Sitzung DISPLAY=" + anzeige +
           " wurde verweigert: diesem Benutzer fehlt die Berechtigung dafür. Varnopel als der am Desktop "
           "angemeldete Benutzer starten (nicht als root), oder die Berechtigung mitgeben, etwa mit "
           "XAUTHORITY=/home/NAME/.Xauthority oder am Desktop mit xhost +si:localuser:root.";
}

std::optional<QByteArray> SkalierungUngueltig(const std::optional<QByteArray>& wert) {
    // Unset or empty, Qt takes no factor at all.
    if (!wert || wert->trimmed().isEmpty()) return std::nullopt;
    bool zahl = false;
    const double f = wert->trimmed().toDouble(&zahl);  // as Qt reads it: a point, never a comma
    if (zahl && f >= 0.5 && f <= 4.0) return std::nullopt;
    return "Varnopel kann mit QT_SCALE_FACTOR=" + *wert +
           " nicht angezeigt werden: erlaubt sind Zahlen von 0.5 bis 4, mit Punkt geschrieben (etwa 1.5 "
           "oder 2).";
}

void SkalierungPruefen() {
    const QByteArray name = "QT_SCALE_FACTOR";
    const std::optional<QByteArray> wert =
        qEnvironmentVariableIsSet(name.constData()) ? std::optional(qgetenv(name.constData())) : std::nullopt;
    if (const auto zeile = SkalierungUngueltig(wert)) StartAbbrechen(zeile->constData());
}

namespace {
struct Gehalten {
    QtMsgType typ;
    QByteArray kategorie;
    QString text;
};
std::vector<Gehalten> gehalten;
QtMessageHandler vorher = nullptr;

void Weitergeben(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (vorher)
        vorher(typ, kontext, text);
    else
        qt_message_output(typ, kontext, text);
}

void Halten(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    // Qt's last word when no platform plugin starts; the warnings before it name plugins and displays
    // a pupil cannot act on.
    if (typ == QtFatalMsg) {
        const QByteArray direkt = System::FehlerausgabeFreigeben();
        if (const auto zeile = ZugriffVerweigert(qgetenv("DISPLAY"), direkt))
            StartAbbrechen(zeile->constData());
        StartAbbrechen(kOhneSitzung);
    }
    gehalten.push_back({typ, QByteArray(kontext.category ? kontext.category : ""), text});
}

// Qt's words, in English, when the X server or the Wayland compositor goes away; the platform then ends
// the program (or aborts it).
bool SitzungWeg(const QString& text) {
    return text.startsWith(QLatin1String("The X11 connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void Wachen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if ((typ == QtWarningMsg || typ == QtCriticalMsg || typ == QtFatalMsg) && SitzungWeg(text))
        StartAbbrechen(kSitzungAbgebrochen);
    Weitergeben(typ, kontext, text);
}
}  // namespace

PlattformStart::PlattformStart() {
    vorher = qInstallMessageHandler(Halten);
    System::FehlerausgabeHalten();
}

PlattformStart::~PlattformStart() {
    const QByteArray direkt = System::FehlerausgabeFreigeben();
    std::fwrite(direkt.constData(), 1, std::size_t(direkt.size()), stderr);
    std::fflush(stderr);
    qInstallMessageHandler(Wachen);
    for (const Gehalten& g : gehalten)
        Weitergeben(g.typ, QMessageLogContext(nullptr, 0, nullptr, g.kategorie.constData()), g.text);
    gehalten.clear();
}

bool SchriftBrauchbar() {
    const QFontMetrics m(QGuiApplication::font());
    return m.inFont(QLatin1Char('A')) && m.horizontalAdvance(QStringLiteral("Winkel")) > 0;
}

bool QtUebersetzungLaden() {
    // Installed once for the whole run; QCoreApplication keeps only a pointer to it.
    static QTranslator* qt = nullptr;
    if (qt) {
        QCoreApplication::removeTranslator(qt);
        delete qt;
        qt = nullptr;
    }
    auto* neu = new QTranslator;
    if (!neu->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                   System::QtUebersetzungen())) {
        delete neu;
        return false;
    }
    QCoreApplication::installTranslator(neu);
    qt = neu;
    return true;
}
}  // namespace Platform
