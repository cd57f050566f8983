#!/usr/bin/env bash
# Draws skalierung-100.png, -150.png and -200.png: the angles window of the real program at display
# scale 1, 1.5 and 2 on a virtual X display, stepped twice with the Right key, to show that figure,
# texts and controls stay crisp on a projector. Needs Xvfb, xdotool and ImageMagick's import:
# bash docs/screenshots/skalierung.sh [BUILDDIR] (default build-test).
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
programm=$(cd "${1:-$hier/../../build-test}" && pwd)/app/varnopel
[[ -x $programm ]] || { echo "skalierung.sh: $programm fehlt" >&2; exit 1; }
unset LC_ALL LC_NUMERIC
export LANG=de_DE.UTF-8

aufnahme() {  # scale, file
    local tmp xvfb prog start fenster
    tmp=$(mktemp -d)
    Xvfb -displayfd 9 -screen 0 2400x1800x24 -nolisten tcp 9>"$tmp/anzeige" 2>/dev/null &
    xvfb=$!
    while [[ ! -s $tmp/anzeige ]] && kill -0 "$xvfb" 2>/dev/null; do sleep 0.1; done
    DISPLAY=:$(cat "$tmp/anzeige")
    export DISPLAY
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$1 "$programm" 2>/dev/null &
    prog=$!
    start=$(timeout 20 xdotool search --sync --onlyvisible --name '^Varnopel$' | head -1)
    sleep 1
    xdotool windowfocus "$start"
    xdotool key alt+w
    fenster=$(timeout 10 xdotool search --sync --onlyvisible --name '^Winkel$' | head -1)
    sleep 1
    xdotool windowfocus "$fenster"
    # Parallelwinkel > Gleich große Winkel, then two steps with the keyboard.
    xdotool key alt+p
    sleep 0.5
    xdotool key g
    sleep 0.7
    xdotool key Right
    sleep 0.3
    xdotool key Right
    sleep 0.8
    eval "$(xdotool getwindowgeometry --shell "$fenster")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip \
        -define png:exclude-chunk=date,time "$hier/$2"
    kill "$prog" "$xvfb"
    wait "$prog" "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
}

aufnahme 1 skalierung-100.png
aufnahme 1.5 skalierung-150.png
aufnahme 2 skalierung-200.png
