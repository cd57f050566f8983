// SPDX-License-Identifier: GPL-3.0-or-later
// Every topic the working windows offer is known wherever a topic must be known: the benchmarks and
// their fingerprints, the monkey's checks, the walk through every topic, the README's table of topics
// and the pictures with their scenarios. A topic added to a window and forgotten in one of them fails
// here, naming the topic and the file; so does an entry left behind for a topic that is gone.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <memory>
#include <ostream>

#include "Themen.h"
#include "Waechter.h"
#include "angles/WinkelU.h"
#include "app/Programm.h"
#include "frame/Arbeitsfenster.h"
#include "symmetry/SymmetrieU.h"
#include "triangles/DreieckU.h"

namespace {
// A topic card as the consumers name it: "Winkel/Addieren", the menu path the walk chooses
// ("Übertragen von Winkeln > Addieren") and the picture ("winkel-uebertragen").
struct Karte {
    QString Name;
    QString Menue;
    QString Bild;
};

// One place outside the windows that lists topics.
struct Verbraucher {
    enum Schluessel { kName, kMenue, kBild };
    QString Datei;  // where a missing entry belongs, as the message names it
    Schluessel Nach;
    QStringList Eintraege;
    bool NurKarten;  // every entry must be a card's (no entry for a topic that is gone)
};

QString Wert(const Karte& k, Verbraucher::Schluessel s) {
    return s == Verbraucher::kName ? k.Name : s == Verbraucher::kMenue ? k.Menue : k.Bild;
}

// What is missing or stale, one line each.
QStringList Luecken(const std::vector<Karte>& karten, const std::vector<Verbraucher>& verbraucher) {
    QStringList l;
    QStringList namen;
    for (const Karte& k : karten) {
        if (k.Menue.isEmpty()) l << QStringLiteral("%1: its window has no such menu item").arg(k.Name);
        if (namen.contains(k.Name)) l << QStringLiteral("%1: two topics of that name").arg(k.Name);
        namen << k.Name;
    }
    for (const Verbraucher& v : verbraucher) {
        QStringList bekannt;
        for (const Karte& k : karten) {
            const QString w = Wert(k, v.Nach);
            bekannt << w;
            if (!w.isEmpty() && !v.Eintraege.contains(w))
                l << QStringLiteral("%1: missing from %2 (\"%3\")").arg(k.Name, v.Datei, w);
        }
        if (v.NurKarten)
            for (const QString& e : v.Eintraege)
                if (!bekannt.contains(e))
                    l << QStringLiteral("%1: \"%2\" is no topic of a window").arg(v.Datei, e);
    }
    return l;
}

QString Quelle(const QString& pfad) { return QStringLiteral(VP_QUELLEN "/") + pfad; }

QStringList Zeilen(const QString& pfad) {
    QFile f(Quelle(pfad));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

QString OhneAmpersand(QString s) { return s.remove(QLatin1Char('&')); }

// The path of captions through which the driver's `menu` action reaches the item, empty if the window
// has no item of that name.
QString Menuepfad(TForm* f, const QString& eintrag) {
    QAction* a = nullptr;
    for (QAction* x : f->findChildren<QAction*>())
        if (x->objectName() == eintrag) a = x;
    if (!a) return {};
    QString pfad = OhneAmpersand(a->text());
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (QMenu* m : f->findChildren<QMenu*>())
            // (the window's menu bar is itself held in a menu without a caption)
            if (m->actions().contains(a) && m->menuAction() != a && !m->title().isEmpty()) {
                a = m->menuAction();
                pfad = OhneAmpersand(a->text()) + QStringLiteral(" > ") + pfad;
                weiter = true;
                break;
            }
    }
    return pfad;
}

class Themen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { programm = std::make_unique<Programm>(); }
    static void TearDownTestSuite() { programm.reset(); }

    static std::vector<Karte> Karten() {
        const std::pair<QString, TArbeitsfenster*> fenster[] = {{QStringLiteral("Winkel"), frmWinkel},
                                                                {QStringLiteral("Symmetrie"), frmSymmetrie},
                                                                {QStringLiteral("Dreieck"), frmDreieck}};
        std::vector<Karte> l;
        for (const auto& [name, f] : fenster) {
            const TThemenkarten karten = f->Themenkarten();
            // A window without cards would make every check below pass unseen.
            EXPECT_FALSE(karten.empty()) << name.toStdString() << " gives no topic cards";
            for (const TThemaKarte& k : karten)
                l.push_back({name + QLatin1Char('/') + QLatin1String(k.Kennung),
                             Menuepfad(f, QLatin1String(k.Eintrag)), QLatin1String(k.Bild)});
        }
        return l;
    }

