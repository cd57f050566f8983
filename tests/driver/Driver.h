#pragma once
// Runs the real program headless from a plain-text scenario and reports what a pupil would see.
#include <QString>
#include <QStringList>

struct DriverErgebnis {
    QString ausgabe;   // what `dump` printed
    QString fehler;    // "error N: reason" lines
    int status = 0;    // 0, or 2 when an action was unknown or failed
};

// Creates the five windows, runs the scenario's actions one after another (modal windows and message
// boxes included) and frees the windows again. Needs a QApplication.
DriverErgebnis SzenarioAusfuehren(const QString& szenario);
