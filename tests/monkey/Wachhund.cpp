// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wachhund.h"

#include <QFile>
#include <QPixmapCache>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#ifdef __linux__
#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
long long Jetzt() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

Wachhund::~Wachhund() {
    ende_ = true;
    if (faden_.joinable()) faden_.join();
}

void Wachhund::Starten(int sekunden, const QString& kopf) {
    sekunden_ = sekunden;
    kopf_ = kopf.toStdString();
    zuletzt_ = Jetzt();
    if (sekunden_ > 0 && !faden_.joinable()) faden_ = std::thread([this] { Wachen(); });
}

void Wachhund::NeuerLauf() {
    const std::lock_guard<std::mutex> g(sperre_);
    skript_.clear();
    letzte_.clear();
    zeilen_ = 0;
    ++lauf_;
    zuletzt_ = Jetzt();
}

void Wachhund::Aktion(const QString& zeile) {
    {
        const std::lock_guard<std::mutex> g(sperre_);
        letzte_ = zeile.toStdString();
        skript_ += letzte_ + '\n';
        ++zeilen_;
    }
    zuletzt_ = Jetzt();
}

void Wachhund::Lebt() { zuletzt_ = Jetzt(); }

long Wachhund::Bytes() {
    const std::lock_guard<std::mutex> g(sperre_);
    return long(skript_.capacity());
}

void Wachhund::Wachen() {
    while (!ende_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (Jetzt() - zuletzt_ <= sekunden_ * 1000LL) continue;
        std::string text;
        {
            const std::lock_guard<std::mutex> g(sperre_);
            text = kopf_ + ": line " + std::to_string(zeilen_) + " of run " + std::to_string(lauf_) + ", \"" +
                   letzte_ + "\", did not return within " + std::to_string(sekunden_) +
                   " s (the program hangs)\n" + skript_;
        }
        std::fputs(text.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

QString HaengenderDruckserver() {
#ifdef __linux__
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return {};
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t laenge = sizeof a;
    // The socket stays open, unaccepted, for the whole process.
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(s, 128) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge) != 0) {
        close(s);
        return {};
    }
    return QStringLiteral("127.0.0.1:%1").arg(ntohs(a.sin_port));
#else
    return {};
#endif
}

long ResidentKB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith("VmRSS:")) return z.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

long BelegtKB() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    return long(mallinfo2().uordblks / 1024);
#else
    return 0;
#endif
}

void SpeicherZurueckgeben() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Speicherkurve::Speicherkurve(int aktionen)
    : schritt_(std::max(200, aktionen / 100)), aufwaermen_(aktionen / 4) {}

void Speicherkurve::Messen(int aktion, long eigenKB) {
    if (aktion < aufwaermen_ || (!punkte_.empty() && aktion < punkte_.back().aktion + schritt_)) return;
    // Qt's pixmap cache keeps the styles' drawings of controls up to its limit (10 MB): it fills over a
    // long run, more quickly on a scaled screen, and then stays; emptied before each measurement it
    // hides no growth of the program's own.
    QPixmapCache::clear();
    const long belegt = BelegtKB();
    if (belegt == 0) ohneZahlen_ = true;
    punkte_.push_back({aktion, belegt - eigenKB, ResidentKB()});
}

// The rise of the high-water mark: the largest value of the second half of the measurements against the
// largest of the first, per 10,000 actions between the halves' middles. Each new run of the program
// starts lower and climbs back within a few hundred actions while its windows and dialogs fill; only a
// mark that goes on rising from run to run is growth.
double Speicherkurve::Steigung(long Punkt::*wert) const {
    const size_t n = punkte_.size();
    if (n < 4) return 0;
    long vorn = 0, hinten = 0;
    for (size_t i = 0; i < n; ++i)
        (i < n / 2 ? vorn : hinten) = std::max(i < n / 2 ? vorn : hinten, punkte_[i].*wert);
    const double abstand =
        (punkte_[n - 1].aktion + punkte_[n / 2].aktion - punkte_[n / 2 - 1].aktion - punkte_[0].aktion) / 2.0;
    return abstand > 0 ? (hinten - vorn) * 10000.0 / abstand : 0;
}

QString Speicherkurve::Bericht() {
    if (punkte_.empty()) return QStringLiteral("memory: too few actions to measure");
    if (ohneZahlen_)
        return QStringLiteral(
            "memory: the allocator gives no figures here (AddressSanitizer's own), not judged");
    SpeicherZurueckgeben();
    residentGetrimmt_ = ResidentKB();
    const Punkt& a = punkte_.front();
    const Punkt& b = punkte_.back();
    return QStringLiteral(
               "memory from action %1 to %2: in use %3 -> %4 KB (%5 KB per 10,000 actions), resident %6 "
               "-> %7 KB (%8 KB per 10,000 actions), %9 KB resident after malloc_trim")
        .arg(a.aktion)
        .arg(b.aktion)
        .arg(a.belegt)
        .arg(b.belegt)
        .arg(Steigung(&Punkt::belegt), 0, 'f', 1)
        .arg(a.resident)
        .arg(b.resident)
        .arg(Steigung(&Punkt::resident), 0, 'f', 1)
        .arg(residentGetrimmt_);
}

QString Speicherkurve::Verletzung() const {
    // Without the allocator's figures (under AddressSanitizer, whose allocator glibc does not see)
    // nothing is judged.
    if (punkte_.size() < 4 || ohneZahlen_) return {};
    const double s = Steigung(&Punkt::belegt);
    if (s <= kGrenzeKB) return {};
    return QStringLiteral("the memory in use grew by %1 KB per 10,000 actions after the warm-up (at most %2)")
        .arg(s, 0, 'f', 1)
        .arg(kGrenzeKB);
}

void Festhalten(int bytes) {
    static std::vector<std::unique_ptr<char[]>> gehalten;
    gehalten.push_back(std::make_unique<char[]>(size_t(bytes)));
    std::memset(gehalten.back().get(), 1, size_t(bytes));
}
