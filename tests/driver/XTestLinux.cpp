// SPDX-License-Identifier: GPL-3.0-or-later
#include <dlfcn.h>

#include "XTest.h"

namespace {
// Binds the X functions at run time: both libraries are opened, each symbol is looked up into its
// typed pointer, and the result is true only if none came back null.
template <typename F>
void Holen(void* bibliothek, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(bibliothek, name));
}
}  // namespace

bool XTestLaden(XTestFunktionen& f) {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    // Returning here leaves the pointers in f as the caller had them; a symbol missing further
    // down still leaves the others filled in.
    if (!x11 || !xtst) return false;
    Holen(x11, "XOpenDisplay", f.oeffnen);
    Holen(x11, "XSync", f.sync);
    Holen(x11, "XKeysymToKeycode", f.code);
    Holen(x11, "XStringToKeysym", f.zeichen);
    Holen(xtst, "XTestFakeMotionEvent", f.bewegen);
    Holen(xtst, "XTestFakeButtonEvent", f.knopf);
    Holen(xtst, "XTestFakeKeyEvent", f.taste);
    Holen(x11, "XDefaultRootWindow", f.wurzel);
    Holen(x11, "XInternAtom", f.atom);
    Holen(x11, "XChangeProperty", f.eigenschaft);
    Holen(x11, "XSetErrorHandler", f.fehlerbehandlung);
    return f.oeffnen && f.sync && f.code && f.zeichen && f.bewegen && f.knopf && f.taste && f.wurzel &&
           f.atom && f.eigenschaft && f.fehlerbehandlung;
}
