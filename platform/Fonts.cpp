#include "Fonts.h"

#include <QFontDatabase>
#include <memory>
#include <unordered_map>

namespace Fonts {
namespace {
const char* const kDateien[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf",
};

struct Eintrag {
    QFont font;
    std::unique_ptr<QFontMetrics> metrik;
    // Widths already measured in this font: formula labels measure the same characters on every paint,
    // and shaping them again each time costs more than drawing them.
    std::unordered_map<QString, int> breiten;
};

std::unordered_map<QString, std::unique_ptr<Eintrag>>& Cache() {
    static std::unordered_map<QString, std::unique_ptr<Eintrag>> cache;  // for the whole run
    return cache;
}

QString Familie(const QString& name) {
    if (IstSymbol(name)) return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans");  // Arial, MS Sans Serif and anything else
}

Eintrag& Holen(const TFont& f) {
    const QString key = f.Name + QLatin1Char('/') + QString::number(f.Size) + (f.Bold ? QStringLiteral("b") : QStringLiteral("p"));
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it != cache.end()) return *it->second;
    auto neu = std::make_unique<Eintrag>();
    Eintrag* e = neu.get();
    e->font = QFont(Familie(f.Name));
    e->font.setPixelSize(std::max(1, PixelGroesse(f.Size)));
    e->font.setBold(f.Bold);
    e->font.setHintingPreference(QFont::PreferFullHinting);
    e->font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    e->font.setKerning(false);
    e->metrik = std::make_unique<QFontMetrics>(e->font);
    cache.emplace(key, std::move(neu));
    return *e;
}
}  // namespace

void Registrieren() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    for (const char* d : kDateien) QFontDatabase::addApplicationFont(QString::fromLatin1(d));
}

int PixelGroesse(int points) {
    // MulDiv(points, 96, 72): rounded, halves away from zero
    const int n = points * 96;
    return n >= 0 ? (n + 36) / 72 : -((-n + 36) / 72);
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

TSize Ausdehnung(const TFont& font, const QString& text) {
    Eintrag& e = Holen(font);
    auto it = e.breiten.find(text);
    if (it == e.breiten.end()) {
        // a bound for the odd caller that measures ever new texts
        if (e.breiten.size() > 4096) e.breiten.clear();
        it = e.breiten.emplace(text, e.metrik->horizontalAdvance(Sichtbar(font.Name, text))).first;
    }
    return {it->second, e.metrik->height()};
}
}  // namespace Fonts
