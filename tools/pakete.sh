#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing Varnopel needs on Debian 12 (run as root). The X packages
# run the pupil monkey on a real display (tools/echt-x.sh): the X server, the openbox window manager,
# xdotool and xprop, and the X test extension the monkey's input goes through. Qt SVG renders the figure's
# SVG and poppler-utils (pdftotext) reads the printed PDFs back, in the tests. The accessibility test
# reads the program as a screen reader does: a D-Bus session, the AT-SPI bus and registry, and pyatspi.
set -euo pipefail
pakete=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-qpa-plugins libjpeg62-turbo-dev libfontconfig-dev
        fonts-liberation qt6-translations-l10n libgtest-dev libbenchmark-dev desktop-file-utils appstream dpkg-dev
        clang-tidy clang-format cppcheck python3 file poppler-utils
        clang libclang-rt-14-dev
        xvfb xauth openbox xdotool x11-utils libxtst6 libx11-6
        dbus at-spi2-core python3-pyatspi)
fehlt=()
for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlt+=("$p")
done
if ((${#fehlt[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${fehlt[@]}"
fi
