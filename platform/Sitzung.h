// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program needs from the desktop before its first window: a graphical session, a font that
// draws letters, and Qt's own dialogs in the pupil's language. Where the first two are missing the
// program says so in one line and ends with status 1, instead of aborting or drawing empty boxes.
#include <QString>

namespace Platform {
extern const char* const kOhneSitzung;
extern const char* const kOhneSchrift;

// Writes `zeile` as the one line on standard error and ends the program with status 1.
[[noreturn]] void StartAbbrechen(const char* zeile);

// Held while the application object is made: Qt's messages wait, and a platform that cannot start
// ends the program with kOhneSitzung. Once the platform runs, the waiting messages go out as usual.
class PlattformStart {
public:
    PlattformStart();
    ~PlattformStart();
    PlattformStart(const PlattformStart&) = delete;
    PlattformStart& operator=(const PlattformStart&) = delete;
};

// True when the application's font draws a letter: without any font file the windows would show empty
// boxes.
bool SchriftBrauchbar();

// Qt's own texts (the print dialog, its page set-up, the standard buttons) in the language of the
// current locale, where Qt's translations for it are installed. False when none were found (an English
// locale keeps Qt's own English).
bool QtUebersetzungLaden();
}  // namespace Platform
