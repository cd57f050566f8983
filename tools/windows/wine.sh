#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine as a test runner expects: the exit status and standard streams of the
# program, a private Wine prefix made once, Qt's variables passed through, and a time limit.
#   tools/windows/wine.sh PROGRAM.exe [ARGS...]
# WINEPREFIX: the prefix, made by wineboot on first use (the build sets it: VARNOPEL_WINEPREFIX);
# VARNOPEL_WINE_TIMEOUT: seconds before the program is ended (default 600).
set -euo pipefail
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d" WINEPREFIX=${WINEPREFIX:?WINEPREFIX is not set}
# Wine's home lies beside the prefix, in the build tree, never the user's own; the menu builder, which
# would write menu entries and icons there, is off.
export HOME=${VARNOPEL_WINE_HOME:-$(dirname "$WINEPREFIX")/wine-home}
mkdir -p "$HOME"
unset DISPLAY WAYLAND_DISPLAY
# Every program in the prefix runs in German, as on the pupils' computers: Wine sets the Windows locale
# from these, and a program of another locale that shares the Wine session would change it for all.
export LANG=de_DE.UTF-8
unset LC_ALL LC_CTYPE LC_NUMERIC LC_MESSAGES
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    (flock 9
     if [ ! -f "$WINEPREFIX/system.reg" ]; then
         timeout -k 10 300 /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 || true
         # the menu builder off for the services too, whose environment has no WINEDLLOVERRIDES
         timeout 60 /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d '' /f \
             >/dev/null 2>&1 || true
         /usr/lib/wine/wineserver -w
         # Wine keeps its fonts outside the prefix; Windows has them in its font folder, where the
         # offscreen platform looks for the desktop's fonts.
         cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
     fi) 9>"$WINEPREFIX.lock"
fi
# Wine hands no QT_* variable to the program, but passes WINEQT_X on as QT_X.
for name in $(compgen -e); do
    if [[ $name == QT_* ]]; then export "WINE$name=${!name}"; fi
done
exec timeout -k 10 "${VARNOPEL_WINE_TIMEOUT:-600}" /usr/lib/wine/wine64 "$@"
