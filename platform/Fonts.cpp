// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Services.h"
#include "platform/System.h"

namespace Fonts {
namespace {
struct Gemessen {
    int breite;
    QString sichtbar;  // Sichtbar(font name, text)
};

struct Eintrag {
    // the key: the canvas font's name, size or designed height, weight, and the resolution it was
    // turned into pixels at
    QString name;
    int size = 0, height = 0, ppi = 0;
    bool bold = false;

    QFont font;
    std::unique_ptr<QFontMetrics> metrik;
    int ascent = 0, hoehe = 0;
    // Texts already measured in this font, with the characters shown for them: formula labels measure
    // the same characters on every paint, and shaping them again each time costs more than drawing them.
    std::unordered_map<QString, Gemessen> texte;
    // Formulas measure and draw letter by letter: the entries of single Latin-1 characters, found
    // without hashing (null until measured).
    const Gemessen* zeichen[256] = {};
};

QString Familie(const QString& name) {
    if (IstSymbol(name)) return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans");  // Arial, MS Sans Serif and anything else
}

bool Passt(const Eintrag& e, const TFont& f, int ppi) {
    // Canvas fonts are copies of a few names, so the shared text usually decides without comparing.
    return e.size == f.Size && e.height == f.Height && e.ppi == ppi && e.bold == f.Bold &&
           (e.name.constData() == f.Name.constData() || e.name == f.Name);
}

// Looked up on every text call, so without allocating: the last font used, then the few others.
Eintrag& Holen(const TFont& f) {
    static std::vector<std::unique_ptr<Eintrag>> cache;  // for the whole run
    static Eintrag* letzter = nullptr;
    const int ppi = Platform::PixelsPerInch();
    if (letzter && Passt(*letzter, f, ppi)) return *letzter;
    for (const auto& e : cache)
        if (Passt(*e, f, ppi)) {
            letzter = e.get();
            return *letzter;
        }
    auto neu = std::make_unique<Eintrag>();
    Eintrag* e = neu.get();
    e->name = f.Name;
    e->size = f.Size;
    e->height = f.Height;
    e->ppi = ppi;
    e->bold = f.Bold;
    e->font = QFont(Familie(f.Name));
    e->font.setPixelSize(std::max(1, PixelGroesse(f)));
    e->font.setBold(f.Bold);
    e->font.setHintingPreference(QFont::PreferFullHinting);
    e->font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    e->font.setKerning(false);
    e->metrik = std::make_unique<QFontMetrics>(e->font);
    e->ascent = e->metrik->ascent();
    e->hoehe = e->metrik->height();
    cache.push_back(std::move(neu));
    letzter = e;
    return *e;
}

const Gemessen& Messen(Eintrag& e, const QString& text) {
    const bool einzeln = text.size() == 1 && text.front().unicode() < 256;
    if (einzeln) {
        if (const Gemessen* g = e.zeichen[text.front().unicode()]) return *g;
    }
    auto it = e.texte.find(text);
    if (it == e.texte.end()) {
        // a bound for the odd caller that measures ever new texts
        if (e.texte.size() >= 1024) {
            e.texte.clear();
            std::fill(std::begin(e.zeichen), std::end(e.zeichen), nullptr);
        }
        QString sichtbar = Sichtbar(e.name, text);
        const int breite = e.metrik->horizontalAdvance(sichtbar);
        it = e.texte.emplace(text, Gemessen{breite, std::move(sichtbar)}).first;
    }
    if (einzeln) e.zeichen[text.front().unicode()] = &it->second;
    return it->second;
}
}  // namespace

void NurEigeneSchriften() { System::NurEigeneSchriften(); }

bool Registrieren(const std::vector<QString>& dateien) {
    bool eine = false;
    for (const QString& d : dateien) eine = QFontDatabase::addApplicationFont(d) >= 0 || eine;
    if (!eine) {
        // Without the program's own fonts the windows would have no font at all: the desktop's fonts
        // stand in for them, and the figures lose their exact widths.
        System::DesktopSchriften();
        QFontDatabase::removeAllApplicationFonts();
        return false;
    }
    // Menus, dialogs and message boxes in the forms' sans font, at the desktop's size; the fonts that
    // a Windows desktop gives menus and message boxes of their own give way to it.
    // On a scaled screen they are not hinted, as the controls' texts (FensterSchrift).
    QFont ui = QGuiApplication::font();
    ui.setFamilies({Familie(QString())});
    if (qGuiApp->devicePixelRatio() != 1.0) ui.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(ui);
    return true;
}

void Registrieren() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    Registrieren(System::SchriftDateien());
}

int PixelGroesse(int points, int ppi) {
    // MulDiv(points, ppi, 72): rounded, halves away from zero
    const long long n = (long long)points * ppi;
    const long long px = n >= 0 ? (n + 36) / 72 : -((-n + 36) / 72);
    return int(std::clamp(px, -100000LL, 100000LL));
}

int PixelGroesse(const TFont& font) {
    if (font.Height != 0) return int(std::min(std::llabs((long long)font.Height), 100000LL));
    return PixelGroesse(font.Size, Platform::PixelsPerInch());
}

bool IstSymbol(const QString& name) { return name.compare(u"Symbol", Qt::CaseInsensitive) == 0; }

QString Sichtbar(const QString& name, const QString& text) {
    if (!IstSymbol(name)) return text;
    // The Symbol font's letters are the Greek alphabet in the order of the Latin keys.
    static const char16_t klein[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                       u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                       u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    static const char16_t gross[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                       u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                       u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            out += QChar(klein[u - u'a']);
        else if (u >= u'A' && u <= u'Z')
            out += QChar(gross[u - u'A']);
        else if (u == 0xB9)
            out += QChar(0x2260);  // not equal
        else if (u == 0xB3)
            out += QChar(0x2265);
        else if (u == 0xA3)
            out += QChar(0x2264);
        else if (u == 0xB0)
            out += QChar(0x00B0);
        else
            out += c;
    }
    return out;
}

const QFont& QtFont(const TFont& font) { return Holen(font).font; }
const QFontMetrics& Metrik(const TFont& font) { return *Holen(font).metrik; }

QFont FensterSchrift(const TFont& font) {
    QFont f = Holen(font).font;
    if (qGuiApp && qGuiApp->devicePixelRatio() != 1.0) f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

TSize Ausdehnung(const TFont& font, const QString& text) {
    Eintrag& e = Holen(font);
    return {Messen(e, text).breite, e.hoehe};
}

Schrift Text(const TFont& font, const QString& text) {
    Eintrag& e = Holen(font);
    const Gemessen& m = Messen(e, text);
    return {&e.font, e.ascent, m.breite, e.hoehe, m.sichtbar};
}
}  // namespace Fonts
