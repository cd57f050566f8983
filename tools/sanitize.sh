#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan), runs the whole
# test suite and the pupil monkey over several seeds; any sanitizer report or failed check fails the run.
#   tools/sanitize.sh                 # CI: the suite, seeds 1-4 and two seeds of this commit x 25,000
#   MONKEY_ACTIONS=125000 MONKEY_SEEDS="1 2 3" tools/sanitize.sh   # the long walk over chosen seeds
#   MONKEY_JOBS=8 ...                 # at most 8 seeds at once (default: one per core)
#   MONKEY_NUR=1 ...                  # the monkey only, without the suite
set -euo pipefail
cd "$(dirname "$0")/.."
AKTIONEN="${MONKEY_ACTIONS:-25000}"
JOBS="${MONKEY_JOBS:-$(nproc)}"
if [[ -n "${MONKEY_SEEDS:-}" ]]; then
  SEEDS="$MONKEY_SEEDS"
else
  # Besides the fixed seeds, two that change with every commit, so that CI walks new paths each time;
  # they are printed, and `varnopel-monkey --seed N --actions M` replays a failure.
  commit=$(git rev-parse HEAD 2>/dev/null || date +%s%N | sha1sum)
  SEEDS="1 2 3 4 $((16#${commit:0:6})) $((16#${commit:6:6}))"
  echo "monkey seeds: $SEEDS (the last two from commit ${commit:0:12})"
fi

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOPEL_TESTS=ON \
  -DVARNOPEL_SANITIZE=ON -DVARNOPEL_WERROR="${VARNOPEL_WERROR:-OFF}" >/dev/null
cmake --build build-asan -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"

if [[ -z "${MONKEY_NUR:-}" ]]; then
  (cd build-asan && ctest --output-on-failure -j "$JOBS" --timeout 900)
fi

# The monkey takes the system's language, as the program does; the seeds run in German unless
# MONKEY_LANG names another.
export LANG="${MONKEY_LANG:-de_DE.UTF-8}" LC_ALL=
# The seeds run side by side, JOBS at a time; each one's reproducing script, if any, is printed.
start=$(date +%s)
printf '%s\n' $SEEDS | xargs -P "$JOBS" -I{} sh -c \
  'build-asan/tests/monkey/varnopel-monkey --seed {} --actions '"$AKTIONEN"' >build-asan/monkey-{}.log 2>&1; echo $? >build-asan/monkey-{}.rc'
fehler=0
for s in $SEEDS; do
  if [[ "$(cat "build-asan/monkey-$s.rc")" != 0 ]]; then
    echo "monkey seed $s failed:" >&2
    cat "build-asan/monkey-$s.log" >&2
    fehler=1
  else
    cat "build-asan/monkey-$s.log"
  fi
done
echo "monkey: $(wc -w <<<"$SEEDS") seeds x $AKTIONEN actions in $(($(date +%s) - start)) s"
exit $fehler
