#!/usr/bin/env bash
# Draws the pictures of docs/screenshots from the scenario files beside this script, with the scenario
# driver of a built tree: bash docs/screenshots/make.sh [BUILDDIR] (default build-test, as tools/test.sh
# builds it).
#
# The driver saves a window's client area. For the start window, whose menu holds the three topics, the
# whole window is taken from the real program on a virtual X display instead when Xvfb, xdotool and
# ImageMagick's import are installed (apt-get install xvfb xdotool imagemagick); without them start.scn
# draws the client area.
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
bau=$(cd "${1:-$hier/../../build-test}" && pwd)
treiber=$bau/tests/driver/varnopel-drive
programm=$bau/app/varnopel
[[ -x $treiber ]] || { echo "make.sh: $treiber fehlt (cmake --build $bau)" >&2; exit 1; }
unset LC_ALL LC_NUMERIC
export LANG=de_DE.UTF-8
cd "$hier"

startfenster() {
    command -v Xvfb && command -v xdotool && command -v import && [[ -x $programm ]] || return 1
    local tmp xvfb prog fenster ok=1
    tmp=$(mktemp -d)
    Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp 9>"$tmp/anzeige" 2>/dev/null &
    xvfb=$!
    while [[ ! -s $tmp/anzeige ]] && kill -0 "$xvfb" 2>/dev/null; do sleep 0.1; done
    DISPLAY=:$(cat "$tmp/anzeige")
    export DISPLAY
    QT_QPA_PLATFORM=xcb "$programm" 2>/dev/null &
    prog=$!
    if fenster=$(timeout 20 xdotool search --sync --onlyvisible --class Varnopel | head -1); then
        # The first paint follows the mapping.
        sleep 1
        import -window "$fenster" -strip -define png:exclude-chunk=date,time start.png && ok=0
    fi
    kill "$prog" "$xvfb"
    wait "$prog" "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
    return $ok
}

export QT_QPA_PLATFORM=offscreen
for szenario in *.scn; do
    if [[ $szenario == start.scn ]] && (startfenster >/dev/null); then
        echo "start.png (ganzes Fenster)"
        continue
    fi
    "$treiber" <"$szenario" >/dev/null || { echo "make.sh: $szenario schlug fehl" >&2; exit 1; }
    echo "${szenario%.scn}.png"
done
