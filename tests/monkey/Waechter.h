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
    // The checks of the topic each working window shows (Themenpruefungen).
    static QString Themen();
    QString Ziehen(const QString& was);
    static QString Griffe(TForm* f);
    static QString Zeiger(TForm* f);
    // Qt's own windows (menus of its controls, the print dialog, message boxes) speak German.
    static QString QtTexte();
    // Every window shown lies on the screen's free area; one too large for it at least with its caption
    // and left edge, so that the pupil can reach and move it.
    static QString Bildschirmlage();

    // What the monkey checks in one topic beyond what holds in every topic, a row per topic card (the
    // window's name, then the card's: "Winkel/Addieren"). Every topic has its row, one with nothing
    // of its own included, so that a new topic is seen (test_themen) and its checks decided on. The
    // window's state tells its `Thema` only, so cards that share one share their checks too.
    struct Themenpruefung {
        enum Griffpruefung : unsigned {
            kKeine = 0,
            kGriffeFrei = 1,        // after a drag or a key the handles lie in the client area, none hidden
            kImZeichenbereich = 2,  // a dragged vertex stays inside the drawing area
        };
        const char* Kennung;
        int Thema;  // the window's `Thema` while the topic is shown
        std::vector<QString (*)()> Pruefungen;
        unsigned Griffe = kKeine;
    };
    static const std::vector<Themenpruefung>& Themenpruefungen();
    // The row of the topic `f` shows now; none for a window without topics or before one is chosen.
    static const Themenpruefung* Gezeigt(TForm* f);

private:
    QString OhneKnopf(TForm* f);

    std::optional<std::array<TVektor, 3>> vorZug_;
    bool zugLief_ = false;   // a button went down since the last release
    bool beruehrt_ = false;  // the last pointer action was a finger's
};