    static std::vector<Verbraucher> AlleVerbraucher() {
        QStringList bench;
        for (const Thema& t : AlleThemen()) bench << t.Fenster + QLatin1Char('/') + t.Name;
        QStringList waechter;
        for (const Waechter::Themenpruefung& t : Waechter::Themenpruefungen())
            waechter << QLatin1String(t.Kennung);
        QStringList rundgang;
        for (const QString& z : Zeilen(QStringLiteral("tests/monkey/rundgang.scn")))
            if (z.startsWith(QLatin1String("menu "))) rundgang << z.mid(5).trimmed();
        // The table's rows: "| ![caption](docs/screenshots/NAME.png) | text |".
        static const QRegularExpression kZeile(
            QStringLiteral(R"(^\| !\[[^\]]*\]\(docs/screenshots/([^)/]+)\.png\) \|)"));
        QStringList readme;
        for (const QString& z : Zeilen(QStringLiteral("README.md")))
            if (const auto m = kZeile.match(z); m.hasMatch()) readme << m.captured(1);
        QStringList bilder;
        const QDir d(Quelle(QStringLiteral("docs/screenshots")));
        for (const QString& png : d.entryList({QStringLiteral("*.png")}, QDir::Files)) {
            const QString name = png.chopped(4);
            if (d.exists(name + QStringLiteral(".scn"))) bilder << name;
        }
        return {
            {QStringLiteral("bench/Themen.cpp"), Verbraucher::kName, bench, true},
            {QStringLiteral("tests/monkey/Waechter.cpp"), Verbraucher::kName, waechter, true},
            {QStringLiteral("tests/monkey/rundgang.scn"), Verbraucher::kMenue, rundgang, false},
            {QStringLiteral("README.md"), Verbraucher::kBild, readme, true},
            {QStringLiteral("docs/screenshots (NAME.png with NAME.scn)"), Verbraucher::kBild, bilder, false}};
    }

    static std::unique_ptr<Programm> programm;
};
std::unique_ptr<Programm> Themen::programm;

TEST_F(Themen, JederVerbraucherKenntJedesThema) {
    const std::vector<Karte> karten = Karten();
    ASSERT_FALSE(karten.empty());
    const QStringList l = Luecken(karten, AlleVerbraucher());
    EXPECT_TRUE(l.isEmpty()) << l.join(QLatin1Char('\n')).toStdString();
}

// The check itself, on doctored lists of cards: a topic added to a window is missed by every consumer,
// a topic taken away leaves entries behind in those that list topics of their own.
struct Verfaelschung {
    const char* name;
    std::function<void(std::vector<Karte>&)> aendern;
    QStringList erwartet;
};

void PrintTo(const Verfaelschung& v, std::ostream* os) { *os << v.name; }

const Verfaelschung kVerfaelschungen[] = {
    {"NeuesThema",
     [](std::vector<Karte>& k) {
         k.push_back({QStringLiteral("Winkel/Neu"), QStringLiteral("Arten von Winkeln > Neu"),
                      QStringLiteral("winkel-neu")});
     },
     {QStringLiteral("Winkel/Neu: missing from bench/Themen.cpp (\"Winkel/Neu\")"),
      QStringLiteral("Winkel/Neu: missing from tests/monkey/Waechter.cpp (\"Winkel/Neu\")"),
      QStringLiteral("Winkel/Neu: missing from tests/monkey/rundgang.scn (\"Arten von Winkeln > Neu\")"),
      QStringLiteral("Winkel/Neu: missing from README.md (\"winkel-neu\")"),
      QStringLiteral("Winkel/Neu: missing from docs/screenshots (NAME.png with NAME.scn) (\"winkel-neu\")")}},
    {"NeuesThemaOhneMenue",
     [](std::vector<Karte>& k) {
         k.push_back(k.front());
         k.back().Name = QStringLiteral("Winkel/Ohne");
         k.back().Menue.clear();
     },
     {QStringLiteral("Winkel/Ohne: its window has no such menu item"),
      QStringLiteral("Winkel/Ohne: missing from bench/Themen.cpp (\"Winkel/Ohne\")"),
      QStringLiteral("Winkel/Ohne: missing from tests/monkey/Waechter.cpp (\"Winkel/Ohne\")")}},
    {"ZweimalDerselbeName",
     [](std::vector<Karte>& k) {
         k.push_back(k.back());
         k.back().Menue = QStringLiteral("Thaleskreis");
     },
     {QStringLiteral("Dreieck/Thales: two topics of that name")}},
    {"ThemaEntfernt",
     [](std::vector<Karte>& k) {
         std::erase_if(k, [](const Karte& x) { return x.Name == QLatin1String("Dreieck/Thales"); });
     },
     {QStringLiteral("bench/Themen.cpp: \"Dreieck/Thales\" is no topic of a window"),
      QStringLiteral("tests/monkey/Waechter.cpp: \"Dreieck/Thales\" is no topic of a window"),
      QStringLiteral("README.md: \"dreieck-thales\" is no topic of a window")}},
};

class ThemenSelbsttest : public Themen, public ::testing::WithParamInterface<Verfaelschung> {};

TEST_P(ThemenSelbsttest, LueckeGefunden) {
    std::vector<Karte> karten = Karten();
    ASSERT_TRUE(Luecken(karten, AlleVerbraucher()).isEmpty());
    GetParam().aendern(karten);
    EXPECT_EQ(Luecken(karten, AlleVerbraucher()), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Themen, ThemenSelbsttest, ::testing::ValuesIn(kVerfaelschungen),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
