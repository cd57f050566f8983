#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the licence: LICENSE is the full text of the GPL 3, the metainfo and the Debian copyright file
# name GPL-3.0-or-later, and every placeholder address in the tree is listed as one in the README.
# Usage: lizenz-pruefen.sh SOURCEDIR METAINFO
set -euo pipefail
quelle=$1
metainfo=$2
fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}

lizenz=$quelle/LICENSE
if [[ -r /usr/share/common-licenses/GPL-3 ]]; then
    cmp -s "$lizenz" /usr/share/common-licenses/GPL-3 || falsch "LICENSE ist nicht der Text der GPL 3"
else
    head -2 "$lizenz" | grep -q 'Version 3, 29 June 2007' || falsch "LICENSE ist nicht die GPL 3"
fi
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    falsch "project_license fehlt in $metainfo"

copyright=$quelle/packaging/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    falsch "copyright ist nicht im maschinenlesbaren Format"
# The paragraph for all files names the licence, and a stand-alone paragraph gives its text.
awk '/^Files: \*$/ { f = 1 } f && /^License: GPL-3.0-or-later$/ { ok = 1 } /^$/ { f = 0 } END { exit !ok }' \
    "$copyright" || falsch "copyright: Files: * ohne License: GPL-3.0-or-later"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || falsch "copyright verweist nicht auf GPL-3"
# The source package installs its own copy.
cmp -s "$copyright" "$quelle/debian/copyright" || falsch "debian/copyright ist nicht packaging/copyright"

# Placeholder addresses (the reserved .example domain) are named in the README's licence section.
platzhalter=$(sed -n '/^## Lizenz/,/^## /p' "$quelle/README.md")
while read -r adresse; do
    grep -qF "$adresse" <<<"$platzhalter" || falsch "Platzhalter $adresse steht nicht in README.md (Lizenz)"
done < <(grep -rhoE '[A-Za-z0-9._%+-]*@?[A-Za-z0-9.-]+\.example(/[A-Za-z0-9._/-]*)?' \
    "$quelle/packaging" "$quelle/app" "$quelle/tools" "$quelle/CMakeLists.txt" | sed 's/^@//' | sort -u)
exit $fehler
