// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ordered excerpts of a log (the driver's output, a draw log): lines that must follow one another and
// lines that must not appear between two of them.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

struct Auszugszeile {
    enum Art {
        Folgt,  // appears as a whole line, after the line the previous Folgt matched
        Fehlt,  // appears nowhere between the matches of the Folgt lines before and after it
    };
    Art art = Folgt;
    QString zeile;
    int quelle = 0;  // the line of the file it was written in, for the message; 0: none
};

// Whether the log holds the excerpt. A failure names every line that breaks it (up to the first Folgt
// line that is missing) and shows the whole log.
::testing::AssertionResult EnthaeltAuszug(const QStringList& log, const std::vector<Auszugszeile>& auszug);
// The same for Folgt lines only: each expected line after the previous one.
::testing::AssertionResult EnthaeltInFolge(const QStringList& log, const std::vector<QString>& erwartet);
