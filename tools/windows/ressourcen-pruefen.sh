#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the resources of the built varnopel.exe: the application manifest (per-monitor v2 DPI
# awareness, Windows 10 and 11, common controls 6, asInvoker), the German version information with the
# year, and the icon in the sizes 16, 20, 24, 32, 40, 48, 64 and 256.
#   ressourcen-pruefen.sh varnopel.exe YEAR
set -euo pipefail
exe=$1
jahr=$2
# $tmp and falsch
source "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"

wrestool -x --raw -t 24 "$exe" >"$tmp/manifest.xml" 2>/dev/null || true
[[ -s $tmp/manifest.xml ]] || falsch "kein Manifest (RT_MANIFEST) im Programm"
# the manifest's elements, one per line, with the namespace they are in
python3 - "$tmp/manifest.xml" >"$tmp/manifest.txt" <<'PY' || falsch "Manifest ist kein XML"
import sys, xml.etree.ElementTree as ET
for e in ET.parse(sys.argv[1]).iter():
    print(e.tag, " ".join(f"{k}={v}" for k, v in sorted(e.attrib.items())), (e.text or "").strip())
PY
pruefe() {  # pattern, what it means
    grep -qE "$1" "$tmp/manifest.txt" || falsch "Manifest: $2"
}
pruefe '^\{http://schemas.microsoft.com/SMI/2016/WindowsSettings\}dpiAwareness +PerMonitorV2' "dpiAwareness nicht PerMonitorV2"
pruefe '^\{urn:schemas-microsoft-com:compatibility.v1\}supportedOS Id=\{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a\}' \
    "supportedOS ohne Windows 10/11"
pruefe '^\{urn:schemas-microsoft-com:asm.v1\}assemblyIdentity .*name=Microsoft.Windows.Common-Controls .*version=6\.0\.0\.0' \
    "Common Controls 6 fehlen"
pruefe '^\{urn:schemas-microsoft-com:asm.v3\}requestedExecutionLevel level=asInvoker' "nicht asInvoker"

wrestool -l "$exe" | grep -q -- '--type=16 --name=1 --language=1031 ' || falsch "Versionsinformation nicht als deutsche Ressource (1031)"
wrestool -x --raw -t 16 "$exe" >"$tmp/version.bin" 2>/dev/null || true
strings -el "$tmp/version.bin" >"$tmp/version.txt"
grep -qx '040704B0' "$tmp/version.txt" || falsch "Versionsinformation nicht deutsch (040704B0)"
grep -A1 -x 'LegalCopyright' "$tmp/version.txt" | grep -q "$jahr" || falsch "LegalCopyright ohne das Jahr $jahr"

wrestool -x -t 14 "$exe" -o "$tmp" 2>/dev/null || true
ico=$(ls "$tmp"/*.ico 2>/dev/null | head -1)  # (icotool's notes on the bitmaps' resolution fields are no fault)
[[ -n $ico ]] || { falsch "kein Icon im Programm"; exit 1; }
groessen=$(icotool -l "$ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
[[ $groessen == "16 20 24 32 40 48 64 256 " ]] || falsch "Icongrößen $groessen statt 16 20 24 32 40 48 64 256"
echo "Manifest, Versionsinformation ($(grep -A1 -x LegalCopyright "$tmp/version.txt" | tail -1)), Icons: $groessen"
exit $fehler
