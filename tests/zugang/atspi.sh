#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# atspi.sh PROGRAM TEST.py: starts Xvfb (a free display) with openbox, a D-Bus session with the AT-SPI
# bus, the program on Qt's xcb platform with its accessibility bridge on, and runs the Python test
# against it. Exit 77 (skipped) where a piece is missing.
set -euo pipefail
programm="$1"
pruefung="$2"
py=/usr/bin/python3
for n in Xvfb openbox xdotool dbus-run-session dbus-send; do
  command -v "$n" >/dev/null || { echo "zugang: $n missing" >&2; exit 77; }
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "zugang: at-spi2-core missing" >&2; exit 77; }
"$py" -c 'import pyatspi' 2>/dev/null || { echo "zugang: python3-pyatspi missing" >&2; exit 77; }

if [[ -z "${VARNOPEL_ZUGANG_SITZUNG:-}" ]]; then
  export VARNOPEL_ZUGANG_SITZUNG=1
  exec dbus-run-session -- bash "$0" "$@"
fi

tmp=$(mktemp -d)
pids=()
aufraeumen() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/anzeige" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 200); do [[ -s "$tmp/anzeige" ]] && break; sleep 0.05; done
[[ -s "$tmp/anzeige" ]] || { cat "$tmp/xvfb.log" >&2; echo "zugang: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/anzeige")"
# Openbox claims the screen (and names itself on the root window) before it has read its theme and set
# up its event handling; a window mapped in that gap is never managed and stays unmapped for good. Only
# once openbox runs its --startup command is it taking windows.
openbox --sm-disable --startup "touch $tmp/wm-bereit" >"$tmp/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 600); do [[ -e "$tmp/wm-bereit" ]] && break; sleep 0.05; done
[[ -e "$tmp/wm-bereit" ]] || { cat "$tmp/openbox.log" >&2; echo "zugang: openbox did not start" >&2; exit 1; }

# The AT-SPI bus is started on demand; Qt only watches for it, so it is asked for before the program.
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
export LANG=de_DE.UTF-8 LC_ALL=
"$programm" >"$tmp/programm.log" 2>&1 &
programm_pid=$!
pids+=($programm_pid)
# The start window on the screen and given the keys by the window manager before the test reads it.
fenster=
for _ in $(seq 300); do
  fenster=$(xdotool search --onlyvisible --limit 1 --name '^Varnopel$' 2>/dev/null || true)
  [[ -n "$fenster" ]] && break
  sleep 0.1
done
if [[ -z "$fenster" ]]; then
  # What tells a hanging program from a window the window manager never took.
  cat "$tmp/programm.log" >&2
  kill -0 "$programm_pid" 2>/dev/null && echo "zugang: the program runs" >&2 || echo "zugang: the program ended" >&2
  for w in $(xdotool search --name '^Varnopel$' 2>/dev/null); do
    echo "zugang: window $w: $(xwininfo -id "$w" 2>&1 | grep -o 'Map State: .*'), $(xprop -id "$w" WM_STATE 2>&1)" >&2
  done
  if command -v gdb >/dev/null && kill -0 "$programm_pid" 2>/dev/null; then
    gdb -p "$programm_pid" -batch -ex 'thread apply all bt' 2>/dev/null | grep -E '^(Thread|#)' >&2 || true
  fi
  echo "zugang: the start window never showed" >&2
  exit 1
fi
xdotool windowactivate --sync "$fenster" 2>/dev/null || xdotool windowfocus --sync "$fenster"
"$py" -u "$pruefung" || { status=$?; cat "$tmp/programm.log" >&2; exit "$status"; }
