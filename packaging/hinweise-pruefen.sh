#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a THIRD-PARTY.txt against the program it belongs to: every library the program links (the
# Linux program's NEEDED entries, or every archive the Windows linker's map took a member from, except
# the program's own in BUILDDIR) is named in it, each component with a version, and the Windows one
# with licence texts.
#   hinweise-pruefen.sh linux THIRD-PARTY.txt PROGRAM
#   hinweise-pruefen.sh windows THIRD-PARTY.txt LINKER.map BUILDDIR
set -euo pipefail
art=$1
hinweise=$2
fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}
[[ -s $hinweise ]] || { echo "FEHLER: $hinweise fehlt"; exit 1; }
if [[ $art == linux ]]; then
    gelinkt=$(objdump -p "$3" | awk '$1 == "NEEDED" { print $2 }')
else
    bau=$(realpath "$4")
    gelinkt=$(grep -oE '^/[^ (]+\.a\(' "$3" | sed 's/($//' | sort -u | while read -r a; do
        [[ $(realpath -m "$a") == "$bau"/* ]] || basename "$a"
    done)
fi
[[ -n $gelinkt ]] || falsch "keine gelinkte Bibliothek gefunden"
for lib in $gelinkt; do
    grep -qE "^Enthalten / contained: (.*, )?$(sed 's/[.+]/\\&/g' <<<"$lib")(,|$| )" "$hinweise" ||
        falsch "$lib fehlt in $(basename "$hinweise")"
done
# every component has a version
awk '/^Komponente/ { k = $0; getline; if ($1 != "Version:" || NF < 2) { print "FEHLER: ohne Version: " k; exit 1 } }' \
    "$hinweise" || fehler=1
if [[ $art == windows ]]; then
    for text in 'GNU LESSER GENERAL PUBLIC LICENSE' 'The FreeType Project LICENSE' 'Independent JPEG Group' \
        'LIBERATION font software' 'GCC RUNTIME LIBRARY EXCEPTION'; do
        grep -qi "$text" "$hinweise" || falsch "Lizenztext '$text' fehlt"
    done
fi
echo "$(wc -w <<<"$gelinkt") gelinkte Bibliotheken, alle genannt: $([[ $fehler == 0 ]] && echo ja || echo nein)"
exit $fehler
