// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold after every action of a pupil, checked on the program's own state: the pupil monkey
// runs it after each of its actions, and its unit test breaks the state on purpose to see each check
// fail. Each check returns an empty text when it holds, else what it found.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "kit/VektorU.h"

class TForm;
struct Zeichenaufruf;

class Waechter {
public:
    // Every figure coordinate and every coordinate handed to the canvas stays within this bound: the
    // window is 792 pixels wide, so anything beyond is a point that ran away.
    static constexpr int kGrenze = 10'000;

    // All checks after an action of this kind ("press", "release", "touch move", ...) with the buttons
    // still held after it. `f` is the window the actions go to.
    QString Pruefen(TForm* f, const QString& aktion, bool knopfUnten);

    // The single checks, in the order Pruefen runs them.
    static QString Zeichnung(TForm* f);
    // The paint's calls: every coordinate within kGrenze, none at all from a window that draws nothing.
    static QString Zeichenaufrufe(const std::vector<Zeichenaufruf>& aufrufe, bool stumm);
    static QString Zustand();
    static QString Steuerung();
    static QString Bereiche();
    QString Ziehen(const QString& was);
    static QString Griffe(TForm* f);
    static QString Panels();
    static QString Zeiger(TForm* f);
    // Qt's own windows (menus of its controls, the print dialog, message boxes) speak German.
    static QString QtTexte();
    // Every window shown lies on the screen's free area; one too large for it at least with its caption
    // and left edge, so that the pupil can reach and move it.
    static QString Bildschirmlage();

private:
    std::optional<std::array<TVektor, 3>> vorZug_;
    bool zugLief_ = false;   // a button went down since the last release
    bool beruehrt_ = false;  // the last pointer action was a finger's
};
