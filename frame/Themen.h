// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A working window's topics as everything outside the window knows them. Each window keeps one table
// of its topics, a row per menu item that chooses one; the rows carry this card, and the benchmarks and
// their fingerprints, the monkey's checks, the walk-through scenario and the README's table of topics
// are checked against the cards, so that a topic missing from any of them fails a test.
#include <vector>

struct TThemaKarte {
    // The topic's stable name, as the benchmarks and fingerprints print it after the window's name:
    // "Winkel/Scheitelwinkel".
    const char* Kennung;
    // The object name of the menu item that chooses the topic: "Parallel1".
    const char* Eintrag;
    // The picture in the README's table of topics that shows it (docs/screenshots/NAME.png):
    // "winkel-scheitel".
    const char* Bild;
};

using TThemenkarten = std::vector<TThemaKarte>;
