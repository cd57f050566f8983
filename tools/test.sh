#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test headless: the whole suite, then the
# same suite and the pupil monkey under AddressSanitizer and UndefinedBehaviorSanitizer, the monkey on a
# real X display with a window manager, then the static analysis of our sources.
set -euo pipefail
cd "$(dirname "$0")/.."
# Every build below fails on a compiler warning in our own sources.
export VARNOPEL_WERROR=ON
bash tools/pakete.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOPEL_TESTS=ON -DVARNOPEL_WERROR=ON >/dev/null
cmake --build build-test
(cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 300)
bash tools/sanitize.sh
bash tools/fuzz.sh
bash tools/echt-x.sh
BUILD=build-test bash tools/analyse.sh
# The Windows build and its tests under Wine, where the Windows Qt is already built (bash tools/windows.sh
# builds it once, which costs more than a whole run here on a small machine).
if grund=$(bash tools/windows.sh vorhanden); then
    JOBS=$(( $(nproc) < 8 ? $(nproc) : 8 )) bash tools/windows.sh all
else
    echo "windows: skipped, $grund (bash tools/windows.sh builds it)"
fi
# The browser build and its walk in headless Chromium, where Qt for the browser is already built (bash
# tools/web.sh builds it once, about 25 CPU-minutes).
if grund=$(bash tools/web.sh vorhanden); then
    JOBS=$(( $(nproc) < 6 ? $(nproc) : 6 )) bash tools/web.sh all
else
    echo "web: skipped, $grund (bash tools/web.sh builds it)"
fi
