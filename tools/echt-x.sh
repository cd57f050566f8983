#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pupil monkey on a real X display for a minute or two: Xvfb (it picks a free display number
# itself) with the openbox window manager, the program on Qt's xcb platform, and every pointer move,
# button, wheel turn and key sent through the X server's test extension (VARNOPEL_ECHT=1). So the
# server warps the pointer when a drag's confinement holds it, sends real enter and leave events,
# shows the print dialog, and the window manager moves the windows now and then while the pupil works.
#   tools/echt-x.sh                          # CI: build-asan's monkey, 2 seeds x 1,200 actions
#   BUILD=build-test ECHT_SEEDS="5 6" ECHT_ACTIONS=3000 tools/echt-x.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build-asan}"
AKTIONEN="${ECHT_ACTIONS:-1200}"
# Two fixed walks: seed 7, and seed 13641655, which once ended with the hand cursor left over no handle
# after a finger touched the status bar (docs/reliability.md); ECHT_SEEDS="7 \$RANDOM" explores.
ECHT_SEEDS="${ECHT_SEEDS:-7 13641655}"
affe="$BUILD/tests/monkey/varnopel-monkey"
[[ -x "$affe" ]] || { echo "echt-x: $affe is not built" >&2; exit 1; }

# Xvfb with openbox; ECHT_ANZEIGE=N takes that display number instead of a free one.
source tools/x-anzeige.sh
anzeige_vorbereiten
anzeige_starten echt-x "$tmp" "${ECHT_ANZEIGE:-}"

# Now and then the window manager moves the program's window, as a teacher might at the projector.
(
  while sleep 4; do
    for w in $(xdotool search --onlyvisible --name '^(Varnopel|Winkel|Symmetrie|Dreieck|Einstellungen)$' 2>/dev/null); do
      xdotool windowmove "$w" $((RANDOM % 300)) $((RANDOM % 200)) 2>/dev/null || true
    done
  done
) &
pids+=($!)

export QT_QPA_PLATFORM=xcb VARNOPEL_ECHT=1 QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0 LANG=de_DE.UTF-8
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
echo "real X on $DISPLAY: seeds $ECHT_SEEDS x $AKTIONEN actions"
fehler=0
start=$(date +%s)
for s in $ECHT_SEEDS; do
  if ! timeout 600 "$affe" --seed "$s" --actions "$AKTIONEN" >"$tmp/affe.log" 2>&1; then
    echo "real X: monkey seed $s failed:" >&2
    cat "$tmp/affe.log" >&2
    fehler=1
  else
    tail -n1 "$tmp/affe.log"
  fi
done
echo "real X: $(($(date +%s) - start)) s"
# the windows keep their fixed size under the window manager
bash tools/fest-pruefen.sh "$BUILD/app/varnopel" || fehler=1
exit $fehler
