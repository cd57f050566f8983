// SPDX-License-Identifier: GPL-3.0-or-later
// Linux: fontconfig, glibc's allocator, no pointer confinement of the window system, and CUPS.
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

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
bool ZeigerVersetzbar() { return true; }
namespace {
// Where CUPS looks for its server: CUPS_SERVER, the ServerName of the user's and then the system's
// client.conf, the local socket, localhost. A name beginning with '/' is a local socket; "host:port"
// and "host/version=…" as CUPS reads them.
struct Druckserver {
    std::string pfad;  // local socket, or empty
    std::string host, port;
    std::string Name() const { return pfad.empty() ? host + ':' + port : pfad; }
};

std::string ServerName(const std::string& datei) {
    std::ifstream f(datei);
    std::string zeile;
    while (std::getline(f, zeile)) {
        std::istringstream z(zeile);
        std::string schluessel, wert;
        if (z >> schluessel >> wert && schluessel == "ServerName") return wert;
    }
    return {};
}

Druckserver DruckserverFinden() {
    std::string s;
    if (const char* e = std::getenv("CUPS_SERVER")) s = e;
    if (s.empty())
        if (const char* h = std::getenv("HOME")) s = ServerName(std::string(h) + "/.cups/client.conf");
    if (s.empty()) s = ServerName("/etc/cups/client.conf");
    if (s.empty()) {
        struct stat st {};
        for (const char* p : {"/run/cups/cups.sock", "/var/run/cups/cups.sock"})
            if (::stat(p, &st) == 0 && S_ISSOCK(st.st_mode)) return {p, {}, {}};
        s = "localhost";
    }
    Druckserver d;
    if (s.front() == '/') {
        d.pfad = s;
        return d;
    }
    if (const auto v = s.find('/'); v != std::string::npos) s.erase(v);
    const char* ipp = std::getenv("IPP_PORT");
    d.port = ipp && *ipp ? ipp : "631";
    const auto doppel = s.rfind(':');
    if (!s.empty() && s.front() == '[') {
        const auto zu = s.find(']');
        d.host = s.substr(1, zu == std::string::npos ? std::string::npos : zu - 1);
        if (zu != std::string::npos && zu + 1 < s.size() && s[zu + 1] == ':') d.port = s.substr(zu + 2);
    } else if (doppel != std::string::npos && s.find(':') == doppel) {
        d.host = s.substr(0, doppel);
        d.port = s.substr(doppel + 1);
    } else {
        d.host = s;
    }
    return d;
}

// The answer of a server that neither answers nor closes comes at last through these time-outs, and the
// thread that asked ends.
constexpr int kSpaetesteAntwortSekunden = 60;

int Verbinden(const Druckserver& d, bool& nichtDa) {
    timeval frist{kSpaetesteAntwortSekunden, 0};
    auto einstellen = [&](int s) {
        ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &frist, sizeof frist);
        ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &frist, sizeof frist);
    };
    if (!d.pfad.empty()) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (s < 0) return -1;
        einstellen(s);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, d.pfad.c_str(), sizeof a.sun_path - 1);
        if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return s;
        nichtDa = errno == ENOENT || errno == ECONNREFUSED;
        ::close(s);
        return -1;
    }
    addrinfo hinweis{};
    hinweis.ai_socktype = SOCK_STREAM;
    addrinfo* liste = nullptr;
    if (::getaddrinfo(d.host.c_str(), d.port.c_str(), &hinweis, &liste) != 0) {
        nichtDa = true;  // a name that does not resolve: CUPS gives up as quickly
        return -1;
    }
    int ergebnis = -1;
    nichtDa = true;
    for (addrinfo* a = liste; a && ergebnis < 0; a = a->ai_next) {
        const int s = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) continue;
        einstellen(s);
        if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
            ergebnis = s;
        } else {
            if (errno != ECONNREFUSED) nichtDa = false;
            ::close(s);
        }
    }
    ::freeaddrinfo(liste);
    return ergebnis;
}

// Asks the server for its default printer, the first question of every printer lookup, and waits for
// the first byte of any answer.
bool Fragen(const Druckserver& d) {
    bool nichtDa = false;
    const int s = Verbinden(d, nichtDa);
    if (s < 0) return nichtDa;
    // IPP 2.0 CUPS-Get-Default, request 1, with the two attributes every request carries
    std::string ipp("\x02\x00\x40\x01\x00\x00\x00\x01\x01", 9);
    auto attribut = [&ipp](char tag, const std::string& name, const std::string& wert) {
        ipp += tag;
        ipp += char(name.size() >> 8);
        ipp += char(name.size() & 0xFF);
        ipp += name;
        ipp += char(wert.size() >> 8);
        ipp += char(wert.size() & 0xFF);
        ipp += wert;
    };
    attribut('\x47', "attributes-charset", "utf-8");
    attribut('\x48', "attributes-natural-language", "de");
    ipp += '\x03';
    const std::string anfrage =
        "POST / HTTP/1.1\r\nHost: " + (d.pfad.empty() ? d.host : "localhost") +
        "\r\nContent-Type: application/ipp\r\nContent-Length: " + std::to_string(ipp.size()) + "\r\n\r\n" +
        ipp;
    bool antwort = ::send(s, anfrage.data(), anfrage.size(), MSG_NOSIGNAL) == ssize_t(anfrage.size());
    char byte = 0;
    antwort = antwort && ::recv(s, &byte, 1, 0) == 1;
    ::close(s);
    return antwort;
}

struct Frage {
    std::mutex m;
    std::condition_variable cv;
    bool fertig = false;
    bool antwort = false;
};
// The questions still waiting, per server. A question's thread may end while the program ends, so these
// are never destroyed.
struct Offen {
    std::mutex m;
    std::map<std::string, std::shared_ptr<Frage>> fragen;
};
Offen& OffeneFragen() {
    static auto* o = new Offen;
    return *o;
}
}  // namespace

bool DruckdienstAntwortet(int fristMs) {
    const Druckserver d = DruckserverFinden();
    const std::string name = d.Name();
    auto frage = std::make_shared<Frage>();
    {
        const std::lock_guard<std::mutex> sperre(OffeneFragen().m);
        if (OffeneFragen().fragen.contains(name)) return false;
        OffeneFragen().fragen[name] = frage;
    }
    std::thread([d, name, frage] {
        const bool a = Fragen(d);
        {
            const std::lock_guard<std::mutex> sperre(frage->m);
            frage->fertig = true;
            frage->antwort = a;
        }
        frage->cv.notify_all();
        const std::lock_guard<std::mutex> sperre(OffeneFragen().m);
        OffeneFragen().fragen.erase(name);
    }).detach();
    std::unique_lock<std::mutex> sperre(frage->m);
    frage->cv.wait_for(sperre, std::chrono::milliseconds(fristMs), [&] { return frage->fertig; });
    return frage->fertig && frage->antwort;
}

bool DruckdialogOhneDrucker() { return true; }
}  // namespace System
