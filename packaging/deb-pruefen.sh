#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a built tree, unpacks it into a throw-away folder and checks that the
# files are where the desktop looks for them, that the program's libraries resolve and that every library
# it links comes from a package the .deb depends on.
# Usage: deb-pruefen.sh BUILDDIR APP-ID
set -euo pipefail
bau=$1
id=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"${CPACK:-cpack}" --config "$bau/CPackConfig.cmake" -G DEB -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log"
    exit 1
}
deb=$(ls "$tmp"/cpack/varnopel_*.deb)
dpkg-deb -x "$deb" "$tmp/wurzel"
fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}

for datei in usr/bin/varnopel usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/doc/varnopel/copyright usr/share/doc/varnopel/LICENSE \
    usr/share/doc/varnopel/THIRD-PARTY.txt usr/share/man/de/man1/varnopel.1; do
    [[ -s $tmp/wurzel/$datei ]] || falsch "$datei fehlt im Paket"
done
for g in 16 32 48 64 128 256; do
    png=$tmp/wurzel/usr/share/icons/hicolor/${g}x$g/apps/$id.png
    [[ -s $png ]] || { falsch "Icon ${g}x$g fehlt"; continue; }
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    read -r -a b < <(od -An -tu1 -j16 -N8 "$png")
    breite=$((b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3]))
    hoehe=$((b[4] << 24 | b[5] << 16 | b[6] << 8 | b[7]))
    [[ $breite == "$g" && $hoehe == "$g" ]] || falsch "Icon ${g}x$g ist ${breite}x$hoehe groß"
done
desktop-file-validate "$tmp/wurzel/usr/share/applications/$id.desktop" || falsch "desktop-file-validate"
appstreamcli validate --no-net "$tmp/wurzel/usr/share/metainfo/$id.metainfo.xml" >"$tmp/as.log" 2>&1 ||
    { cat "$tmp/as.log"; falsch "appstreamcli validate"; }
eintrag=$tmp/wurzel/usr/share/applications/$id.desktop
grep -qx 'Exec=varnopel' "$eintrag" || falsch "Exec ist nicht der bloße Programmname"
grep -qx 'Icon='"$id" "$eintrag" || falsch "Icon ist nicht $id"
for k in Education Math; do grep -q "^Categories=.*\b$k;" "$eintrag" || falsch "Kategorie $k fehlt"; done

copyright=$tmp/wurzel/usr/share/doc/varnopel/copyright
grep -qx 'License: GPL-3.0-or-later' "$copyright" || falsch "copyright ohne License: GPL-3.0-or-later"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$tmp/wurzel/usr/share/metainfo/$id.metainfo.xml" ||
    falsch "metainfo ohne project_license"

programm=$tmp/wurzel/usr/bin/varnopel
if ldd "$programm" | grep -q 'not found'; then
    ldd "$programm"
    falsch "nicht auflösbare Bibliotheken"
fi

abh=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $abh"
hat() { tr ',' '\n' <<<"$abh" | sed 's/^ *//; s/[ (].*//' | grep -qx "$1"; }
# The fonts, the window-system plugin and Qt's translations are not linked, so dpkg-shlibdeps cannot
# find them.
for p in fonts-liberation qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6 \
    libstdc++6; do
    hat "$p" || falsch "Depends ohne $p"
done
# Every library the program links directly must come from a package named in Depends.
for lib in $(objdump -p "$programm" | awk '$1 == "NEEDED" { print $2 }'); do
    # ldd names the dynamic loader by its path, every other library by its name and then its path.
    pfad=$(ldd "$programm" | awk -v l="$lib" '$1 == l { print $3 } $1 ~ ("/" l "$") { print $1 }' | head -1)
    [[ -n $pfad ]] || { falsch "$lib wird nicht gefunden"; continue; }
    # With the merged /usr the package database may know the file by either of its two names.
    echt=$(readlink -f "$pfad")
    paket=$(dpkg -S "$pfad" "$echt" "${echt#/usr}" 2>/dev/null | head -1 | cut -d: -f1) || true
    if [[ -z $paket ]] || ! hat "$paket"; then falsch "$lib ($paket) ist keine Abhängigkeit des Pakets"; fi
done
# Qt's German dialog texts come from the package that holds the file the program reads at start.
qm=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS 2>/dev/null || echo /usr/share/qt6/translations)/qtbase_de.qm
paket=$(dpkg -S "$qm" 2>/dev/null | head -1 | cut -d: -f1) || true
[[ -n $paket ]] && hat "$paket" || falsch "$qm ($paket) kommt aus keiner Abhängigkeit des Pakets"
exit $fehler
