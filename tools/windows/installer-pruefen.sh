#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs and uninstalls both Windows installers silently under Wine and compares the prefix's files and
# registry before and after: nothing may be left.
#   installer-pruefen.sh SETUP.exe PAKET.msi VARNOPEL.exe [LATER.msi]
# - setup.exe /S installs for this user alone (no /AllUsers): program, licence and notices, Start-menu
#   entry, uninstall entry with EstimatedSize; uninstall.exe /S removes it all. With /AllUsers it
#   installs for the machine, and uninstall.exe /S /AllUsers removes that.
# - msiexec /i PAKET.msi /qn installs for the machine into Program Files with a Start-menu entry for all
#   users; LATER.msi, a package of a later version with the same upgrade code, replaces it in place;
#   msiexec /x /qn removes it all.
# WINEPREFIX as for wine.sh.
set -euo pipefail
setup=$(realpath "$1")
msi=$(realpath "$2")
exe=$(realpath "$3")
neu=${4:+$(realpath "$4")}
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
export WINEPREFIX=${WINEPREFIX:?WINEPREFIX is not set}
export HOME=${VARNOPEL_WINE_HOME:-$(dirname "$WINEPREFIX")/wine-home}
mkdir -p "$HOME"
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
# $tmp and falsch
source "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"
laufen() {  # a Windows program to its end, then the Wine session's end (which writes the registry)
    timeout 180 "$wine" "$@" >/dev/null 2>&1 || { echo "FEHLER: $* endete mit $?"; fehler=1; }
    /usr/lib/wine/wineserver -w
}
# Every file and folder of the prefix's drive and every registry key and value name (values' contents
# change with Wine's own bookkeeping, their presence does not), and what lies in Wine's home. The values
# of the device classes are left out: Wine sets and clears them as its sessions set up the display.
stand() {
    (cd "$WINEPREFIX" && find drive_c | sort)
    for reg in system.reg user.reg; do
        awk -v r="$reg" '/^\[/ { k = $0; sub(/\] [0-9]+$/, "]", k); print r " " k; next }
                         /^("|@)/ && k != "" && k !~ /^\[System\\\\CurrentControlSet\\\\Control\\\\Class\\\\/ {
                             v = $0; sub(/=.*/, "", v); print r " " k " " v }' "$WINEPREFIX/$reg"
    done | sort
    (cd "$HOME" && find . | sort | sed 's/^/home /')
}
# What Windows itself keeps once any program was installed, empty again after the uninstall: the user's
# folder for programs, the temporary folder the uninstaller ran from (its file is gone with the restart),
# Windows Installer's lists and its cache folder. They may stay only when empty.
SYSTEMEIGEN='^(drive_c/users/[^/]+/AppData/Local/Programs|drive_c/users/[^/]+/Temp/~nsu[0-9A-Za-z]+\.tmp|drive_c/windows/Installer|system\.reg \[Software\\\\Classes\\\\Installer\\\\(Features|Products|UpgradeCodes)\]|system\.reg \[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Installer\\\\(UpgradeCodes|UserData\\\\S-1-5-18\\\\(Components|Products))\])$'
vergleichen() {  # before, after, what
    local zeile eintrag
    while read -r zeile; do
        eintrag=${zeile#> }
        [[ $eintrag =~ $SYSTEMEIGEN ]] || continue
        # empty: nothing lies in it or under it
        if grep -qF -- "${eintrag%]}" "$2" && [[ $(grep -cF -- "${eintrag%]}" "$2") -gt 1 ]]; then
            continue
        fi
        grep -vxF -- "$eintrag" "$2" >"$2.neu" && mv "$2.neu" "$2"
    done < <(diff "$1" "$2" | grep '^> ')
    if ! diff "$1" "$2" >"$tmp/diff"; then
        falsch "$3 hinterlässt Spuren:"
        head -20 "$tmp/diff"
    fi
}

# the prefix, made once as for the tests (with the menu builder off in its registry too: Windows Installer
# runs the MSI in a service, whose environment has no WINEDLLOVERRIDES)
timeout 300 "$(dirname "$0")/wine.sh" cmd /c exit 0 >/dev/null 2>&1 || true
/usr/lib/wine/wineserver -w
# Wine finishes setting up a new prefix in the sessions after the first: those changes are no installer's.
laufen cmd /c exit 0
laufen wineboot -r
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
# the size the list of programs shows, in KiB: what lies in the program's folder
groesse=$(awk '/^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Varnopel\]/ { k = 1; next }
               /^\[/ { k = 0 } k && /^"EstimatedSize"=dword:/ { sub(/.*dword:/, ""); print }' "$WINEPREFIX/user.reg")
ordner_kib=$(du -sk --apparent-size "$lokal" | cut -f1)
if [[ -z $groesse ]]; then
    falsch "setup.exe: kein EstimatedSize"
elif (( 16#$groesse < ordner_kib * 9 / 10 || 16#$groesse > ordner_kib * 11 / 10 )); then
    falsch "setup.exe: EstimatedSize $((16#$groesse)) KiB, der Ordner hat $ordner_kib KiB"
fi
strings -el "$startmenue" | grep -q 'Geometrie zum Ziehen' ||
    falsch "setup.exe: Verknüpfung ohne Beschreibung"
laufen "$lokal/uninstall.exe" /S
# The uninstaller runs on from a copy of itself in the temporary folder, which Windows deletes at its
# next start: Wine's restart does the same.
laufen wineboot -r
stand >"$tmp/nachher"
vergleichen "$tmp/vorher" "$tmp/nachher" "setup.exe /S und uninstall.exe /S"
[[ $fehler == 0 ]] && echo "setup.exe /S: für den Benutzer installiert, uninstall.exe /S: spurlos entfernt"

# ---- NSIS with /AllUsers (Wine's user is an administrator): for the machine
laufen "$setup" /S /AllUsers
[[ -s $maschine/varnopel.exe && -s $maschine/THIRD-PARTY.txt && ! -e $lokal ]] ||
    falsch "setup.exe /S /AllUsers: nicht in Program Files\\Varnopel"
grep -q '^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Varnopel\]' "$WINEPREFIX/system.reg" ||
    falsch "setup.exe /S /AllUsers: kein Eintrag in der Programmliste des Rechners"
laufen "$maschine/uninstall.exe" /S /AllUsers
laufen wineboot -r
stand >"$tmp/nachher"
vergleichen "$tmp/vorher" "$tmp/nachher" "setup.exe /S /AllUsers und uninstall.exe /S /AllUsers"
[[ $fehler == 0 ]] && echo "setup.exe /S /AllUsers: für den Rechner installiert und spurlos entfernt"
fehler_nsis=$fehler
fehler=0

# ---- MSI: per machine, upgrade in place, silent removal
stand >"$tmp/vorher"
laufen msiexec /i "$msi" /qn
for f in varnopel.exe LICENSE.txt THIRD-PARTY.txt; do
    [[ -s $maschine/$f ]] || falsch "msiexec /i: $f nicht in Program Files\\Varnopel"
done
# Windows puts a per-machine package's Start-menu entry into the menu of all users; Wine puts it into the
# installing user's.
[[ -f $alle || -f $startmenue ]] || falsch "msiexec /i: kein Eintrag im Startmenü"
msiinfo export "$msi" Property | tr -d '\r' | grep -qx $'ALLUSERS\t1' || falsch "das MSI installiert nicht für den Rechner (ALLUSERS)"
cmp -s "$maschine/varnopel.exe" "$exe" || falsch "msiexec /i installierte ein anderes Programm"
produkte() { grep -c '^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\{' "$WINEPREFIX/system.reg" || true; }
[[ $(produkte) == 1 ]] || falsch "msiexec /i: $(produkte) Einträge in der Programmliste statt einem"
if [[ -n $neu ]]; then
    laufen msiexec /i "$neu" /qn
    [[ $(produkte) == 1 ]] || falsch "die neuere Version steht nicht an Stelle der alten ($(produkte) Einträge)"
    [[ -s $maschine/varnopel.exe && ( -f $alle || -f $startmenue ) ]] || falsch "nach der Aktualisierung fehlt das Programm"
    laufen msiexec /x "$neu" /qn
else
    laufen msiexec /x "$msi" /qn
fi
stand >"$tmp/nachher"
vergleichen "$tmp/vorher" "$tmp/nachher" "msiexec /i und /x"
[[ $fehler == 0 ]] &&
    echo "MSI: für den Rechner installiert$([[ -n $neu ]] && echo ", durch die neuere Version ersetzt") und spurlos entfernt"
exit $((fehler | fehler_nsis))
