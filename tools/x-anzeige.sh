# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, not run: a virtual X display with the openbox window manager for the scripts that show the
# program on a real X server (tools/echt-x.sh, tests/zugang/atspi.sh, tools/windows/fenster.sh).
#   anzeige_vorbereiten
# makes a fresh folder `tmp` and an empty array `pids`; on exit every process in `pids` is ended and
# the folder removed.
anzeige_vorbereiten() {
  tmp=$(mktemp -d)
  pids=()
  trap anzeige_aufraeumen EXIT
}
anzeige_aufraeumen() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
#   anzeige_starten NAME TMP [NUMMER]
# starts Xvfb at 1280x1024 on a free display (or on :NUMMER), waits until it runs, exports DISPLAY,
# starts openbox and waits until it takes windows. Both processes are appended to the array
# `pids`, which the clean-up ends; their logs lie in TMP. On failure it prints the log and
# "NAME: ... did not start" and exits 1.
anzeige_starten() {
  local name=$1 tmp=$2 nummer=${3:-}
  if [[ -n "$nummer" ]]; then
    Xvfb ":$nummer" -screen 0 1280x1024x24 -nolisten tcp 2>"$tmp/xvfb.log" &
    echo "$nummer" >"$tmp/anzeige"
    sleep 1
  else
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/anzeige" 2>"$tmp/xvfb.log" &
  fi
  pids+=($!)
  local _
  for _ in $(seq 200); do [[ -s "$tmp/anzeige" ]] && break; sleep 0.05; done
  [[ -s "$tmp/anzeige" ]] || { cat "$tmp/xvfb.log" >&2; echo "$name: Xvfb did not start" >&2; exit 1; }
  DISPLAY=":$(head -n1 "$tmp/anzeige")"
  export DISPLAY
  # Openbox claims the screen (and names itself on the root window) before it has read its theme and
  # set up its event handling; a window mapped in that gap is never managed and stays unmapped for
  # good. Only once openbox runs its --startup command is it taking windows.
  openbox --sm-disable --startup "touch $tmp/wm-bereit" >"$tmp/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 600); do [[ -e "$tmp/wm-bereit" ]] && break; sleep 0.05; done
  [[ -e "$tmp/wm-bereit" ]] || { cat "$tmp/openbox.log" >&2; echo "$name: openbox did not start" >&2; exit 1; }
}
