// SPDX-License-Identifier: GPL-3.0-or-later
#include "Auszug.h"

#include <string>

namespace {
// Checks an excerpt in one forward pass over the log: Folgt lines move the search position on,
// while Fehlt lines wait until the next match closes the stretch they govern. Failures gather in
// one text, prefixed by Wo where a source line is known, and an empty text means success.
// EnthaeltInFolge turns plain lines into Folgt entries and takes the same path.
std::string Wo(const Auszugszeile& z) {
    return z.quelle > 0 ? "line " + std::to_string(z.quelle) + ": " : std::string();
}
}  // namespace

::testing::AssertionResult EnthaeltAuszug(const QStringList& log, const std::vector<Auszugszeile>& auszug) {
    std::string fehler;
    int ab = 0;
    std::vector<const Auszugszeile*> verboten;
    auto pruefeVerboten = [&](int von, int bis) {
        for (const Auszugszeile* v : verboten)
            for (int k = von; k < bis && k < log.size(); ++k)
                if (log[k] == v->zeile)
                    fehler += Wo(*v) + "must not appear (output line " + std::to_string(k + 1) +
                              "): " + v->zeile.toStdString() + "\n";
        verboten.clear();
    };
    for (const Auszugszeile& z : auszug) {
        if (z.art == Auszugszeile::Fehlt) {
            verboten.push_back(&z);
            continue;
        }
        const int gefunden = int(log.indexOf(z.zeile, ab));
        if (gefunden < 0) {
            fehler += Wo(z) + "expected after output line " + std::to_string(ab) + ": " +
                      z.zeile.toStdString() + "\n";
            // Without this match the stretch has no end, so the pending Fehlt lines are dropped;
            // otherwise the final check would test them against the rest of the log.
            verboten.clear();
            break;
        }
        pruefeVerboten(ab, gefunden);
        // Searching resumes behind the match, so two equal Folgt lines need two occurrences.
        ab = gefunden + 1;
    }
    pruefeVerboten(ab, int(log.size()));
    if (fehler.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fehler << "--- output ---\n" << log.join('\n').toStdString();
}

::testing::AssertionResult EnthaeltInFolge(const QStringList& log, const std::vector<QString>& erwartet) {
    std::vector<Auszugszeile> auszug;
    auszug.reserve(erwartet.size());
    for (const QString& z : erwartet) auszug.push_back({Auszugszeile::Folgt, z, 0});
    return EnthaeltAuszug(log, auszug);
}
