#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start time, peak memory and idle CPU of the program against the minimal Qt program varnopel-leer,
# under a private Xvfb server.
#   bench/startup.sh [PROGRAM [LEER]]
# Defaults: build/app/varnopel, build/bench/varnopel-leer.
set -eu

PROG=${1:-build/app/varnopel}
LEER=${2:-$(dirname "$(dirname "$PROG")")/bench/varnopel-leer}
RUNS=10

for f in "$PROG" "$LEER"; do
    [ -x "$f" ] || { echo "not an executable: $f" >&2; exit 1; }
done
for t in Xvfb xdotool xwininfo /usr/bin/time; do
    command -v "$t" >/dev/null 2>&1 || { echo "missing: $t (apt-get install xvfb xdotool x11-utils time)" >&2; exit 1; }
done

# a free display number
d=99
while [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ]; do d=$((d + 1)); done
Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
trap 'kill "$XPID" 2>/dev/null || true' EXIT INT TERM
export DISPLAY=":$d"
unset QT_QPA_PLATFORM
i=0
while ! xwininfo -root >/dev/null 2>&1; do
    i=$((i + 1)); [ "$i" -gt 100 ] && { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done

now_ms() { date +%s%N | awk '{ printf "%d", $1 / 1000000 }'; }

# Milliseconds from the start of $1 until a window named $2 is mapped and viewable.
einmal() {
    t0=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    # xdotool's --sync polls only twice a second; xwininfo in a tight loop resolves milliseconds
    until xwininfo -name "$2" 2>/dev/null | grep -q IsViewable; do sleep 0.002; done
    t1=$(date +%s%N)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo $(((t1 - t0) / 1000000))
}

median() { sort -n | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# The two programs start in turns, so that a load that comes and goes on the machine meets both alike.
zeiten=$(mktemp)
n=0
while [ "$n" -lt "$RUNS" ]; do
    echo "p $(einmal "$PROG" Varnopel)" >>"$zeiten"
    echo "l $(einmal "$LEER" Leer)" >>"$zeiten"
    n=$((n + 1))
done
startzeit() { awk -v k="$1" '$1 == k { print $2 }' "$zeiten" | median; }

# Peak resident memory in KiB (GNU time's "Maximum resident set size").
spitze() { grep "Maximum resident" "$1" | awk '{ print $NF }'; }

# CPU time (user + system, ms) that the running program $1 uses over 5 s of idling.
leerlauf() {
    "$1" >/dev/null 2>&1 &
    pid=$!
    xdotool search --sync --onlyvisible --name "^$2\$" >/dev/null 2>&1
    sleep 1
    hz=$(getconf CLK_TCK)
    a=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    sleep 5
    b=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo $(((b - a) * 1000 / hz))
}

sp=$(startzeit p)
sl=$(startzeit l)
rm -f "$zeiten"

# Waits (at most 10 s) until a window named $1 is viewable, then lets it paint.
sichtbar() {
    versuch=0
    until xwininfo -name "$1" 2>/dev/null | grep -q IsViewable; do
        versuch=$((versuch + 1)); [ "$versuch" -gt 500 ] && { echo "window $1 did not appear" >&2; return 1; }
        sleep 0.02
    done
    sleep 0.3
}
# Keys to the window named $1, as a pupil types them; without a window manager the focus is set first.
# (sh has no local variables: the names here are the function's own.)
tasten() {
    ziel=$1; shift
    xdotool search --onlyvisible --name "^$ziel\$" windowfocus --sync >/dev/null 2>&1 || true
    for k in "$@"; do xdotool key "$k"; sleep 0.2; done
}

# Memory: the program itself opens every working window and the dialog once through the menus'
# accelerators (Alt+W, Alt+S, Alt+D from the start window, Formular > Schliessen back to it, Besondere
# Eigenschaften > Höhen for the dialog); the minimal program just shows its window and is closed once
# it is mapped.
mem=$(mktemp)
/usr/bin/time -v "$PROG" >/dev/null 2>"$mem" &
tpid=$!
sichtbar Varnopel
for f in w:Winkel s:Symmetrie d:Dreieck; do
    taste=${f%%:*}; fenster=${f#*:}
    tasten Varnopel "alt+$taste"
    sichtbar "$fenster"
    if [ "$fenster" = Dreieck ]; then
        # the lines of a triangle need its three points: Punkte setzen and three clicks
        tasten "$fenster" alt+b p
        wid=$(xdotool search --onlyvisible --name "^$fenster\$" | head -1)
        for punkt in "150 150" "450 150" "300 400"; do
            xdotool mousemove --window "$wid" $punkt click 1
            sleep 0.2
        done
        tasten "$fenster" alt+b h
        sichtbar Einstellungen
        tasten Einstellungen Return
    fi
    tasten "$fenster" alt+f s
    sichtbar Varnopel
done
kill $(pgrep -P "$tpid") 2>/dev/null || true
wait "$tpid" 2>/dev/null || true
mp=$(spitze "$mem")
/usr/bin/time -v "$LEER" >/dev/null 2>"$mem" &
tpid=$!
xdotool search --sync --onlyvisible --name '^Leer$' >/dev/null 2>&1
sleep 1
kill $(pgrep -P "$tpid") 2>/dev/null || true
wait "$tpid" 2>/dev/null || true
ml=$(spitze "$mem")
rm -f "$mem"

cpu=$(leerlauf "$PROG" Varnopel)

awk -v sp="$sp" -v sl="$sl" -v mp="$mp" -v ml="$ml" -v cpu="$cpu" 'BEGIN {
    q = sp / sl; m = mp / ml
    printf "start to mapped window (median of 10): varnopel %d ms, varnopel-leer %d ms, ratio %.2f (goal <= 1.20) %s\n", sp, sl, q, q <= 1.2 ? "met" : "MISSED"
    printf "peak resident memory: all windows opened %d KiB, varnopel-leer %d KiB, ratio %.2f (goal <= 1.30) %s\n", mp, ml, m, m <= 1.3 ? "met" : "MISSED"
    printf "idle CPU over 5 s: %d ms (goal <= 10 ms) %s\n", cpu, cpu <= 10 ? "met" : "MISSED"
}'
