#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The scenario driver built for Windows, run under Wine, against the one built for Linux: for every
# scenario of tests/scenarios and docs/screenshots the dump, the error output, the exit status and every
# PNG file written must be the same, byte for byte; the pictures' scenarios also at display scale 2.
#   tools/windows/vergleich.sh LINUX_DRIVER WINDOWS_DRIVER.exe
# Needs WINEPREFIX (tools/windows.sh sets it). A difference leaves both outputs in a folder it names.
set -uo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
quelle=$(cd "$hier/../.." && pwd)
linux=$(realpath "$1")
windows=$(realpath "$2")
jobs=${JOBS:-4}
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/varnopel-vergleich.XXXXXX")

fall() {  # scenario file, scale: prints "ok NAME" or "FAIL NAME"
    local datei=$1 skala=$2 name
    name=$(basename "$(dirname "$datei")")-$(basename "$datei" .scn)-$skala
    local d=$arbeit/$name
    mkdir -p "$d/linux" "$d/windows"
    local seite
    for seite in linux windows; do
        (cd "$d/$seite" &&
         if [ "$seite" = linux ]; then
             env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$skala" LANG=de_DE.UTF-8 LC_ALL= "$linux"
         else
             env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$skala" LANG=de_DE.UTF-8 LC_ALL= "$hier/wine.sh" "$windows"
         fi <"$datei" >ausgabe.txt 2>fehler.txt
         echo $? >status.txt)
    done
    if diff -r "$d/linux" "$d/windows" >"$d.diff" 2>&1 && [ -s "$d/linux/status.txt" ]; then
        echo "ok $name"
        rm -rf "$d" "$d.diff"
    else
        echo "FAIL $name ($d)"
        head -5 "$d.diff"
    fi
}
export -f fall
export arbeit linux windows hier

{
    for f in "$quelle"/tests/scenarios/*.scn; do echo "$f 1"; done
    for f in "$quelle"/docs/screenshots/*.scn; do echo "$f 1"; echo "$f 2"; done
} | xargs -P "$jobs" -L 1 bash -c 'fall "$0" "$1"' >"$arbeit/ergebnis.txt"
grep -v '^ok ' "$arbeit/ergebnis.txt"
gut=$(grep -c '^ok ' "$arbeit/ergebnis.txt")
schlecht=$(grep -c '^FAIL ' "$arbeit/ergebnis.txt")
echo "driver Linux = Windows: $gut passed, $schlecht failed"
[ "$schlecht" -eq 0 ] && [ "$gut" -gt 0 ] && rm -rf "$arbeit"
[ "$schlecht" -eq 0 ] && [ "$gut" -gt 0 ]
