// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the real program headless from a plain-text scenario and reports what a pupil would see.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QApplication;
class TForm;

struct DriverErgebnis {
    QString ausgabe;  // what `dump` printed
    QString fehler;   // "error N: reason" lines
    int status = 0;   // 0, or 2 when an action was unknown or failed
    // What the check after an action found wrong, and the line of that action (0: nothing found).
    QString verletzung;
    int verletzungZeile = 0;
    int aktionen = 0;              // actions run (refused ones included)
    bool programmBeendet = false;  // the program ended itself (its start window closed) before the end
};

// Lets a test program take part in a run: feed further actions and look at the program between them.
struct DriverOptionen {
    // Asked for one more action line whenever the scenario's lines are used up; an empty text ends the
    // run. The lines it gives are numbered on from the scenario's last line.
    std::function<QString()> weitereAktion;
    // Runs once after each action (when its events are done, before the next action; after an action
    // that opens a modal window, inside that window's loop) with the action's line number. A non-empty
    // text is a violation: the run ends there and the text comes back in DriverErgebnis::verletzung.
    std::function<QString(int zeile)> nachJederAktion;
    // Told of every refused action with its line and reason, before the check of that action runs.
    std::function<void(int zeile, const QString& grund)> beiFehler;
    // Takes what `dump` prints, instead of DriverErgebnis::ausgabe (a long run need not keep it all).
    std::function<void(const QString& text)> ausgabe;
};

// Creates the five windows, runs the scenario's actions one after another (modal windows and message
// boxes included) and frees the windows again. Needs a QApplication.
DriverErgebnis SzenarioAusfuehren(const QString& szenario, const DriverOptionen& optionen = {});

// Every action a scenario may use, one line each: its name and what follows it ("updown NAME next|prev
// [COUNT]"), as docs/driver.md lists them.
QStringList DriverAktionen();

// The window the actions go to right now: the innermost modal window, else the start window.
TForm* AktivesFenster();

// The headless start of a program that drives the windows (varnopel-drive, the monkey), for as long as
// it lives: Qt's notes about what the headless platform cannot do (raise, keyboard grab, runtime
// folder), which say nothing about the program, dropped (everything else still reaches standard error),
// the offscreen platform unless QT_QPA_PLATFORM names another, our own fonts alone and registered, and
// the application. The screen (Platform::SimulateScreen) is the caller's, after reading its options.
class KopfloserStart {
public:
    KopfloserStart(int& argc, char** argv);
    ~KopfloserStart();
    KopfloserStart(const KopfloserStart&) = delete;
    KopfloserStart& operator=(const KopfloserStart&) = delete;

private:
    std::unique_ptr<QApplication> app_;
};
