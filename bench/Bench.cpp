// SPDX-License-Identifier: GPL-3.0-or-later
// The program's speed: the paint of every topic's richest figure against plain QPainter doing the same
// work, the figure logic alone, a drag step, and the start. The goals are ratios within one run, so
// that they hold on any machine; the summary after the run marks each met or missed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "Themen.h"
#include "app/Programm.h"
#include "app/StartU.h"
#include "frame/Arbeitsfenster.h"
#include "frame/Unterricht.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/GeometryCanvas.h"
#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"

namespace {
// The client size of a working window. At scale 1 a bitmap has exactly this many pixels; the
// topics' clicks and pointer places are coordinates within it.
constexpr int kBreite = 792;
constexpr int kHoehe = 554;

// Owns the windows, while `themen` holds bare pointers to them, also inside its functions. Whoever
// takes the program down clears `themen` first, then resets this.
std::unique_ptr<Programm> programm;
std::vector<Thema> themen;

// Builds the program once and lets later calls return at once. The topic list comes last because
// AlleThemen() copies the window pointers, which exist only after the program does. A QApplication
// must already be there.
void ProgrammSicherstellen() {
    if (programm) return;
    programm = std::make_unique<Programm>();
    programm->Starten();
    themen = AlleThemen();
}

QImage NeuesBild() {
    QImage b(kBreite, kHoehe, QImage::Format_RGB32);
    b.fill(Qt::white);
    return b;
}

// One paint as the window surface does it: the background in the window's colour, then the figure.
void Malen(TForm* f, QImage& bild) {
    QtCanvas c(bild);
    c.Loeschen(f->Color());
    f->PaintTo(c);
}

// Counts the draw calls of one paint by recording them instead of drawing. Called outside the
// measured time, so that the counter costs the result nothing.
std::size_t Primitive(TForm* f) {
    RecordingCanvas rec;
    f->PaintTo(rec);
    return rec.Aufrufe().size();
}

// ---- the floor: the heaviest figure's primitives through plain QPainter ----------------------------

struct Aufruf {
    // Decides which of the fields below hold something: a line fills `linie`, an ellipse or
    // rectangle `box`, an arc `box` with `start` and `spanne`, a text the four text fields. Pen
    // and brush are set for every kind.
    Zeichenaufruf::Art art;
    QPen pen;
    QBrush brush;
    QFont font;
    QColor textFarbe;
    QLine linie;
    QRect box;
    // In sixteenths of a degree, counterclockwise from three o'clock, as QPainter::drawArc takes
    // them: 90 degrees are 1440.
    int start = 0, spanne = 0;
    QPoint textPunkt;
    QString text;
};

Qt::PenStyle QtStil(TPenStyle s) {
    switch (s) {
        case psDash:
            return Qt::DashLine;
        case psDot:
            return Qt::DotLine;
        case psDashDot:
            return Qt::DashDotLine;
        case psDashDotDot:
            return Qt::DashDotDotLine;
        case psClear:
            return Qt::NoPen;
        default:
            return Qt::SolidLine;
    }
}

QColor Farbe(TColor c) { return QColor::fromRgb(QtCanvas::QtFarbe(c)); }

// Everything a plain Qt program would prepare once (fonts, colours, converted angles); the loop then
// only sets pens and draws.
std::vector<Aufruf> Vorbereiten(const std::vector<Zeichenaufruf>& aufrufe) {
    std::vector<Aufruf> l;
    for (const Zeichenaufruf& z : aufrufe) {
        Aufruf a;
        a.art = z.art;
        a.pen = QPen(Farbe(z.pen.Color), z.pen.Width, QtStil(z.pen.Style),
                     z.pen.Width > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
        a.brush = z.brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(Farbe(z.brush.Color));
        // The recorded right and bottom edges are exclusive, and QPainter's outline with a one
        // pixel pen reaches one pixel beyond the rectangle's width, hence the -1. Edges 10 and 21
        // give a width of 10, and the outline covers the pixels 10 to 20.
        const QRect box(z.k[0], z.k[1], z.k[2] - z.k[0] - 1, z.k[3] - z.k[1] - 1);
        switch (z.art) {
            case Zeichenaufruf::Linie:
                a.linie = QLine(z.k[0], z.k[1], z.k[2], z.k[3]);
                break;
            case Zeichenaufruf::Ellipse:
            case Zeichenaufruf::Rechteck:
                a.box = box;
                break;
            case Zeichenaufruf::Bogen: {
                a.box = box;
                const double cx = box.center().x(), cy = box.center().y();
                // k[4], k[5] is a point in the direction of the arc's start, k[6], k[7] one in
                // that of its end. Screen y grows downwards, so y is subtracted from the centre to
                // get counterclockwise angles: a point straight above the centre gives 90.
                const double s = std::atan2(cy - z.k[5], z.k[4] - cx) * 180 / std::numbers::pi;
                const double e = std::atan2(cy - z.k[7], z.k[6] - cx) * 180 / std::numbers::pi;
                // The counterclockwise way from start to end, brought into 0 to below 360. The
                // difference of two atan2 angles can be as low as -360, so 720 keeps the sum
                // positive: start 90 and end 0 give 630, then 270.
                double sp = std::fmod(e - s + 720.0, 360.0);
                // Start and end in the same direction mean the full circle, not an empty arc; the
                // tolerance catches what rounding leaves of zero.
                if (sp < 1e-9) sp = 360;
                a.start = int(std::lround(s * 16));
                a.spanne = int(std::lround(sp * 16));
                break;
            }
            case Zeichenaufruf::Text:
                a.font = Fonts::QtFont(z.font);
                a.textFarbe = Farbe(z.font.Color);
                a.text = Fonts::Sichtbar(z.font.Name, z.text);
                // The record holds the text's upper edge, but drawText at a point expects the
                // baseline, which lies one ascent lower: top 2 with an ascent of 15 is drawn at
                // 17.
                a.textPunkt = QPoint(z.k[0], z.k[1] + QFontMetrics(a.font).ascent());
                break;
        }
        l.push_back(a);
    }
    return l;
}

// Sets the pen anew for every call, without looking whether it changed. Lines and arcs leave the
// brush alone because QPainter does not fill them.
void Abspielen(QPainter& p, const std::vector<Aufruf>& l) {
    for (const Aufruf& a : l) {
        switch (a.art) {
            case Zeichenaufruf::Linie:
                p.setPen(a.pen);
                p.drawLine(a.linie);
                break;
            case Zeichenaufruf::Ellipse:
                p.setPen(a.pen);
                p.setBrush(a.brush);
                p.drawEllipse(a.box);
                break;
            case Zeichenaufruf::Rechteck:
                p.setPen(a.pen);
                p.setBrush(a.brush);
                p.drawRect(a.box);
                break;
            case Zeichenaufruf::Bogen:
                p.setPen(a.pen);
                p.drawArc(a.box, a.start, a.spanne);
                break;
            case Zeichenaufruf::Text:
                p.setFont(a.font);
                p.setPen(a.textFarbe);
                p.drawText(a.textPunkt, a.text);
                break;
        }
    }
}

// The heaviest figure of the program, by its number of primitives, through plain QPainter calls on
// `bild`, antialiased where `glatt`.
void ReferenzMessen(benchmark::State& state, QImage bild, bool glatt) {
    ProgrammSicherstellen();
    std::vector<Zeichenaufruf> schwerste;
    QString name;
    // Each topic is set up right before it is recorded, because topics share a window and the next
    // one changes its figure. Of several topics with the same number of calls the first stays.
    for (Thema& t : themen) {
        t.Einrichten();
        RecordingCanvas rec;
        t.Form->PaintTo(rec);
        if (rec.Aufrufe().size() > schwerste.size()) {
            schwerste = rec.Aufrufe();
            name = t.Fenster + QLatin1Char('/') + t.Name;
        }
    }
    // Converted before the loop, so that fonts, colours and angles do not count in the reference
    // time.
    const std::vector<Aufruf> l = Vorbereiten(schwerste);
    for (auto _ : state) {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing, glatt);
        // In logical coordinates: on the picture with device pixel ratio 2 the same rectangle
        // covers all 1584 by 1108 pixels.
        p.fillRect(QRect(0, 0, kBreite, kHoehe), Qt::white);
        Abspielen(p, l);
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["primitives"] = double(l.size());
    state.SetLabel(name.toStdString());
}

void BM_Reference(benchmark::State& state) { ReferenzMessen(state, NeuesBild(), false); }

// ---- at display scale 2: the geometry canvas against plain antialiased QPainter at the same size ----

constexpr qreal kSkala = 2;

QImage NeuesBild2x() {
    QImage b(int(kBreite * kSkala), int(kHoehe * kSkala), QImage::Format_RGB32);
    // With the ratio set, a painter scales logical coordinates by itself, so the figure's
    // coordinates stay those of scale 1.
    b.setDevicePixelRatio(kSkala);
    b.fill(Qt::white);
    return b;
}

void BM_Reference2x(benchmark::State& state) { ReferenzMessen(state, NeuesBild2x(), true); }

// As the window surface paints at scale 2: the background, then the figure on the geometry canvas.
void BM_Repaint2x(benchmark::State& state, std::size_t i) {
    ProgrammSicherstellen();
    Thema& t = themen[i];
    // Brings the shared window back to this topic, whatever the benchmark before left in it. Not
    // part of the measured time.
    t.Einrichten();
    QImage bild = NeuesBild2x();
    for (auto _ : state) {
        bild.fill(GeometryCanvas::Farbe(t.Form->Color()));
        QPainter p(&bild);
        GeometryCanvas c(p);
        t.Form->PaintTo(c);
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["primitives"] = double(Primitive(t.Form));
}

// One printed page: a PDF of A4 landscape, for each topic.
void BM_Print(benchmark::State& state, std::size_t i) {
    ProgrammSicherstellen();
    Thema& t = themen[i];
    t.Einrichten();
    // An unchecked cast: it holds as long as every topic's Form is one of the working windows. The
    // start window, a plain TForm, must not get into the list.
    auto* f = static_cast<TArbeitsfenster*>(t.Form);
    std::size_t groesse = 0;
    for (auto _ : state) groesse = std::size_t(FigurAlsPdf(*f).size());
    state.counters["bytes"] = double(groesse);
}

// What Ctrl+C builds: the SVG and the picture at twice the resolution (a program that pastes gets the
// picture encoded by the clipboard, as PNG or what it asks for).
void BM_Clipboard(benchmark::State& state, std::size_t i) {
    ProgrammSicherstellen();
    Thema& t = themen[i];
    t.Einrichten();
    auto* f = static_cast<TArbeitsfenster*>(t.Form);
    std::size_t svg = 0;
    for (auto _ : state) {
        // The caller owns the data, so every pass frees its own; building and freeing both count
        // in the time.
        std::unique_ptr<QMimeData> daten(FigurDaten(*f));
        svg = std::size_t(daten->data(QStringLiteral("image/svg+xml")).size());
        benchmark::DoNotOptimize(daten->imageData());
    }
    state.counters["svg_bytes"] = double(svg);
}

// The cost of merely filling the bitmap, the second measure that the summary holds each repaint
// against. It needs no window and so does not build the program.
void BM_Clear(benchmark::State& state) {
    QImage bild = NeuesBild();
    for (auto _ : state) {
        bild.fill(Qt::white);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["primitives"] = 0;
}

void BM_Repaint(benchmark::State& state, std::size_t i) {
    ProgrammSicherstellen();
    Thema& t = themen[i];
    t.Einrichten();
    QImage bild = NeuesBild();
    for (auto _ : state) {
        Malen(t.Form, bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["primitives"] = double(Primitive(t.Form));
}

void BM_Record(benchmark::State& state, std::size_t i) {
    ProgrammSicherstellen();
    Thema& t = themen[i];
    t.Einrichten();
    RecordingCanvas rec;
    for (auto _ : state) {
        // Emptied at the start of a pass, not at its end: the last pass's calls are still there
        // for the counter below.
        rec.Leeren();
        t.Form->PaintTo(rec);
        benchmark::DoNotOptimize(rec.Aufrufe().data());
    }
    state.counters["primitives"] = double(rec.Aufrufe().size());
}

// Only for topics with a handle, since Griff, Druecken, Ziehen and Loslassen are called unchecked.
// The handle is pressed once before the loop and let go once after it; a pass is one pointer move
// with the full paint that follows.
void BM_Drag(benchmark::State& state, std::size_t i) {
    ProgrammSicherstellen();
    Thema& t = themen[i];
    t.Einrichten();
    Shape* griff = t.Griff();
    t.Druecken(griff);
    QImage bild = NeuesBild();
    bool hin = true;
    for (auto _ : state) {
        // the pointer position the handler gets is relative to the handle, wherever it is now
        const QPoint z = hin ? t.Ziel1 : t.Ziel2;
        hin = !hin;
        // Recomputed each pass, because the handle has moved since the last: for the target x 300
        // a handle at 290 gets 10, and one at 310 gets -10.
        t.Ziehen(griff, z.x() - griff->x(), z.y() - griff->y());
        Malen(t.Form, bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
    // Ends the drag, so that the window does not go into the next benchmark with its handle still
    // held.
    t.Loslassen(griff);
    state.counters["primitives"] = double(Primitive(t.Form));
}

void BM_Startup(benchmark::State& state) {
    // the five windows of the run are made here again, so the shared ones go first
    themen.clear();
    // Leaves the shared program empty. A benchmark that needs it afterwards would have it built
    // again by ProgrammSicherstellen().
    programm.reset();
    std::size_t primitive = 0;
    for (auto _ : state) {
        auto p = std::make_unique<Programm>();
        p->Starten();
        // grab() renders the start window into a pixmap, so the measured start reaches up to its
        // first complete picture.
        const QPixmap bild = frmStart->grab();
        benchmark::DoNotOptimize(bild.cacheKey());
        // Counting and taking the windows down are not part of a start. The reset has to stand
        // within the pause, or the destructor at the end of the pass would be timed.
        state.PauseTiming();
        primitive = Primitive(frmStart);
        frmStart->hide();
        p.reset();
        state.ResumeTiming();
    }
    state.counters["primitives"] = double(primitive);
}

// ---- fingerprints: what the figures draw, to compare before and after a change --------------------

QByteArray Fingerabdruck(const QByteArray& daten) {
    // The first 16 hex digits, 64 bits of the hash: short enough for one output line and ample for
    // noticing a change.
    return QCryptographicHash::hash(daten, QCryptographicHash::Sha1).toHex().left(16);
}

// One line per topic state: the draw log's and the painted image's hash. Dragging topics add the
// states after one move to each of the two pointer places.
void FingerabdrueckeAusgeben() {
    ProgrammSicherstellen();
    auto zustand = [](const Thema& t, const char* wo) {
        RecordingCanvas rec;
        t.Form->PaintTo(rec);
        QImage bild = NeuesBild();
        Malen(t.Form, bild);
        const QByteArray log = rec.Zeilen().join(QLatin1Char('\n')).toUtf8();
        // Every byte counts towards the hash. At 4 bytes a pixel a row has 3168 bytes and needs no
        // padding, so equal pictures give equal hashes.
        const QByteArray pixel(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes());
        std::printf("%-30s %-6s log %s image %s (%zu calls)\n",
                    (t.Fenster + QLatin1Char('/') + t.Name).toStdString().c_str(), wo,
                    Fingerabdruck(log).constData(), Fingerabdruck(pixel).constData(), rec.Aufrufe().size());
    };
    for (Thema& t : themen) {
        t.Einrichten();
        zustand(t, "");
        if (!t.Griff) continue;
        Shape* griff = t.Griff();
        t.Druecken(griff);
        // Both moves belong to one drag: the second state starts from where the first left the
        // figure, so the order of the two places is part of the fingerprint.
        for (const QPoint z : {t.Ziel1, t.Ziel2}) {
            t.Ziehen(griff, z.x() - griff->x(), z.y() - griff->y());
            zustand(t, z == t.Ziel1 ? "drag1" : "drag2");
        }
        t.Loslassen(griff);
    }
}

// ---- the summary of the goals ----------------------------------------------------------------------

class Zusammenfassung : public benchmark::ConsoleReporter {
public:
    // Keyed by the benchmark's full name, so a repetition with the same name replaces the earlier
    // time. The map's order is also the order of the summary's lines.
    std::map<std::string, double> zeiten;  // seconds per iteration

    void ReportRuns(const std::vector<Run>& runs) override {
        // Takes only real measurements, no aggregates such as a mean, and no run without
        // iterations, which would divide by zero. The library reports the time summed over the
        // run: 0.5 s in 1000 iterations are stored as 0.0005.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                zeiten[r.benchmark_name()] = r.real_accumulated_time / double(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints each ratio against its bound; returns whether all goals were met.
    bool Ausgeben() const {
        const auto ref = zeiten.find("BM_Reference");
        const auto clr = zeiten.find("BM_Clear");
        // A run filtered down to other benchmarks has nothing to compare with. It counts as met,
        // and the goals in milliseconds are not looked at either.
        if (ref == zeiten.end() || clr == zeiten.end()) {
            std::printf("\nGoals: BM_Reference and BM_Clear are needed for the ratios.\n");
            return true;
        }
        std::printf("\nGoals (ratios in this run)\n");
        std::printf("%-45s %-14s %8s %8s  %s\n", "benchmark", "against", "ratio", "bound", "");
        bool alle = true;
        // Divides a time by its reference, and a ratio equal to the bound still meets it: 1.2 ms
        // against 3 ms is 0.4, met at 0.5. One miss turns `alle` false for good.
        auto pruefen = [&](const std::string& name, double t, const char* gegen, double bezug,
                           double grenze) {
            const double q = t / bezug;
            const bool ok = q <= grenze;
            alle = alle && ok;
            std::printf("%-45s %-14s %8.3f %8.2f  %s\n", name.c_str(), gegen, q, grenze,
                        ok ? "met" : "MISSED");
        };
        for (const auto& [name, t] : zeiten) {
            // The slash belongs to the prefix: without it the BM_Repaint2x names would match here
            // too and be held against the wrong reference. A repaint has two goals, at most half
            // the reference and at most ten times a clear.
            if (name.starts_with("BM_Repaint/")) {
                pruefen(name, t, "BM_Reference", ref->second, 0.5);
                pruefen(name, t, "BM_Clear", clr->second, 10);
            } else if (name.starts_with("BM_Drag/")) {
                pruefen(name, t, "BM_Reference", ref->second, 0.6);
            } else if (name.starts_with("BM_Record/")) {
                pruefen(name, t, "BM_Reference", ref->second, 0.05);
            } else if (name.starts_with("BM_Repaint2x/") && zeiten.contains("BM_Reference2x")) {
                pruefen(name, t, "BM_Reference2x", zeiten.at("BM_Reference2x"), 0.5);
            } else if (name.starts_with("BM_Print/") || name.starts_with("BM_Clipboard/")) {
                // A fixed limit put as a ratio: the reference is 0.05 s and the bound 1, so a page
                // of 30 ms shows as 0.600.
                pruefen(name, t, "50 ms", 0.050, 1);
            }
        }
        std::printf("%s\n", alle ? "All goals met." : "Some goals missed.");
        return alle;
    }
};
}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the QApplication is made, which picks its platform then. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Fonts::NurEigeneSchriften();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnopel"));
    // Fixes the language of Qt's number formatting, so that figures with numbers do not depend on
    // the machine's settings.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Fonts::Registrieren();

    // Looked at before the benchmark library sees the arguments; it does not know this one, and
    // the check below would end the run with 1.
    if (argc > 1 && std::string(argv[1]) == "--fingerprints") {
        FingerabdrueckeAusgeben();
        // The globals would outlive `app`, but widgets must be gone before their QApplication, so
        // both exits of a run empty them by hand.
        themen.clear();
        programm.reset();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    benchmark::RegisterBenchmark("BM_Clear", BM_Clear);
    benchmark::RegisterBenchmark("BM_Reference", BM_Reference);
    // The windows are needed already for registering, since the benchmarks' names come from the
    // topic list.
    ProgrammSicherstellen();
    for (std::size_t i = 0; i < themen.size(); ++i) {
        const std::string n = (themen[i].Fenster + QLatin1Char('/') + themen[i].Name).toStdString();
        // Hands over the index, not the topic: the function looks it up in `themen` when it runs.
        benchmark::RegisterBenchmark(("BM_Repaint/" + n).c_str(), BM_Repaint, i);
        benchmark::RegisterBenchmark(("BM_Record/" + n).c_str(), BM_Record, i);
        if (themen[i].Griff) benchmark::RegisterBenchmark(("BM_Drag/" + n).c_str(), BM_Drag, i);
    }
    benchmark::RegisterBenchmark("BM_Reference2x", BM_Reference2x);
    for (std::size_t i = 0; i < themen.size(); ++i) {
        const std::string n = (themen[i].Fenster + QLatin1Char('/') + themen[i].Name).toStdString();
        benchmark::RegisterBenchmark(("BM_Repaint2x/" + n).c_str(), BM_Repaint2x, i);
        benchmark::RegisterBenchmark(("BM_Print/" + n).c_str(), BM_Print, i)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Clipboard/" + n).c_str(), BM_Clipboard, i)
            ->Unit(benchmark::kMillisecond);
    }
    // last: it replaces the run's windows
    benchmark::RegisterBenchmark("BM_Startup", BM_Startup)->Unit(benchmark::kMillisecond);

    Zusammenfassung bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    // The verdict is only printed; the exit code is 0 with goals missed as well.
    bericht.Ausgeben();
    benchmark::Shutdown();
    themen.clear();
    programm.reset();
    return 0;
}
