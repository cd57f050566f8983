#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the picture readers' fuzz targets (build-fuzz: clang++, libFuzzer, ASan, UBSan, the readers
# only) and fuzzes each for a bounded time, seeded with the program's own pictures and
# tests/platform/jpeg/korpus. A crash, a sanitizer report, a leak, an input taking more than 2 s, one
# allocation over 128 MB or 1 GB in all, or a picture decoded from a file the reader promises to refuse
# fails the run; the input is kept in build-fuzz/funde/ and replays with
# `build-fuzz/tests/platform/jpeg/fuzz/varnopel-jpeg-fuzz FILE` (or varnopel-bmp-fuzz).
# Before the search, each target's promise check must catch a reader that refuses nothing
# (VARNOPEL_FUZZ_SELBSTTEST=1) on the seeds alone.
#   tools/fuzz.sh                     # CI: 40 s JPEG and 20 s bitmap, one core each in turn
#   FUZZ_SECONDS=900 tools/fuzz.sh    # a longer search (the bitmap reader gets a third of it)
set -euo pipefail
cd "$(dirname "$0")/.."
SEKUNDEN="${FUZZ_SECONDS:-60}"
JPEG_SEKUNDEN=$((SEKUNDEN * 2 / 3))
BMP_SEKUNDEN=$((SEKUNDEN - JPEG_SEKUNDEN))

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOPEL_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DVARNOPEL_WERROR="${VARNOPEL_WERROR:-OFF}" >/dev/null
cmake --build build-fuzz
ziele=build-fuzz/tests/platform/jpeg/fuzz

# The working corpora grow in build-fuzz; the committed seeds stay as they are. The largest picture of
# the program (the 2x illustration, 56 KB; the 2x title lettering, 232 KB) fits each one's -max_len.
mkdir -p build-fuzz/korpus build-fuzz/korpus-bmp build-fuzz/funde
cp app/resources/*.jpg tests/platform/jpeg/korpus/*.jpg build-fuzz/korpus/
cp app/resources/*.bmp build-fuzz/korpus-bmp/
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Self-test: a reader that takes everything must fail on the seeds (arithmetic and CMYK pictures among
# the JPEG seeds; the title lettering cut off at 4 KB for the bitmaps).
selbsttest() {
  local ziel=$1
  shift
  if VARNOPEL_FUZZ_SELBSTTEST=1 "$ziel" -runs=0 -artifact_prefix="$tmp/" "$@" >"$tmp/selbst.log" 2>&1 ||
    ! grep -q "promises to refuse" "$tmp/selbst.log"; then
    cat "$tmp/selbst.log" >&2
    echo "fuzz: the promise check of $ziel did not catch a reader that refuses nothing" >&2
    exit 1
  fi
  echo "fuzz: $(basename "$ziel")'s promise check catches a reader that refuses nothing: $(grep -m1 'promises to refuse' "$tmp/selbst.log")"
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
selbsttest "$ziele/varnopel-jpeg-fuzz" build-fuzz/korpus
selbsttest "$ziele/varnopel-bmp-fuzz" -max_len=4096 build-fuzz/korpus-bmp

"$ziele/varnopel-jpeg-fuzz" -max_total_time="$JPEG_SEKUNDEN" -timeout=2 -rss_limit_mb=1024 \
  -malloc_limit_mb=128 -max_len=65536 -dict=tests/platform/jpeg/fuzz/jpeg.dict -print_final_stats=1 \
  -artifact_prefix=build-fuzz/funde/ build-fuzz/korpus
"$ziele/varnopel-bmp-fuzz" -max_total_time="$BMP_SEKUNDEN" -timeout=2 -rss_limit_mb=1024 \
  -malloc_limit_mb=128 -max_len=262144 -print_final_stats=1 -artifact_prefix=build-fuzz/funde/ \
  build-fuzz/korpus-bmp
