// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the tests, the scenario driver, the monkey and the benchmarks of the Windows build: their
// standard streams carry the same bytes as on Linux, without the C runtime's "\r\n" for "\n", so that
// test runners read them alike and dumps compare byte for byte.
#include <fcntl.h>
#include <io.h>

namespace {
const bool binaer = [] {
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
    return true;
}();
}  // namespace
