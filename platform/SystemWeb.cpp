// SPDX-License-Identifier: GPL-3.0-or-later
// The browser (WebAssembly): Qt's FreeType engine over the program's own fonts and Qt's German texts,
// both from the program's resources; one waiting event loop at a time; the browser's clipboard and
// downloads; a page that says the program has ended. The program asks no server but the one it came
// from, and keeps nothing in the browser.
#include <emscripten.h>
#include <malloc.h>

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QTimer>
#include <QWidget>

#include "platform/System.h"

namespace {
// clang-format off
// A download: the browser saves the file, or shows a PDF with its own print command. The link's address
// lives in the page alone and is given up a minute later, when the browser has long taken the file.
EM_JS(void, varnopel_herunterladen, (const char* daten, int laenge, const char* name, const char* art), {
    const teil = new Blob([HEAPU8.slice(daten, daten + laenge)], {type: UTF8ToString(art)});
    const url = URL.createObjectURL(teil);
    const a = document.createElement("a");
    a.href = url;
    a.download = UTF8ToString(name);
    a.rel = "noopener";
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
});

// The browser's asynchronous clipboard, which takes PNG everywhere and SVG where it says so. Refused
// without a click or key of the pupil's or without the page's focus; nothing is copied then.
EM_JS(void, varnopel_kopieren, (const char* png, int pngLaenge, const char* svg, int svgLaenge), {
    if (!navigator.clipboard || typeof ClipboardItem == "undefined") return;
    const inhalt = {"image/png": new Blob([HEAPU8.slice(png, png + pngLaenge)], {type: "image/png"})};
    if (svgLaenge > 0 && ClipboardItem.supports && ClipboardItem.supports("image/svg+xml"))
        inhalt["image/svg+xml"] = new Blob([HEAPU8.slice(svg, svg + svgLaenge)], {type: "image/svg+xml"});
    navigator.clipboard.write([new ClipboardItem(inhalt)]).catch(function() {});
});

// The page shows that the program has ended, with a link that starts it again.
EM_JS(void, varnopel_beendet, (), {
    if (typeof varnopelBeendet == "function") varnopelBeendet();
});
// clang-format on

// A desktop gives the keys back to the window below a dialog or message box that closes. In the browser's
// platform, after a click on its "OK" no window is active, and the pupil's keys go nowhere until a click
// on the window. So when a window has gone and none is active, the
// one that waits (a working window above the start window) or else the one shown becomes active.
// And a desktop keeps the keys with a modal window when the pupil clicks the window it blocks; the
// browser's platform raises the modal one again but makes the clicked one active, so that Return would
// no longer answer the box. The modal window then takes the activation back.
class Zurueckgeben : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow()) return false;
        const auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Hide && w->windowType() != Qt::Popup)
            QTimer::singleShot(0, this, [] { Aktivieren(); });
        else if (e->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, [] { ModalemZurueckgeben(); });
        return false;
    }

private:
    static void Aktivieren() {
        if (QApplication::activeWindow() || QApplication::activePopupWidget()) return;
        QWidget* ziel = QApplication::activeModalWidget();
        if (!ziel) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                    ziel = w;
        }
        if (ziel) ziel->activateWindow();
    }

    static void ModalemZurueckgeben() {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* aktiv = QApplication::activeWindow();
        if (!modal || !aktiv || aktiv == modal || !modal->isVisible() || modal->isAncestorOf(aktiv)) return;
        modal->activateWindow();
    }
};

void ZurueckgebenEinrichten() {
    auto* z = new Zurueckgeben;
    z->setParent(qApp);
    qApp->installEventFilter(z);
}
Q_COREAPP_STARTUP_FUNCTION(ZurueckgebenEinrichten)
}  // namespace

// The bytes the program's heap holds in use, which the page asks for the browser's measurements: the
// wasm memory only ever grows, in steps, and would show a leak late.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned varnopel_belegt() {
    return static_cast<unsigned>(mallinfo().uordblks);
}

namespace System {
// The browser's platform knows no fonts of the system; the program's own come from its resources.
void NurEigeneSchriften() {}

void DesktopSchriften() {}

std::vector<QString> LizenzDateien() { return {QStringLiteral("LICENSE.txt")}; }

// The browser names the visitor's language, which need not be German.
void SpracheEinrichten() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

// The page always has its canvas: nothing to hold.
void FehlerausgabeHalten() {}
QByteArray FehlerausgabeFreigeben() { return {}; }

// The browser's memory grows and is never given back.
void SpeicherEinrichten() {}
void SpeicherZurueckgeben() {}

// A page cannot confine the pointer.
bool ZeigerEinsperren(const std::optional<QRect>&) { return false; }
// The pointer stays the pupil's: a pointer held in a confinement is held by the program's own clamping.
bool ZeigerVersetzbar() { return false; }

bool VerschachtelteSchleifen() { return false; }

bool DateiAnbieten(const std::function<QByteArray()>& inhalt, const QString& dateiname) {
    const QByteArray daten = inhalt();
    const QString endung = dateiname.section(QLatin1Char('.'), -1).toLower();
    const char* art = endung == QLatin1String("svg")   ? "image/svg+xml"
                      : endung == QLatin1String("png") ? "image/png"
                                                       : "application/pdf";
    if (!daten.isEmpty())
        varnopel_herunterladen(daten.constData(), int(daten.size()), dateiname.toUtf8().constData(), art);
    return true;
}

// The page hands every printed figure to the browser as a PDF file: no print service is asked.
bool DruckdienstAntwortet(int) { return false; }
bool DruckdialogOhneDrucker() { return false; }

bool BildKopieren(const QImage& bild, const QByteArray& svg) {
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (bild.save(&puffer, "PNG"))
        varnopel_kopieren(png.constData(), int(png.size()), svg.constData(), int(svg.size()));
    return true;
}

// Qt's widgets post their repaint to the event loop, which runs it after the frame the move arrived in;
// sent now, the window's new content is composited in the next frame.
void GleichZeichnen(QWidget* fenster) {
    if (fenster) QCoreApplication::sendPostedEvents(fenster->window(), QEvent::UpdateRequest);
}

void ProgrammBeendet() { varnopel_beendet(); }
}  // namespace System
