// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few functions of the X library and its test extension that real input on an X display needs,
// loaded at run time so that the driver needs no X headers and runs without X as before. Where there is
// no X library (Windows) nothing is loaded and the driver always works the headless way.
struct XTestFunktionen {
    void* (*oeffnen)(const char*) = nullptr;
    int (*sync)(void*, int) = nullptr;
    unsigned char (*code)(void*, unsigned long) = nullptr;
    unsigned long (*zeichen)(const char*) = nullptr;
    int (*bewegen)(void*, int, int, int, unsigned long) = nullptr;
    int (*knopf)(void*, unsigned, int, unsigned long) = nullptr;
    int (*taste)(void*, unsigned, int, unsigned long) = nullptr;
    // For the marker that tells when Qt has taken everything sent before it.
    unsigned long (*wurzel)(void*) = nullptr;
    unsigned long (*atom)(void*, const char*, int) = nullptr;
    int (*eigenschaft)(void*, unsigned long, unsigned long, unsigned long, int, int, const unsigned char*,
                       int) = nullptr;
    void* (*fehlerbehandlung)(int (*)(void*, void*)) = nullptr;
};

// True when every function was found.
bool XTestLaden(XTestFunktionen& f);
