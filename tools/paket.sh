#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds the Debian package alone: the program in a release build, without
# the tests, the sanitizers and the static analysis. The package lands in build-paket/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/pakete.sh
cmake -S . -B build-paket -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNOPEL_TESTS=OFF >/dev/null
cmake --build build-paket --target varnopel
(cd build-paket && cpack -G DEB >/dev/null)
ls build-paket/varnopel_*.deb
