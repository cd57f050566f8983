#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as a pupil sees it: varnopel.exe with Qt's windows platform under Wine on a virtual X
# display with a window manager (Xvfb + openbox). Waits for the start window and saves a picture of the
# screen; then measures the start-up against the minimal Qt program built the same way, as
# bench/startup.sh does on Linux (start to mapped window, median of RUNS, the two programs in turns).
#   tools/windows/fenster.sh VARNOPEL.exe LEER.exe BILD.png [RUNS]     (RUNS default 10, 0: no measuring)
# ANZEIGE=N takes X display :N (default: a free one); WINEPREFIX as for wine.sh.
set -euo pipefail
prog=$(realpath "$1")
leer=$(realpath "$2")
bild=$3
runs=${4:-10}
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d" WINEPREFIX=${WINEPREFIX:?WINEPREFIX is not set}
# Wine's home lies beside the prefix, in the build tree, never the user's own; the menu builder, which
# would write menu entries and icons there, is off.
export HOME=${VARNOPEL_WINE_HOME:-$(dirname "$WINEPREFIX")/wine-home}
mkdir -p "$HOME"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# the prefix, made once as for the tests
timeout 300 "$(dirname "$0")/wine.sh" cmd /c exit 0 >/dev/null 2>&1 || true
# A Wine session that started without a display (the tests') has to end first: its desktop would
# keep every window off the screen.
timeout 60 /usr/lib/wine/wineserver -w || true
# Xvfb with openbox, ended on exit
source "$(dirname "$0")/../x-anzeige.sh"
anzeige_vorbereiten
trap "exit 1" INT TERM
anzeige_starten fenster.sh "$tmp" "${ANZEIGE:-}"
# The first start of Wine on a display sets up its desktop; it is not part of the program's start.
/usr/lib/wine/wineserver -p10 2>/dev/null || true   # kept for the runs below
timeout 120 /usr/lib/wine/wine64 cmd /c exit 0 >/dev/null 2>&1 || true

# Milliseconds from the start of $1 until a window named $2 is mapped and viewable (at most 60 s).
einmal() {
    local t0 t1 pid n=0
    t0=$(date +%s%N)
    /usr/lib/wine/wine64 "$1" >/dev/null 2>&1 &
    pid=$!
    # Wine names its windows in _NET_WM_NAME, which xdotool reads and xwininfo does not
    until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do
        n=$((n + 1)); [ "$n" -gt 20000 ] && { kill "$pid"; echo "fenster.sh: no window $2" >&2; return 1; }
        sleep 0.002
    done
    t1=$(date +%s%N)
    if [ -n "${3:-}" ]; then
        sleep 2  # the first paint follows the mapping
        import -display "$DISPLAY" -window root "$3"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo $(((t1 - t0) / 1000000))
}
median() { sort -n | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

erst=$(einmal "$prog" Varnopel "$bild")
echo "start window shown after $erst ms (first start): $bild"
# the windows keep their fixed size under the window manager, as on Linux
bash "$(dirname "$0")/../fest-pruefen.sh" /usr/lib/wine/wine64 "$prog"
[ "$runs" -gt 0 ] || exit 0
: >"$tmp/zeiten"
n=0
while [ "$n" -lt "$runs" ]; do
    echo "p $(einmal "$prog" Varnopel)" >>"$tmp/zeiten"
    echo "l $(einmal "$leer" Leer)" >>"$tmp/zeiten"
    n=$((n + 1))
done
sp=$(awk '$1 == "p" { print $2 }' "$tmp/zeiten" | median)
sl=$(awk '$1 == "l" { print $2 }' "$tmp/zeiten" | median)
awk -v sp="$sp" -v sl="$sl" -v n="$runs" 'BEGIN {
    q = sp / sl
    printf "Wine, start to mapped window (median of %d): varnopel.exe %d ms, varnopel-leer.exe %d ms, ratio %.2f (goal <= 1.20) %s\n", n, sp, sl, q, q <= 1.2 ? "met" : "MISSED"
}'
