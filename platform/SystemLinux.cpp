// SPDX-License-Identifier: GPL-3.0-or-later
// Linux: fontconfig, glibc's allocator, and no pointer confinement of the window system.
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <unistd.h>

#include <QLibraryInfo>
#include <cstdio>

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

namespace {
int gehalteneAusgabe = -1;  // where standard error went before
int gelesen = -1;           // the reading end of the pipe that holds it meanwhile
}  // namespace

void FehlerausgabeHalten() {
    if (gelesen >= 0) return;
    int rohr[2];
    // Never blocking: what does not fit the pipe is lost, rather than the start hanging on it.
    if (::pipe2(rohr, O_NONBLOCK | O_CLOEXEC) != 0) return;
    std::fflush(stderr);
    gehalteneAusgabe = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (gehalteneAusgabe < 0 || ::dup2(rohr[1], STDERR_FILENO) < 0) {
        if (gehalteneAusgabe >= 0) ::close(gehalteneAusgabe);
        gehalteneAusgabe = -1;
        ::close(rohr[0]);
        ::close(rohr[1]);
        return;
    }
    ::close(rohr[1]);
    gelesen = rohr[0];
}

QByteArray FehlerausgabeFreigeben() {
    if (gelesen < 0) return {};
    std::fflush(stderr);
    ::dup2(gehalteneAusgabe, STDERR_FILENO);
    ::close(gehalteneAusgabe);
    gehalteneAusgabe = -1;
    QByteArray text;
    char teil[4096];
    for (ssize_t n; (n = ::read(gelesen, teil, sizeof teil)) > 0;) text.append(teil, qsizetype(n));
    ::close(gelesen);
    gelesen = -1;
    return text;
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
