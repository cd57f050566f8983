// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program needs from the desktop before its first window: a graphical session that lets it
// in, a sound display scale, a font that draws letters, and Qt's own dialogs in German. Where one of the
// first three is missing the program says so in one German line and ends with status 1, instead of
// aborting, showing nothing or drawing empty boxes; and so it does when the session goes away while it
// runs.
#include <QByteArray>
#include <QString>
#include <optional>

namespace Platform {
extern const char* const kOhneSitzung;
extern const char* const kOhneSchrift;
extern const char* const kSitzungAbgebrochen;

// Writes `zeile` as the one line on standard error and ends the program with status 1, at once: no
// destructor runs, neither of a half-made application object nor of windows on a display that is gone.
[[noreturn]] void StartAbbrechen(const char* zeile);

// The line for a display that refused the program for want of authorisation (DISPLAY=`anzeige`), when
// `direkt`, what the libraries wrote to standard error while the platform started, holds the display's
// refusal; std::nullopt otherwise.
std::optional<QByteArray> ZugriffVerweigert(const QByteArray& anzeige, const QByteArray& direkt);

// The line for a display scale of QT_SCALE_FACTOR=`wert` the windows cannot be shown at (zero, negative,
// a few pixels, larger than any screen, or no number at all, such as "1,5"); std::nullopt for a sound one,
// from 0.5 to 4, and for none.
std::optional<QByteArray> SkalierungUngueltig(const std::optional<QByteArray>& wert);
// Before the application object is made: ends the program with that line where the scale is unsound.
void SkalierungPruefen();

// Held while the application object is made: Qt's messages wait, and a platform that cannot start
// ends the program with kOhneSitzung, or with ZugriffVerweigert's line. Once the platform runs, the
// waiting messages go out as usual, and from then on a connection to the session that breaks ends the
// program with kSitzungAbgebrochen.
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

// Qt's own texts (the print dialog, its page set-up, the file chooser, the standard buttons) in German,
// whatever the system's locale: the program is German throughout. Numbers keep the locale's decimal
// separator. False when Qt's German translations were not found.
bool QtUebersetzungLaden();
}  // namespace Platform
