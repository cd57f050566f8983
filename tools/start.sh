#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/pakete.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNOPEL_TESTS=OFF >/dev/null
cmake --build build --target varnopel
exec ./build/app/varnopel
