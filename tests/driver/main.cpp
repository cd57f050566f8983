// SPDX-License-Identifier: GPL-3.0-or-later
// varnopel-drive: runs the program headless from a scenario on standard input.
//   varnopel-drive [--screen WxH] [--dpi N] < scenario
#include <QApplication>
#include <QTextStream>
#include <cstdio>

#include "Driver.h"
#include "platform/Services.h"

// Applies the screen options, runs all of standard input as one scenario, then prints its output
// and errors and returns its status.
int main(int argc, char** argv) {
    // Comes first because QApplication::arguments() below needs the application it creates.
    const KopfloserStart start(argc, argv);
    int breite = 0, hoehe = 0, dpi = 0;
    const QStringList args = QApplication::arguments();
    // Stops one short of the end so that args[i + 1] exists; a trailing option without a value is
    // ignored.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--screen")) {
            const QStringList wh = args[i + 1].split(QLatin1Char('x'));
            // "1280x1024" gives 1280 and 1024; a missing or non-numeric part gives 0.
            breite = wh.value(0).toInt();
            hoehe = wh.value(1).toInt();
        } else if (args[i] == QLatin1String("--dpi")) {
            dpi = args[i + 1].toInt();
        }
    }
    Platform::SimulateScreen(breite, hoehe, dpi);
    QTextStream ein(stdin);
    ein.setEncoding(QStringConverter::Utf8);
    const DriverErgebnis e = SzenarioAusfuehren(ein.readAll());
    std::fputs(e.ausgabe.toUtf8().constData(), stdout);
    std::fputs(e.fehler.toUtf8().constData(), stderr);
    return e.status;
}
