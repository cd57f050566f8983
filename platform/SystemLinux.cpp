// SPDX-License-Identifier: GPL-3.0-or-later
// Linux: fontconfig, glibc's allocator, and no pointer confinement of the window system.
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include "platform/System.h"

namespace System {
void NurEigeneSchriften() {
    // An empty configuration: no directories, no rules, no caches. The desktop's configuration (dozens
    // of files to parse, the caches of every installed font) is never read.
    FcConfig* leer = FcConfigCreate();
    if (!leer) return;
    FcConfigSetCurrent(leer);
    FcConfigDestroy(leer);  // the library holds its own reference to the current configuration
}

std::vector<QString> SchriftDateien() {
    return {
        QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"),
    };
}

void DesktopSchriften() { FcInitReinitialize(); }

// Debian's qt6-translations-l10n, beside Qt's libraries.
QString QtUebersetzungen() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

std::vector<QString> LizenzDateien() {
    // <prefix>/bin/varnopel: <prefix>/share/doc/varnopel, /usr/share/doc/varnopel for the package
    const QString ordner =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/doc/varnopel"));
    return {ordner + QStringLiteral("/LICENSE"), ordner + QStringLiteral("/THIRD-PARTY.txt")};
}

void SpeicherEinrichten() {
    // Large pictures (the illustration, a window-sized figure buffer on a scaled screen) are mapped and
    // unmapped on their own: without a fixed threshold the allocator raises it after the first one is
    // freed and keeps the later ones in the heap, where freed memory stays with the program.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

void SpeicherZurueckgeben() { malloc_trim(0); }

// X11 confines the pointer only to a window, and only while grabbing it.
bool ZeigerEinsperren(const std::optional<QRect>&) { return false; }
}  // namespace System
