#pragma once
// The five windows of a run, created once in their fixed order and freed at the end.
class Programm {
public:
    Programm();
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;
    // Shows the start window and runs its activation, as at program start.
    void Starten();
};
