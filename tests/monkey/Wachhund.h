// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the monkey watches from beside the program: an action that never returns (the program hangs,
// the window manager's ping goes unanswered), a print server that takes connections but never
// answers, and the memory a long run keeps.
#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Fails the run when the program has not come back from an action within the given time: a thread of
// its own looks at the time of the last sign of life, and when it is too old writes the actions so far
// as a scenario to standard error and ends the process with status 1 (the program's own thread is
// stuck and can do neither).
class Wachhund {
public:
    Wachhund() = default;
    ~Wachhund();
    Wachhund(const Wachhund&) = delete;
    Wachhund& operator=(const Wachhund&) = delete;

    // Starts watching with `sekunden` per action (0: not at all); `kopf` heads the scenario it writes.
    void Starten(int sekunden, const QString& kopf);
    // A new run of the program: its scenario starts empty.
    void NeuerLauf();
    // The program took the next action, `zeile`; it runs from now.
    void Aktion(const QString& zeile);
    // The program is between actions (a check runs): alive.
    void Lebt();
    // What its copy of the run's actions holds of the allocator's memory.
    long Bytes();

private:
    void Wachen();

    int sekunden_ = 0;
    std::string kopf_;
    std::mutex sperre_;
    std::string skript_;
    std::string letzte_;
    int lauf_ = 0;
    int zeilen_ = 0;
    std::atomic<long long> zuletzt_{0};
    std::atomic<bool> ende_{false};
    std::thread faden_;
};

// A print server that takes every connection and never answers, as a hung school print server does:
// a socket listening on 127.0.0.1 at a free port, which nobody accepts from; the kernel completes the
// connections, the requests go unanswered. Returns "127.0.0.1:PORT" for CUPS_SERVER, or an empty text.
QString HaengenderDruckserver();

// The resident memory of this process in KB, from /proc/self/status (0 where there is none), and the
// bytes the allocator hands out right now (mallinfo2's uordblks; 0 where unknown).
long ResidentKB();
long BelegtKB();
// Gives the allocator's free pages back to the system (malloc_trim): what stays resident afterwards is
// held, not merely fragmented.
void SpeicherZurueckgeben();

// The memory over a long run: what the allocator hands out and what is resident, measured every few
// hundred actions. After a warm-up (the first quarter: caches of glyphs and pictures fill) the memory in
// use must stay flat; a rise in what is resident alone, given back by malloc_trim, is fragmentation.
class Speicherkurve {
public:
    // Growth allowed after the warm-up, in KB of memory in use per 10,000 actions: about 100 bytes an
    // action; what the windows, dialogs and the clipboard hold at a moment moves it by up to a quarter.
    static constexpr double kGrenzeKB = 1024;

    explicit Speicherkurve(int aktionen);
    // Called where the program is in the same state each time (the start window alone, nothing open
    // above it), so that what the windows of the moment hold does not count. `eigenKB`: what the monkey
    // itself holds (its record of the actions), not counted either.
    void Messen(int aktion, long eigenKB);
    QString Bericht();
    QString Verletzung() const;

private:
    struct Punkt {
        int aktion;
        long belegt, resident;
    };
    double Steigung(long Punkt::*wert) const;  // KB per 10,000 actions after the warm-up
    int schritt_, aufwaermen_;
    std::vector<Punkt> punkte_;
    long residentGetrimmt_ = 0;
    bool ohneZahlen_ = false;  // mallinfo2 says nothing (under AddressSanitizer)
};

// Keeps `bytes` for the rest of the process: the fault the memory check must find.
void Festhalten(int bytes);
