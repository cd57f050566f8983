// SPDX-License-Identifier: GPL-3.0-or-later
// The matcher every scenario file is checked with: a fault here would let wrong output pass unseen.
#include <gtest/gtest.h>

#include "Auszug.h"

namespace {
// Runs the excerpt matcher over one fixed log with a table of small excerpts, each stating whether
// it should hold, and then checks the wording of a failure message. Because the table lists
// excerpts that must be refused beside ones that must be accepted, a matcher that always gave the
// same answer would fail.
constexpr auto F = Auszugszeile::Folgt;
constexpr auto N = Auszugszeile::Fehlt;

struct Auszugsfall {
    const char* name;
    std::vector<Auszugszeile> auszug;
    bool gilt;
};

// The case by its name in a failure message, not by its bytes.
void PrintTo(const Auszugsfall& f, std::ostream* os) { *os << f.name; }

class Auszug : public ::testing::TestWithParam<Auszugsfall> {};

TEST_P(Auszug, FolgeUndVerboteZwischenDenTreffern) {
    const QStringList log = {"window A", "line 1", "text x", "line 2", "end", "window B", "line 1", "end"};
    EXPECT_EQ(bool(EnthaeltAuszug(log, GetParam().auszug)), GetParam().gilt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Auszug,
    ::testing::Values(
        Auszugsfall{"leer", {}, true}, Auszugsfall{"inFolge", {{F, "line 1"}, {F, "line 2"}}, true},
        Auszugsfall{"falscheFolge", {{F, "line 2"}, {F, "text x"}}, false},
        Auszugsfall{"nurGanzeZeilen", {{F, "line"}}, false},
        // the second "line 1" lies in the second block
        Auszugsfall{"wiederholteZeile", {{F, "line 1"}, {F, "end"}, {F, "line 1"}, {F, "end"}}, true},
        Auszugsfall{"verbotenZwischen", {{F, "line 1"}, {N, "text x"}, {F, "line 2"}}, false},
        Auszugsfall{"verbotenAusserhalb", {{F, "line 2"}, {N, "text x"}, {F, "end"}}, true},
        Auszugsfall{"verbotenNachDemLetzten", {{F, "window B"}, {N, "line 1"}}, false},
        Auszugsfall{"verbotenVorDemErsten", {{N, "end"}, {F, "window B"}}, false},
        Auszugsfall{"verbotenNurBisZumNaechsten", {{F, "window A"}, {N, "end"}, {F, "line 2"}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AuszugMeldung, NenntDieZeileDerDateiUndZeigtDasProtokoll) {
    const QStringList log = {"window A", "end"};
    const std::string m = EnthaeltAuszug(log, {{F, "window A", 3}, {F, "line 9", 7}}).message();
    EXPECT_NE(m.find("line 7: expected after output line 1: line 9"), std::string::npos) << m;
    EXPECT_NE(m.find("--- output ---\nwindow A\nend"), std::string::npos) << m;
    EXPECT_TRUE(EnthaeltInFolge(log, {"window A", "end"}));
    EXPECT_FALSE(EnthaeltInFolge(log, {"end", "window A"}));
}
}  // namespace
