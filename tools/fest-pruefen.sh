#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start window, the three working windows and the line-selection dialog keep their size on a real X
# display with a window manager: each tells the window manager a minimum size equal to its maximum size, the window manager
# offers no resizing or maximising, and a resize asked of the window manager leaves the window as it was.
# Runs the program given (the Linux program, or wine with varnopel.exe) on the display in DISPLAY, on
# which a window manager runs (tools/echt-x.sh and tools/windows/fenster.sh start Xvfb and openbox).
#   tools/fest-pruefen.sh PROGRAM [ARGS...]
set -uo pipefail
"$@" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
fehler=0
fenster() {  # waits up to 60 s for the visible window of this title and prints its id
    local n=0 w
    # (xdotool may end by SIGPIPE when head has its line)
    until w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true) && [ -n "$w" ]; do
        n=$((n + 1)); [ "$n" -gt 600 ] && return 1
        sleep 0.1
    done
    echo "$w"
}
groesse() { xwininfo -id "$1" | awk '/Width:/ { b = $2 } /Height:/ { h = $2 } END { print b "x" h }'; }
pruefen() {  # title
    local w hinweise vorher nachher
    w=$(fenster "$1") || { echo "FEHLER: kein Fenster $1"; fehler=1; return; }
    sleep 0.5  # until the window manager has framed it
    hinweise=$(xprop -id "$w" WM_NORMAL_HINTS)
    local min max
    min=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hinweise")
    max=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hinweise")
    [[ -n $min && $min == "$max" ]] || { echo "FEHLER: $1: Mindestgröße '$min', Höchstgröße '$max'"; fehler=1; }
    if xprop -id "$w" _NET_WM_ALLOWED_ACTIONS | grep -qE '_NET_WM_ACTION_(RESIZE|MAXIMIZE_HORZ|MAXIMIZE_VERT)'; then
        echo "FEHLER: $1: der Fenstermanager bietet Größe ändern oder Maximieren an"
        fehler=1
    fi
    vorher=$(groesse "$w")
    xdotool windowsize "$w" 1000 700 2>/dev/null
    sleep 0.5
    nachher=$(groesse "$w")
    [[ $vorher == "$nachher" ]] || { echo "FEHLER: $1: $vorher wurde $nachher"; fehler=1; }
    echo "$1: $vorher, fest ($min)"
}
pruefen Varnopel
start=$(fenster Varnopel)
for thema in Winkel:w Symmetrie:s Dreieck:d; do
    # the keys go through the X server to the active window, as a pupil's do
    xdotool windowactivate --sync "$start" 2>/dev/null || true
    xdotool key "alt+${thema#*:}"
    pruefen "${thema%:*}"
    w=$(fenster "${thema%:*}") && xdotool windowactivate --sync "$w" 2>/dev/null
    if [ "${thema%:*}" = Dreieck ] && [ -n "$w" ]; then
        # the line-selection dialog: three corners set ("&Besondere Eigenschaften" > "&Punkte setzen"),
        # then "&Höhen" shows it; Enter takes its OK button
        xdotool key alt+b && sleep 0.3 && xdotool key p && sleep 0.3
        for punkt in "200 200" "550 220" "380 420"; do
            xdotool mousemove --window "$w" $punkt click 1
            sleep 0.2
        done
        xdotool key alt+b && sleep 0.3 && xdotool key h
        pruefen Einstellungen
        d=$(fenster Einstellungen) && xdotool windowactivate --sync "$d" 2>/dev/null && xdotool key Return
        n=0
        while xdotool search --onlyvisible --name '^Einstellungen$' >/dev/null 2>&1; do
            n=$((n + 1)); [ "$n" -gt 100 ] && { echo "FEHLER: Einstellungen schließt nicht"; fehler=1; break; }
            sleep 0.1
        done
        xdotool windowactivate --sync "$w" 2>/dev/null
    fi
    xdotool key alt+f && sleep 0.3 && xdotool key s  # "&Formular" > "&Schliessen"
    n=0
    while xdotool search --onlyvisible --name "^${thema%:*}\$" >/dev/null 2>&1; do
        n=$((n + 1)); [ "$n" -gt 100 ] && { echo "FEHLER: ${thema%:*} schließt nicht"; fehler=1; break; }
        sleep 0.1
    done
    start=$(fenster Varnopel) || { echo "FEHLER: das Startfenster kommt nicht wieder"; exit 1; }
done
exit $fehler
