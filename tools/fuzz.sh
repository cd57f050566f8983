#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the JPEG reader's fuzz target (build-fuzz: clang++, libFuzzer, ASan, UBSan, the reader only)
# and fuzzes it for a bounded time, seeded with the program's picture and tests/platform/jpeg/korpus. A crash,
# a sanitizer report, a leak, an input taking more than 2 s, one allocation over 128 MB or 1 GB in all
# fails the run; the input is kept in build-fuzz/funde/ and replays with
# `build-fuzz/tests/platform/jpeg/fuzz/varnopel-jpeg-fuzz FILE`.
#   tools/fuzz.sh                     # CI: 60 s on one core
#   FUZZ_SECONDS=900 tools/fuzz.sh    # a longer search
set -euo pipefail
cd "$(dirname "$0")/.."
SEKUNDEN="${FUZZ_SECONDS:-60}"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOPEL_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz

# The working corpus grows in build-fuzz; the committed seeds stay as they are.
mkdir -p build-fuzz/korpus build-fuzz/funde
cp app/resources/bild.jpg tests/platform/jpeg/korpus/*.jpg build-fuzz/korpus/
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-fuzz/tests/platform/jpeg/fuzz/varnopel-jpeg-fuzz -max_total_time="$SEKUNDEN" -timeout=2 -rss_limit_mb=1024 \
  -malloc_limit_mb=128 -max_len=32768 -dict=tests/platform/jpeg/fuzz/jpeg.dict -print_final_stats=1 \
  -artifact_prefix=build-fuzz/funde/ build-fuzz/korpus
