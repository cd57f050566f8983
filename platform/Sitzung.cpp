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

void StartAbbrechen(const char* zeile) {
    std::fputs(zeile, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    // Nothing has been shown yet and nothing is to be saved; the half-made application object must not
    // run its destructors.
    std::_Exit(1);
}

namespace {
struct Gehalten {
    QtMsgType typ;
    QByteArray kategorie;
    QString text;
};
std::vector<Gehalten> gehalten;
QtMessageHandler vorher = nullptr;

void Halten(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    // Qt's last word when no platform plugin starts; the warnings before it name plugins and displays
    // a pupil cannot act on.
    if (typ == QtFatalMsg) StartAbbrechen(kOhneSitzung);
    gehalten.push_back({typ, QByteArray(kontext.category ? kontext.category : ""), text});
}
}  // namespace

PlattformStart::PlattformStart() { vorher = qInstallMessageHandler(Halten); }

PlattformStart::~PlattformStart() {
    qInstallMessageHandler(vorher);
    for (const Gehalten& g : gehalten) {
        const QMessageLogContext kontext(nullptr, 0, nullptr, g.kategorie.constData());
        if (vorher)
            vorher(g.typ, kontext, g.text);
        else
            qt_message_output(g.typ, kontext, g.text);
    }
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
    auto neu = new QTranslator;
    if (!neu->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), System::QtUebersetzungen())) {
        delete neu;
        return false;
    }
    QCoreApplication::installTranslator(neu);
    qt = neu;
    return true;
}
}  // namespace Platform
