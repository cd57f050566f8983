#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan), runs the whole
# test suite and the pupil monkey over several seeds; any sanitizer report fails the run.
#   tools/sanitize.sh                 # CI: the suite and 4 seeds x 25,000 monkey actions
#   MONKEY_ACTIONS=250000 tools/sanitize.sh   # the long soak: 4 x 250,000 = 10^6 actions
set -euo pipefail
cd "$(dirname "$0")/.."
AKTIONEN="${MONKEY_ACTIONS:-25000}"
SEEDS="${MONKEY_SEEDS:-1 2 3 4}"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOPEL_TESTS=ON \
  -DVARNOPEL_SANITIZE=ON >/dev/null
cmake --build build-asan

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [[ -f tools/lsan.supp ]]; then export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"; fi

(cd build-asan && ctest --output-on-failure -j "$(nproc)" --timeout 900)

# The seeds run side by side; each one's reproducing script, if any, is printed.
pids=()
for s in $SEEDS; do
  build-asan/tests/monkey/varnopel-monkey --seed "$s" --actions "$AKTIONEN" >"build-asan/monkey-$s.log" 2>&1 &
  pids+=($!)
done
fehler=0
i=0
for s in $SEEDS; do
  if ! wait "${pids[$i]}"; then
    echo "monkey seed $s failed:" >&2
    cat "build-asan/monkey-$s.log" >&2
    fehler=1
  else
    cat "build-asan/monkey-$s.log"
  fi
  i=$((i + 1))
done
exit $fehler
