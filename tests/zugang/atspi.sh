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

# Xvfb on a free display, with openbox.
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x-anzeige.sh"
anzeige_vorbereiten
anzeige_starten zugang "$tmp"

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
