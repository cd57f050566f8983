#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs and uninstalls both Windows installers silently under Wine and compares the prefix's files and
# registry before and after: nothing may be left.
#   installer-pruefen.sh SETUP.exe PAKET.msi VARNOPEL.exe
# - setup.exe /S installs for this user alone (no /AllUsers): program, licence and notices, Start-menu
#   entry, uninstall entry with EstimatedSize; uninstall.exe /S removes it all.
# - msiexec /i PAKET.msi /qn installs for the machine into Program Files with a Start-menu entry for all
#   users; a second package of a later version (the same upgrade code) replaces it in place;
#   msiexec /x /qn removes it all.
# WINEPREFIX as for wine.sh; WIXL_NEU, when set, is the command that builds the later version's package
# (given the output file as its last argument).
set -euo pipefail
setup=$(realpath "$1")
msi=$(realpath "$2")
exe=$(realpath "$3")
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
export WINEPREFIX=${WINEPREFIX:?WINEPREFIX is not set}
export HOME=${VARNOPEL_WINE_HOME:-$(dirname "$WINEPREFIX")/wine-home}
mkdir -p "$HOME"
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}
laufen() {  # a Windows program to its end, then the Wine session's end (which writes the registry)
    timeout 180 "$wine" "$@" >/dev/null 2>&1 || { echo "FEHLER: $* endete mit $?"; fehler=1; }
    /usr/lib/wine/wineserver -w
}
# Every file and folder of the prefix's drive and every registry key and value name (values' contents
# change with Wine's own bookkeeping, their presence does not), and what lies in Wine's home.
stand() {
    (cd "$WINEPREFIX" && find drive_c | sort)
    for reg in system.reg user.reg; do
        awk -v r="$reg" '/^\[/ { k = $0; sub(/\] [0-9]+$/, "]", k); print r " " k; next }
                         /^("|@)/ && k != "" { v = $0; sub(/=.*/, "", v); print r " " k " " v }' "$WINEPREFIX/$reg"
    done | sort
    (cd "$HOME" && find . | sort | sed 's/^/home /')
}
vergleichen() {  # before, after, what
    if ! diff "$1" "$2" >"$tmp/diff"; then
        falsch "$3 hinterlässt Spuren:"
        head -20 "$tmp/diff"
    fi
}

"$wine" cmd /c exit 0 >/dev/null 2>&1 || true   # the prefix, made once
/usr/lib/wine/wineserver -w
user=$(id -un)
lokal=$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Varnopel
startmenue="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Varnopel.lnk"
maschine="$WINEPREFIX/drive_c/Program Files/Varnopel"
alle="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Varnopel.lnk"

# ---- NSIS: silent means this user alone
stand >"$tmp/vorher"
laufen "$setup" /S
for f in varnopel.exe LICENSE.txt THIRD-PARTY.txt uninstall.exe; do
    [[ -s $lokal/$f ]] || falsch "setup.exe /S: $f nicht im Ordner des Benutzers"
done
[[ -f $startmenue ]] || falsch "setup.exe /S: kein Eintrag im Startmenü des Benutzers"
[[ ! -e $maschine && ! -e "$WINEPREFIX/drive_c/Program Files/Varnopel" ]] || falsch "setup.exe /S: für alle installiert"
cmp -s "$lokal/varnopel.exe" "$exe" || falsch "setup.exe installierte ein anderes Programm"
grep -q '"EstimatedSize"=dword:' "$WINEPREFIX/user.reg" || falsch "setup.exe: kein EstimatedSize"
grep -aq 'Geometrie zum Ziehen' <(iconv -f UTF-16LE -t UTF-8 "$startmenue" 2>/dev/null; cat "$startmenue") ||
    falsch "setup.exe: Verknüpfung ohne Beschreibung"
laufen "$lokal/uninstall.exe" /S
# (the uninstaller runs on from a copy of itself, which the wait above waited for too)
stand >"$tmp/nachher"
vergleichen "$tmp/vorher" "$tmp/nachher" "setup.exe /S und uninstall.exe /S"
echo "setup.exe: für den Benutzer installiert und spurlos entfernt"

# ---- MSI: per machine, upgrade in place, silent removal
stand >"$tmp/vorher"
laufen msiexec /i "$msi" /qn
for f in varnopel.exe LICENSE.txt THIRD-PARTY.txt; do
    [[ -s $maschine/$f ]] || falsch "msiexec /i: $f nicht in Program Files\\Varnopel"
done
[[ -f $alle ]] || falsch "msiexec /i: kein Eintrag im Startmenü aller Benutzer"
cmp -s "$maschine/varnopel.exe" "$exe" || falsch "msiexec /i installierte ein anderes Programm"
produkte() { grep -c '^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\{' "$WINEPREFIX/system.reg" || true; }
[[ $(produkte) == 1 ]] || falsch "msiexec /i: $(produkte) Einträge in der Programmliste statt einem"
if [[ -n ${WIXL_NEU:-} ]]; then
    $WIXL_NEU "$tmp/neu.msi"
    laufen msiexec /i "$tmp/neu.msi" /qn
    [[ $(produkte) == 1 ]] || falsch "die neuere Version steht nicht an Stelle der alten ($(produkte) Einträge)"
    [[ -s $maschine/varnopel.exe && -f $alle ]] || falsch "nach der Aktualisierung fehlt das Programm"
    laufen msiexec /x "$tmp/neu.msi" /qn
else
    laufen msiexec /x "$msi" /qn
fi
stand >"$tmp/nachher"
vergleichen "$tmp/vorher" "$tmp/nachher" "msiexec /i und /x"
echo "MSI: für den Rechner installiert$([[ -n ${WIXL_NEU:-} ]] && echo ", durch die neuere Version ersetzt") und spurlos entfernt"
exit $fehler
