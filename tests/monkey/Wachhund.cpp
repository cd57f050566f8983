// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wachhund.h"

#include <QFile>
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

void Speicherkurve::Messen(int aktion) {
    if (aktion % schritt_ != 0 || aktion < aufwaermen_) return;
    punkte_.push_back({aktion, BelegtKB(), ResidentKB()});
}

double Speicherkurve::Steigung(long Punkt::*wert) const {
    if (punkte_.size() < 3) return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = double(punkte_.size());
    for (const Punkt& p : punkte_) {
        const double x = p.aktion / 10000.0, y = double(p.*wert);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double nenner = n * sxx - sx * sx;
    return nenner > 0 ? (n * sxy - sx * sy) / nenner : 0;
}

QString Speicherkurve::Bericht() {
    if (punkte_.empty()) return QStringLiteral("memory: too few actions to measure");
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
    if (punkte_.size() < 3 || punkte_.back().belegt == 0) return {};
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
