// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: Qt's FreeType engine over the program's own fonts, the heap as it is, and the real pointer
// confinement.
#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include "platform/System.h"

namespace System {
void NurEigeneSchriften() {
    // The windows draw with FreeType, as on Linux, so that every glyph has the same pixels; the font
    // files come from the program's resources. The offscreen platform of the tests and the scenario
    // driver scans a folder for fonts at start: the resources' root, which holds none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) qputenv("QT_QPA_FONTDIR", ":/");
}

void DesktopSchriften() {
    // The windows platform knows the system's fonts anyway; the offscreen one reads them from the
    // system's font folder when the font database is built again.
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
    if (!ordner.isEmpty()) qputenv("QT_QPA_FONTDIR", ordner.toLocal8Bit());
}

// The windows platform always starts: nothing to hold.
void FehlerausgabeHalten() {}
QByteArray FehlerausgabeFreigeben() { return {}; }

std::vector<QString> LizenzDateien() {
    const QString ordner = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    return {ordner + QStringLiteral("\\LICENSE.txt"), ordner + QStringLiteral("\\THIRD-PARTY.txt")};
}

// The Windows heap hands large free blocks back by itself.
void SpeicherEinrichten() {}
void SpeicherZurueckgeben() {}

bool ZeigerEinsperren(const std::optional<QRect>& bereich) {
    if (!bereich) return ::ClipCursor(nullptr) != 0;
    // Qt's logical coordinates grow from the screen's origin by the display scale to the system's.
    QScreen* s = QGuiApplication::screenAt(bereich->topLeft());
    if (!s) s = QGuiApplication::primaryScreen();
    const QPoint o = s ? s->geometry().topLeft() : QPoint();
    const qreal f = s ? s->devicePixelRatio() : 1.0;
    auto nativ = [&](int v, int ursprung) { return LONG(qRound(ursprung + (v - ursprung) * f)); };
    const RECT r{nativ(bereich->left(), o.x()), nativ(bereich->top(), o.y()),
                 nativ(bereich->left() + bereich->width(), o.x()),
                 nativ(bereich->top() + bereich->height(), o.y())};
    return ::ClipCursor(&r) != 0;
}

bool ZeigerVersetzbar() { return true; }

// The spooler runs on the machine itself and answers at once.
bool DruckdienstAntwortet(int) { return true; }
// Its print dialog serves only the printers of the spooler: without one it opens nothing.
bool DruckdialogOhneDrucker() { return false; }
}  // namespace System
